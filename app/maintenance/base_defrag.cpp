// BaseDefrag: the compaction of a closed database file through two working copies.
#include "app/maintenance/base_defrag.h"

#include <QDir>
#include <QFile>
#include <exception>

#include "app/login/base_list.h"
#include "app/login/base_list_hooks.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_schedule.h"
#include "app/maintenance/maintenance_session.h"
#include "app/maintenance/maintenance_start.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

const QString DefragLabel = QStringLiteral("BaseDefrag");
const QString DefragFailureTitle = QStringLiteral("Błąd defragmentacji bazy");

// Opens the compacted copy in a workspace of its own to prove that it opens.
void proveItOpens(const QString& copy, const QString& password)
{
    // The workspace is closed on both paths, so a failed open does not leave it open.
    dao::Workspace workspace = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    try {
        workspace.OpenDatabase(copy, false, false, password).Close();
    } catch (...) {
        workspace.Close();
        throw;
    }
    workspace.Close();
}

} // namespace

QString defragBeforeCopy(const QString& workingFolder, const QString& name)
{
    // For example, name "Firma" gives "Firma przed defrag.mdb" in the working folder. The "after"
    // copy differs only by "po".
    return QDir(workingFolder).filePath(name + QStringLiteral(" przed defrag.mdb"));
}

QString defragAfterCopy(const QString& workingFolder, const QString& name)
{
    return QDir(workingFolder).filePath(name + QStringLiteral(" po defrag.mdb"));
}

void BaseDefrag(const QString& path, const QString& password, bool force)
{
    const std::optional<MaintenanceRun> run = startMaintenanceRun(
        path, QStringLiteral("Defragmentacja"), force,
        [](const QString& name, const QString& last) -> QString {
            return QStringLiteral("Wykonana zostanie defragmentacja bazy: ") + name + QStringLiteral(". ")
                + lastRunSentence(QStringLiteral("defragmentacja"), last)
                + QStringLiteral(" Wykonać defragmentację teraz?");
        },
        QStringLiteral("Defragmentacja bazy"));
    // Without a run, nothing is shown or changed.
    if (!run)
        return;
    const QString& name = run->name;

    // The status text set here is cleared at the end on every path.
    baseStatusMessage(QStringLiteral("Defragmentacja bazy ") + name + QStringLiteral("..."));
    bool copied = false;
    // The exception is kept so that the wait cursor is gone before any message is shown.
    std::exception_ptr failure;
    {
        ui::WaitCursor wait;
        try {
            // The lock lasts to the end of the try block, through the copy back over the file.
            const auto lock = lockForMaintenance(path, DefragLabel);
            const QString folder = maintenanceWorkingFolder();
            const QString before = defragBeforeCopy(folder, name);
            const QString after = defragAfterCopy(folder, name);
            removeWorkingCopy(before);
            // Copies left from an earlier run are removed, so the compaction writes a new "after"
            // file.
            removeWorkingCopy(after);
            // The compaction's and the proof's opens of the copies leave no lock files.
            const CopyLockFiles copyLocks({before, after});
            // The compaction works on this owner-only copy. The database itself is untouched until
            // the final copy back.
            copyDatabaseChecked(path, before, OwnerOnly);
            // From here on a failure is not a copy error, and it is reported differently below.
            copied = true;
            dao::dbEngine().CompactDatabase(before, after, password);
            // The compacted copy is given the same owner-only permissions as the first copy.
            QFile::setPermissions(after, OwnerOnly);
            proveItOpens(after, password);
            // The compacted copy replaces the file only once it is complete beside it.
            copyDatabaseChecked(after, path, permissionsOf(path));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // A failure before the first copy completed, in the lock, the folder or that copy, gets the
    // "close the base and check free space" message.
    if (failure && !copied) {
        ui::MsgBox(QStringLiteral("Defragmentacja bazy: ") + name
                       + QStringLiteral(" nie powiodła się. Błąd kopiowania pliku. Sprawdź czy baza nie jest otwarta "
                                        "przez innego użytkownika lub program. Sprawdź ilość wolnego miejsca na dysku."),
                   ui::vbExclamation, DefragFailureTitle);
    } else if (failure) {
        try {
            // Rethrowing inside try makes the saved exception current again while ErrorShow runs
            // in the handler.
            std::rethrow_exception(failure);
        } catch (...) {
            ErrorShow(DefragLabel);
        }
    } else {
        // The date is saved only after a successful replacement, so a failed run is not recorded
        // as done.
        RegSaveString(run->key, QStringLiteral("Defragmentacja data"), scheduleDateText(vb::now()));
        // The success message shows only for a forced run or when the stored confirm setting reads
        // as set.
        if (force || readsAsSet(run->stored.confirm))
            ui::MsgBox(QStringLiteral("Defragmentacja bazy: ") + name + QStringLiteral(" została wykonana pomyślnie."),
                       ui::vbInformation, QStringLiteral("Sukces"));
    }
    baseStatusMessage(QString());
}

} // namespace zz
