// The steps every maintenance command shares around its work on the file: who may run
// it, closing the other windows, the current database's list entry, the working folder,
// holding the file's exclusive lock, and opening the current database again afterwards
// with the entry's password and read-only flag.
#pragma once
#include <memory>
#include <QString>

#include "app/login/base_list_entry.h"
#include "platform/dao/lock_file.h"
#include "platform/ui/prompt_constants.h"

class QWidget;

namespace zz {

// The index in BaseList of the current database: the picker's ListIndex when the main
// window installed its picker, else the first entry whose path is `path`; -1 when none.
int currentBaseEntryIndex(const QString& path);
// That entry, or an empty entry (no password, read-write) when there is none.
BaseListEntry currentBaseEntry(const QString& path);

// True when the current user may rewrite the database at `path`: an administrator, and
// its list entry is not a replica. Otherwise tells the user why not and answers false.
bool maintenanceAllowed(const QString& path);

// When windows besides the main window (and besides `keep`, when given) are loaded, asks
// `question` (titled `title`, with the buttons, icon and default of `style`) and closes them
// (FormCloseAll, keeping `keep`). False when the user answered No or a window refused to
// close; the caller then stops with the database open.
bool closeOtherWindows(const QString& question, QWidget* keep = nullptr,
                       const QString& title = QStringLiteral("Komunikat"),
                       int style = ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);

// Opens the current database again (shared, with its entry's password and read-only flag)
// and rebuilds the working context and the user; when that fails puts the program in its
// state without a database and shows `failureText` with `style`, titled "Błąd otwarcia
// bazy". True when it is open.
bool reopenCurrentDatabase(const QString& path, const QString& failureText, int style);
// What follows an attempt to open the current database again, by whatever routine: with a
// database open, the working context and the user are rebuilt (MaintenanceHooks::
// afterReopen); without one, the program goes to its state without a database
// (MaintenanceHooks::withoutDatabase), so that nothing acts on the database it no longer has.
void afterReopening();

// The working folder of the maintenance copies: the setting FolderRoboczy, else the
// user's private working folder. Throws vb::VbError 76 when neither can be had.
QString maintenanceWorkingFolder();

// Inside a catch block: the description of the error being handled, for a message's title
// (a VbError's own description, else what() of any other exception; empty for anything else).
QString handledErrorDescription();

// Takes the exclusive lock of the database file at `path` for the caller's whole run.
// Throws dao::DaoError 3045 while anyone else (another copy of the program, or this one
// through a handle still open) has the file open.
std::unique_ptr<dao::LockFile> lockForMaintenance(const QString& path, const QString& source);

} // namespace zz
