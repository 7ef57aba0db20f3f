// BaseReapir: repairing the current database file.
#include "app/maintenance/base_repair.h"

#include <QDir>
#include <QFileInfo>

#include "app/database/base_connection.h"
#include "app/login/base_list_hooks.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/error_show.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/lock_file.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

const QString Label = QStringLiteral("BaseReapir");
const QString ReopenFailure =
    QStringLiteral("Ponowne otwarcie bazy po naprawie nie powiodło się. Zamknij i uruchom program ponownie.");

// Repairs a copy of `path` beside it and puts it in place. Answers where the original was
// kept when the repair had to salvage the data (empty when it did not).
QString repairInPlace(const QString& path)
{
    const auto lock = lockForMaintenance(path, Label);
    const QString copy = temporaryBeside(path);
    // The engine keeps a salvaged file's original as "<file>.bak"; its lock file is ours.
    const QString salvaged = copy + QStringLiteral(".bak");
    const auto cleanUp = [&] {
        removeQuietly(copy);
        removeQuietly(salvaged);
        removeQuietly(dao::LockFile::pathFor(copy));
    };
    try {
        copyFileChecked(path, copy, permissionsOf(path));
        dao::dbEngine().RepairDatabase(copy);
        QString kept;
        if (QFileInfo::exists(salvaged)) {
            kept = repairKeptOriginal(path);
            copyFileChecked(path, kept, permissionsOf(path));
        }
        renameReplacing(copy, path);
        cleanUp();
        return kept;
    } catch (...) {
        cleanUp();
        throw;
    }
}

} // namespace

QString repairKeptOriginal(const QString& path)
{
    return QDir(databaseFolder(path)).filePath(databaseName(path) + QStringLiteral(" przed naprawą.mdb"));
}

void BaseReapir(const QString& path)
{
    const QString file = databaseFileName(path);
    try {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        if (!maintenanceAllowed(path))
            return;
        if (ui::MsgBox(QStringLiteral("Wykonana zostanie próba naprawy bazy danych ") + file
                           + QStringLiteral(". Naprawić bazę danych?"),
                       ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1)
            != ui::vbYes)
            return;
    } catch (...) {
        ErrorShow(Label);
        return;
    }
    if (!closeOtherWindows(QStringLiteral("Przed wykonaniem naprawy bazy wymagane jest zamknięcie wszystkich okien "
                                          "programu. Zamknąć okna i kontynuować?")))
        return;
    BaseDisconnect();
    baseStatusMessage(QStringLiteral("Naprawa bazy ") + file + QStringLiteral("..."));
    try {
        QString kept;
        {
            ui::WaitCursor wait;
            kept = repairInPlace(path);
        }
        if (kept.isEmpty())
            ui::MsgBox(QStringLiteral("Operacja naprawy bazy: ") + file + QStringLiteral(" zakończyła się sukcesem."),
                       ui::vbInformation, QStringLiteral("Komunikat"));
        else
            ui::MsgBox(QStringLiteral("Baza: ") + file
                           + QStringLiteral(" była uszkodzona i została odtworzona z danych, które udało się odczytać; "
                                            "część danych mogła zostać utracona. Pierwotna wersja bazy została "
                                            "zachowana w pliku: ")
                           + kept + QStringLiteral("."),
                       ui::vbExclamation, QStringLiteral("Komunikat"));
    } catch (...) {
        ErrorShow(Label);
    }
    reopenCurrentDatabase(path, ReopenFailure, ui::vbCritical);
    baseStatusMessage(QString());
}

} // namespace zz
