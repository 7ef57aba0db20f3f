// BaseFromArchiw: restoring the current database from a backup copy.
#include "app/maintenance/base_from_archiw.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "app/database/base_connection.h"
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

// Keeps the current version in the working folder before it is replaced: through SQLite,
// or, for a database too damaged to be copied so (the usual reason to restore), its bytes
// as they are.
void keepCurrentVersion(const QString& path, const QString& kept)
{
    try {
        copyDatabaseChecked(path, kept, OwnerOnly);
    } catch (const dao::DaoError&) {
        if (!dao::copyFileAsItIs(path, kept, OwnerOnly))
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
            // database's password and read back whole before anything is replaced.
            staged = dao::temporaryBeside(path);
            dao::dbEngine().CompactDatabase(copy, staged, currentBaseEntry(path).BasePwd);
            reached = Step::Keep;
            keepCurrentVersion(path, kept);
            reached = Step::Replace;
            QFile::setPermissions(staged, permissionsOf(path));
            renameReplacing(staged, path);
            return true;
        } catch (const vb::VbError& e) {
            description = e.description();
        } catch (const std::exception& e) {
            description = QString::fromStdString(e.what());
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
    if (replaceFromCopy(path, *copy, QDir(folder).filePath(databaseFileName(path))))
        ui::MsgBox(QStringLiteral("Odtworzenie bazy: ") + databaseName(path)
                       + QStringLiteral(" z kopii zostało wykonane pomyślnie. Poprzednia wersja bazy znajduje się w "
                                        "katalogu: ")
                       + folder,
                   ui::vbInformation, QStringLiteral("Sukces"));
    reopenCurrentDatabase(path,
                          QStringLiteral("Ponowne otwarcie bazy nie powiodło się. Zamknij i uruchom program ponownie."),
                          ui::vbOKOnly);
}

} // namespace zz
