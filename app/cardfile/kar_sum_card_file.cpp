/*
 * Keeps the sum bar under the card file's grid in step with that grid. The bar follows the grid's
 * column widths and its horizontal scrolling, and the grid's Left and Right keys scroll the bar
 * too. Its totals come from sumsQuery: they are computed when KarSumuj shows the bar, and after
 * every refresh while the bar stays visible. While the bar is hidden, none of these paths runs a
 * query.
 */
#include "app/cardfile/kar_sum_card_file.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/cardfile/kar_grid.h"
#include "app/cardfile/sum_bar.h"

namespace zz {

KarSumCardFile::KarSumCardFile(const QString& name, const QString& caption, const QString& regSection, QWidget* parent)
    : KarCardFile(name, caption, regSection, parent), m_bar(new SumBar(this))
{
    setContextKind(QStringLiteral("kardok"));
    setKartotekaFont(true);
    mainLayout()->addWidget(m_bar);
    connect(grid()->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col) { GridSumResize(col, *grid(), *m_bar); });
    connect(m_bar->sumGrid()->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { grid()->setLeftCol(std::max(0, value - 1)); });
    grid()->installEventFilter(this);
}

void KarSumCardFile::KarSumuj(bool wsk_suma)
{
    // Repainting is held off while the bar is laid out and filled, so the window redraws once at
    // the end.
    setUpdatesEnabled(false);
    qint16 left = 30;
    GridSumActivate(wsk_suma, *grid(), *m_bar, left);
    if (m_bar->isVisibleTo(this))
        GridSumExecute(sumsQuery(), *grid(), *m_bar);
    setUpdatesEnabled(true);
}

void KarSumCardFile::afterRefresh()
{
    KarCardFile::afterRefresh();
    if (m_bar->isVisibleTo(this))
        GridSumExecute(sumsQuery(), *grid(), *m_bar);
}

bool KarSumCardFile::sumShown() const
{
    return m_bar->isVisibleTo(this);
}

bool KarSumCardFile::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == grid() && event->type() == QEvent::KeyPress && m_bar->isVisibleTo(this)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Right and Left are handed to GridSumScroll as the codes 39 and 37, and any other key
        // skips it.
        int code = key == Qt::Key_Right ? 39 : key == Qt::Key_Left ? 37 : 0;
        if (code)
            GridSumScroll(code, *grid(), *m_bar);
    }
    // The key is never consumed here: the base filter still sees every event, so the grid moves as
    // usual.
    return KarCardFile::eventFilter(watched, event);
}

} // namespace zz
