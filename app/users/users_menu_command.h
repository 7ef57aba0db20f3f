// The main window's command "&Użytkownicy", and the users window's maker for opening it
// by name.
#pragma once

class QWidget;

namespace zz {

// Shows the users window dlgBazaUzyt modally over `owner` and, once it has closed, loads
// the current user again (BaseSetUser with BaseDb and UserId), so that changes to him take
// effect at once. Nothing happens without a current database; someone who is not an
// administrator is told so and nothing opens.
void mnuUzytkownicy(QWidget* owner);

// Registers the maker of the window "dlgBazaUzyt" with the window factory, so that a
// command that opens windows by name can load it (its exec() refuses non-administrators).
void registerUsersWindow();

} // namespace zz
