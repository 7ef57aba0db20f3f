/*
 * Shows the main window's shared context menu "mnuRSlownik" over a list's grid, shaped for the
 * kind of list asking. contextMenuItems names the fifteen items, and contextMenuHiddenItems picks
 * those a kind hides. PokazMenuPodreczne hides them, sets the enabled and checked states, runs the
 * menu at the pointer and then makes all fifteen visible again. The actions are shared by every
 * list, so an item hidden for one list would otherwise stay hidden for the next.
 */
#include "app/cardfile/grid_context_menu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_grid_model.h"
#include "app/shell/main_window_items.h"
#include "app/shell/form_routines.h"
#include "app/shell/window_registry.h"

namespace zz {

const QStringList& contextMenuItems()
{
    static const QStringList items{
        QStringLiteral("mnuRSNowy"),   QStringLiteral("mnuRSPopraw"),  QStringLiteral("mnuRSUsun"),
        QStringLiteral("mnuRSSep1"),   QStringLiteral("mnuRSDrukuj"),  QStringLiteral("mnuRSSep2"),
        QStringLiteral("mnuRSZnajdz"), QStringLiteral("mnuRSFiltr"),   QStringLiteral("mnuRSSep3"),
        QStringLiteral("mnuRSSumuj"),  QStringLiteral("mnuRSSep5"),    QStringLiteral("mnuRSZaznacz"),
        QStringLiteral("mnuRSKopiuj"), QStringLiteral("mnuRSSep6"),    QStringLiteral("mnuRSZapisz")};
    return items;
}

QStringList contextMenuHiddenItems(const QString& kind)
{
    QStringList hidden;
    // "pozycje" and "dajdok" hide the three edit items and the separator after them.
    if (kind == QLatin1String("pozycje") || kind == QLatin1String("dajdok"))
        hidden << QStringLiteral("mnuRSNowy") << QStringLiteral("mnuRSPopraw") << QStringLiteral("mnuRSUsun")
               << QStringLiteral("mnuRSSep1");
    // "daj" and "dajdok" also hide "mnuRSUsun", while "dajusun" keeps it. The contains check stops
    // "dajdok" from listing it twice. For "daj" the result is eight names: Usun, Drukuj, Zaznacz,
    // Kopiuj, Sumuj, Sep2, Sep3 and Sep5.
    if (kind == QLatin1String("daj") || kind == QLatin1String("dajusun") || kind == QLatin1String("dajdok")) {
        if (kind != QLatin1String("dajusun") && !hidden.contains(QStringLiteral("mnuRSUsun")))
            hidden << QStringLiteral("mnuRSUsun");
        hidden << QStringLiteral("mnuRSDrukuj") << QStringLiteral("mnuRSZaznacz") << QStringLiteral("mnuRSKopiuj")
               << QStringLiteral("mnuRSSumuj") << QStringLiteral("mnuRSSep2") << QStringLiteral("mnuRSSep3")
               << QStringLiteral("mnuRSSep5");
    }
    if (kind == QLatin1String("slownik"))
        hidden << QStringLiteral("mnuRSSep3") << QStringLiteral("mnuRSSumuj");
    return hidden;
}

void PokazMenuPodreczne(const QString& kind, int button, int x, int y, QWidget* window, KarGrid* grid, bool sum,
                        bool edit)
{
    if (!grid || grid->visibleRowsCount() < 1)
        return;
    // A click below the last visible row returns. A negative row, meaning the pointer is over no
    // row, still opens the menu but leaves the current row as it was.
    const int row = grid->rowAtY(y);
    if (button != 2 || row >= grid->visibleRowsCount())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (row >= 0) {
        grid->setCurrentRow(row);
        // Lets the grid repaint its new current row before the menu blocks.
        QApplication::processEvents();
    }
    for (const QString& name : contextMenuHiddenItems(kind))
        if (QAction* a = mainMenuItem(name))
            a->setVisible(false);
    for (const char* name : {"mnuRSNowy", "mnuRSPopraw", "mnuRSUsun"})
        if (QAction* a = mainMenuItem(QLatin1String(name)))
            a->setEnabled(edit);
    if (QAction* a = mainMenuItem(QStringLiteral("mnuRSKopiuj")))
        a->setEnabled(grid->gridModel()->markedCount() > 0);
    if (QAction* a = mainMenuItem(QStringLiteral("mnuRSSumuj"))) {
        a->setCheckable(true);
        a->setChecked(sum);
    }
    QApplication::restoreOverrideCursor();
    QWidget* main = findLoadedWindow(MainWindowName);
    // Without a loaded main window or its menu, nothing is shown, but visibility is still restored
    // below.
    if (QMenu* menu = main ? main->findChild<QMenu*>(QStringLiteral("mnuRSlownik")) : nullptr)
        menu->exec(QCursor::pos());
    for (const QString& name : contextMenuItems())
        if (QAction* a = mainMenuItem(name))
            a->setVisible(true);
}

} // namespace zz
