// ZanMultiText: the one-line view of the text, the editor's opening and the changed flag.
#include "controls/zan_multi_text.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

#include "controls/bag_keys.h"
#include "controls/control_error.h"
#include "controls/focus_watch.h"
#include "controls/frm_text.h"
#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/popup_placement.h"

namespace zan {
namespace {

// A 9 by 10 pixel box for the button.
QIcon boxGlyph()
{
    // Draws a frame and two short strokes on a transparent 9 by 10 pixmap. With the one-pixel pen,
    // drawRect(0, 0, 8, 9) covers pixels 0 to 8 across and 0 to 9 down, so the frame runs along
    // the pixmap's edges.
    QPixmap pixmap(9, 10);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 8, 9);
    p.drawLine(2, 3, 6, 3);
    p.drawLine(2, 5, 6, 5);
    return QIcon(pixmap);
}

// A selection as a start and a length, where a length of 0 is a bare cursor; it carries the
// selection between the box and the editor's text.
struct SelectionOf {
    int start;
    int length;
};

SelectionOf selectionOf(const QPlainTextEdit* edit)
{
    const QTextCursor c = edit->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

// Clamps both ends to the text's length, so a selection taken from the other widget's text cannot
// point past this one's end. For example, start 5 and length 10 in an 8-character text selects
// positions 5 to 8.
void select(QPlainTextEdit* edit, int start, int length)
{
    QTextCursor c = edit->textCursor();
    const int end = int(edit->toPlainText().length());
    c.setPosition(std::clamp(start, 0, end));
    c.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
}

} // namespace

// The box and the button are children of the panel. With both scroll bars off, the box shows one
// line. With Tab changing focus, Tab moves on instead of typing a tab character.
ZanMultiText::ZanMultiText(QWidget* parent)
    : ZanButtonBox(parent, 2), m_box(new QPlainTextEdit(panel()))
{
    setBoxAndButton(m_box, new QToolButton(panel()));
    m_box->setObjectName(QStringLiteral("txtText"));
    m_box->setFrameShape(QFrame::NoFrame);
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_box->setTabChangesFocus(true);
    button()->setObjectName(QStringLiteral("cmdClick"));
    button()->setIcon(boxGlyph());
    button()->setFocusPolicy(Qt::NoFocus);
    setConstituent(m_box);
    resize(160, 22);

    // Every text change in the box, including setPlainText called from code, marks the data
    // changed and raises Change. boxGotFocus clears the flag again after its own hand-back.
    connect(m_box, &QPlainTextEdit::textChanged, this, [this] {
        m_dataChanged = true;
        Q_EMIT Change();
    });
    connect(button(), &QToolButton::clicked, this, &ZanMultiText::openEditor);

    // Key down and key press go through this control's own filters before they are reported; key
    // up is reported unchanged.
    auto* keys = new KeyRouter(m_box);
    keys->keyDown = [this](qint16& c, qint16& s) { keyDown(c, s); };
    keys->keyPress = [this](qint16& a) { keyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { Q_EMIT KeyUp(c, s); };

    // Entering the box takes back an open editor's text. Leaving the box folds the editor's change
    // flag into DataChanged.
    auto* focus = new FocusWatch(this, m_box);
    focus->boxIn = [this] { boxGotFocus(); };
    focus->boxOut = [this] { takeOverPopupChange(); };

    auto* mouse = new MouseRelay(m_box->viewport());
    relayMouseButtons(mouse, this);
    mouse->dblClick = [this] { Q_EMIT DblClick(); };
}

// The editor's parent is the window, not this control, so it is deleted here. The QPointer is null
// if the editor is already gone, and deleting null does nothing.
ZanMultiText::~ZanMultiText()
{
    delete m_editor.data();
}

frmText* ZanMultiText::editor() const
{
    return m_editor.data();
}

void ZanMultiText::Refresh() { m_box->viewport()->update(); }

// Right_Justify maps to AlignRight and Center to AlignHCenter; any other value maps to AlignLeft.
// Setting it as the document's default option applies it to all the text.
void ZanMultiText::setAlignment(AlignmentType alignment)
{
    m_alignment = alignment;
    QTextOption option = m_box->document()->defaultTextOption();
    option.setAlignment(alignment == AlignmentType::Right_Justify ? Qt::AlignRight
                        : alignment == AlignmentType::Center      ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft);
    m_box->document()->setDefaultTextOption(option);
    notifyChanged(QStringLiteral("Alignment"));
}

void ZanMultiText::setOpenDrection(OpenDirectionType direction)
{
    m_openDirection = OpenDirectionType(qint16(direction));
    notifyChanged(QStringLiteral("OpenDrection"));
}

void ZanMultiText::setEnabledClick(bool enabled)
{
    m_enabledClick = enabled;
    notifyChanged(QStringLiteral("EnabledClick"));
}

QString ZanMultiText::Text() const { return m_box->toPlainText(); }

// Equal text is not set again, because setPlainText would raise textChanged, marking DataChanged
// and raising Change, and would also move the cursor.
void ZanMultiText::setText(const QString& text)
{
    if (text != m_box->toPlainText())
        m_box->setPlainText(text);
    notifyChanged(QStringLiteral("Text"));
}

// The exception comes before the store, so a refused length leaves the old limit in place.
void ZanMultiText::setMaxLength(qint32 length)
{
    if (length < 0)
        throw ControlError(InvalidPropertyValue);
    m_maxLength = length;
    notifyChanged(QStringLiteral("MaxLength"));
}

void ZanMultiText::setOpenLines(qint16 lines)
{
    m_openLines = lines;
    notifyChanged(QStringLiteral("OpenLines"));
}

bool ZanMultiText::DataChanged()
{
    takeOverPopupChange();
    return m_dataChanged;
}

void ZanMultiText::setDataChanged(bool changed)
{
    m_dataChanged = changed;
    notifyChanged(QStringLiteral("DataChanged"));
}

// The editor's flag is consumed once. It is moved into m_dataChanged and cleared, so a later
// setDataChanged(false) is not undone by the same editor edit.
void ZanMultiText::takeOverPopupChange()
{
    if (m_popupTextChanged)
        m_dataChanged = true;
    m_popupTextChanged = false;
}

// If the editor is still visible when the box gets focus, its text and selection are copied back,
// with one trailing tab dropped, and the editor is hidden. The selection is read before the chop,
// and select clamps it to the shorter text.
void ZanMultiText::boxGotFocus()
{
    if (m_editor && m_editor->isVisible()) {
        QString text = m_editor->txtMulti->toPlainText();
        const SelectionOf sel = selectionOf(m_editor->txtMulti);
        if (text.endsWith(QLatin1Char('\t')))
            text.chop(1);
        if (text != m_box->toPlainText())
            m_box->setPlainText(text);
        select(m_box, sel.start, sel.length);
        m_editor->hide();
    }
    // Cleared after the copy-back, so the textChanged raised by setPlainText above does not count.
    // An editor edit still shows through m_popupTextChanged.
    m_dataChanged = false;
}

void ZanMultiText::keyDown(qint16& code, qint16& shift)
{
    // The Up and Down arrows open the editor only when shift is exactly vbAltMask, so Alt+Shift
    // does not open it. Code 115 is the F4 key named in the header. In every case the key is still
    // reported.
    if (((code == vbKeyUp || code == vbKeyDown) && shift == vbAltMask) || code == 115)
        openEditor();
    Q_EMIT KeyDown(code, shift);
}

// A character is refused by setting ascii to 0, and KeyPress is not raised. Backspace (8) is never
// refused, and neither is a character typed over a selection. For example, with MaxLength 5 and
// the text "abcde", typing "f" is dropped.
void ZanMultiText::keyPress(qint16& ascii)
{
    // MaxLength limits typing, as a text box's does.
    if (m_maxLength > 0 && ascii != 8 && !m_box->textCursor().hasSelection()
        && m_box->toPlainText().length() >= m_maxLength) {
        ascii = 0;
        return;
    }
    Q_EMIT KeyPress(ascii);
}

// The box's selection is read first, so the editor opens with the same selection.
void ZanMultiText::openEditor()
{
    const SelectionOf sel = selectionOf(m_box);
    // The size comes only from the first opening. The width is the panel's content width and the
    // height is OpenLines times the box height, for example 3 × 20 = 60. Later resizes or
    // OpenLines changes do not affect an editor that already exists.
    if (!m_editor) {
        m_editor = new frmText(window());
        m_editor->ParentWidth = panel()->contentsRect().width();
        m_editor->WindowHeight = m_openLines * m_box->height();
        m_editor->Load();
        m_editor->ParentControl = this;
    }
    QPlainTextEdit* editBox = m_editor->txtMulti;
    // Copying only differing text avoids a text change in the editor. The header says the editor
    // reports each text change through setPopupTextChanged, so copying equal text would count as
    // an edit.
    if (editBox->toPlainText() != m_box->toPlainText())
        editBox->setPlainText(m_box->toPlainText());
    select(editBox, sel.start, sel.length);
    m_editor->move(popupPositionFor(this, m_editor->size()));
    m_editor->show();
    m_editor->raise();
    m_editor->activateWindow();
    editBox->setFocus(Qt::OtherFocusReason);
}

// Resets only these four fields; Text, MaxLength and Alignment keep their values.
void ZanMultiText::InitProperties()
{
    m_enabledClick = true;
    m_openDirection = OpenDirectionType::Up;
    m_openLines = 3;
    m_dataChanged = false;
}

void ZanMultiText::ReadProperties(const PropertyBag& bag)
{
    readBagKeys(bag, *this, boxColorFontKeys<ZanMultiText>());
    // The border belongs to the panel and the box stays frameless. A missing BorderStyle key reads
    // as 1, which gives a box frame.
    panel()->setFrameShape(bag.read(QStringLiteral("BorderStyle"), 1).toInt() == 0 ? QFrame::NoFrame
                                                                                      : QFrame::Box);
    m_box->setFrameShape(QFrame::NoFrame);
    setAlignment(AlignmentType(bag.read(QStringLiteral("Alignment"), 0).toInt()));
    setOpenDrection(OpenDirectionType(bag.read(QStringLiteral("OpenDrection"), 0).toInt()));
    setEnabledClick(bag.read(QStringLiteral("EnabledClick"), true).toBool());
    setText(bag.read(QStringLiteral("Text"), QString()).toString());
    setMaxLength(bag.read(QStringLiteral("MaxLength"), 0).toInt());
    setOpenLines(qint16(bag.read(QStringLiteral("OpenLines"), 3).toInt()));
    if (BorderStyle() == BorderStyleType::None)
        layOut();
    // Read last, because setText above raises m_dataChanged through textChanged; the stored value
    // then wins.
    setDataChanged(bag.read(QStringLiteral("DataChanged"), false).toBool());
}

// Each write takes a default as its third argument. A key whose value equals that default is left
// out, so a fresh control writes an empty bag.
void ZanMultiText::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys(bag, *this, boxColorFontKeys<ZanMultiText>());
    bag.write(QStringLiteral("BorderStyle"), int(BorderStyle()), 1);
    bag.write(QStringLiteral("Alignment"), int(m_alignment), 0);
    bag.write(QStringLiteral("OpenDrection"), int(m_openDirection), 0);
    bag.write(QStringLiteral("EnabledClick"), m_enabledClick, true);
    bag.write(QStringLiteral("Text"), Text(), QString());
    bag.write(QStringLiteral("MaxLength"), m_maxLength, 0);
    bag.write(QStringLiteral("OpenLines"), int(m_openLines), 3);
    bag.write(QStringLiteral("DataChanged"), m_dataChanged, false);
}

} // namespace zan
