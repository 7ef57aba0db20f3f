// What the register and month windows tell the rest of the program after they changed
// registers or months: the register lists are refilled, the working context re-read, and
// the open windows told.
#pragma once
#include <QString>

namespace stock {

// Refills every open list control whose dictionary code is "SWRMG" (ComboRefreshBySlownik),
// the main window's register picker included, with the picker's click events blocked
// meanwhile so that the refill raises no register change.
void odswiezListyRejestrow();

// After a register was created or saved, or a month closed or reopened: the register lists
// refilled (registerListsToo), then the context re-read and the register change broadcast
// (RejestrZmiana).
void poZmianieRejestru(bool registerListsToo = true);

// After a register was deleted: the register lists refilled, the register re-read
// (OdczytMgRejestr), and the card files of documents, document lines, stock lots and
// stocktaking, when open, reloaded without their filters (KarRefresh).
void poUsunieciuRejestru();

} // namespace stock
