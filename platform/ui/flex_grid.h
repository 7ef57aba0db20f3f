// The flex grid every window and control of the program uses: a QTableWidget with the
// members of the grid the program was designed around. Row 0 and column 0 are ordinary
// cells of the table (the host reads and writes them and may make them current) that are
// shown as fixed captions: they stay in place while the data scrolls and the user cannot
// move into them. Every change of the current cell, by code or by the user, goes through
// one place that raises LeaveCell while Row and Col still name the old cell and EnterCell
// once they name the new one. The cells are painted with the grid's Base colour and the
// area beyond them with the viewport's, so the two may differ.
#pragma once
#include <QTableWidget>
#include <QVector>

namespace ui {

class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    // A grid of 2 rows and 2 columns, one fixed row and one fixed column, current cell 1,1.
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Number of rows and columns, fixed ones included. Fewer than the fixed count raises
    // vb::VbError 30015 / 30016.
    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    // Whether row 0 / column 0 is a fixed caption (0 or 1; other values raise 30013 / 30014).
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // The current cell. Setting moves it (fixed cells included) and raises LeaveCell and
    // EnterCell when it changes; vb::VbError 30009 (row) or 30010 (column) out of range.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);

    // The first data row and column in view; setting scrolls (and raises Scroll).
    int TopRow() const;
    void setTopRow(int row);
    int LeftCol() const;
    void setLeftCol(int col);

    // Text of any cell; vb::VbError 381 out of range.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Text of the current cell.
    QString Text() const;
    void setText(const QString& text);

    // Column width in twips; 0 hides the column (it stays addressable).
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Row height in twips (the setter is named apart from QTableView's pixel setter).
    int RowHeight(int row) const;
    void setRowHeightTwips(int row, int twips);
    // Smallest row height in twips. Setting it makes every row, the fixed one included, and
    // every row added later exactly that high; a row may be made higher afterwards.
    int RowHeightMin() const { return m_rowHeightMin; }
    void setRowHeightMin(int twips);
    // Alignment of a column's data cells, in the grid's codes: 0-2 left (top, centre,
    // bottom), 3-5 centre, 6-8 right, 9 general (numbers right, text left).
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // Alignment of the current cell alone, in the codes of ColAlignment; -1 (every cell's
    // start) follows the column.
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    // The Qt alignment a cell is drawn with.
    Qt::Alignment cellAlignment(int row, int col) const;

    bool isFixedCell(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

Q_SIGNALS:
    // The current cell is about to change; Row and Col still name it.
    void LeaveCell();
    // The current cell changed; Row and Col name the new one.
    void EnterCell();
    // The data scrolled (TopRow or LeftCol changed).
    void Scroll();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidgetItem* cell(int row, int col);
    void checkCell(int row, int col) const;
    // Hides the fixed row and column from the table and shows them in the frozen bands.
    void applyFixed();
    void updateBands();

    QVector<int> m_alignment; // per column
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_fixedRowHeight = 0; // pixels: the height of row 0 while it is fixed
    int m_fixedColWidth = 0;  // pixels: the width of column 0 while it is fixed
    bool m_fixedColHidden = false;
    int m_row = -1;
    int m_col = -1;
    int m_rowHeightMin = 0; // twips
};

} // namespace ui
