// The parameter sheet's in-place editors: which editor a row gets, how it is fed from the row
// and laid over the value cell, how its changes come back into the row (at once for text,
// date, combo and lookup rows; when the cell is left for number rows), the Up and Down keys
// that move the editor between rows, and the members that serve the lookup and combo
// editors.
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QResizeEvent>

#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_number.h"
#include "controls/zan_param.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"

namespace zan {
namespace {

constexpr int kEditorHeight = 315; // twips: one row
constexpr qint16 kKeyBack = 8;
constexpr qint16 kKeyDelete = 46;

} // namespace

void ZanParam::createEditors()
{
    const int height = ui::twipsToPixelsY(kEditorHeight);
    m_txt = new QLineEdit(this);
    m_txt->setObjectName(QStringLiteral("TxtBox"));
    m_num = new ZanNumber(this);
    m_num->setObjectName(QStringLiteral("ZanNum"));
    m_dat = new ZanDate(this);
    m_dat->setObjectName(QStringLiteral("ZanDat"));
    m_dat->setBlockUpDown(true);
    m_cmb = new ZanCombo(this);
    m_cmb->setObjectName(QStringLiteral("ZanCmb"));
    m_cmb->setBlockUpDown(true);
    m_clk = new ZanClick(this);
    m_clk->setObjectName(QStringLiteral("ZanClk"));
    m_clk->setBlockUpDown(true);
    m_clk->setLocked(true);
    for (QWidget* editor : {static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_num),
                            static_cast<QWidget*>(m_dat), static_cast<QWidget*>(m_clk)})
        editor->resize(editor->width(), height);
    for (QWidget* editor : {static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_num),
                            static_cast<QWidget*>(m_dat), static_cast<QWidget*>(m_cmb),
                            static_cast<QWidget*>(m_clk)})
        editor->hide();
    m_txt->installEventFilter(this);
}

// Every change signal ends in writeThrough, which drops it unless that editor is open or being
// fed. The number editor has no such connection, so its value reaches the row only through
// commitCellEditor.
void ZanParam::connectEditors()
{
    connect(m_txt, &QLineEdit::textChanged, this,
            [this](const QString& text) { writeThrough(m_txt, text, vb::Variant(text)); });
    connect(m_dat, &ZanDate::Change, this,
            [this] { quietly([this] { writeThrough(m_dat, m_dat->Text(), m_dat->Value()); }); });
    connect(m_cmb, &ZanCombo::Click, this,
            [this] { writeThrough(m_cmb, m_cmb->Text(), m_cmb->Value()); });
    connect(m_clk, &ZanClick::Change, this,
            [this] { writeThrough(m_clk, m_clk->Text(), m_clk->Value()); });
    // The lookup button reports the symbol column of the current row; the host answers through
    // setClickValue and setClickText.
    connect(m_clk, &ZanClick::Click, this, [this] {
        const QString symbol = m_grid->TextMatrix(Row(), ColSymbol);
        Q_EMIT ClickClick(symbol);
    });

    // The text box's keys arrive through a KeyRouter, the four library editors' keys through their
    // KeyDown signals; all of them end in moveRowByKey.
    auto* txtKeys = new KeyRouter(m_txt);
    txtKeys->keyDown = [this](qint16& c, qint16& s) { quietly([&] { moveRowByKey(c, s); }); };
    connect(m_num, &ZanNumber::KeyDown, this,
            [this](qint16& c, qint16& s) { quietly([&] { moveRowByKey(c, s); }); });
    connect(m_dat, &ZanDate::KeyDown, this,
            [this](qint16& c, qint16& s) { quietly([&] { moveRowByKey(c, s); }); });
    connect(m_cmb, &ZanCombo::KeyDown, this,
            [this](qint16& c, qint16& s) { quietly([&] { moveRowByKey(c, s); }); });
    connect(m_clk, &ZanClick::KeyDown, this, [this](qint16& c, qint16& s) {
        quietly([&] {
            // Back and Delete clear the lookup editor and the row to Null and empty text.
            // moveRowByKey then does nothing for them, since it acts only on Up and Down.
            if (c == kKeyBack || c == kKeyDelete) {
                m_clk->setValue(vb::Variant::null());
                m_clk->setText(QString());
                writeThrough(m_clk, QString(), vb::Variant::null());
            }
            moveRowByKey(c, s);
        });
    });
}

bool ZanParam::eventFilter(QObject* watched, QEvent* event)
{
    // The text box offers its whole text for overtyping whenever it gets the focus.
    if (watched == m_txt && event->type() == QEvent::FocusIn)
        m_txt->selectAll();
    return ZanControl::eventFilter(watched, event);
}

// Writes the text into the value column of the grid's current row. The value is stored only when
// that row lies within the value list, which can be shorter than the grid.
void ZanParam::writeThrough(QWidget* editor, const QString& text, const vb::Variant& value)
{
    // Only the open editor, or the one the sheet is feeding, speaks for the current row: a
    // hidden editor still holds another row's value.
    if (editor != m_open && editor != m_feeding)
        return;
    const int row = m_grid->Row();
    if (row < 0 || row >= m_grid->Rows())
        return;
    m_grid->setTextMatrix(row, ColText, text);
    if (row < m_rowValues.size())
        m_rowValues[row] = value;
}

void ZanParam::placeEditor(QWidget* editor)
{
    // The cell's rectangle is in viewport coordinates; the editor is a child of the sheet, not of
    // the grid, so it is mapped into the sheet's coordinates and raised above the grid.
    const QModelIndex index = m_grid->model()->index(m_grid->Row(), m_grid->Col());
    const QRect cell = m_grid->visualRect(index);
    const QPoint topLeft = m_grid->viewport()->mapTo(this, cell.topLeft());
    sizeEditor(editor, topLeft.x(), topLeft.y(), cell.width());
    editor->raise();
}

void ZanParam::sizeEditor(QWidget* editor, int x, int y, int width)
{
    const QSize old = editor->size();
    editor->setGeometry(x, y, width, editor->height());
    // A resize event is sent only when the size really changed, with the old size as its old size.
    if (!editor->isVisible() && editor->size() != old) {
        QResizeEvent event(editor->size(), old);
        QCoreApplication::sendEvent(editor, &event);
    }
}

void ZanParam::showCellEditor()
{
    // Opens nothing outside the value column, in suppressed moves, past the last row or on a row
    // without a caption.
    if (m_suppressEditors || m_grid->Col() != ColText)
        return;
    const int row = m_grid->Row();
    if (row < 0 || row >= m_grid->Rows() || cellText(row, ColCaption).isEmpty())
        return;
    // A row without a stored value is fed an empty Variant.
    const vb::Variant value = row < m_rowValues.size() ? m_rowValues.at(row) : vb::Variant();
    const QString text = cellText(row, ColText);
    QWidget* editor = nullptr;
    switch (kindOfRow(row)) {
    case EditorKind::Text:
        editor = m_txt;
        placeEditor(m_txt);
        m_txt->setMaxLength(textLength(row) > 0 ? textLength(row) : 32767); // may cut another row's text
        // m_feeding is set just before each editor is fed, so the change signals its feeding
        // raises write through to the row. The number editor is fed without it, so feeding it
        // leaves the row untouched.
        m_feeding = m_txt;
        m_txt->setText(text);
        break;
    case EditorKind::Number: {
        editor = m_num;
        placeEditor(m_num);
        m_num->setMaxLength(textLength(row));
        m_num->setValue(value);
        const QString mask = cellText(row, ColNumFormat);
        // With no format the number editor gets "General Number"; the test row with "0.00" is
        // shown as 12,50.
        m_num->setMaskPicture(mask.isEmpty() ? QStringLiteral("General Number") : mask);
        break;
    }
    case EditorKind::Date:
        editor = m_dat;
        placeEditor(m_dat);
        m_feeding = m_dat;
        m_dat->setValue(value);
        break;
    case EditorKind::Combo:
        editor = m_cmb;
        // Click is blocked while the list is loaded and placed. It is unblocked before setValue,
        // whose Click may then write a substitute selection back into the row.
        m_cmb->setBlockClick(true);
        setupComboEditor(row);
        placeEditor(m_cmb);
        m_cmb->setBlockClick(false);
        // A value the list lacks selects its first entry, which this Click writes back.
        m_feeding = m_cmb;
        m_cmb->setValue(value);
        break;
    case EditorKind::Click:
        editor = m_clk;
        placeEditor(m_clk);
        m_feeding = m_clk;
        m_clk->setValue(value);
        m_clk->setText(text);
        break;
    // An unknown control type opens nothing and leaves m_open as it was.
    case EditorKind::None:
        return;
    }
    // From here on only the shown editor speaks for the row.
    m_feeding = nullptr;
    m_open = editor;
    m_openRow = row;
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void ZanParam::hideEditors()
{
    QWidget* focus = QApplication::focusWidget();
    // The focus counts as an editor's when it lies inside the sheet but is neither the grid nor
    // inside it.
    const bool editorHadFocus = focus && focus != m_grid && isAncestorOf(focus) && !m_grid->isAncestorOf(focus);
    if (editorHadFocus)
        m_grid->setFocus(Qt::OtherFocusReason); // lets the editor finish its text first
    for (QWidget* editor : {static_cast<QWidget*>(m_txt), static_cast<QWidget*>(m_num),
                            static_cast<QWidget*>(m_dat), static_cast<QWidget*>(m_cmb),
                            static_cast<QWidget*>(m_clk)})
        editor->hide();
}

void ZanParam::commitCellEditor()
{
    // The open editor and its row are read before hideEditors moves the focus, and m_open is
    // cleared before the editors are read. Because of that clearing, change signals raised from
    // here on do not write through.
    QWidget* open = m_open;
    const int openRow = m_openRow;
    hideEditors();
    m_open = nullptr;
    m_openRow = -1;
    const int row = m_grid->Row();
    // Nothing to store unless an editor was open on the cell being left.
    if (m_suppressEditors || m_grid->Col() != ColText || !open || openRow != row)
        return;
    if (row < 0 || row >= m_grid->Rows() || row >= m_rowValues.size())
        return;
    QString text;
    vb::Variant value;
    // Reading after hideEditors lets each editor finish with the focus first, so its final text
    // and value are the ones stored.
    switch (kindOfRow(row)) {
    case EditorKind::Text:
        text = m_txt->text();
        value = text;
        break;
    case EditorKind::Number:
        text = m_num->Text();
        value = m_num->Value();
        break;
    case EditorKind::Date:
        text = m_dat->Text();
        value = m_dat->Value();
        break;
    case EditorKind::Combo:
        text = m_cmb->Text();
        value = m_cmb->Value();
        break;
    case EditorKind::Click:
        text = m_clk->Text();
        value = m_clk->Value();
        break;
    case EditorKind::None:
        return;
    }
    m_grid->setTextMatrix(row, ColText, text);
    m_rowValues[row] = value;
}

void ZanParam::setupComboEditor(int row)
{
    // Without a row source the editor keeps the list it was last set up with.
    if (kindOfRow(row) != EditorKind::Combo || cellText(row, ColComboSQL).isEmpty())
        return;
    const QString nullText = cellText(row, ColComboNull);
    // A non-empty null text makes the combo accept Null and show that text for it.
    m_cmb->setCanBeNull(!nullText.isEmpty());
    m_cmb->setNullString(nullText);
    // Without a database on the sheet the combo keeps whatever database it already had.
    if (m_database)
        m_cmb->setDatabase(m_database);
    m_cmb->setSQL(cellText(row, ColComboSQL));
    m_cmb->setSlownik(cellText(row, ColSlownik));
    m_cmb->Refresh();
}

void ZanParam::moveRowByKey(qint16 code, qint16 shift)
{
    // Any modifier disables row moves: Shift+Down or Ctrl+Down leaves the row where it is.
    if (shift != 0)
        return;
    const int row = m_grid->Row();
    // Down stops at the last row, and Up stops at row 1, so the title row is never reached by
    // keys. With five parameters Rows is 6, and Down on row 5 stays on row 5.
    if (code == vbKeyDown && row < m_grid->Rows() - 1)
        m_grid->setRow(row + 1);
    else if (code == vbKeyUp && row > 1)
        m_grid->setRow(row - 1);
}

QString ZanParam::ClickText() const
{
    return m_clk->Text();
}

void ZanParam::setClickText(const QString& text)
{
    // Writes the grid's current cell whatever its row or column, the title row included.
    m_clk->setText(text);
    m_grid->setText(text);
    notifyChanged(QStringLiteral("ClickText"));
}

vb::Variant ZanParam::ClickValue() const
{
    return m_clk->Value();
}

void ZanParam::setClickValue(const vb::Variant& value)
{
    // The editor takes the value before storeRowValue, so it keeps the value even when storing
    // throws.
    m_clk->setValue(value);
    storeRowValue(Row(), value);
    notifyChanged(QStringLiteral("ClickValue"));
}

bool ZanParam::EnabledClick() const
{
    return m_clk->EnabledClick();
}

void ZanParam::setEnabledClick(bool enabled)
{
    // One flag drives both the lookup and the calendar buttons.
    m_clk->setEnabledClick(enabled);
    m_dat->setEnabledClick(enabled);
    notifyChanged(QStringLiteral("EnabledClick"));
}

QString ZanParam::Slownik() const
{
    // m_open is cleared on each commit, so the dictionary code is reported only while the combo is
    // shown.
    return m_open == m_cmb ? m_cmb->Slownik() : QString();
}

void ZanParam::CmbRefresh()
{
    // A reload that moves the selection raises Click, and writeThrough stores it only while the
    // combo is open.
    m_cmb->Refresh();
}

} // namespace zan
