// BaseToArchiw: the backup copy of a closed database file.
#include "app/maintenance/base_to_archiw.h"

#include <QDir>
#include <QFile>
#include <exception>

#include "app/login/base_list.h"
#include "app/login/base_list_hooks.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_schedule.h"
#include "app/maintenance/maintenance_session.h"
#include "app/maintenance/maintenance_start.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/file_replace.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// Label passed with each maintenance lock taken by a backup.
const QString BackupLabel = QStringLiteral("BaseToArchiw");
// Title shared by every failure message box of the backup.
const QString BackupFailureTitle = QStringLiteral("Błąd kopiowania bazy");

// The hidden working copies ('.' + copy name + ".zz-...", with journals) that a backup of
// `name` killed half-way left in `folder`: of the copy and of any day's dated copy. Every
// backup of this database holds its exclusive lock while it writes them, so a caller
// holding that lock is the only one who could be writing them.
void removeBackupLeftovers(const QString& folder, const QString& name)
{
    // For the name "baza", "Kopia baza.mdb". Given the test's leftovers, this matches ".Kopia
    // baza.mdb.zz-0123" but not ".Kopia baza2.mdb.zz-1", because "Kopia baza2.mdb" is a different
    // copy name.
    const QString copy = backupCopyName(name);
    const QString dailyStart = QStringLiteral("Kopia ") + name + QStringLiteral(" z dnia ");
    dao::removeTemporariesBeside(folder, [&](const QString& fileName) {
        if (fileName == copy)
            return true;
        // Daily names must begin with "Kopia baza z dnia " and end in ".mdb".
        if (!fileName.startsWith(dailyStart) || !fileName.endsWith(QLatin1String(".mdb")))
            return false;
        // Strips the prefix and the 4 characters of ".mdb": "Kopia baza z dnia 01-02-2025.mdb"
        // leaves "01-02-2025".
        const QString day = fileName.mid(dailyStart.size(), fileName.size() - dailyStart.size() - 4);
        // Any valid day is accepted, not only today, so leftovers from daily copies of earlier
        // days are matched as well.
        return QDate::fromString(day, QStringLiteral("dd-MM-yyyy")).isValid();
    });
}

} // namespace

QString backupCopyName(const QString& name)
{
    return QStringLiteral("Kopia ") + name + QStringLiteral(".mdb");
}

QString backupTemporaryName(const QString& name)
{
    return QStringLiteral("Temp Kopia ") + name + QStringLiteral(".mdb");
}

QString dailyBackupName(const QString& name, const QDate& day)
{
    // For example, 1 February 2025 gives "Kopia baza z dnia 01-02-2025.mdb".
    return QStringLiteral("Kopia ") + name + QStringLiteral(" z dnia ") + day.toString(QStringLiteral("dd-MM-yyyy"))
           + QStringLiteral(".mdb");
}

QString backupFolder(const QString& path)
{
    // Read from the database's own entry under the base-list key; an empty or missing value falls
    // back to the setting.
    const QString folder = RegReadString(baseListKey() + QLatin1Char('\\') + databaseName(path),
                                         QStringLiteral("Kopia folder"), QString());
    return folder.isEmpty() ? settings().FolderArchiwum : folder;
}

void BaseToArchiw(const QString& path, const QString& /*password*/, bool force)
{
    // Returns nothing when no run takes place; the lambda builds the question from the name and
    // the last-run sentence.
    const std::optional<MaintenanceRun> run = startMaintenanceRun(
        path, QStringLiteral("Kopia"), force,
        [](const QString& name, const QString& last) -> QString {
            // For "baza" this gives "Wykonana zostanie kopia bazy: baza. " plus the last-run
            // sentence and " Wykonać kopię teraz?", as the tests expect.
            return QStringLiteral("Wykonana zostanie kopia bazy: ") + name + QStringLiteral(". ")
                + lastRunSentence(QStringLiteral("kopia"), last) + QStringLiteral(" Wykonać kopię teraz?");
        },
        QStringLiteral("Archiwizacja bazy"));
    if (!run)
        return;
    const QString& name = run->name;
    const QString& key = run->key;

    // Every return after this line clears the status message.
    baseStatusMessage(QStringLiteral("Kopiowanie bazy ") + name + QStringLiteral("..."));
    const QString folder = backupFolder(path);
    // With no folder, no file is touched and "Kopia data" is not written.
    if (folder.isEmpty()) {
        ui::MsgBox(QStringLiteral("Ustaw folder kopiowania. Menu Baza, polecenie Właściwości, zakładka Kopia bazy."),
                   ui::vbExclamation, BackupFailureTitle);
        baseStatusMessage(QString());
        return;
    }
    const QDir backups(folder);
    const QString copy = backups.filePath(backupCopyName(name));
    const QString previous = backups.filePath(backupTemporaryName(name));
    // Only the exact text "1" turns on the daily copy.
    const bool daily = RegReadString(key, QStringLiteral("Kopia dzienna"), QString()) == QLatin1String("1");

    // Records the step that was under way when an exception stopped the try block, which picks the
    // message below; Done means both copies finished.
    enum class Step { Copy, Daily, Done } reached = Step::Copy;
    {
        ui::WaitCursor wait;
        try {
            // Throws while anyone holds the file, for example the test's shared lock; `reached`
            // then stays at Copy and the leftovers are left alone.
            const auto lock = lockForMaintenance(path, BackupLabel);
            // Done only once the lock is held, so no other backup of this database can be writing
            // those working copies.
            removeBackupLeftovers(folder, name);
            // Fails when there is no previous copy or a leftover is in the way; either way
            // the previous copy stays until the new one has taken its name.
            QFile::rename(copy, previous);
            // The new copy takes the mode of the database file.
            copyDatabaseChecked(path, copy, permissionsOf(path));
            reached = Step::Daily;
            if (daily)
                copyDatabaseChecked(path, backups.filePath(dailyBackupName(name, QDate::currentDate())),
                                permissionsOf(path));
            reached = Step::Done;
        } catch (const std::exception&) {
        }
    }
    // On failure "Kopia data" is not written and the file named `previous` is not removed.
    if (reached == Step::Copy) {
        ui::MsgBox(QStringLiteral("Kopiowanie bazy: ") + name
                       + QStringLiteral(" nie powiodło się. Błąd kopiowania pliku. Sprawdź czy baza nie jest otwarta przez "
                                        "innego użytkownika lub program. Sprawdź ilość wolnego miejsca na dysku."),
                   ui::vbExclamation, BackupFailureTitle);
    } else if (reached == Step::Daily) {
        // The main copy is already in place, but the date is not recorded and the file named
        // `previous` stays.
        ui::MsgBox(QStringLiteral("Kopiowanie pliku dziennego bazy: ") + name
                       + QStringLiteral(" nie powiodło się. Błąd kopiowania pliku. Sprawdź ilość wolnego miejsca na dysku."),
                   ui::vbExclamation, BackupFailureTitle);
    } else {
        // The previous copy is removed only after every requested copy has finished.
        removeQuietly(previous);
        // The date is written only on full success.
        RegSaveString(key, QStringLiteral("Kopia data"), scheduleDateText(vb::now()));
        // The success report depends on the run's confirm value; the test with "Kopia potwierdz"
        // set to "0" expects no report.
        if (run->values.confirm == QLatin1String("1"))
            ui::MsgBox(QStringLiteral("Kopia bazy: ") + name
                           + QStringLiteral(" została wykonana poprawnie. Kopia znajduje się w katalogu: ") + folder,
                       ui::vbInformation, QStringLiteral("Sukces"));
    }
    // Clears the status text set at the start of the run.
    baseStatusMessage(QString());
}

} // namespace zz
