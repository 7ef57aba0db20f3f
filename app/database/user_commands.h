// Which of the main window's commands the current user may use, as data: the main window
// applies the list, and tests read it without a window. Commands are named as the main
// window names them (mnuBazaZab, ...); the toolbar's first button is "toolMenu(1)".
#pragma once
#include <vector>
#include <QString>

namespace zz {

struct CommandState {
    QString name;    // the main window's object name of the item or button
    QString caption; // its caption (the tooltip for a toolbar button)
    bool enabled = false;
};

struct UserCommandStates {
    std::vector<CommandState> commands;
    // False: the print commands are switched off (MenuPrintEnable with False); true leaves
    // them as they are.
    bool printCommandsEnabled = true;

    // The state of the command `name`; false for a command not in the list.
    bool enabled(const QString& name) const;
    bool contains(const QString& name) const;
};

// The toolbar button "Nowy dokument", the first button of toolMenu.
inline const QString NewDocumentButton = QStringLiteral("toolMenu(1)");

// The administrator commands: enabled only for an administrator, and never while the
// database picker shows a replica (its text contains "Replika", letter case counting).
std::vector<CommandState> adminCommandStates(bool admin, const QString& databasePickerText);
// The dictionaries' pop-up New, Edit and Delete: disabled when the user may only read.
std::vector<CommandState> dictionaryPopupStates(bool readOnly);
// The commands a "D" in the rights level switches off (UstawPrawaMenu): the toolbar's first
// button, seven dictionary items and the two register items.
std::vector<CommandState> levelLockedStates(const QString& rights);

// Every command state that follows the user: administrator items, the dictionaries'
// pop-up, "&Raport" (with the print commands off when the user may not print) and the
// items the level locks.
UserCommandStates userCommandStates(bool admin, const QString& databasePickerText, bool readOnly, bool mayPrint,
                                    const QString& rights);

// Applies the commands that the current user's level locks (through the main window's
// hook, when installed).
void UstawPrawaMenu();

} // namespace zz
