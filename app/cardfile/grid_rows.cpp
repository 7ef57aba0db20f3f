/*
 * Marks rows and copies them from the active window's grid to the clipboard. activeGrid reaches
 * the grid through the active window's list contract. KarMarkAll and GridMarkRow set marks in the
 * grid's model. GridCopyRows builds the text with gridCopyText, passing a stop callback that steps
 * the progress bar, reports every 500th row and lets Escape, caught by EscapeWatch, ask whether to
 * stop. Afterwards the marks are cleared and the grid's scroll position and current row are put
 * back.
 */
#include "app/cardfile/grid_rows.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/shell/main_window_items.h"
#include "app/cardfile/progress_bar.h"
#include "app/shell/error_show.h"
#include "app/shell/status_text.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"

namespace zz {

namespace {

KarGrid* activeGrid()
{
    // Gives null when the active window is not a list.
    auto* list = dynamic_cast<KarListContract*>(OknoKar());
    return list ? list->grid() : nullptr;
}

// Notes an Escape pressed while a long copy lets events run.
class EscapeWatch : public QObject {
public:
    // The filter is installed on the whole application, so Escape is seen whichever widget has
    // focus. It lives only as long as the object.
    EscapeWatch() { qApp->installEventFilter(this); }
    ~EscapeWatch() override { qApp->removeEventFilter(this); }
    bool pressed()
    {
        // Pending key presses pass through the filter first. The flag is then reset, so one Escape
        // asks only once.
        QApplication::processEvents();
        const bool p = m_pressed;
        m_pressed = false;
        return p;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            m_pressed = true;
            // The Escape is swallowed, so no other widget acts on it during the copy.
            return true;
        }
        return false;
    }

private:
    bool m_pressed = false;
};

} // namespace

QString clipboardCell(const vb::Variant& value)
{
    // Null, Empty and a value whose text conversion throws all give an empty cell.
    if (value.isNull() || value.isEmpty())
        return {};
    QString text;
    try {
        text = value.toString();
    } catch (...) {
        return {};
    }
    // The two-character breaks are replaced before single CR and LF, so a pair becomes one space:
    // "a\r\nb" gives "a b".
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1String("\n\r"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

QString gridCopyText(KarGrid& grid, const std::function<bool(long, long)>& stop)
{
    static const QString tab = QStringLiteral("\t");
    static const QString crlf = QStringLiteral("\r\n");
    const int columns = grid.columnsCount();
    QString text;
    for (int c = 0; c < columns; ++c)
        text += grid.columnCaption(c) + tab;
    text += crlf;
    KarGridModel* model = grid.gridModel();
    KarDataSource* source = grid.dataSource();
    // Marking every row one by one also counts as all. An empty source never does, because 0 marks
    // would equal 0 records. With 3 records and 3 marks, rows are read in source order, not in
    // marking order.
    const bool all = model->allMarked() || (source->RecordCount() > 0 && model->markedCount() == source->RecordCount());
    auto appendRow = [&](long row) {
        for (int c = 0; c < columns; ++c) {
            vb::Variant v;
            try {
                // A failing read leaves an empty value, which gives an empty cell.
                v = source->value(row, c);
            } catch (...) {
            }
            text += clipboardCell(v) + tab;
        }
        text += crlf;
    };
    if (all) {
        const long total = source->RecordCount();
        for (long row = 0; row < total; ++row) {
            appendRow(row);
            if (stop && stop(row + 1, total))
                break;
        }
    } else {
        const QList<int> rows = model->markedRows();
        long copied = 0;
        for (int row : rows) {
            appendRow(row);
            if (stop && stop(++copied, long(rows.size())))
                break;
        }
    }
    return text;
}

void KarMarkAll()
{
    KarGrid* grid = nullptr;
    try {
        grid = activeGrid();
        // A missing grid is thrown, so it takes the same report path as any failure in finding the
        // grid.
        if (!grid)
            throw vb::runtimeError(91);
    } catch (...) {
        ErrorShow(QStringLiteral("KarMarkAll"));
        StatusMessage(QString());
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StatusMessage(QStringLiteral("Zaznaczanie wierszy..."));
    grid->gridModel()->markAll();
    StatusMessage(QString());
    QApplication::restoreOverrideCursor();
}

void GridMarkRow(KarGrid& grid, int y)
{
    const int row = grid.rowAtY(y);
    if (row < 0)
        return;
    grid.setCurrentRow(row);
    grid.gridModel()->markRow(row);
}

void GridCopyRows()
{
    StatusMessage(QStringLiteral("Kopiowanie wierszy do schowka...."));
    KarGrid* grid = activeGrid();
    if (!grid) {
        StatusMessage(QString());
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int top = grid->firstVisibleRow();
    const int current = grid->currentRow();
    const long total = grid->gridModel()->allMarked() ? grid->dataSource()->RecordCount()
                                                      : grid->gridModel()->markedCount();
    // The progress maximum must fit qint16, so 40000 rows give a maximum of 32767.
    ProgressStart(0, qint16(std::min<long>(total, 32767)));
    EscapeWatch escape;
    const QString text = gridCopyText(*grid, [&](long copied, long all) {
        ProgressStep();
        // Only every 500th row updates the status and checks for Escape. For 1200 rows, that
        // happens after rows 500 and 1000.
        if (copied % 500 != 0)
            return false;
        StatusMessage(QStringLiteral("Kopiowanie wierszy do schowka ") + QString::number(copied) + QLatin1Char('/')
                      + QString::number(all) + QStringLiteral(" - naciśnij ESC aby przerwać"));
        if (!escape.pressed())
            return false;
        // No is the default button, so pressing Enter continues the copy.
        return ui::MsgBox(QStringLiteral("Przerwać kopiowanie wierszy?"),
                          ui::vbYesNo + ui::vbDefaultButton2 + ui::vbQuestion,
                          QStringLiteral("kopiowanie wierszy do schowka"))
            == ui::vbYes;
    });
    // Marks are cleared even when the copy was stopped early.
    grid->gridModel()->clearMarks();
    grid->setFirstVisibleRow(top);
    grid->setCurrentRow(current);
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
    ProgressReset();
    QApplication::restoreOverrideCursor();
    StatusMessage(QString());
}

} // namespace zz
