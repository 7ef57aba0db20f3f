// The main window's card-file commands switched on and off as card files gain and lose
// activation, and the "Sumuj" command kept in step with the active card file's sum bar.
// Every step ignores errors: a missing item leaves the rest to be set.
#pragma once

namespace zz {

// Find, mark rows, copy rows, copy address; then print, sum and filter.
void MenuKarEnable(bool enabled, bool sumShown);
// "&Drukuj..." in the menu, the context menu and the toolbar: off for a read-only user,
// always on for the level "P+W".
void MenuPrintEnable(bool enabled);
// "&Filtr" in the menu, the context menu and the toolbar.
void MenuFilterEnable(bool enabled);
// "&Sumuj" in the menu and the context menu with its check, and the first "Sumuj" toolbar
// button (released when switched off).
void MenuSumEnable(bool enabled, bool sumShown);
// When the active window is a card file: "Sumuj" checked and pressed as its sum bar
// ("gridSuma") is shown; a card file without a sum bar disables the button.
void GridSumMenuSync();

} // namespace zz
