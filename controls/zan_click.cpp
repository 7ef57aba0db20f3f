// ZanClick: the lookup keys, the locked box's Delete, the button's focus hand-over and the
// property bag with its selection keys.
#include "controls/zan_click.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "controls/bag_keys.h"
#include "controls/control_error.h"
#include "controls/focus_watch.h"
#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/text_box_limit.h"
#include "controls/variant_bag.h"

namespace zan {
namespace {


// An 11 by 15 pixel open folder in black and grey.
QIcon folderGlyph()
{
    // 15 wide by 11 high: a grey folder back, then a lighter open flap drawn over it.
    QPixmap pixmap(15, 11);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::gray);
    p.drawPolygon(QPolygon({QPoint(0, 2), QPoint(4, 2), QPoint(5, 3), QPoint(11, 3),
                            QPoint(11, 10), QPoint(0, 10)}));
    p.setBrush(Qt::lightGray);
    p.drawPolygon(QPolygon({QPoint(2, 5), QPoint(14, 5), QPoint(11, 10), QPoint(0, 10)}));
    return QIcon(pixmap);
}

} // namespace

// The box is made as a panel child before the base hands it over with a new button; 2 is the
// border units taken off the box's height.
ZanClick::ZanClick(QWidget* parent)
    : ZanButtonBox(parent, 2), m_box(new QLineEdit(panel()))
{
    setBoxAndButton(m_box, new QToolButton(panel()));
    // ClickFocus keeps the panel out of the tab order while still letting buttonClicked give it
    // the focus.
    panel()->setFocusPolicy(Qt::ClickFocus);
    m_box->setObjectName(QStringLiteral("txtClick"));
    m_box->setFrame(false);
    m_box->setMaxLength(kNoLimit);
    button()->setObjectName(QStringLiteral("cmdClick"));
    button()->setIcon(folderGlyph());
    button()->setFocusPolicy(Qt::StrongFocus);
    // Watched only for its FocusOut, which eventFilter turns into CmdLostFocus.
    button()->installEventFilter(this);
    setConstituent(m_box);
    resize(120, m_box->sizeHint().height() + 2);

    // Every text change, typed, set by the host or made by Delete on a locked box, marks
    // DataChanged and raises Change.
    connect(m_box, &QLineEdit::textChanged, this, [this] {
        m_dataChanged = true;
        Q_EMIT Change();
    });
    connect(button(), &QToolButton::clicked, this, &ZanClick::buttonClicked);

    // Keys of the box pass through keyDown, which may zero the code; KeyPress and KeyUp go
    // straight to the host, which can rewrite the code it is handed.
    auto* keys = new KeyRouter(m_box);
    keys->keyDown = [this](qint16& c, qint16& s) { keyDown(c, s); };
    keys->keyPress = [this](qint16& a) { Q_EMIT KeyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { Q_EMIT KeyUp(c, s); };

    auto* focus = new FocusWatch(this, m_box);
    // Entering the box selects all its text; leaving the whole control puts the caret back at the
    // start.
    focus->boxIn = [this] { m_box->selectAll(); };
    focus->controlExit = [this] { m_box->setCursorPosition(0); };

    auto* boxMouse = new MouseRelay(m_box);
    boxMouse->dblClick = [this] { Q_EMIT DblClick(); };
    auto* mouse = new MouseRelay(this);
    relayMouseButtons(mouse, this);
}

ZanClick::~ZanClick() = default;

bool ZanClick::eventFilter(QObject* watched, QEvent* event)
{
    // The event is still passed on after the signal, so the button's own focus handling runs.
    if (watched == button() && event->type() == QEvent::FocusOut)
        Q_EMIT CmdLostFocus();
    return ZanButtonBox::eventFilter(watched, event);
}

void ZanClick::setControlEnabled(bool enabled)
{
    // The button follows Enabled too, so re-enabling the control also re-enables a button turned
    // off by EnabledClick.
    button()->setEnabled(enabled);
    ZanButtonBox::setControlEnabled(enabled);
}

void ZanClick::Refresh() { m_box->update(); }

void ZanClick::setAppearance(AppearanceType appearance)
{
    m_appearance = appearance;
    notifyChanged(QStringLiteral("Appearance"));
}

void ZanClick::setValue(const vb::Variant& value)
{
    // A Missing argument is stored as Null, so an omitted value clears it.
    m_value = value.isMissing() ? vb::Variant::null() : value;
    notifyChanged(QStringLiteral("Value"));
}

void ZanClick::setBlockUpDown(bool block)
{
    m_blockUpDown = block;
    notifyChanged(QStringLiteral("BlockUpDown"));
}

QString ZanClick::Text() const { return m_box->text(); }

void ZanClick::setText(const QString& text)
{
    m_box->setText(text);
    notifyChanged(QStringLiteral("Text"));
}

bool ZanClick::Locked() const { return m_box->isReadOnly(); }

void ZanClick::setLocked(bool locked)
{
    m_box->setReadOnly(locked);
    notifyChanged(QStringLiteral("Locked"));
}

qint32 ZanClick::SelLength() const { return qint32(m_box->selectedText().length()); }

void ZanClick::setSelLength(qint32 length)
{
    if (length < 0)
        throw ControlError(InvalidPropertyValue);
    const int start = SelStart();
    // The length is cut to what is left after the start: text ABCDEF, start 2, length 10 selects
    // four characters.
    m_box->setSelection(start, std::min<int>(length, int(m_box->text().length()) - start));
    notifyChanged(QStringLiteral("SelLength"));
}

QString ZanClick::SelText() const { return m_box->selectedText(); }

void ZanClick::setSelText(const QString& text)
{
    // insert replaces the selection, or adds at the caret, and fires textChanged, hence Change and
    // DataChanged.
    m_box->insert(text);
    notifyChanged(QStringLiteral("SelText"));
}

qint32 ZanClick::SelStart() const
{
    return m_box->hasSelectedText() ? m_box->selectionStart() : m_box->cursorPosition();
}

void ZanClick::setSelStart(qint32 start)
{
    if (start < 0)
        throw ControlError(InvalidPropertyValue);
    // A start past the end puts the caret at the end; moving the caret also drops any selection.
    m_box->setCursorPosition(std::min<int>(start, int(m_box->text().length())));
    notifyChanged(QStringLiteral("SelStart"));
}

QWidget* ZanClick::hWnd() const { return m_box; }

qint32 ZanClick::MaxLength() const
{
    // Any limit at or above kNoLimit reads as 0, meaning none.
    return m_box->maxLength() >= kNoLimit ? 0 : m_box->maxLength();
}

void ZanClick::setMaxLength(qint32 length)
{
    if (length < 0)
        throw ControlError(InvalidPropertyValue);
    m_box->setMaxLength(length == 0 ? kNoLimit : length);
    notifyChanged(QStringLiteral("MaxLength"));
}

bool ZanClick::EnabledClick() const { return button()->isEnabled(); }

void ZanClick::setEnabledClick(bool enabled)
{
    button()->setEnabled(enabled);
    notifyChanged(QStringLiteral("EnabledClick"));
}

QString ZanClick::ToolButText() const { return button()->toolTip(); }

void ZanClick::setToolButText(const QString& text)
{
    button()->setToolTip(text);
    notifyChanged(QStringLiteral("ToolButText"));
}

void ZanClick::keyDown(qint16& code, qint16& shift)
{
    // With BlockUpDown, plain or Ctrl Up and Down go to the host as KeyDown and are then zeroed,
    // skipping the rules below; Shift or Alt versions fall through.
    if (m_blockUpDown && (shift == 0 || shift == vbCtrlMask) && (code == vbKeyUp || code == vbKeyDown)) {
        Q_EMIT KeyDown(code, shift);
        code = 0;
        return;
    }
    // Alt with 37 (Left) or Down, and 115 (F4) with any shift state, raise Click instead of
    // KeyDown, even with the button disabled.
    if (((code == 37 || code == vbKeyDown) && shift == vbAltMask) || code == 115) {
        Q_EMIT Click();
        code = 0;
        return;
    }
    // Delete on a locked box clears the text, which fires Change before KeyDown, and drops Value
    // to Null; the key still reaches the host.
    if (code == 46 && m_box->isReadOnly()) {
        m_box->setText(QString());
        m_value = vb::Variant::null();
    }
    Q_EMIT KeyDown(code, shift);
}

void ZanClick::buttonClicked()
{
    // Click comes before the focus moves, so the host sees Click ahead of CmdLostFocus.
    Q_EMIT Click();
    panel()->setFocus(Qt::OtherFocusReason);
}

void ZanClick::InitProperties()
{
    m_blockUpDown = false;
    m_value = vb::Variant::null();
}

void ZanClick::ReadProperties(const PropertyBag& bag)
{
    readBagKeys(bag, *this, boxColorFontKeys<ZanClick>());
    // The border goes straight onto the panel, not through setBorderStyle, so loading sends no
    // notice and no layout; the layout is redone below only for None.
    panel()->setFrameShape(bag.read(QStringLiteral("BorderStyle"), 1).toInt() == 0 ? QFrame::NoFrame
                                                                                      : QFrame::Box);
    m_box->setFrame(false);
    setAppearance(AppearanceType(bag.read(QStringLiteral("Appearance"), 1).toInt()));
    setBlockUpDown(bag.read(QStringLiteral("BlockUpDown"), false).toBool());
    m_box->setText(bag.read(QStringLiteral("Text"), QString()).toString());
    // Loading the text fired textChanged and set DataChanged, so a loaded control is reset to
    // unchanged.
    m_dataChanged = false;
    m_box->setReadOnly(bag.read(QStringLiteral("LockedText"), false).toBool());
    m_value = fromBagValue(bag.read(QStringLiteral("Value"), toBagValue(vb::Variant::null())));
    // Through setMaxLength, so a negative stored limit throws and a longer text is cut before the
    // selection is measured.
    setMaxLength(bag.read(QStringLiteral("MaxLength"), 0).toInt());
    // The stored selection, as a start and a length inside the text just loaded (after
    // MaxLength, which puts the caret at the end). The stored selected text is not written
    // back over the loaded text.
    const int length = int(m_box->text().length());
    const int start = std::clamp(bag.read(QStringLiteral("SelStart"), 0).toInt(), 0, length);
    const int selected = std::clamp(bag.read(QStringLiteral("SelLength"), 0).toInt(), 0, length - start);
    if (selected > 0)
        m_box->setSelection(start, selected);
    else
        m_box->setCursorPosition(start);
    // A None border enlarges the panel's inner rectangle, so the parts are placed again.
    if (BorderStyle() == BorderStyleType::None)
        layOut();
    button()->setEnabled(bag.read(QStringLiteral("EnabledClick"), true).toBool());
    button()->setToolTip(bag.read(QStringLiteral("ToolButText"), QString()).toString());
}

void ZanClick::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys(bag, *this, boxColorFontKeys<ZanClick>());
    // Each write carries a default; the round-trip test shows a fresh control writes no keys, so a
    // value equal to its default is left out.
    bag.write(QStringLiteral("BorderStyle"), int(BorderStyle()), 1);
    bag.write(QStringLiteral("Appearance"), int(m_appearance), 1);
    bag.write(QStringLiteral("BlockUpDown"), m_blockUpDown, false);
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("SelLength"), SelLength(), 0);
    bag.write(QStringLiteral("SelText"), SelText(), QString());
    bag.write(QStringLiteral("SelStart"), SelStart(), 0);
    bag.write(QStringLiteral("LockedText"), Locked(), false);
    // Value is wrapped whole, so Null, Empty or a typed number reads back unchanged.
    bag.write(QStringLiteral("Value"), toBagValue(m_value), toBagValue(vb::Variant::null()));
    bag.write(QStringLiteral("MaxLength"), MaxLength(), 0);
    bag.write(QStringLiteral("EnabledClick"), EnabledClick(), true);
    bag.write(QStringLiteral("ToolButText"), ToolButText(), QString());
}

} // namespace zan
