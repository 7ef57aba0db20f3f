// BaseReapir: repairing the current database file, and telling the user what a salvage
// could not keep.
#include "app/maintenance/base_repair.h"

#include <QDir>
#include <QFileInfo>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/login/base_list.h"
#include "app/login/base_list_hooks.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/error_show.h"
#include "creator/database_creator.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"
#include "platform/vb/vb_error.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

const QString RepairLabel = QStringLiteral("BaseReapir");
const QString ReopenFailure =
    QStringLiteral("Ponowne otwarcie bazy po naprawie nie powiodło się. Zamknij i uruchom program ponownie.");

// The lines of the message after a salvage: per table, what was kept of what was there.
QString lossLines(const dao::RepairReport& report, const QStringList& restoredTables)
{
    QStringList lines;
    for (const dao::RepairedTable& table : report.tables) {
        if (table.before < 0)
            lines << QStringLiteral("tabela %1: odczytano %2 wierszy, liczby wierszy w uszkodzonej bazie nie udało się "
                                    "ustalić")
                         .arg(table.name)
                         .arg(table.after);
        else if (table.after < table.before)
            lines << QStringLiteral("tabela %1: utracono %2 z %3 wierszy")
                         .arg(table.name)
                         .arg(table.before - table.after)
                         .arg(table.before);
    }
    for (const QString& table : restoredTables)
        lines << QStringLiteral("tabela %1: opis tabeli był uszkodzony, tabela została odtworzona pusta").arg(table);
    if (lines.isEmpty())
        return QStringLiteral("Wszystkie wiersze zostały odczytane.");
    return QStringLiteral("Utracone dane: ") + lines.join(QStringLiteral("; ")) + QLatin1Char('.');
}

// Gives a file that lost its password with a damaged schema page the password of its list
// entry again, so that the repair does not leave the data unprotected.
void restorePassword(const QString& path, const QString& password)
{
    if (password.isEmpty())
        return;
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
    try {
        // Only a file that opens without a password lost it.
        dao::Database db = ws.OpenDatabase(path, true, false, QString());
        db.NewPassword(QString(), password);
        db.Close();
    } catch (const vb::VbError& e) {
        ws.Close();
        if (e.number() == dao::err::WrongPassword)
            return;
        throw;
    }
    ws.Close();
}

// Completes from the program's schema the structure of `fresh`, the salvage of a file that
// lost definitions with a damaged schema page, and its password, before it replaces
// anything. Adds to `made` the tables that had to be made anew. Throws when the structure
// cannot be completed (for one, when the file's table of programs went with the page).
void completeStructure(const QString& fresh, const QString& password, QStringList& made)
{
    const QString added = QStringLiteral("Dodano tabelę ");
    restorePassword(fresh, password);
    for (const QString& change : creator::upgradeDatabase(fresh, password).changes)
        if (change.startsWith(added))
            made << change.mid(added.size());
}

} // namespace

QString repairKeptOriginal(const QString& path)
{
    return QDir(databaseFolder(path)).filePath(databaseName(path) + QStringLiteral(" przed naprawą.mdb"));
}

namespace {

QString repairQuestion(const QString& file)
{
    return QStringLiteral("Wykonana zostanie próba naprawy bazy danych ") + file
           + QStringLiteral(". Naprawić bazę danych?");
}

enum class RepairOutcome {
    Repaired,
    Unreadable, // the structure could not be read or made whole: the file stays as it was
    Failed,     // reported through ErrorShow
};

// Repairs the closed file at `path` (opened afterwards with `password` where the structure
// has to be completed) and tells the user the outcome.
RepairOutcome repairAndReport(const QString& path, const QString& password)
{
    const QString file = databaseFileName(path);
    baseStatusMessage(QStringLiteral("Naprawa bazy ") + file + QStringLiteral("..."));
    RepairOutcome outcome = RepairOutcome::Failed;
    bool completionFailed = false;
    try {
        dao::RepairReport report;
        QStringList restored;
        {
            ui::WaitCursor wait;
            report = dao::dbEngine().RepairDatabase(path, repairKeptOriginal(path), [&](const QString& fresh) {
                try {
                    completeStructure(fresh, password, restored);
                } catch (...) {
                    completionFailed = true;
                    throw;
                }
            });
        }
        outcome = RepairOutcome::Repaired;
        if (!report.salvaged)
            ui::MsgBox(QStringLiteral("Operacja naprawy bazy: ") + file + QStringLiteral(" zakończyła się sukcesem."),
                       ui::vbInformation, QStringLiteral("Komunikat"));
        else
            ui::MsgBox(QStringLiteral("Baza: ") + file
                           + QStringLiteral(" była uszkodzona i została odtworzona z danych, które udało się odczytać. ")
                           + lossLines(report, restored) + QStringLiteral(" Pierwotna wersja bazy została zachowana w pliku: ")
                           + report.keptOriginal + QStringLiteral("."),
                       ui::vbExclamation, QStringLiteral("Komunikat"));
    } catch (const vb::VbError& e) {
        // A structure that cannot be read, or not made whole again, leaves nothing to save:
        // the file stays as it was and nothing was put in its place.
        if (completionFailed || e.number() == dao::err::CannotOpen) {
            outcome = RepairOutcome::Unreadable;
            ui::MsgBox(QStringLiteral("Nie udało się odczytać struktury bazy: ") + file
                           + QStringLiteral(", więc nie można było odzyskać z niej żadnych danych. Baza pozostała bez "
                                            "zmian."),
                       ui::vbExclamation, QStringLiteral("Komunikat"));
        } else {
            ErrorShow(RepairLabel);
        }
    } catch (...) {
        ErrorShow(RepairLabel);
    }
    baseStatusMessage(QString());
    return outcome;
}

// The registered entry of the file at `path` (not necessarily the current database).
BaseListEntry entryOf(const QString& path)
{
    for (const BaseListEntry& entry : BaseList())
        if (entry.BasePath == path)
            return entry;
    return {};
}

} // namespace

void BaseReapir(const QString& path)
{
    const QString file = databaseFileName(path);
    try {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return;
        if (!maintenanceAllowed(path))
            return;
        if (ui::MsgBox(repairQuestion(file), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1) != ui::vbYes)
            return;
    } catch (...) {
        ErrorShow(RepairLabel);
        return;
    }
    if (!closeOtherWindows(QStringLiteral("Przed wykonaniem naprawy bazy wymagane jest zamknięcie wszystkich okien "
                                          "programu. Zamknąć okna i kontynuować?")))
        return;
    BaseDisconnect();
    if (repairAndReport(path, currentBaseEntry(path).BasePwd) == RepairOutcome::Unreadable) {
        // The file stays as it was, which the repair just found it cannot read: opening it
        // again would only add the engine's error and a second failure to what was said.
        afterReopening();
        return;
    }
    reopenCurrentDatabase(path, ReopenFailure, ui::vbCritical);
}

bool BaseRepairDamaged(const QString& path)
{
    try {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            return false;
        // Before anyone has logged in to this file its users cannot be known; a user already
        // logged in to the session must be an administrator, as for the menu command.
        if (UserLoaded() && !UserAdmin()) {
            ui::MsgBox(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbExclamation,
                       QStringLiteral("Komunikat"));
            return false;
        }
        if (entryOf(path).IsReplica) {
            ui::MsgBox(QStringLiteral("Operacja nie jest dostępna dla repliki bazy."), ui::vbExclamation,
                       QStringLiteral("Komunikat"));
            return false;
        }
        if (ui::MsgBox(repairQuestion(databaseFileName(path)), ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1)
            != ui::vbYes)
            return false;
    } catch (...) {
        ErrorShow(RepairLabel);
        return false;
    }
    return repairAndReport(path, entryOf(path).BasePwd) == RepairOutcome::Repaired;
}

} // namespace zz
