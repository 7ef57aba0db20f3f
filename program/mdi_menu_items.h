// The main window's commands as data: the menu tree with captions, shortcuts, help numbers
// and the items that start disabled, the toolbar's buttons, and the commands that need an
// open database. The window is built from these tables; tests read them without a window.
#pragma once
#include <vector>
#include <QString>
#include <QStringList>

namespace zz {

struct MenuItemDef {
    QString menu;     // the top-level menu's name ("mnuBaza"); a sub-menu item names its sub-menu
    QString name;     // the item's name; empty for a separator
    QString caption;  // with "&" before the access key
    QString shortcut{}; // "Ctrl+P" or empty
    int help = 0;     // the item's help context number, 0 for none
    bool startsOff = false; // on only while a card file is the active window
    bool hidden = false;    // never shown
    bool checkable = false;
};

struct MenuDef {
    QString name;    // "mnuBaza"
    QString caption; // "&Baza"
    int help = 0;
    QString parent;  // the menu holding it for a sub-menu; empty for a top-level menu
};

// The menus in their order (sub-menus after the item that holds them), the pop-up
// "mnuRSlownik" last.
const std::vector<MenuDef>& menuDefs();
// Every item in menu order.
const std::vector<MenuItemDef>& menuItemDefs();

struct ToolButtonDef {
    QString key;     // "Nowy"; empty for a separator
    QString toolTip; // what the click compares
    int picture = 0;
    bool checkable = false;
};
// The fourteen buttons of toolMenu from left to right.
const std::vector<ToolButtonDef>& toolButtonDefs();
// The name of toolbar button `index` (from 1) as the command lists name it: "toolMenu(1)".
QString toolButtonName(int index);

// The commands MenuBaseEnable switches, in its order (whole menus by their menu name); the
// toolbar's buttons and the three pickers follow them.
const QStringList& databaseCommandNames();
// The commands that close the current database or open another (the open command, the
// maintenance commands and the database properties), held while a consistency test runs.
const QStringList& databaseSwitchCommandNames();

// The window a menu command opens and how, for the commands that only open a window
// (commands whose opening has steps of its own are rows of the command table instead).
enum class OpenKind { CardFile, Dictionary, Modal, Modeless };
struct WindowCommand {
    QString command; // "mnuKarDokum"
    QString window;  // "karMGDOK"
    OpenKind kind;
};
const std::vector<WindowCommand>& windowCommands();

// The toolbar's tool tips and the command each runs ("Nowy dokument" runs "toolNowy").
const std::vector<std::pair<QString, QString>>& toolDispatch();

// "Okno start" values and the command that opens the start window.
QString startWindowCommand(const QString& oknoStart);

} // namespace zz
