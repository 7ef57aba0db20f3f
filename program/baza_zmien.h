// What the main window's pickers do: the database switch with its broadcast to the open
// windows, the month change with its broadcast to the card files, and the remembered values
// written at shut-down.
#pragma once
#include <QString>

namespace zz {

class BasePicker;

// Switches to the database chosen in `picker` (value the file's path, row index the
// BaseList entry). Nothing happens when no database is open or the picker has no value, nor,
// without `force`, when it names the open file. Unless `loggedIn` (the caller's own check
// logged the user in, as "Otwórz..." does), the user first logs in to the chosen database,
// its entry's last user proposed, while the open one still stands; a cancelled or failed
// login selects the open database's row again and changes nothing else. Then the open
// database is closed and the chosen one opened with its entry's password and read-only
// flag; when that fails the previous one is chosen and opened again. Then the working context
// is rebuilt, the windows hear BaseChange() ("dlgParRejMg" with NumRejestr set first; the
// consistency-test window "dlgNapraw"; names beginning "kar", "slo", "dok", "daj"; the line
// editor "dokMGPOZ", which has none, is closed without its question) and the entry's last
// user (the one who logged in) is loaded. True when the switch ran.
bool BazaZmien(BasePicker& picker, bool force, bool loggedIn);

// The database broadcast alone (step of BazaZmien).
void baseChangeBroadcast();

// The month picker's click: MiesiacZmiana, then MonthChange() to every loaded window whose
// "Tag" is exactly "kartoteka"; the others and failing ones are passed over.
void monthChangeBroadcast();

// Shut-down: "Baza" = `databaseText`, "Rejestr", "Miesiac", "Rok" from the working context
// into the remembered values, which reach the registry only when "Zapisz przy wyjsciu" is "1".
void saveRememberedValues(const QString& databaseText);

} // namespace zz
