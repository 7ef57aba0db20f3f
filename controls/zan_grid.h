// ZanGrid: the library's editable grid. A flex grid whose top row carries the column titles
// and whose narrow left column heads the rows; the host defines typed data columns at run
// time (text, number, lookup, list entry, date) and each data cell is edited in place by the
// editor of its column's type, laid exactly over the current cell. The members are split by
// concern: columns, rows and values (zan_grid.cpp), appearance, layout and persistence
// (zan_grid_layout.cpp), in-place editing (zan_grid_editing.cpp) and the keys that move
// between cells (zan_grid_navigation.cpp).
#pragma once
#include <memory>
#include <QPointer>
#include <QString>
#include <QVector>

#include "controls/regional_values.h"
#include "controls/row_source.h"
#include "controls/zan_control.h"
#include "platform/vb/variant.h"

class QLineEdit;
class QPlainTextEdit;

namespace ui {
class FlexGrid;
}

namespace zan {

class ZanClick;
class ZanCombo;
class ZanDate;
class ZanNumber;

class ZanGrid : public ZanControl {
    Q_OBJECT
    Q_PROPERTY(qint16 BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(qint16 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(qint32 Cols READ Cols WRITE setCols)
    Q_PROPERTY(qint32 Rows READ Rows WRITE setRows)
    Q_PROPERTY(qint32 Row READ Row WRITE setRow)
    Q_PROPERTY(qint32 Col READ Col WRITE setCol)
    Q_PROPERTY(qint32 RowHeightMin READ RowHeightMin WRITE setRowHeightMin)
    Q_PROPERTY(qint32 RowSel READ RowSel)
    Q_PROPERTY(QString Slownik READ Slownik)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE setWordWrap)

public:
    // The column types and the code each keeps with its column.
    enum ColumnType { TypeText = 0, TypeNumber = 1, TypeClick = 2, TypeCombo = 3, TypeDate = 4 };

    // What AddColumn records for a data column (the type and title live in the grid).
    struct ColumnRecord {
        qint16 align = 0;
        bool lock = false;
        QString format;
        qint32 color = 0;
        qint32 mlen = 0;
        QString sql;
        QString slownik;
        qint32 valueCol = 0;
        bool wrap = false;
    };

    explicit ZanGrid(QWidget* parent = nullptr);
    ~ZanGrid() override;

    // --- appearance (zan_grid_layout.cpp) ---
    // BackColor paints the surface and the grid's area beyond its cells; ForeColor the
    // surface's text and the title row's and row header's texts.
    void setBackColor(OleColor color) override;
    void setForeColor(OleColor color) override;
    // The surface's enabled state and font.
    bool ControlEnabled() const override;
    void setControlEnabled(bool enabled) override;
    QFont ControlFont() const override;
    void setControlFont(const QFont& font) override;
    // 0 transparent, 1 opaque surface.
    qint16 BackStyle() const { return m_backStyle; }
    void setBackStyle(qint16 style);
    // 0 none, 1 a single line around the surface.
    qint16 BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(qint16 style);
    // The grid's minimal row height in twips; every row is that high. Lays the control out.
    qint32 RowHeightMin() const;
    void setRowHeightMin(qint32 twips);
    bool WordWrap() const;
    void setWordWrap(bool wrap);
    // Whole rows of RowHeightMin that fit into the control, the title row included.
    int VisibleRows() const { return m_visibleRows; }

    // --- columns, rows and values (zan_grid.cpp) ---
    // Writes back an open editor, reformats every row, repaints and makes the corner cell
    // current.
    void Refresh() override;
    // Fills the next free data column (column 1 while its title is empty, else a new column
    // at the right end) and returns its number. A width below 1 hides the column and locks
    // it. col_type is compared exactly: "TEXT", "NUMBER", "CLICK", "COMBO", "DATE"; anything
    // else is a text column.
    qint16 AddColumn(const QString& col_type, const QString& col_title, qint32 col_width,
                     qint16 col_align, bool col_lock, const QString& col_format, qint32 col_color,
                     qint32 col_mlen, const QString& col_sql, const QString& col_slownik,
                     qint32 col_value, bool col_wrap);
    // Makes data row `Row` exist (appending rows as needed; Row < 1 appends one row) and
    // formats what it touches. With FocusCol > 0 the last row's cell FocusCol becomes current
    // and scrolled to the top, and with LpCol > 0 that row gets the running number
    // MaxColumn(LpCol) + 1 in column LpCol.
    void AddRow(qint32 Row, qint32 FocusCol, qint32 LpCol);
    // Deletes data rows StartRow to EndRow (EndRow below StartRow: StartRow alone; rows past
    // the last are ignored); nothing when StartRow < 1. Ends with the corner cell current.
    void DelRow(qint32 StartRow, qint32 EndRow);
    // The grid's counts, title row and row-header column included; vb::VbError 30015/30016
    // below one.
    qint32 Cols() const;
    void setCols(qint32 cols);
    qint32 Rows() const;
    void setRows(qint32 rows);
    // The current cell; moving it opens and closes editors as a user's move does.
    qint32 Row() const;
    void setRow(qint32 row);
    qint32 Col() const;
    void setCol(qint32 col);
    // The last selected row while whole rows are selected (after a click on the row
    // header), else 0.
    qint32 RowSel() const;
    // Any cell's text; vb::VbError 381 outside the grid.
    Q_INVOKABLE QString TextMatrix(qint32 Row, qint32 Col) const;
    // Writes a data cell's text (title row and row header: nothing happens). With a value
    // column the cell's editor also works out the value (a list entry's key) into it.
    // ControlError 9 after writing when the column has no record.
    Q_INVOKABLE void setTextMatrix(qint32 Row, qint32 Col, const QString& text);
    // As setTextMatrix, without the change notification, and an editor open on the current
    // cell shows the current text again.
    Q_INVOKABLE void setTextControl(qint32 Row, qint32 Col, const QString& text);
    // The cell's value by its column's type: the open editor's while one is open over the
    // cell; otherwise TEXT the text, NUMBER the number the text shows (a Double), DATE the
    // date, CLICK and COMBO the value column's text (else the cell's). No value reads as 0.
    Q_INVOKABLE vb::Variant Value(qint32 Row, qint32 Col);
    // Makes the data cell current and writes the value into it: a date, or a text that reads
    // as one, as its text; anything else as the number it reads as, in regional notation.
    Q_INVOKABLE void setValue(qint32 Row, qint32 Col, const vb::Variant& value);
    // The value last read or written through Value.
    vb::Variant LastValue() const { return m_lastValue; }
    // Single-precision sum and largest value (never below 0) of the column's data rows;
    // vb::VbError 13 when a value is not a number.
    Q_INVOKABLE float SumColumn(qint32 Col);
    Q_INVOKABLE float MaxColumn(qint32 Col);
    // Makes the cell current (a value outside the data rows or columns leaves that part)
    // with its row scrolled to the top, and opens its editor. True when (Row, Col) is then
    // the current cell.
    Q_INVOKABLE bool SetFocusCell(qint32& Row, qint32& Col);
    // The host's database, handed to the combo editor; nullptr unsets it.
    void setDatabase(std::shared_ptr<RowSource> database);
    // The combo editor's dictionary code while it is shown, else "".
    QString Slownik() const;
    // Reloads the combo editor's list from its row source.
    Q_INVOKABLE void CmbRefresh();

    // The record of a column (an empty one for a column without record).
    ColumnRecord columnRecord(int col) const;
    // The type code kept with a column (0 for a column AddColumn never filled).
    int columnType(int col) const;
    bool columnLocked(int col) const { return columnRecord(col).lock; }

    // --- persistence (zan_grid_layout.cpp) ---
    void InitProperties() override;
    // Keys in order: BackColor, ForeColor, Enabled, Font, BackStyle, BorderStyle, Cols, Rows,
    // TextMatrix0 (the corner cell), Value, RowHeightMin, WordWrap. The column record is not
    // kept: a host defines its columns every time.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The constituents, for tests and the host's layout.
    ui::FlexGrid* grid() const { return m_grid; }
    QLineEdit* TxtBox() const { return m_txt; }
    QPlainTextEdit* TxtMBox() const { return m_txtM; }
    ZanNumber* ZanNum() const { return m_num; }
    ZanClick* ZanClk() const { return m_clk; }
    ZanCombo* ZanCmb() const { return m_cmb; }
    ZanDate* ZanDat() const { return m_dat; }
    // The editor laid over the current cell, nullptr when none is open.
    QWidget* openEditor() const { return m_open; }
    const RegionalValues& regional() const { return m_regional; }

Q_SIGNALS:
    void ClickClick(qint32& Row);
    void Change(qint32& Row, qint32& Col);
    void SelChange();
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseDownRow(qint16& Button, qint16& Shift, qint32& Row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // zan_grid.cpp
    void formatRow(int row);
    void appendFormattedRow();
    bool isDataCell(int row, int col) const;
    void writeCell(int row, int col, const QString& text);
    // The value a cell's text stands for when no editor is open over it.
    vb::Variant valueOfCellText(int row, int col) const;
    // Loads the column's editor, hidden, with the cell's text and writes what it makes of
    // it (its text, and its value into the value column).
    void settleValueColumn(int row, int col);
    void setCellMode();
    void setRowMode(int row);

    // zan_grid_layout.cpp
    void createEditors();
    void layOut();
    void applyCellPalette();
    void applyFixedForeColor(OleColor color);

    // zan_grid_editing.cpp
    void connectEditors();
    QWidget* editorOfColumn(int col) const;
    // Configures `editor` for column `col` and loads `text` into it, without showing it.
    void loadEditor(QWidget* editor, int col, const QString& text);
    QString editorText(QWidget* editor) const;
    vb::Variant editorValue(QWidget* editor) const;
    // The cell-enter handling: opens the current column's editor over the current cell.
    void cellEnter();
    // The cell-leave handling: writes an open editor back into its cell and hides it.
    void cellLeave();
    // Hides every editor, keeping the focus in the control when an editor held it.
    void hideEditors();
    void placeEditor(QWidget* editor, int insetTwips, int widthExtraTwips, int heightTwips);
    // An editor's change: into the cell (and value column) while it is open on the current
    // cell, then Change unless the control is moving the cell itself.
    void editorChanged(QWidget* editor, bool raiseChange);
    void writeBack(QWidget* editor, int row, int col);
    void gridMouseDown(QMouseEvent* event, bool overRowHeader);
    void gridScrolled();
    void focusMoved(QWidget* old, QWidget* now);

    // zan_grid_navigation.cpp
    void MoveCellByKey(qint16 KeyCode, qint16 Shift);
    void TabToNextCell(bool shiftDown);

    ui::FlexGrid* m_grid = nullptr;
    QLineEdit* m_txt = nullptr;
    QPlainTextEdit* m_txtM = nullptr;
    ZanNumber* m_num = nullptr;
    ZanClick* m_clk = nullptr;
    ZanCombo* m_cmb = nullptr;
    ZanDate* m_dat = nullptr;

    QVector<ColumnRecord> m_columns; // by grid column; grows and shrinks with AddColumn only
    RegionalValues m_regional;
    vb::Variant m_lastValue = vb::Variant::null();
    qint16 m_backStyle = 1;
    qint16 m_borderStyle = 0;
    int m_visibleRows = 0;
    bool m_suppressEditors = false;
    bool m_movingCell = false;
    bool m_rowMode = false;
    int m_rowSel = 0;
    bool m_loading = false;      // an editor is being loaded: its changes are not the user's
    bool m_layingOut = false;
    QPointer<QWidget> m_open;    // the editor over the current cell
    int m_openRow = -1;
    int m_openCol = -1;
};

} // namespace zan
