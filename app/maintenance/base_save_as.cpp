// BaseSaveAs: copying the current database file under a name the user chooses.
#include "app/maintenance/base_save_as.h"

#include <QFileInfo>
#include <optional>

#include "app/database/base_connection.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/error_show.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// The file to write, or nothing when the user cancelled, declined or chose the database.
std::optional<QString> chooseTarget(const QString& path)
{
    // The dialog opens in the database's folder with its file name suggested, and lists only .mdb
    // files.
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Zapisz bazę: ") + databaseName(path) + QStringLiteral(" jako...");
    request.initialFolder = databaseFolder(path);
    request.fileName = databaseFileName(path);
    request.filter = QStringLiteral("Baza danych MS Access (*.mdb)|*.mdb");
    request.confirmOverwrite = false; // asked below in the program's own words
    const std::optional<QString> chosen = ui::ShowSave(request);
    // Cancel (no value) and an empty name are both treated as no choice.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // The test shows "kopie/druga.MDB" becoming "kopie/druga.mdb"; this normalised name is the one
    // used in every later check and message.
    const QString target = normalisedDatabaseFileName(*chosen);
    // Reached before anything is closed, so a refusal leaves the database connected. The test
    // refuses both "baza/../baza/baza" and a path through a folder link.
    if (sameFile(target, path)) {
        ui::MsgBox(QStringLiteral("Nie można zapisać bazy w miejsce istniejącej bazy: ") + path, ui::vbInformation);
        return std::nullopt;
    }
    // Only an explicit Yes continues; No ends the command with nothing written.
    if (QFileInfo::exists(target)
        && ui::MsgBox(QStringLiteral("Plik o nazwie ") + target + QStringLiteral(" istnieje na dysku. Zastapić istniejący plik?"),
                      ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1)
               != ui::vbYes)
        return std::nullopt;
    return target;
}

} // namespace

void BaseSaveAs(const QString& path)
{
    // Declared outside the try so that the chosen name is still available for the copy step.
    std::optional<QString> target;
    try {
        // Returns silently when maintenance is not allowed. An exception from these checks or from
        // the dialogs is shown through ErrorShow and ends the command while the database is still
        // open.
        if (!maintenanceAllowed(path))
            return;
        target = chooseTarget(path);
    } catch (...) {
        ErrorShow(QStringLiteral("BaseSaveAs"));
        return;
    }
    // Nothing has been closed yet, so stopping here needs no reopen.
    if (!target
        || !closeOtherWindows(QStringLiteral("Przed zapisaniem bazy wymagane jest zamknięcie wszystkich okien programu. "
                                             "Zamknąć okna i kontynuować?")))
        return;
    // From here on, every path ends in reopenCurrentDatabase, whether the copy succeeds or fails.
    BaseDisconnect();
    bool failed = false;
    QString failure;
    {
        // Scoped to this block, so the cursor is restored and the locks are released before any
        // message box is shown or the database is reopened.
        ui::WaitCursor wait;
        try {
            // The source lock, the copy-lock marker and the target lock are taken in this order
            // and are all released when the try block ends.
            const auto lock = lockForMaintenance(path, QStringLiteral("BaseSaveAs"));
            // The copy is neither opened nor registered: the lock taken while it is written
            // leaves no lock file beside it.
            const CopyLockFiles copyLock({*target});
            const auto targetLock = lockForMaintenance(*target, QStringLiteral("BaseSaveAs"));
            // A file being replaced keeps its own mode, while a new file takes the mode of the
            // database; the test checks that an owner-only target stays owner-only.
            copyDatabaseChecked(path, *target, permissionsOf(QFileInfo::exists(*target) ? *target : path));
        } catch (...) {
            // The error text is only recorded here; it is shown after the block, once the wait
            // cursor and the locks are gone.
            failed = true;
            failure = handledErrorDescription();
        }
    }
    // The third argument carries the target path and the recorded error description.
    if (failed)
        ui::MsgBox(QStringLiteral("Aby wykonać kopię bazy wymagane jest zamknięcie innych aplikacji korzystających z bazy."),
                   ui::vbExclamation, QStringLiteral("Błąd kopiowania pliku: ") + *target + QStringLiteral(" - ") + failure);
    // Runs after both success and failure; if reopening fails, the user is told to restart.
    reopenCurrentDatabase(path,
                          QStringLiteral("Ponowne otwarcie bazy po zapisaniu nie powiodło się. Zamknij i uruchom program "
                                         "ponownie."),
                          ui::vbCritical);
}

} // namespace zz
