// BaseFromArchiw: restoring the current database from a backup copy.
#include "app/maintenance/base_from_archiw.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "app/database/base_connection.h"
#include "app/login/base_check.h"
#include "app/login/base_list.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/file_replace.h"
#include "platform/dao/lock_file.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"
#include "platform/vb/vb_error.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

const QString RestoreLabel = QStringLiteral("BaseFromArchiw");

// The copy to restore, or nothing when the user cancelled or chose the database itself.
std::optional<QString> chooseCopy(const QString& path)
{
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Odtwórz z kopi: ") + databaseName(path);
    // Where the backup copies of this database go; without a backup folder, beside it.
    const QString backups = backupFolder(path);
    request.initialFolder = backups.isEmpty() ? databaseFolder(path) : backups;
    request.fileName = QStringLiteral("Kopia ") + databaseFileName(path);
    request.filter = QStringLiteral("Baza danych MS Access (*.mdb)|*.mdb");
    request.fileMustExist = true;
    const std::optional<QString> chosen = ui::ShowOpen(request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    QString copy = normalisedDatabaseFileName(*chosen);
    if (!QFileInfo::exists(copy))
        copy = *chosen; // a name the dialog found as it stands (an extension in another case)
    if (sameFile(copy, path)) {
        ui::MsgBox(QStringLiteral("Baza archiwalna nie może być aktualną wersją bazy: ") + path, ui::vbInformation);
        return std::nullopt;
    }
    return copy;
}

// Copies a version of the database: through SQLite, or, for a database too damaged to be
// copied so (the usual reason to restore), its bytes as they are.
void copyVersion(const QString& from, const QString& to, QFileDevice::Permissions permissions)
{
    try {
        copyDatabaseChecked(from, to, permissions);
    } catch (const dao::DaoError&) {
        if (!dao::copyFileAsItIs(from, to, permissions))
            throw;
    }
}

// The day the copy was written, as the question shows it.
QString copyDate(const QString& copy)
{
    return vb::dateToString(vb::Date::fromQDate(QFileInfo(copy).lastModified().date()));
}

// The steps under the file's lock. Shows the message of a failing step; true when the copy
// took the file's place.
bool replaceFromCopy(const QString& path, const QString& copy, const QString& kept)
{
    enum class Step { Lock, Check, Keep, Replace } reached = Step::Lock;
    QString description;
    {
        ui::WaitCursor wait;
        QString staged;
        try {
            const auto lock = lockForMaintenance(path, RestoreLabel);
            reached = Step::Check;
            // The replacement is built beside the file from the copy: it must open with the
            // database's password and read back whole before anything is replaced. Reading
            // the copy leaves no lock file beside it.
            staged = dao::temporaryBeside(path);
            {
                const CopyLockFiles copyLock({copy});
                dao::dbEngine().CompactDatabase(copy, staged, currentBaseEntry(path).BasePwd);
            }
            reached = Step::Keep;
            // The current version is kept in the working folder before it is replaced.
            copyVersion(path, kept, OwnerOnly);
            reached = Step::Replace;
            QFile::setPermissions(staged, permissionsOf(path));
            renameReplacing(staged, path);
            return true;
        } catch (...) {
            description = handledErrorDescription();
        }
        removeQuietly(staged);
    }
    switch (reached) {
    case Step::Lock:
    case Step::Keep:
        ui::MsgBox(QStringLiteral("Błąd kopiowania pliku bazy: ") + path, ui::vbOKOnly, description);
        break;
    case Step::Check:
        ui::MsgBox(QStringLiteral("Błąd kopiowania pliku z archiwum: ") + copy
                       + QStringLiteral(". Kopia nie otwiera się z hasłem bazy lub jest uszkodzona. Baza nie została "
                                        "zmieniona."),
                   ui::vbOKOnly, description);
        break;
    case Step::Replace:
        ui::MsgBox(QStringLiteral("Błąd kopiowania pliku z archiwum: ") + copy
                       + QStringLiteral(". Przywrócona zostanie pierwotna wersja bazy."),
                   ui::vbOKOnly, description);
        break;
    }
    return false;
}

// The restored file is tested as any database is when it is opened: its structure (an
// older one is offered the creator's upgrade), and the login to its own users. On success its
// list entry takes what the check found (password, read-only mode, the user who logged in).
bool restoredFilePasses(const QString& path)
{
    QString password, lastUser;
    bool readOnly = false;
    if (!BaseCheck(path, password, readOnly, lastUser, false, true, true, currentBaseEntry(path).BasePwd))
        return false;
    if (const int index = currentBaseEntryIndex(path); index >= 0) {
        BaseListEntry& entry = BaseList()[index];
        entry.BasePwd = password;
        entry.IsReadOnly = readOnly;
        entry.LastUser = lastUser;
    }
    return true;
}

// A restored file the check refused makes way for the version it replaced, under the
// file's lock. Tells the user the outcome; true when the previous version is back.
bool putBackPreviousVersion(const QString& path, const QString& copy, const QString& kept)
{
    bool failed = false;
    QString description;
    {
        ui::WaitCursor wait;
        try {
            const auto lock = lockForMaintenance(path, RestoreLabel);
            copyVersion(kept, path, permissionsOf(path));
        } catch (...) {
            failed = true;
            description = handledErrorDescription();
        }
    }
    if (failed) {
        ui::MsgBox(QStringLiteral("Kopia bazy: ") + copy
                       + QStringLiteral(" nie może zostać otwarta, a przywrócenie poprzedniej wersji bazy nie powiodło "
                                        "się. Zamknij program, przekopiuj plik: ")
                       + kept + QStringLiteral(" do folderu: ") + databaseFolder(path)
                       + QStringLiteral(" i uruchom program ponownie."),
                   ui::vbExclamation, description);
        return false;
    }
    ui::MsgBox(QStringLiteral("Baza: ") + databaseName(path) + QStringLiteral(" nie została odtworzona z kopii: ") + copy
                   + QStringLiteral(". Przywrócona została poprzednia wersja bazy."),
               ui::vbExclamation, QStringLiteral("Komunikat"));
    return true;
}

} // namespace

void BaseFromArchiw(const QString& path)
{
    std::optional<QString> copy;
    try {
        if (!maintenanceAllowed(path))
            return;
        copy = chooseCopy(path);
    } catch (...) {
        ErrorShow(RestoreLabel);
        return;
    }
    if (!copy)
        return;
    QString folder = settings().FolderRoboczy;
    try {
        folder = maintenanceWorkingFolder();
    } catch (const vb::VbError&) {
        ui::MsgBox(QStringLiteral("Błędny folder roboczy: ") + folder
                       + QStringLiteral(". Ustaw folder roboczy: Menu Narzędzia polecenie Parametry programu, zakładka "
                                        "FOldery."),
                   ui::vbExclamation, QStringLiteral("Komunikat"));
        return;
    }
    if (!closeOtherWindows(QStringLiteral("Przed odtworzeniem bazy wymagane jest zamknięcie wszystkich okien programu. "
                                          "Zamknąć okna i kontynuować?")))
        return;
    if (ui::MsgBox(QStringLiteral("Aktualna wersja bazy: ") + path + QStringLiteral(" zostanie zastąpiona kopią: ") + *copy
                       + QStringLiteral(" z dnia ") + copyDate(*copy)
                       + QStringLiteral(". Przed zastąpieniem aktualna wersja bazy zostanie skopiowana do katalogu "
                                        "roboczego: ")
                       + folder + QStringLiteral(". Zastąpić aktualną wersję bazy kopią?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, QStringLiteral("Komunikat"))
        != ui::vbYes)
        return;
    BaseDisconnect();
    const QString kept = QDir(folder).filePath(databaseFileName(path));
    const QString failedReopen =
        QStringLiteral("Ponowne otwarcie bazy nie powiodło się. Zamknij i uruchom program ponownie.");
    if (!replaceFromCopy(path, *copy, kept)) {
        reopenCurrentDatabase(path, failedReopen, ui::vbOKOnly);
        return;
    }
    // The copy may come from before a structure upgrade, and has its own users: the program
    // works on it only once it passed the check. Refused, the previous version comes back,
    // or the user is told where it is and the program stays without a database.
    if (!restoredFilePasses(path)) {
        if (putBackPreviousVersion(path, *copy, kept))
            reopenCurrentDatabase(path, failedReopen, ui::vbOKOnly);
        else
            afterReopening();
        return;
    }
    if (reopenCurrentDatabase(path, failedReopen, ui::vbOKOnly))
        ui::MsgBox(QStringLiteral("Odtworzenie bazy: ") + databaseName(path)
                       + QStringLiteral(" z kopii zostało wykonane pomyślnie. Poprzednia wersja bazy znajduje się w "
                                        "katalogu: ")
                       + folder,
                   ui::vbInformation, QStringLiteral("Sukces"));
}

} // namespace zz
