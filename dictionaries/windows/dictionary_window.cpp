// The template's controls are built from the dictionary's description; the mode decides
// what is open, and the routines of dictionaries/ do the reading and writing.
#include "dictionaries/windows/dictionary_window.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextEdit>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/database/user_rights.h"
#include "app/shell/error_show.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_number.h"
#include "dictionaries/dictionary_store.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"
#include "platform/ui/wait_cursor.h"
#include "platform/richtext/rtf_reader.h"

namespace zz {

namespace {

// The frame's caption while a new entry is being typed; otherwise showMode uses PropertiesCaption.
const QString NewEntryCaption = QStringLiteral("Nowy wpis");
const QString PropertiesCaption = QStringLiteral("Właściwości");
// Asked by askToSave before a list click, or a close, would drop unsaved changes.
const QString ChangedQuestion = QStringLiteral("Dane zostały zmienione. Zapisać zmiany?");
// The label beside a key the database assigns.
const QString AssignedKeyNote = QStringLiteral("(Nadawany automatycznie)");
// A label's top is its box's top minus this value. For example, the key label stands at 480 - 210
// + 90 = 360 twips.
constexpr int LabelAbove = 210; // twips between a label's top and its box's top
// A field label's width is this value minus the field's left edge. A field at left 180 gets 3450
// twips, the same width as the key label.
constexpr int LabelRight = 3630; // twips: where a field's label ends, inside the frame's border
// The frame's controls stand this much lower than designed, clear of the frame's caption,
// which takes more room here than in the design's font.
constexpr int FrameShift = 90;
constexpr int FrameHeight = 2985; // twips
constexpr int FrameBorder = 30;   // twips a box keeps clear of the frame's bottom border

// Each of the four values is converted on its own, so edges and sizes are rounded separately.
QRect twipsRect(int left, int top, int width, int height)
{
    return {ui::twipsToPixelsX(left), ui::twipsToPixelsY(top), ui::twipsToPixelsX(width), ui::twipsToPixelsY(height)};
}

// The height of 210 twips equals LabelAbove, so a label ends where its box begins.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent, int left, int top, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(left, top, width, 210));
    return label;
}

// All buttons share one row and one size; only the left edge differs. Without auto-default, no
// button becomes the default when it takes focus.
QPushButton* makeButton(const char* name, const QString& text, QWidget* parent, int left)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setGeometry(twipsRect(left, 3435, 1005, 345));
    return button;
}

// The width a check box of `width` pixels leaves for its caption beside the indicator.
int captionRoom(const QCheckBox* box, int width)
{
    const QStyle* style = box->style();
    // The indicator, the gap after it and 4 spare pixels come off the width. With a 13-pixel
    // indicator and a 4-pixel gap, a 100-pixel box leaves 79 pixels.
    return width - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
           - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) - 4;
}

// A check box's caption broken into lines that fit its width, as the design's two-line
// check boxes show it.
QString fittedCaption(const QCheckBox* box, const QString& caption, int width)
{
    // Greedy wrapping: each word joins the last line if the result fits, otherwise it starts a new
    // line. A word wider than the room still gets a line of its own.
    const int room = captionRoom(box, width);
    const QFontMetrics metrics(box->font());
    QStringList lines;
    // The caption is split on single spaces, so two spaces in a row give an empty word.
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + QLatin1Char(' ') + word) <= room)
            lines.last() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines.join(QLatin1Char('\n'));
}

// A label whose text is wider than its place gets a smaller font (down to 6 points), so
// that it is read whole.
void shrinkToFit(QLabel* label)
{
    QFont font = label->font();
    // The font shrinks in steps of 0.5 point and stops at 6 points even if the text still
    // overflows. A font sized in pixels reports -1 points, so the loop is skipped.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

// A check box placed for one line whose caption does not fit it gets a smaller font (down to
// 6 points) rather than a second line, which would run into the box below.
void shrinkToOneLine(QCheckBox* box, const QString& caption, int width)
{
    QFont font = box->font();
    // Works like shrinkToFit but measures against the caption room. The text is set only after the
    // font, as one unbroken line.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > captionRoom(box, width))
        font.setPointSizeF(font.pointSizeF() - 0.5);
    box->setFont(font);
    box->setText(caption);
}

// The property of a list box and of a formatted-text box that keeps the value as read.
const char* const StoredValue = "zzStoredValue";

// A flag as the frame shows it: RstToText gives 1 or 0, Empty for Null.
bool flagShown(const vb::Variant& value)
{
    // Null and Empty both show as unchecked, so an empty frame never shows a ticked flag.
    return !value.isNull() && !value.isEmpty() && value.toBool();
}

} // namespace

// Builds the window, then loads it. A subclass uses the DeferLoad constructor instead, so it can
// add its controls before load().
DictionaryWindow::DictionaryWindow(const DictionaryDefinition& def, QWidget* parent)
    : DictionaryWindow(def, parent, DeferLoad{})
{
    load();
}

// The mode starts from whether the key is typed by the user. The definition is kept as a copy.
DictionaryWindow::DictionaryWindow(const DictionaryDefinition& def, QWidget* parent, DeferLoad)
    : QWidget(parent), m_mode(def.typedKey()), m_def(def)
{
    build();
}

void DictionaryWindow::build()
{
    const DictionaryDefinition& def = m_def;
    setObjectName(def.window);
    setWindowTitle(def.caption);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The window's size is fixed at 7410 x 4020 twips.
    setFixedSize(ui::twipsToPixelsX(7410), ui::twipsToPixelsY(4020));

    lst = new zan::ZanList(this);
    lst->setObjectName(QStringLiteral("lst") + def.code());
    lst->setSQL(def.listSql);
    lst->setGeometry(twipsRect(210, 240, 2940, 2985));
    // The frame must exist before connectEdits, because it fills keyBox and m_fieldBoxes.
    buildFrame();
    buildButtons();
    // Connects the list and the boxes last, after buildFrame has created every box to connect.
    connectEdits();
}

// Gives error labels such as "Jednostki miary:Zapisz".
QString DictionaryWindow::label(const char* procedure) const
{
    return windowTitle() + QLatin1Char(':') + QString::fromLatin1(procedure);
}

void DictionaryWindow::buildFrame()
{
    fraWlas = new QGroupBox(PropertiesCaption, this);
    fraWlas->setObjectName(QStringLiteral("fraWlas"));
    fraWlas->setGeometry(twipsRect(3360, 240, 3825, FrameHeight));

    // Without a key control, keyBox stays nullptr. frameKey then passes empty text and showMode
    // skips the key.
    if (!m_def.keyControl.isEmpty()) {
    makeLabel(m_def.keyLabelName, m_def.keyLabel, fraWlas, 180, 480 - LabelAbove + FrameShift, 3450);
    keyBox = new QLineEdit(fraWlas);
    keyBox->setObjectName(m_def.keyControl);
    keyBox->setGeometry(twipsRect(180, 480 + FrameShift, m_def.keyWidth, 315));
    // A zero or negative length leaves QLineEdit's default maximum.
    if (m_def.keyMaxLength > 0)
        keyBox->setMaxLength(m_def.keyMaxLength);
    // A key the database assigns is read-only, with a note beside it, shrunk to its 2385-twip
    // width.
    if (!m_def.typedKey()) {
        keyBox->setReadOnly(true);
        QLabel* note = makeLabel(QStringLiteral("Label1"), AssignedKeyNote, fraWlas, 1380, 510 + FrameShift, 2385);
        shrinkToFit(note);
    }
    }

    // Boxes are appended in the definition's order. Index i of m_fieldBoxes matches field i here,
    // entry->values[i] in fillFrame, and value i in frameValues.
    for (const DictionaryField& field : m_def.fields) {
        const DictionaryPlace& p = field.place;
        QWidget* box = nullptr;
        switch (field.kind) {
        case DictionaryFieldKind::Text: {
            auto* edit = new QLineEdit(fraWlas);
            if (field.maxLength > 0)
                edit->setMaxLength(field.maxLength);
            box = edit;
            break;
        }
        case DictionaryFieldKind::Number: {
            auto* number = new zan::ZanNumber(fraWlas);
            number->setMaskPicture(field.numberMask);
            number->setMaxValue(vb::Variant(field.numberMax));
            // The maximum is set but not enforced while typing.
            number->setCheckRange(false);
            box = number;
            break;
        }
        case DictionaryFieldKind::Flag: {
            auto* check = new QCheckBox(fraWlas);
            check->setText(fittedCaption(check, field.caption, ui::twipsToPixelsX(p.width)));
            // A second line may reach neither the next field's box nor the frame's border.
            const DictionaryField* next = &field + 1 < m_def.fields.data() + m_def.fields.size() ? &field + 1 : nullptr;
            // The room below the flag: the distance to the next field if that field stands lower,
            // otherwise the distance to the frame's border. For a last flag at top 2400: 2985 - 30
            // - 90 - 2400 = 465 twips.
            const int below = next && next->place.top > p.top ? next->place.top - p.top
                                                              : FrameHeight - FrameBorder - FrameShift - p.top;
            // If the wrapped caption is taller than that room, the caption goes back to one line
            // in a smaller font.
            if (check->sizeHint().height() > ui::twipsToPixelsY(below))
                shrinkToOneLine(check, field.caption, ui::twipsToPixelsX(p.width));
            box = check;
            break;
        }
        case DictionaryFieldKind::Choice:
            box = new zan::ZanCombo(fraWlas);
            break;
        case DictionaryFieldKind::RichText: {
            // The text is changed in the editor only; the box shows it.
            auto* text = new QTextEdit(fraWlas);
            text->setReadOnly(true);
            box = text;
            break;
        }
        }
        box->setObjectName(field.control);
        QRect place = twipsRect(p.left, p.top + FrameShift, p.width, p.height);
        // Boxes grow to at least their natural height; a formatted-text box keeps the height of
        // the design.
        if (field.kind != DictionaryFieldKind::RichText)
            place.setHeight(std::max(place.height(), box->sizeHint().height()));
        box->setGeometry(place);
        // A flag's caption sits in the check box itself, so only the other kinds of field get a
        // label above.
        if (field.kind != DictionaryFieldKind::Flag)
            shrinkToFit(makeLabel(field.labelName, field.caption, fraWlas, p.left, p.top - LabelAbove + FrameShift,
                                  LabelRight - p.left));
        m_fieldBoxes.push_back(box);
    }
}

// Moves a box a subclass made into the frame. Its label is 3450 - left twips wide and is not
// shrunk.
void DictionaryWindow::placeInFrame(QWidget* box, const DictionaryPlace& place, const QString& labelName,
                                    const QString& caption)
{
    box->setParent(fraWlas);
    box->setGeometry(twipsRect(place.left, place.top + FrameShift, place.width, place.height));
    if (!caption.isEmpty())
        makeLabel(labelName, caption, fraWlas, place.left, place.top - LabelAbove + FrameShift, 3450 - place.left);
}

void DictionaryWindow::buildButtons()
{
    cmdNowy = makeButton("cmdNowy", QStringLiteral("&Nowy"), this, 975);
    cmdUsun = makeButton("cmdUsun", QStringLiteral("&Usuń"), this, 2145);
    cmdZapisz = makeButton("cmdZapisz", QStringLiteral("&Zapisz"), this, 3360);
    cmdAnuluj = makeButton("cmdAnuluj", QStringLiteral("Anuluj"), this, 4515);
    cmdZamknij = makeButton("cmdZamknij", QStringLiteral("Z&amknij"), this, 6180);
    // Usuń and Zapisz stay closed until showButtons opens them as the mode allows.
    cmdUsun->setEnabled(false);
    cmdZapisz->setEnabled(false);

    connect(cmdNowy, &QPushButton::clicked, this, &DictionaryWindow::cmdNowyClick);
    connect(cmdUsun, &QPushButton::clicked, this, &DictionaryWindow::Usun);
    // The lambda drops Zapisz's result.
    connect(cmdZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(cmdAnuluj, &QPushButton::clicked, this, &DictionaryWindow::cmdAnulujClick);
    // close() passes through closeEvent, which may ask about unsaved changes and refuse to close.
    connect(cmdZamknij, &QPushButton::clicked, this, &QWidget::close);
}

void DictionaryWindow::keyPressEvent(QKeyEvent* event)
{
    // Anuluj is the window's cancel button: Esc not taken by a box presses it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdAnuluj->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DictionaryWindow::connectEdits()
{
    connect(lst, &zan::ZanList::Click, this, &DictionaryWindow::listClick);
    if (keyBox)
        connect(keyBox, &QLineEdit::textChanged, this, &DictionaryWindow::boxChanged);
    // Each kind of box reports a change through its own signal. Formatted-text boxes are read-only
    // and are not connected.
    for (QWidget* box : m_fieldBoxes) {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            connect(edit, &QLineEdit::textChanged, this, &DictionaryWindow::boxChanged);
        else if (auto* number = qobject_cast<zan::ZanNumber*>(box))
            connect(number, &zan::ZanNumber::Change, this, &DictionaryWindow::boxChanged);
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            connect(check, &QCheckBox::toggled, this, &DictionaryWindow::boxChanged);
        else if (auto* combo = qobject_cast<zan::ZanCombo*>(box))
            connect(combo, &zan::ZanCombo::Click, this, &DictionaryWindow::boxChanged);
    }
}

void DictionaryWindow::load()
{
    {
        // The wait cursor covers only the listing; Odczyt shows its own.
        ui::WaitCursor wait;
        if (BaseConnected()) {
            lst->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
            lst->Refresh();
        } else {
            // No database to list: the rows of the one closed are not shown.
            lst->setDatabase(nullptr);
            lst->Clear();
        }
    }
    // The frame is read after the list is filled, so it shows the entry the list selected.
    Odczyt();
}

void DictionaryWindow::BaseChange()
{
    // The frame's changes belong to the database just closed.
    m_mode.changesSettled();
    showButtons();
    load();
}

void DictionaryWindow::boxChanged()
{
    // Set by fillFrame, so filling the frame does not count as typing.
    if (m_filling)
        return;
    // The current read-only right is passed, so the mode can keep Zapisz closed for a reader.
    m_mode.typed(RightsReadOnly(QString(), 0));
    showButtons();
}

void DictionaryWindow::showButtons()
{
    cmdZapisz->setEnabled(m_mode.saveEnabled());
    cmdUsun->setEnabled(m_mode.deleteEnabled());
    cmdNowy->setEnabled(m_mode.newEnabled());
}

void DictionaryWindow::showMode()
{
    fraWlas->setTitle(m_mode.newEntry() ? NewEntryCaption : PropertiesCaption);
    if (keyBox)
        ControlEnable(keyBox, m_mode.keyEnabled());
    for (QWidget* box : m_fieldBoxes)
        ControlEnable(box, m_mode.dataEnabled());
    showButtons();
}

void DictionaryWindow::fillFrame(const DictionaryEntry* entry)
{
    // The flag is restored on every return from this method.
    QScopedValueRollback filling(m_filling, true);
    if (!entry) {
        // FormClear empties the boxes. The combos' stored values and the formatted text's RTF are
        // then cleared as well, so an earlier entry is not saved into a new one.
        FormClear(this);
        for (QWidget* box : m_fieldBoxes) {
            if (auto* combo = qobject_cast<zan::ZanCombo*>(box)) {
                combo->setProperty(StoredValue, QVariant());
                combo->setDataChanged(false);
            } else if (auto* text = qobject_cast<QTextEdit*>(box)) {
                showRtf(text, QString());
            }
        }
        return;
    }
    if (keyBox)
        keyBox->setText(entry->key.isEmpty() ? QString() : entry->key.toString());
    for (std::size_t i = 0; i < m_fieldBoxes.size(); ++i) {
        // An entry with fewer values than boxes leaves the remaining boxes empty.
        const vb::Variant value = i < entry->values.size() ? entry->values[i] : vb::Variant();
        QWidget* box = m_fieldBoxes[i];
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->setText(value.isEmpty() ? QString() : value.toString());
        else if (auto* number = qobject_cast<zan::ZanNumber*>(box))
            number->setText(value.isEmpty() ? QString() : value.toString());
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            check->setChecked(flagShown(value));
        else if (auto* combo = qobject_cast<zan::ZanCombo*>(box)) {
            // A stored key the list lacks shows the list's first entry, yet stays stored
            // until the user picks another entry.
            combo->setValue(value.isEmpty() ? vb::Variant::null() : value);
            // Kept as a string so that frameValues can return it when the user has not picked
            // another entry.
            combo->setProperty(StoredValue, value.isEmpty() ? QVariant() : QVariant(value.toString()));
            // Clears the change flag that setValue may have set, so the stored value counts as
            // unchanged.
            combo->setDataChanged(false);
        } else if (auto* text = qobject_cast<QTextEdit*>(box))
            showRtf(text, value.isEmpty() ? QString() : value.toString());
    }
}

void DictionaryWindow::showRtf(QTextEdit* box, const QString& rtf)
{
    // The property is set before parsing, so rtfOf returns the RTF even when it shows only as
    // plain text.
    box->setProperty(StoredValue, rtf);
    if (rtf.isEmpty() || !richtext::readRtf(rtf, *box->document()))
        box->setPlainText(rtf);
}

QString DictionaryWindow::rtfOf(const QTextEdit* box)
{
    return box->property(StoredValue).toString();
}

std::vector<vb::Variant> DictionaryWindow::frameValues() const
{
    std::vector<vb::Variant> values;
    for (QWidget* box : m_fieldBoxes) {
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            values.emplace_back(edit->text());
        else if (auto* number = qobject_cast<zan::ZanNumber*>(box))
            values.push_back(number->Value());
        else if (auto* check = qobject_cast<QCheckBox*>(box))
            values.emplace_back(check->isChecked());
        else if (auto* combo = qobject_cast<zan::ZanCombo*>(box)) {
            const QVariant stored = combo->property(StoredValue);
            // Uses the combo's own value once the user has picked one, or when nothing was stored.
            // Otherwise it returns the stored key, even one the list lacks.
            if (combo->DataChanged() || !stored.isValid())
                values.push_back(combo->Value());
            else
                values.emplace_back(stored.toString());
        } else if (auto* text = qobject_cast<QTextEdit*>(box))
            values.emplace_back(rtfOf(text));
        else
            values.emplace_back();
    }
    return values;
}

void DictionaryWindow::Odczyt()
{
    ui::WaitCursor wait;
    try {
        std::optional<DictionaryEntry> entry;
        // Without a database, entry stays empty and the frame is emptied.
        if (BaseConnected())
            entry = readDictionaryEntry(BaseDb(), m_def, listKey());
        fillFrame(entry ? &*entry : nullptr);
        m_mode.entryRead(entry.has_value(), RightsReadOnly(QString(), 0));
        // Remembered so that listBackToShown can return the list to this entry.
        m_shownKey = lst->Value();
        showMode();
    } catch (...) {
        // The cursor is restored before the error shows. The mode is settled, which leaves Zapisz
        // closed.
        wait.restore();
        m_mode.changesSettled();
        showButtons();
        ErrorShow(label("Odczyt"));
    }
}

bool DictionaryWindow::Zapisz()
{
    ui::WaitCursor wait;
    // Taken before the save, because changesSettled afterwards ends the new mode.
    const bool wasNew = m_mode.newEntry();
    DictionarySaveResult result;
    try {
        // The rights are checked again here, whatever the buttons show. saveAllowed is where a
        // subclass may refuse after telling the user.
        if (!BaseConnected() || RightsReadOnly(QString(), 0) || !saveAllowed())
            return false;
        result = saveDictionaryEntry(BaseDb(), m_def, wasNew, frameKey(), frameValues());
    } catch (...) {
        wait.restore();
        ErrorShow(label("Zapisz"));
        return false;
    }
    // On any status other than Stored the mode is not settled, so the input stays and Zapisz stays
    // open.
    if (result.status != DictionarySaveStatus::Stored)
        return false;
    // The mode is settled before the list is refreshed. The Click that setValue fires then reads
    // back without a question.
    m_mode.changesSettled();
    showButtons();
    lst->Refresh();
    // Refreshes the lists elsewhere that carry this dictionary's code.
    ComboRefreshBySlownik(m_def.code());
    if (wasNew)
        lst->setValue(listKeyOfNew(result)); // its Click reads the new entry back
    return true;
}

void DictionaryWindow::Usun()
{
    ui::WaitCursor wait;
    // A new entry was never stored, so Usuń only drops it and reads the selected entry again.
    if (m_mode.newEntry()) {
        Odczyt();
        return;
    }
    try {
        // A refused delete returns quietly; the frame and the mode stay as they were.
        if (!BaseConnected()
            || !deleteDictionaryEntry(BaseDb(), m_def, listKey()))
            return;
    } catch (...) {
        wait.restore();
        ErrorShow(label("Usun"));
        return;
    }
    m_mode.changesSettled();
    showButtons();
    lst->Refresh();
    ComboRefreshBySlownik(m_def.code());
    Odczyt();
}

void DictionaryWindow::cmdNowyClick()
{
    // Pending changes are saved without a question. A failed save keeps the input and starts
    // nothing new.
    if (m_mode.newSavesFirst() && !Zapisz())
        return;
    // The mode changes first, so showMode opens the boxes. fillFrame then empties them under
    // m_filling, so clearing them is not counted as typing.
    m_mode.newStarted();
    showMode();
    fillFrame(nullptr);
    newStarted();
    // Focus goes to a typed key, otherwise to the first field.
    if (keyBox && m_def.typedKey())
        keyBox->setFocus();
    else if (!m_fieldBoxes.empty())
        m_fieldBoxes.front()->setFocus();
}

void DictionaryWindow::cmdAnulujClick()
{
    // Revert drops the changes by reading the entry again; any other step closes the window, which
    // can again ask about changes.
    if (m_mode.cancelStep() == CancelStep::Revert)
        Odczyt();
    else
        close();
}

DictionaryKey DictionaryWindow::listKey() const
{
    // How the list's value becomes a key depends on the definition and on whether the list carries
    // values.
    return listLookupKey(m_def, lst->Value(), lst->HasValues());
}

DictionaryKey DictionaryWindow::frameKey() const
{
    return keyBoxKey(m_def, keyBox ? keyBox->text() : QString());
}

vb::Variant DictionaryWindow::listKeyOfNew(const DictionarySaveResult& saved) const
{
    // Subclasses may override this method to find the new entry's list key another way.
    return saved.key;
}

SaveAnswer DictionaryWindow::askToSave()
{
    switch (ui::MsgBox(ChangedQuestion, ui::vbYesNoCancel | ui::vbQuestion, windowTitle())) {
    case ui::vbYes: return SaveAnswer::Yes;
    case ui::vbNo: return SaveAnswer::No;
    // Any answer other than Yes or No, including a closed box, counts as Cancel.
    default: return SaveAnswer::Cancel;
    }
}

void DictionaryWindow::listBackToShown()
{
    // Click is blocked while the selection moves back, so listClick does not run again; the
    // previous setting is then restored.
    const bool blocked = lst->BlockClick();
    lst->setBlockClick(true);
    // If no entry was shown, or its key is gone from the list, nothing is selected.
    if (m_shownKey.isNull() || !lst->Exists(m_shownKey))
        lst->setListIndex(-1);
    else
        lst->setValue(m_shownKey);
    lst->setBlockClick(blocked);
}

void DictionaryWindow::listClick()
{
    // Without unsaved changes, the clicked entry is read straight away.
    if (!m_mode.listClickAsks()) {
        Odczyt();
        return;
    }
    const SaveAnswer answer = askToSave();
    // Zapisz runs only on Yes. A save that fails leaves saved false.
    const bool saved = answer == SaveAnswer::Yes && Zapisz();
    // listClickStep decides the outcome. No gives Read; Cancel, or Yes with a failed save, sends
    // the list back to the shown entry.
    if (listClickStep(answer, saved) == ListClickStep::Read)
        Odczyt();
    else
        listBackToShown();
}

void DictionaryWindow::closeEvent(QCloseEvent* event)
{
    // Without unsaved changes, the window closes without a question.
    if (!m_mode.closeAsks()) {
        event->accept();
        return;
    }
    const SaveAnswer answer = askToSave();
    const bool saved = answer == SaveAnswer::Yes && Zapisz();
    if (closeStep(answer, saved) == CloseStep::Close) {
        event->accept();
        return;
    }
    // The close is refused. The window is also brought out of a minimized or maximized state, so
    // the kept input is shown.
    event->ignore();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

} // namespace zz
