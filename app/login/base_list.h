// The registered databases: reading the user's list at start-up into the database picker
// and BaseList, adding a file the user picks, and rebuilding the picker from BaseList.
// A registered database is the registry key suite key + "\Bazy danych\" + its name, with
// "Folder" (the file's path), "Aktywna" ("1": offered at start-up) and the replica values
// "Replika", "Replika otworz" and "Replika folder".
#pragma once
#include "app/login/base_list_entry.h"
#include "app/login/base_picker.h"

namespace zz {

// suite key + "\Bazy danych"
QString baseListKey();

// Tests every active registered database named in BaseKeys() with BaseCheck and offers the
// usable ones: a row in `picker` (value the path, text the key's name; "Replika " + the
// name for a replica opened in place of a missing file) and an entry in BaseList. A
// missing file without a replica setting brings the question whether to forget it. Leaves
// the picker on the database to open: the row whose text is the remembered "Baza", the
// first row when "Baza" names none of them, the row added last when "Baza" is empty. True
// when at least one database was offered. A step that fails is skipped; the routines it
// calls report their own errors.
bool BaseListOpen(BasePicker& picker);

// Reads the registered databases again, after another program (the creator) may have added
// some: every active entry whose key was not among BaseKeys() and whose file the picker does
// not offer yet is tested and offered as by BaseListOpen, its login leaving the open windows
// alone. BaseKeys() then names every key. The selected row stays selected, without the
// change event. True when a database was added.
bool BaseListReread(BasePicker& picker);

// Lets the user pick a database file, tests it (BaseCheck) and offers it once: a new row
// and BaseList entry, and the question whether to register it for the next start-up
// (never asked for a replica's file). Selects its row without the change event and opens
// it when no database is open. True when the file passed and is selected.
bool BaseListAdd(BasePicker& picker);

// Refills `picker` from BaseList, keeping the row order.
void ComboFillBaseList(BasePicker& picker);

} // namespace zz
