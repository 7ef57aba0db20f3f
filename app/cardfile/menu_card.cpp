/*
 * Switches and checks the main window's card-file commands, finding menu items by name and toolbar
 * buttons by their text. enableItem and checkItem are the only way to named menu items, and both
 * swallow any error, so one missing item never stops the rest from being set. MenuKarEnable passes
 * its flag on to the print, sum and filter routines. GridSumMenuSync reads the active card file's
 * sum grid to set the sum command's check and its toolbar button.
 */
#include "app/cardfile/menu_card.h"

#include <QAction>
#include <QWidget>

#include "app/database/current_user.h"
#include "app/shell/main_window_items.h"
#include "app/database/user_rights.h"

namespace zz {

namespace {

void enableItem(const char* name, bool enabled)
{
    try {
        if (QAction* a = mainMenuItem(QLatin1String(name)))
            a->setEnabled(enabled);
    } catch (...) {
    }
}

// Makes the item checkable first, since Qt's setChecked has no effect on an action that is not
// checkable.
void checkItem(const char* name, bool checked)
{
    try {
        if (QAction* a = mainMenuItem(QLatin1String(name))) {
            a->setCheckable(true);
            a->setChecked(checked);
        }
    } catch (...) {
    }
}

} // namespace

void MenuKarEnable(bool enabled, bool sumShown)
{
    for (const char* name : {"mnuKarZnajdz", "mnuEdycjaZaznaczWiersze", "mnuEdycjaKopiujWiersze", "mnuEdycjaKopiujAdres"})
        enableItem(name, enabled);
    MenuPrintEnable(enabled);
    MenuSumEnable(enabled, sumShown);
    MenuFilterEnable(enabled);
}

void MenuPrintEnable(bool enabled)
{
    // The read-only test runs first and the RightsViewPrint test second, so a user at that level
    // gets printing even when read-only; a failing rights query switches printing off.
    bool effective = enabled;
    try {
        if (RightsReadOnly())
            effective = false;
        if (UserLoaded() && UserRights() == RightsViewPrint)
            effective = true;
    } catch (...) {
        effective = false;
    }
    enableItem("mnuBazaDrukuj", effective);
    enableItem("mnuRSDrukuj", effective);
    for (QAction* a : toolButtons(QStringLiteral("Drukuj...")))
        a->setEnabled(effective);
}

void MenuFilterEnable(bool enabled)
{
    enableItem("mnuKarFiltr", enabled);
    enableItem("mnuRSFiltr", enabled);
    for (QAction* a : toolButtons(QStringLiteral("Filtr...")))
        a->setEnabled(enabled);
}

void MenuSumEnable(bool enabled, bool sumShown)
{
    enableItem("mnuKarSumuj", enabled);
    enableItem("mnuRSSumuj", enabled);
    const QList<QAction*> buttons = toolButtons(QStringLiteral("Sumuj"));
    if (!buttons.isEmpty()) {
        buttons.first()->setEnabled(enabled);
        // Only a checkable button is released, so a disabled toggle never stays pressed.
        if (!enabled && buttons.first()->isCheckable())
            buttons.first()->setChecked(false);
    }
    // enabled && sumShown keeps a disabled command unchecked whatever sumShown says.
    checkItem("mnuKarSumuj", enabled && sumShown);
    checkItem("mnuRSSumuj", enabled && sumShown);
}

void GridSumMenuSync()
{
    try {
        QWidget* active = OknoKar();
        // Only a window whose object name starts with "kar" counts as a card file here; any other
        // active window leaves the commands as they are.
        if (!active || !active->objectName().startsWith(QLatin1String("kar")))
            return;
        const QList<QAction*> buttons = toolButtons(QStringLiteral("Sumuj"));
        QAction* button = buttons.isEmpty() ? nullptr : buttons.first();
        if (QWidget* sum = active->findChild<QWidget*>(QStringLiteral("gridSuma"))) {
            // isVisibleTo(active) asks whether the sum grid would show inside the card file,
            // whether or not the card file itself is on screen.
            const bool shown = sum->isVisibleTo(active);
            checkItem("mnuKarSumuj", shown);
            if (button) {
                button->setEnabled(true);
                button->setCheckable(true);
                button->setChecked(shown);
            }
        } else if (button) {
            button->setChecked(false);
            button->setEnabled(false);
        }
    } catch (...) {
    }
}

} // namespace zz
