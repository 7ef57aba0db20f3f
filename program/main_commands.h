// The main window's command table: one row per menu item whose behaviour lives outside the
// window's own table of window commands. Each row names its command, what it runs and,
// where it depends on something installed later (the print dialog), when it is available.
// Installing the table registers every available row as the command's handler; the
// commands of rows not installed stay disabled. Later parts extend the table by rows.
#pragma once
#include <functional>
#include <vector>
#include <QString>

class QWidget;

namespace zz {

class mdiMenu;

// The windows of other parts that commands open, replaceable for tests. Each gets the main
// window as owner.
struct MainCommandOpeners {
    std::function<void(QWidget*)> registerWizard;     // "&Daroduv magazynów..."
    std::function<void(QWidget*)> registerParameters; // "Parametry &magazynu..."
    std::function<void(QWidget*)> monthClosing;       // "&Zamknięcie miesiąca..."
    std::function<void(QWidget*)> about;              // "&O programie"
    std::function<void(QWidget*)> users;              // "&Użytkownicy"
};
// The program's own windows.
MainCommandOpeners defaultOpeners();

struct MainCommand {
    QString name;                      // the command's name ("mnuBazaDrukuj")
    std::function<void(mdiMenu&)> run; // what the click does
    std::function<bool()> available;   // empty: always available
};

// Every row of the table.
std::vector<MainCommand> mainCommands(const MainCommandOpeners& openers);

// Registers the available rows as handlers of `main` (a row not available has its handler
// removed) and hooks the menus' opening steps. Call again after installing the print
// dialog so that the print commands follow.
void installMainCommands(mdiMenu& main, const MainCommandOpeners& openers = defaultOpeners());

// The window the commands treat as the active card file: the main window's current child.
QWidget* activeCardFile(mdiMenu& main);

// The sum toggle: inverts the context menu's "&Sumuj" mark and shows or hides the active
// card file's sum bar to match; then the menu and toolbar follow the bar. Errors are ignored.
void toggleSum(mdiMenu& main);

// "Zapamiętaj wygląd okna...": the first visible picker ("daj" window), else the active
// window, stores (Yes) or resets (No) its layout after the question; Cancel does nothing.
void saveWindowLayout(mdiMenu& main);

// Opening "&Edycja": paste follows the clipboard, cut and copy the focused control's
// selection. Opening "&Kartoteka": "&Sumuj" follows the active card file's sum bar when
// it is enabled. Opening "&Narzędzia": "Parametry &magazynu..." follows the current register.
void editMenuOpening(mdiMenu& main);
void cardMenuOpening(mdiMenu& main);
void toolsMenuOpening(mdiMenu& main);

} // namespace zz
