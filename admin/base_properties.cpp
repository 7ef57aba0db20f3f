/*
 * Carries out the database-properties window's actions on the current database. Each action checks
 * maintenanceAllowed and closes the other windows through closeOtherWindows. It then disconnects
 * or reconnects with BaseConnect, using the list entry's password and mode, and ends with
 * afterReopen. The picker reached through maintenanceHooks().databasePicker supplies the current
 * path and name. Compaction and copy share runNow, which runs the routine between BaseDisconnect
 * and reopenCurrentDatabase under a wait cursor.
 */
#include "admin/base_properties.h"

#include <QApplication>

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "app/login/base_list.h"
#include "app/login/base_set_user.h"
#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/error_show.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

const QString ReadOnlyKey = QStringLiteral("BaseReadOnly");

// After the current database was opened again: the working context and the user; after it
// could not be, the program without a database.
void afterReopen(const BaseListEntry& entry)
{
    // With no afterReopen hook installed and the database connected, only the entry's LastUser is
    // set again. In every other case, including a failed reopen, afterReopening takes over.
    if (!maintenanceHooks().afterReopen && BaseConnected())
        BaseSetUser(BaseDb(), entry.LastUser);
    else
        afterReopening();
}

// Scoped override cursor, restored whenever its scope ends, also while an exception unwinds.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

using Routine = void (*)(const QString&, const QString&, bool);

bool runNow(const QString& path, QWidget* keep, const QString& question, Routine routine, const QString& failure)
{
    // A refusal counts as success here, because the database was never closed and so no reopen
    // could have failed.
    if (!maintenanceAllowed(path) || !closeOtherWindows(question, keep))
        return true;
    BaseDisconnect();
    {
        // The cursor covers the routine alone, so it is already restored before
        // reopenCurrentDatabase may show its vbOKOnly message.
        WaitCursor wait;
        // The routine gets the entry's stored password and runs forced (the last argument true).
        routine(path, currentBaseEntry(path).BasePwd, true);
    }
    return reopenCurrentDatabase(path, failure, ui::vbOKOnly);
}

} // namespace

QString currentDatabasePath()
{
    BasePicker* picker = maintenanceHooks().databasePicker ? maintenanceHooks().databasePicker() : nullptr;
    return picker ? picker->Value() : QString();
}

QString currentDatabaseName()
{
    BasePicker* picker = maintenanceHooks().databasePicker ? maintenanceHooks().databasePicker() : nullptr;
    return picker ? picker->Text() : QString();
}

bool changeAccessMode(const QString& path, bool readOnly, QWidget* keep)
{
    const int index = currentBaseEntryIndex(path);
    // A missing entry or an unchanged mode needs no reopen and reports success.
    if (index < 0 || BaseList()[index].IsReadOnly == readOnly)
        return true;
    if (!maintenanceAllowed(path))
        return false;
    if (!closeOtherWindows(QStringLiteral("Zmiana dostępu do bazy wymaga zamknięcia bazy i ponownego jej otwarcia. "
                                          "Wszystkie otwarte okna programu zostaną zamknięte. Kontynuować?"),
                           keep, QStringLiteral("Zmiana trybu dostępu do bazy"), ui::vbYesNo | ui::vbDefaultButton2))
        return false;
    WaitCursor wait;
    BaseListEntry& entry = BaseList()[index];
    const bool wasReadOnly = entry.IsReadOnly;
    // The "1" is written while the connection is still open for writing, before the reconnect in
    // read-only mode.
    if (!wasReadOnly && BaseConnected())
        BaseParSave(BaseDb(), ReadOnlyKey, QStringLiteral("1"));
    entry.IsReadOnly = !wasReadOnly;
    bool result = true;
    // On failure the entry's mode is put back and the database reopened as before. E.g. a switch
    // to read-only fails, IsReadOnly returns to false, and the "0" below is then written.
    if (!BaseConnect(path, entry.BasePwd, entry.IsReadOnly, false)) {
        entry.IsReadOnly = wasReadOnly;
        BaseConnect(path, entry.BasePwd, entry.IsReadOnly, false);
        result = false;
    }
    // Open for writing again (after lifting read-only mode, or after a switch to it that
    // failed): the stored mode follows the mode the database is open in.
    if (!entry.IsReadOnly && BaseConnected())
        BaseParSave(BaseDb(), ReadOnlyKey, QStringLiteral("0"));
    afterReopen(entry);
    return result;
}

bool changeDatabasePassword(const QString& path, const QString& newPassword, QWidget* keep)
{
    const int index = currentBaseEntryIndex(path);
    if (index < 0 || !maintenanceAllowed(path))
        return false;
    if (!closeOtherWindows(QStringLiteral("Zmiana hasła wymaga zamknięcia bazy i ponownego jej otwarcia w trybie "
                                          "wyłączności. Wszystkie otwarte okna programu zostaną zamknięte. Kontynuować?"),
                           keep, QStringLiteral("Zapisanie nowego hasła"),
                           ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2))
        return false;
    WaitCursor wait;
    // Taken before disconnecting, because the exclusive open must use the password the database is
    // open with now.
    const QString oldPassword = BasePassword();
    BaseDisconnect();
    bool changed = false;
    // Opened writable and alone; if someone else holds the file this fails and nothing is changed.
    if (BaseConnect(path, oldPassword, false, true)) {
        try {
            BaseDb().NewPassword(oldPassword, newPassword);
            // The entry changes only after NewPassword succeeded, so the reopen below uses
            // whichever password the file now has.
            BaseList()[index].BasePwd = newPassword;
            changed = true;
        } catch (...) {
            ErrorShow(QStringLiteral("HasloZmiana"));
        }
        // Closed in both outcomes, so the shared reopen below always starts from a closed
        // database.
        BaseDisconnect();
    }
    const BaseListEntry& entry = BaseList()[index];
    // Reopened shared in the entry's mode, whether or not the password changed.
    BaseConnect(path, entry.BasePwd, entry.IsReadOnly, false);
    afterReopen(entry);
    return changed;
}

bool defragNow(const QString& path, QWidget* keep)
{
    // Compaction through runNow with BaseDefrag; the last text is the message shown when reopening
    // fails.
    return runNow(path, keep,
                  QStringLiteral("Przed wykonaniem defragmentacji bazy wymagane jest zamknięcie wszystkich okien programu. "
                                 "Zamknąć okna i kontynuować?"),
                  &BaseDefrag,
                  QStringLiteral("Ponowne otwarcie bazy po defragmentacji nie powiodło się. Zamknij i uruchom program "
                                 "ponownie."));
}

bool copyNow(const QString& path, QWidget* keep)
{
    // Backup copy through runNow with BaseToArchiw, following the same sequence as defragNow.
    return runNow(path, keep,
                  QStringLiteral("Przed wykonaniem archiwizacji bazy wymagane jest zamknięcie wszystkich okien programu. "
                                 "Zamknąć okna i kontynuować?"),
                  &BaseToArchiw,
                  QStringLiteral("Ponowne otwarcie bazy po wykonaniu kopii nie powiodło się. Zamknij i uruchom program "
                                 "ponownie."));
}

} // namespace zz
