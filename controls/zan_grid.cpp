// ZanGrid's columns, rows and values: the column record AddColumn fills, appending,
// formatting and deleting rows, the cell texts and typed values, the column aggregates and
// the moves of the current cell that the host asks for.
#include "controls/zan_grid.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScopedValueRollback>

#include "controls/control_error.h"
#include "controls/number_text.h"
#include "controls/zan_combo.h"
#include "platform/ui/flex_grid.h"
#include "platform/vb/dates.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include "platform/ui/wait_cursor.h"

namespace zan {
namespace {

// The item data of a title cell that keeps its column's type code.
constexpr int kTypeRole = Qt::UserRole + 20;
// The error code that writeCell and setTextControl throw once the cell is written, when its column
// has no entry in m_columns.
constexpr int kSubscriptOutOfRange = 9;

// The hourglass for a scope.

int typeCodeOf(const QString& type)
{
    // Comparison is exact and case-sensitive, so "number", " NUMBER" or an empty type all fall
    // through to TypeText.
    if (type == QLatin1String("NUMBER"))
        return ZanGrid::TypeNumber;
    if (type == QLatin1String("CLICK"))
        return ZanGrid::TypeClick;
    if (type == QLatin1String("COMBO"))
        return ZanGrid::TypeCombo;
    if (type == QLatin1String("DATE"))
        return ZanGrid::TypeDate;
    return ZanGrid::TypeText;
}

} // namespace

ZanGrid::~ZanGrid()
{
    // An editor gives up the focus while it and this grid are whole (a box that loses it
    // while being destroyed would finish its text on freed fields).
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    // The children outlive this object's own fields; a focus change or a signal of theirs
    // while they are taken down must not reach it.
    disconnect(qApp, nullptr, this, nullptr);
    for (QObject* child : children())
        child->disconnect(this);
    m_grid->disconnect(this);
}

// --- column record -----------------------------------------------------------------------

ZanGrid::ColumnRecord ZanGrid::columnRecord(int col) const
{
    // Column 0, columns beyond the records and columns made by setCols alone all read as a default
    // record: unlocked, alignment 0, colour 0 and no value column.
    return col >= 0 && col < m_columns.size() ? m_columns.at(col) : ColumnRecord{};
}

int ZanGrid::columnType(int col) const
{
    // The type comes from the title item, not from m_columns, so it follows the grid: a column
    // outside it reads as TypeText.
    if (col < 0 || col >= m_grid->Cols())
        return TypeText;
    const QTableWidgetItem* title = m_grid->item(0, col);
    // A title item without kTypeRole data gives toInt() 0, which is TypeText.
    return title ? title->data(kTypeRole).toInt() : TypeText;
}

qint16 ZanGrid::AddColumn(const QString& col_type, const QString& col_title, qint32 col_width,
                          qint16 col_align, bool col_lock, const QString& col_format,
                          qint32 col_color, qint32 col_mlen, const QString& col_sql,
                          const QString& col_slownik, qint32 col_value, bool col_wrap)
{
    // An empty title of column 1 marks the grid's starting column as free.
    qint16 col = 1;
    goOnAfterError([&] {
        if (!m_grid->TextMatrix(0, 1).isEmpty())
            col = qint16(m_grid->Cols());
    });
    goOnAfterError([&] { m_grid->setCols(col + 1); });
    goOnAfterError([&] {
        m_grid->setTextMatrix(0, col, m_grid->TextMatrix(0, col)); // makes the title item
        // The type code is stored in the title item's kTypeRole data, which columnType reads back;
        // everything else goes into the column record.
        m_grid->item(0, col)->setData(kTypeRole, typeCodeOf(col_type));
    });
    // The lock makes cellEnter and cellLeave return early for this column, so no editor is ever
    // laid over it.
    if (col_width < 1)
        col_lock = true; // a hidden column is never edited
    // resize keeps the earlier records, but when column 1 is filled again while more records
    // exist, the records past column 1 are dropped.
    m_columns.resize(col + 1);
    ColumnRecord& record = m_columns[col];
    record.lock = col_lock;
    record.align = col_align;
    record.format = col_format;
    record.color = col_color;
    record.mlen = col_mlen;
    record.sql = col_sql;
    record.slownik = col_slownik;
    record.valueCol = col_value;
    record.wrap = col_wrap;
    // A negative width becomes 0.
    goOnAfterError([&] { m_grid->setColWidth(col, qMax(0, col_width)); });
    // The title is what makes the next AddColumn skip column 1. For example, with title "Name" in
    // column 1 of a 2-column grid, the next call gets column 2 and makes 3 columns; with an empty
    // title, column 1 is filled again.
    goOnAfterError([&] { m_grid->setTextMatrix(0, col, col_title); });
    return col;
}

// --- rows ----------------------------------------------------------------------------------

void ZanGrid::formatRow(int row)
{
    // Every data row looks the same, so the alignment is the column's; the row's cells take
    // the column colours (the title row keeps its fixed look). The current cell stays.
    QScopedValueRollback suppress(m_suppressEditors, true);
    // Only columns that have both a grid column and a record are formatted; starting at 1 leaves
    // the row-header column alone.
    const int cols = qMin<int>(m_grid->Cols(), m_columns.size());
    for (int c = 1; c < cols; ++c) {
        const ColumnRecord& record = m_columns.at(c);
        goOnAfterError([&] { m_grid->setColAlignment(c, record.align); });
        // For row 0 or a row outside the grid, only the column alignments are set, so the title
        // row keeps its colours.
        if (row < 1 || row >= m_grid->Rows())
            continue;
        QTableWidgetItem* it = m_grid->item(row, c);
        // A missing item is created so that an empty cell still shows its column colour.
        if (!it) {
            it = new QTableWidgetItem;
            m_grid->setItem(row, c, it);
        }
        // Colour 0 means no colour: the background role is cleared and the grid's own palette
        // shows.
        if (record.color == 0)
            it->setData(Qt::BackgroundRole, QVariant());
        else
            it->setBackground(toQColor(OleColor(record.color), QApplication::palette()));
    }
}

void ZanGrid::appendFormattedRow()
{
    // setRows adds the row at the bottom, so Rows() - 1 afterwards is the new row's index.
    m_grid->setRows(m_grid->Rows() + 1);
    formatRow(m_grid->Rows() - 1);
}

void ZanGrid::setCellMode()
{
    m_rowMode = false;
    m_rowSel = 0;
    // Clearing first and then switching to NoSelection drops a row highlighted by an earlier
    // row-header click.
    m_grid->clearSelection();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
}

void ZanGrid::setRowMode(int row)
{
    m_rowMode = true;
    m_rowSel = row;
    // Selection must be allowed before selectRow; in NoSelection mode the row would not be
    // selected.
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->selectRow(row);
}

void ZanGrid::AddRow(qint32 Row, qint32 FocusCol, qint32 LpCol)
{
    ui::WaitCursor busy;
    QScopedValueRollback suppress(m_suppressEditors, true);
    // The running number is taken from the rows as they stand before any are added; for example,
    // LpCol values 1, 2 and 5 give 6.
    float number = 0;
    if (FocusCol > 0)
        goOnAfterError([&] { number = vb::toSingle(double(MaxColumn(LpCol)) + 1); });
    if (Row > 0) {
        // When the row already exists the loop appends nothing and only that row is reformatted;
        // appended rows are formatted as they are made.
        const bool existed = Row <= m_grid->Rows() - 1;
        goOnAfterError([&] {
            // Example: Rows() 3 (title plus rows 1 and 2) and Row 5 append rows 3, 4 and 5.
            while (Row > m_grid->Rows() - 1)
                appendFormattedRow();
        });
        if (existed)
            formatRow(Row);
    } else {
        goOnAfterError([&] { appendFormattedRow(); });
    }
    if (FocusCol > 0) {
        // Editors are still suppressed here, so changing the column opens none.
        goOnAfterError([&] { m_grid->setCol(FocusCol); });
        // Editors are enabled again so that SetFocusCell can open the editor of the focus cell.
        m_suppressEditors = false;
        const int keptRow = m_grid->Row();
        const int keptCol = m_grid->Col();
        QString kept;
        // The current cell's text is read before the row changes and written back afterwards,
        // undoing whatever leaving that cell writes into it.
        goOnAfterError([&] { kept = m_grid->TextMatrix(keptRow, keptCol); });
        const int last = m_grid->Rows() - 1;
        goOnAfterError([&] { m_grid->setRow(last); });
        goOnAfterError([&] { m_grid->setTextMatrix(keptRow, keptCol, kept); });
        if (LpCol > 0)
            goOnAfterError([&] { m_grid->setTextMatrix(last, LpCol, vb::singleToString(number)); });
        // SetFocusCell takes references, so copies are passed.
        qint32 r = last;
        qint32 c = FocusCol;
        goOnAfterError([&] { SetFocusCell(r, c); });
        // Suppression is switched back on, and the rollback restores the caller's setting on
        // return.
        m_suppressEditors = true;
    }
    setCellMode();
}

void ZanGrid::DelRow(qint32 StartRow, qint32 EndRow)
{
    if (StartRow < 1)
        return;
    ui::WaitCursor busy;
    // cellLeave must run before suppression starts, because it does nothing while
    // m_suppressEditors is set; the open editor's text reaches its cell before the rows shift.
    cellLeave();
    QScopedValueRollback suppress(m_suppressEditors, true);
    if (EndRow <= StartRow)
        EndRow = StartRow;
    // Rows past the last one are not there to delete.
    const int rows = m_grid->Rows();
    // Example: Rows() 6, StartRow 4, EndRow 9 make EndRow 5 and count 2.
    EndRow = qMin(EndRow, rows - 1);
    if (StartRow <= EndRow) {
        const int count = EndRow - StartRow + 1;
        // Only texts are copied up by count (column 0 excluded), then the grid is shortened. In
        // the example above nothing is copied and setRows(4) drops rows 4 and 5.
        for (int r = StartRow; r + count < rows; ++r)
            for (int c = 1; c < m_grid->Cols(); ++c)
                m_grid->setTextMatrix(r, c, m_grid->TextMatrix(r + count, c));
        goOnAfterError([&] { m_grid->setRows(rows - count); });
    }
    setCellMode();
    // Ending on the corner cell leaves no data cell current.
    goOnAfterError([&] { m_grid->setCurrentCell(0, 0); });
    m_grid->viewport()->update();
}

qint32 ZanGrid::Cols() const { return m_grid->Cols(); }

void ZanGrid::setCols(qint32 cols)
{
    m_grid->setCols(cols);
    notifyChanged(QStringLiteral("Cols"));
}

qint32 ZanGrid::Rows() const { return m_grid->Rows(); }

void ZanGrid::setRows(qint32 rows)
{
    m_grid->setRows(rows);
    notifyChanged(QStringLiteral("Rows"));
}

qint32 ZanGrid::Row() const { return m_grid->Row(); }
void ZanGrid::setRow(qint32 row) { m_grid->setRow(row); }
qint32 ZanGrid::Col() const { return m_grid->Col(); }
void ZanGrid::setCol(qint32 col) { m_grid->setCol(col); }

qint32 ZanGrid::RowSel() const
{
    // m_rowSel holds the row setRowMode last selected; in cell mode RowSel reports 0.
    return m_rowMode ? m_rowSel : 0;
}

// --- cells and values ----------------------------------------------------------------------

bool ZanGrid::isDataCell(int row, int col) const
{
    // Row 0 holds the titles and column 0 the row headers; data cells are everything else inside
    // the grid.
    return row >= 1 && row <= m_grid->Rows() - 1 && col >= 1 && col <= m_grid->Cols() - 1;
}

QString ZanGrid::TextMatrix(qint32 Row, qint32 Col) const
{
    return m_grid->TextMatrix(Row, Col);
}

void ZanGrid::writeCell(int row, int col, const QString& text)
{
    m_grid->setTextMatrix(row, col, text);
    if (col >= m_columns.size())
        throw ControlError(kSubscriptOutOfRange);
    // Only a column with a value column has its editor rerun on the new text, after which the
    // corner cell becomes current.
    if (columnRecord(col).valueCol > 0) {
        settleValueColumn(row, col);
        goOnAfterError([&] { m_grid->setCurrentCell(0, 0); });
    }
}

void ZanGrid::setTextMatrix(qint32 Row, qint32 Col, const QString& text)
{
    if (!isDataCell(Row, Col))
        return;
    writeCell(Row, Col, text);
    // The notification follows only a write that did not throw.
    notifyChanged(QStringLiteral("TextMatrix"));
}

void ZanGrid::setTextControl(qint32 Row, qint32 Col, const QString& text)
{
    if (!isDataCell(Row, Col))
        return;
    m_grid->setTextMatrix(Row, Col, text);
    // cellEnter runs before the record check, so an open editor reloads even when the column then
    // throws ControlError 9.
    cellEnter(); // an editor open on the current cell shows the current text
    if (Col >= m_columns.size())
        throw ControlError(kSubscriptOutOfRange);
    if (columnRecord(Col).valueCol > 0) {
        settleValueColumn(Row, Col);
        goOnAfterError([&] { m_grid->setCurrentCell(0, 0); });
    }
}

void ZanGrid::settleValueColumn(int row, int col)
{
    const int type = columnType(col);
    // Columns that never fill a value column return here, before any editor is touched.
    if (type == TypeText)
        return; // a text column has no value beside its text
    cellLeave(); // an editor being used elsewhere keeps what was typed
    QWidget* editor = editorOfColumn(col);
    {
        // m_loading makes editorChanged ignore the editor's change signals during the load, so
        // nothing is written or raised midway.
        QScopedValueRollback loading(m_loading, true);
        loadEditor(editor, col, m_grid->TextMatrix(row, col));
    }
    // loadEditor blocked the combo's clicks; they are released once its list and text are set.
    if (type == TypeCombo)
        m_cmb->setBlockClick(false);
    // writeBack runs with m_movingCell set, which is the flag editorChanged checks before raising
    // Change.
    QScopedValueRollback moving(m_movingCell, true);
    writeBack(editor, row, col);
}

vb::Variant ZanGrid::valueOfCellText(int row, int col) const
{
    const QString text = m_grid->TextMatrix(row, col);
    switch (columnType(col)) {
    case TypeNumber:
        // The shown text is first unformatted with the regional settings, then read with vb::Val.
        return vb::Val(unformatNumberText(text, m_regional));
    case TypeDate:
        // Text that is not a date reads as null, which Value turns into 0.
        if (const auto date = vb::parseDateText(text))
            return vb::Variant(*date);
        return vb::Variant::null();
    case TypeClick:
    case TypeCombo: {
        // The value behind the shown text lives in the value column when there is one.
        const int valueCol = columnRecord(col).valueCol;
        // A value column outside the grid falls back to the cell's own text.
        const QString value =
            valueCol > 0 && valueCol < m_grid->Cols() ? m_grid->TextMatrix(row, valueCol) : text;
        return value.isEmpty() ? vb::Variant::null() : vb::Variant(value);
    }
    default:
        return vb::Variant(text);
    }
}

vb::Variant ZanGrid::Value(qint32 Row, qint32 Col)
{
    vb::Variant value;
    goOnAfterError([&] {
        // The open editor answers only while it is visible and was opened on this exact cell,
        // because a hidden editor can still hold another cell's text.
        if (m_open && m_open->isVisible() && m_openRow == Row && m_openCol == Col)
            value = editorValue(m_open);
        else
            value = valueOfCellText(Row, Col);
    });
    // Null becomes Integer 0, so callers never receive null.
    if (value.isNull())
        value = vb::Variant(std::int16_t(0));
    m_lastValue = value;
    return value;
}

void ZanGrid::setValue(qint32 Row, qint32 Col, const vb::Variant& value)
{
    // Only data cells take values: the titles and row headers are not data.
    if (!isDataCell(Row, Col))
        return;
    // For a date or a date text, last keeps the value as given; for anything else it becomes the
    // unformatted text.
    vb::Variant last = value;
    // Making the cell current first lets the final cellEnter reload the editor over this cell with
    // the new text.
    goOnAfterError([&] { m_grid->setCurrentCell(Row, Col); });
    goOnAfterError([&] {
        if (value.isDate()) {
            m_grid->setTextMatrix(Row, Col, value.toString());
        } else if (value.isString() && vb::parseDateText(value.get<QString>())) {
            m_grid->setTextMatrix(Row, Col, value.get<QString>());
        } else {
            const QString plain = unformatNumberText(value.toString(), m_regional);
            m_grid->setTextMatrix(Row, Col, vb::doubleToString(vb::Val(plain)));
            last = vb::Variant(plain);
        }
    });
    goOnAfterError([&] { cellEnter(); });
    m_lastValue = last;
    notifyChanged(QStringLiteral("Value"));
}

float ZanGrid::SumColumn(qint32 Col)
{
    float sum = 0;
    for (int r = 1; r < m_grid->Rows(); ++r)
        sum = vb::toSingle(double(sum) + Value(r, Col).toDouble());
    return sum;
}

float ZanGrid::MaxColumn(qint32 Col)
{
    // Starting at 0 means a column of only negative values gives 0.
    float largest = 0;
    for (int r = 1; r < m_grid->Rows(); ++r) {
        const double value = Value(r, Col).toDouble();
        if (value > largest)
            largest = vb::toSingle(value);
    }
    return largest;
}

bool ZanGrid::SetFocusCell(qint32& Row, qint32& Col)
{
    QScopedValueRollback moving(m_movingCell, true);
    // Row and column are checked separately, so a valid part still moves. For example, Row 3 with
    // Col 0 changes only the row.
    const bool rowOk = Row >= 1 && Row <= m_grid->Rows() - 1;
    const bool colOk = Col >= 1 && Col <= m_grid->Cols() - 1;
    goOnAfterError([&] {
        if (rowOk && colOk)
            m_grid->setCurrentCell(Row, Col);
        else if (rowOk)
            m_grid->setRow(Row);
        else if (colOk)
            m_grid->setCol(Col);
    });
    if (rowOk)
        goOnAfterError([&] { m_grid->setTopRow(Row); });
    goOnAfterError([&] { cellEnter(); });
    // The flag is cleared here, and the rollback then restores the caller's value on return.
    m_movingCell = false;
    // Both parts are read back from the grid, so the result is true only when the requested cell
    // actually became current.
    return m_grid->Row() == Row && m_grid->Col() == Col;
}

void ZanGrid::Refresh()
{
    // cellLeave runs while editors are not yet suppressed, so the open editor's text is written
    // back before the rows are reformatted.
    cellLeave();
    // Row 0 is included, and formatRow only sets the column alignments for it.
    for (int r = 0; r < m_grid->Rows(); ++r)
        formatRow(r);
    QScopedValueRollback suppress(m_suppressEditors, true);
    m_grid->viewport()->update();
    update();
    // Suppression is on, so moving to the corner opens no editor.
    goOnAfterError([&] { m_grid->setCurrentCell(0, 0); });
}

// --- combo editor members ------------------------------------------------------------------

void ZanGrid::setDatabase(std::shared_ptr<RowSource> database)
{
    m_cmb->setDatabase(std::move(database));
}

QString ZanGrid::Slownik() const
{
    // The dictionary code is read only while the combo is the open editor.
    return m_open == m_cmb ? m_cmb->Slownik() : QString();
}

void ZanGrid::CmbRefresh()
{
    m_cmb->Refresh();
}

} // namespace zan
