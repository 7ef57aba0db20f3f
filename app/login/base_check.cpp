// The check opens the file on its own workspace so the current database is never touched,
// and closes everything it opened on every way out, since the creator may need the file
// under an exclusive lock right after.
#include "app/login/base_check.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>

#include "app/login/base_list_hooks.h"
#include "app/login/base_login.h"
#include "app/login/base_struct_update.h"
#include "app/schema/base_structure_version.h"
#include "app/database/database_parameters.h"
#include "app/login/dlg_baza_haslo.h"
#include "app/database/text_split.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/db_engine.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"

namespace zz {
namespace {

// Title of the messages shown when the file cannot be opened or has no usable structure.
const QString OpenErrorTitle = QStringLiteral("Błąd otwarcia bazy");
// Key of this program's row in dbprg, which holds the structure version.
const QString ProgramCode = QStringLiteral("MG");

// The database-password window in its ask mode; empty when the user cancelled.
QString askDatabasePassword(const QString& baseName)
{
    dlgBazaHaslo dlg(mainWindow());
    dlg.NoweHaslo(false);
    dlg.txtOpis->setText(baseName);
    dlg.exec();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // A cancelled dialog gives an empty text, and so does an empty typed password; the caller
    // treats both as a refusal.
    const QString typed = dlg.Zapisz() ? dlg.txtHaslo->text() : QString();
    // Clears the typed password from the field before the dialog goes away.
    dlg.txtHaslo->clear();
    QCoreApplication::processEvents();
    QGuiApplication::restoreOverrideCursor();
    return typed;
}

// Cleanup errors are swallowed so that closing on any way out cannot throw over the answer already
// decided; an unassigned recordset is passed over.
void closeQuietly(dao::Recordset& rs)
{
    try {
        if (!rs.isNothing())
            rs.Close();
    } catch (...) {
    }
}

// Closes only an assigned, open database, so calling it after an earlier Close (as in the
// structure update) does nothing.
void closeQuietly(dao::Database& db)
{
    try {
        if (!db.isNothing() && db.isOpen())
            db.Close();
    } catch (...) {
    }
}

// Also called from the open loop's catch, where the workspace may exist without the database
// having opened.
void closeQuietly(dao::Workspace& ws)
{
    try {
        if (!ws.isNothing() && ws.isOpen())
            ws.Close();
    } catch (...) {
    }
}

QString noStructureText(const QString& path)
{
    return QStringLiteral("Baza: ") + path + QStringLiteral(" nie posiada struktury danych dla programu: ")
        + programTitle()
        + QStringLiteral(". Baza nie może zostać otwarta. Program może otworzyć tylko bazy utworzone przez "
                         "program Daroduv bazy.");
}

QString lockedTableText(const QString& path, const QString& ending)
{
    return QStringLiteral("Baza: ") + path
        + QStringLiteral(" lub tabela została otwarta w trybie wyłączności przez innego użytkownika. Program "
                         "nie może zidentyfikować struktury bazy. ")
        + ending;
}

// Opens `table` as a snapshot to see that it can be read; on failure tells the user
// and answers false.
bool tableReadable(dao::Database& db, const QString& table, const QString& path, const QString& lockedEnding)
{
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table, dao::RecordsetType::Snapshot);
        rs.Close();
        return true;
    } catch (const vb::VbError& e) {
        if (e.number() == dao::err::TableLocked)
            ui::MsgBox(lockedTableText(path, lockedEnding), ui::vbInformation, OpenErrorTitle);
        else
            ui::MsgBox(noStructureText(path), ui::vbExclamation, OpenErrorTitle);
        return false;
    }
}

dao::Recordset programRow(dao::Database& db)
{
    // The program code is bound as the query parameter.
    return db.OpenRecordset(QStringLiteral("SELECT * FROM dbprg WHERE indprg = ?"), dao::RecordsetType::Snapshot, 0,
                            {ProgramCode});
}

QString versionText(const vb::Variant& major, const vb::Variant& minor)
{
    // Example: major 2 and minor 5 give "2.5"; each part goes through vb::Nz before it is turned
    // into text.
    return vb::Nz(major).toString() + QLatin1Char('.') + vb::Nz(minor).toString();
}

QString requiredVersionText()
{
    return QString::number(VersionMajor) + QLatin1Char('.') + QString::number(VersionMinor);
}

} // namespace

bool BaseCheck(const QString& path, QString& password, bool& readOnly, QString& lastUser,
               bool closeWindows, bool missingStructureMessage, bool structureRequired,
               const QString& knownPassword)
{
    // Outputs are reset first, so each early return leaves password empty and readOnly false;
    // lastUser is not touched until a login succeeds.
    password.clear();
    readOnly = false;
    bool answer = false;

    // Any letter case of the extension is accepted; "*.mdb" is the file dialog's pattern.
    if (!path.contains(QLatin1String(".mdb"), Qt::CaseInsensitive) || path == QLatin1String("*.mdb"))
        return false;

    QString folder, fileName;
    PathSplit(path, folder, fileName);
    // Drops the last four characters, for example "firma.mdb" becomes "firma", the name shown in
    // the password window.
    const QString baseName = fileName.left(fileName.size() - 4);

    dao::Workspace ws;
    dao::Database db;
    // A known password is tried on the first attempt; after a wrong-password error it is replaced
    // by what the user types.
    QString tried = knownPassword;
    bool repairOffered = false;
    // Only a wrong password and a successful repair start another attempt; every other outcome
    // breaks out or returns.
    for (;;) {
        try {
            // A new workspace for each attempt, since the catch below closes the one that failed.
            ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
            db = ws.OpenDatabase(path, false, false, tried);
            break;
        } catch (const vb::VbError& e) {
            // Closed before deciding, so no handle stays open on any early return.
            closeQuietly(ws);
            switch (e.number()) {
            case dao::err::WrongPassword:
                tried = askDatabasePassword(baseName);
                // Cancelled: refused without a message, and password stays empty.
                if (tried.isEmpty())
                    return false;
                continue;
            case dao::err::FileInUse:
                ui::MsgBox(QStringLiteral("Baza: ") + fileName
                               + QStringLiteral(" została otwarta w trybie wyłączności przez innego użytkownika. W "
                                                "tej sesji baza nie zostanie dołączona do listy podręcznej. Możesz "
                                                "otworzyć bazę później wybierając z menu Baza polecenie Otwórz."),
                           ui::vbExclamation);
                return false;
            case 3001:
                ui::MsgBox(QStringLiteral("Błąd otwarcia bazy danych: ") + fileName
                               + QStringLiteral(" - sprawdź czy hasło zostało wprowadzone poprawnie. W tej sesji "
                                                "baza nie zostanie dołączona do listy podręcznej. Możesz otworzyć "
                                                "bazę później wybierając z menu Baza polecenie Otwórz lub "
                                                "uruchamiając program ponownie."),
                           ui::vbExclamation);
                return false;
            case dao::err::CannotOpen:
            case dao::err::UnrecognizedFormat:
                // The message sends the user to the repair, which is offered here, since a
                // file that does not open can never become the current database.
                ErrorShow(QStringLiteral("BaseCheck"));
                // Example: the repair hook reports success but the file still fails, so
                // repairOffered is already true and the second failure returns false.
                if (repairOffered || !baseListHooks().repairDamaged || !baseListHooks().repairDamaged(path))
                    return false;
                repairOffered = true;
                continue;
            default:
                ErrorShow(QStringLiteral("BaseCheck"));
                return false;
            }
        } catch (...) {
            // A non-VbError failure of the open is reported and refused with the workspace closed.
            closeQuietly(ws);
            ErrorShow(QStringLiteral("BaseCheck"));
            return false;
        }
    }

    // Declared outside the try so the final cleanup closes it whichever step threw.
    dao::Recordset rs;
    try {
        // The && means dboso is not tried when dbprg fails, so the user sees one message.
        if (tableReadable(db, QStringLiteral("dbprg"), path,
                          QStringLiteral("Baza nie może zostac otwarta."))
            && tableReadable(db, QStringLiteral("dboso"), path,
                             QStringLiteral("Baza nie zostanie dołączona do listy podręcznej."))) {
            // Readable tables make the file usable unless a later step says otherwise; a missing
            // program row refuses it only when structureRequired.
            answer = true;
            rs = programRow(db);
            bool login = true;
            if (rs.Eof()) {
                if (missingStructureMessage)
                    ui::MsgBox(QStringLiteral("Baza: ") + path + QStringLiteral(" nie posiada struktury danych programu: ")
                                   + programTitle()
                                   + QStringLiteral(". Baza nie może zostać otwarta. Jeżeli chcesz dodać bazę do "
                                                    "podręcznej listy baz użyj polecenia Podręczna lista baz z menu "
                                                    "Baza."),
                               ui::vbExclamation, OpenErrorTitle);
                if (structureRequired)
                    answer = false;
                // Without the row nobody logs in. With structureRequired false the answer stays
                // true and lastUser is untouched.
                login = false;
            } else if (structureRequired) {
                const vb::Variant major = rs.value(QStringLiteral("VerMajor"));
                const vb::Variant minor = rs.value(QStringLiteral("VerMinor"));
                const QString found = QStringLiteral("Baza: ") + fileName
                    + QStringLiteral(" posiada strukturę danych w wersji: ") + versionText(major, minor)
                    + QStringLiteral(". Wymagana jest struktura bazy w wersji: ") + requiredVersionText()
                    + QLatin1Char('.');
                switch (compareStructureVersion(major, minor)) {
                case StructureAge::Current:
                    break;
                // Only a newer major version is refused. A newer minor version counts as Current,
                // as the structure-version test shows (2.9 against 2.5).
                case StructureAge::NewerMajor:
                    // Made for a newer program: this one cannot know its tables.
                    ui::MsgBox(found, ui::vbExclamation, QStringLiteral("Błąd weryfikacji struktury bazy"));
                    answer = false;
                    break;
                case StructureAge::Older:
                    if (ui::MsgBox(found
                                       + QStringLiteral(" Aktualizacja struktury może trwać od kilku sekund do "
                                                        "kilkunastu minut. Nie należy jej przerywać. Chcesz "
                                                        "aktualizować strukture bazy teraz?"),
                                   ui::vbYesNo + ui::vbExclamation, QStringLiteral("Błąd weryfikacji struktury bazy"))
                        == ui::vbYes) {
                        // The full path is taken before closing, because the creator updates the
                        // closed file.
                        const QString fullPath = db.Name();
                        // Recordset and database are closed so the creator can take the file; the
                        // workspace stays open for reopening it.
                        rs.Close();
                        db.Close();
                        // The password the file opened with is handed on, so a protected file can
                        // be updated.
                        const StructUpdate update = BaseStructUpdate(fullPath, fileName, tried);
                        // Any result but Done refuses the file, but it is still reopened unless
                        // the creator may still be running.
                        if (update != StructUpdate::Done)
                            answer = false;
                        if (update == StructUpdate::StillRuns) {
                            // The creator may still hold the file and rewrite it: it is not
                            // opened again, and nobody logs in to it.
                            login = false;
                            break;
                        }
                        // Reopened on the same workspace with the same password, so the final
                        // cleanup closes it again.
                        db = ws.OpenDatabase(fullPath, false, false, tried);
                        rs = programRow(db);
                        // Even after Done, a structure that is still not Current is refused with
                        // its own message.
                        if (answer && !rs.Eof()
                            && compareStructureVersion(rs.value(QStringLiteral("VerMajor")),
                                                       rs.value(QStringLiteral("VerMinor")))
                                != StructureAge::Current) {
                            ui::MsgBox(QStringLiteral("Struktura bazy: ") + fileName
                                           + QStringLiteral("  nie została zaktualizowana. Sprawdź wersję pliku: ")
                                           + productName() + QStringLiteral(".stb"),
                                       ui::vbCritical);
                            answer = false;
                        }
                    } else {
                        // Update declined: refused, and nobody is asked to log in.
                        answer = false;
                    }
                    break;
                }
            }

            // A database the check already refused needs nobody logged in to it.
            if (login && answer) {
                // The user code remembered in the registry is handed to the login; lastUser takes
                // code as it stands after a successful BaseLogin.
                QString code = RegReadString(ProgKey(), QStringLiteral("Uzytkownik"), QString());
                if (!BaseLogin(db, code, closeWindows)) {
                    answer = false;
                } else {
                    lastUser = code;
                    // Read-only only when the parameter is exactly "1"; a missing parameter reads
                    // as "0".
                    if (BaseParRead(db, QStringLiteral("BaseReadOnly"), QStringLiteral("0")) == QLatin1String("1"))
                        readOnly = true;
                }
            }
        }
    } catch (...) {
        // Any throw after the open refuses the file and is reported under the same label.
        answer = false;
        ErrorShow(QStringLiteral("BaseCheck"));
    }

    // Closed in reverse order of opening: recordset, database, then workspace.
    closeQuietly(rs);
    closeQuietly(db);
    closeQuietly(ws);
    // The password is handed out only on success, and readOnly is cleared on failure, so a refused
    // file never reports either.
    if (answer)
        password = tried;
    else
        readOnly = false;
    return answer;
}

} // namespace zz
