// A list window's data grid: a table view bound to the window's data source through a
// KarGridModel, with what the shared grid routines ask of it: column captions, widths,
// visibility and number formats, the cell values, the current row and the row's line on the
// screen, the first visible column, the selected header columns and the marked rows.
#pragma once
#include <functional>
#include <QTableView>

#include "platform/vb/variant.h"

namespace zz {

class KarDataSource;
class KarGridModel;

class KarGrid : public QTableView {
    Q_OBJECT

public:
    explicit KarGrid(KarDataSource* source, QWidget* parent = nullptr);

    KarGridModel* gridModel() const { return m_model; }
    KarDataSource* dataSource() const { return m_source; }

    int columnsCount() const;
    QString columnCaption(int column) const;
    vb::Variant cellValue(int row, int column) const;

    // The current row (-1 when the list is empty) and making a row current. Making the row
    // that is current already current again raises currentRowSetAgain, so that the windows
    // following the list's row catch up with it.
    int currentRow() const;
    void setCurrentRow(int row);
    // The topmost row shown and the current row's line on the screen (0 = first shown row).
    int firstVisibleRow() const;
    void setFirstVisibleRow(int row);
    int currentScreenLine() const;
    // Scrolls so that the current row stands on screen line `line`, as far as the list allows.
    void putCurrentRowOnScreenLine(int line);
    // The row at vertical position `y` of the viewport; -1 below the last row or above the first.
    int rowAtY(int y) const;
    // The count of rows the grid shows (the rows of the list).
    int visibleRowsCount() const;

    // The first visible column (LeftCol).
    int LeftCol() const;
    void setLeftCol(int column);

    // Opens `columns` to editing in place through the model's CellEdit (KarGridModel):
    // typing or F2 on such a cell starts the edit; all other cells stay read-only.
    void setEditableColumns(const QList<int>& columns, std::function<bool(int, int, const QString&)> check,
                            std::function<bool(int, int, const QString&)> write);
    // Locks or unlocks the editable columns (a user who may only read).
    void setColumnsLocked(bool locked);

    // The columns selected by header clicks: a plain click selects one, Shift+click extends.
    int SelStartCol() const { return m_selStart; }
    int SelEndCol() const { return m_selEnd; }

Q_SIGNALS:
    // setCurrentRow was asked for the current row.
    void currentRowSetAgain();
    // A header click, after the selected columns were updated.
    void headClick(int column);
    // The right mouse button was released over the grid at `pos` (viewport coordinates).
    void rightButtonReleased(const QPoint& pos);
    // The left button pressed with Shift, Ctrl or Alt held at viewport position `y`.
    void markPressed(int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void headerPressed(int column);
    // Widens each column narrower than its caption to the caption's width.
    void fitColumnsToCaptions();

    KarDataSource* m_source;
    KarGridModel* m_model;
    int m_selStart = -1;
    int m_selEnd = -1;
};

} // namespace zz
