// The list box is filled and selected with its signals blocked; only the user's own
// selections reach the selection handling, and the control reports its code selections
// itself.
#include "controls/zan_list.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>

#include "controls/control_error.h"
#include "controls/key_codes.h"
#include "platform/ui/twips.h"

namespace zan {
namespace {

// Builds the button mask passed to the mouse events: left adds 1, right 2, middle 4, so left and
// middle held together give 5 and any other button adds nothing.
qint16 buttonOf(Qt::MouseButtons buttons)
{
    qint16 b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

} // namespace

// The filters on both the list and its viewport send keys and mouse events through eventFilter,
// and mouse tracking lets moves with no button held reach it too.
ZanList::ZanList(QWidget* parent) : ZanListBase(parent), m_list(new QListWidget(this))
{
    m_list->setObjectName(QStringLiteral("Lista"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSortingEnabled(false);
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setMouseTracking(true);
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        // Selections made while m_filling is set, and a cleared selection (index -1), never reach
        // userSelected.
        if (!m_filling && selectedItem() >= 0)
            userSelected();
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { Q_EMIT DblClick(); });
    setConstituent(m_list);
    setAppearance(AppearanceType::A3D);
    resize(120, 100);
}

ZanList::~ZanList() = default;

int ZanList::itemCount() const { return m_list->count(); }

QString ZanList::itemText(int index) const
{
    const QListWidgetItem* item = m_list->item(index);
    return item ? item->text() : QString();
}

void ZanList::appendItem(const QString& text)
{
    // Adding an item can emit itemSelectionChanged; m_filling keeps that from counting as the
    // user's choice, and updateGeometry follows because the size hints depend on the item texts.
    m_filling = true;
    m_list->addItem(text);
    m_filling = false;
    updateGeometry();
}

void ZanList::clearItems()
{
    m_filling = true;
    m_list->clear();
    m_filling = false;
    updateGeometry();
}

// Three lines taller than the minimum, so about six lines of items plus the frame.
QSize ZanList::sizeHint() const
{
    const QSize least = minimumSizeHint();
    return {least.width(), least.height() + 3 * m_list->fontMetrics().lineSpacing()};
}

QSize ZanList::minimumSizeHint() const
{
    // Width is the widest item text, or six average characters if that is more, plus the frame on
    // both sides, a vertical scroll bar and 4 pixels; height is three lines plus the frame.
    const int frame = 2 * m_list->frameWidth();
    const int scrollBar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    const int text = std::max(m_list->sizeHintForColumn(0), 6 * m_list->fontMetrics().averageCharWidth());
    return {text + frame + scrollBar + 4, 3 * m_list->fontMetrics().lineSpacing() + frame};
}

// Single selection mode leaves at most one selected item, so the first one is the selection, and
// -1 means none.
int ZanList::selectedItem() const
{
    const QList<QListWidgetItem*> items = m_list->selectedItems();
    return items.isEmpty() ? -1 : m_list->row(items.first());
}

// Both branches run with m_filling set, so a selection made by code never calls userSelected.
void ZanList::selectItem(int index)
{
    m_filling = true;
    // Any negative index clears both the selection and the current row.
    if (index < 0) {
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
    } else {
        m_list->setCurrentRow(index);
    }
    m_filling = false;
}

void ZanList::setListIndex(qint16 index)
{
    // Accepts -1 (no selection) up to itemCount - 1; with three items, 3 or -2 raises
    // InvalidPropertyValue.
    if (index < -1 || index >= itemCount())
        throw ControlError(InvalidPropertyValue);
    applyListIndex(index);
}

AppearanceType ZanList::Appearance() const
{
    // The frame shadow alone stores the appearance: sunken reads as A3D, anything else as Flat.
    return m_list->frameShadow() == QFrame::Sunken ? AppearanceType::A3D : AppearanceType::Flat;
}

void ZanList::setAppearance(AppearanceType appearance)
{
    if (appearance == AppearanceType::A3D)
        m_list->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    else
        m_list->setFrameStyle(QFrame::Box | QFrame::Plain);
    notifyChanged(QStringLiteral("Appearance"));
}

void ZanList::setBorderStyle(BorderStyleType style)
{
    m_borderStyle = style;
    notifyChanged(QStringLiteral("BorderStyle"));
}

void ZanList::setToolTipText(const QString& text)
{
    m_toolTipText = text;
    notifyChanged(QStringLiteral("ToolTipText"));
}

void ZanList::setControlFont(const QFont& font)
{
    ZanListBase::setControlFont(font);
    fit();
}

QWidget* ZanList::hWnd() const { return m_list; }

// Returning true consumes the key; returning false lets the list handle it as usual.
bool ZanList::handleKey(QKeyEvent* event)
{
    // A key being resent is left to the list, so it is not handled here a second time.
    if (resendingKey())
        return false;
    const qint16 code = keyCodeFromQt(event->key());
    if (code == vbKeyF5) {
        Refresh();
        return true;
    }
    // With BlockUpDown on, Up and Down skip relayKeyDown and only move within the list.
    if (BlockUpDown() && (code == vbKeyUp || code == vbKeyDown))
        return false;
    return relayKeyDown(m_list, event);
}

bool ZanList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress)
        return handleKey(static_cast<QKeyEvent*>(event));
    if (watched == m_list->viewport()) {
        const QEvent::Type t = event->type();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove) {
            const auto* me = static_cast<QMouseEvent*>(event);
            // A move reports the buttons held, while a press or release reports the one button
            // that changed.
            qint16 button = buttonOf(t == QEvent::MouseMove ? me->buttons() : me->button());
            qint16 shift = shiftFromQt(me->modifiers());
            // Positions are in viewport pixels, converted to twips with the fractions dropped
            // before the conversion.
            float x = float(ui::pixelsToTwipsX(int(me->position().x())));
            float y = float(ui::pixelsToTwipsY(int(me->position().y())));
            if (t == QEvent::MouseButtonPress)
                Q_EMIT MouseDown(button, shift, x, y);
            else if (t == QEvent::MouseButtonRelease)
                Q_EMIT MouseUp(button, shift, x, y);
            else
                mouseMoved(button, shift, x, y);
        }
    }
    // Mouse events are reported but not consumed, so the list still gets them.
    return ZanListBase::eventFilter(watched, event);
}

void ZanList::fit()
{
    // The list always covers the whole control, so it is resized with it and after a font change.
    m_list->setGeometry(0, 0, width(), height());
}

void ZanList::resizeEvent(QResizeEvent* event)
{
    ZanListBase::resizeEvent(event);
    fit();
}

void ZanList::InitProperties()
{
    Clear();
    setDataChanged(false);
    setBlockClick(false);
    setBlockUpDown(false);
    setBorderStyle(BorderStyleType::None);
    setToolTipText(QString());
    setSQL(QString());
    setSlownik(QString());
    setNullString(QString());
    setCanBeNull(false);
}

// Shared by ReadProperties and WriteProperties; each key has the same default on both sides, so a
// design written and read back keeps its values.
void ZanList::readListHead(const PropertyBag& bag)
{
    readCommonProperties(bag);
    setBackColor(bag.read(QStringLiteral("BackColor"), uint(SysWindow)).toUInt());
    setAppearance(AppearanceType(bag.read(QStringLiteral("Appearance"), 1).toInt()));
    setBorderStyle(BorderStyleType(bag.read(QStringLiteral("BorderStyle"), 0).toInt()));
}

void ZanList::writeListHead(PropertyBag& bag) const
{
    writeBagKeys<ZanListBase>(bag, *this, commonBagKeys());
    bag.write(QStringLiteral("BackColor"), uint(BackColor()), uint(SysWindow));
    bag.write(QStringLiteral("Appearance"), int(Appearance()), 1);
    bag.write(QStringLiteral("BorderStyle"), int(m_borderStyle), 0);
}

void ZanList::ReadProperties(const PropertyBag& bag)
{
    // The shared head is read first, then this control's own keys.
    readListHead(bag);
    setBlockUpDown(bag.read(QStringLiteral("BlockUpDown"), false).toBool());
    setBlockClick(bag.read(QStringLiteral("BlockClick"), false).toBool());
    setToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
}

void ZanList::WriteProperties(PropertyBag& bag) const
{
    writeListHead(bag);
    bag.write(QStringLiteral("BlockUpDown"), BlockUpDown(), false);
    bag.write(QStringLiteral("BlockClick"), BlockClick(), false);
    bag.write(QStringLiteral("ToolTipText"), m_toolTipText, QString());
}

} // namespace zan
