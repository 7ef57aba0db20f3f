// The program's users and their levels; codes reach SQL only as bound parameters.
#include "app/users/program_users.h"

#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/recordset_closer.h"
#include "app/users/users_table.h"
#include "platform/dao/database.h"
#include "platform/vb/functions.h"

namespace zz {

// Lists every row of dboso, inactive ones too. IIf puts "(A)" straight after an administrator's
// code, and Chr(9) (a tab) divides the code from the name. For example, the administrator "AD"
// named Administrator Programu becomes "AD(A)", a tab, then "Administrator Programu".
const QString DatabaseUsersSql = QStringLiteral(
    "SELECT Indoso, Indoso & IIf(Admin, '(A)', '') & Chr(9) & Nazwisko & ' ' & Imie FROM dboso "
    "ORDER BY Nazwisko, Imie");
// No "(A)" marker here, because every row it returns already has Admin = False.
const QString NonAdminUsersSql = QStringLiteral(
    "SELECT Indoso, Indoso & Chr(9) & Nazwisko & ' ' & Imie FROM dboso WHERE Aktywny = True AND Admin = False "
    "ORDER BY Nazwisko, Imie");
// The literal 'MG' must match RightsProgramCode. An active administrator is listed whether or not
// he has a dbupr row, so removing one of his rows does not drop him from this list.
const QString ProgramUsersSql = QStringLiteral(
    "SELECT Indoso, Indoso & IIf(Admin, '(A)', '') & Chr(9) & Nazwisko & ' ' & Imie FROM dboso "
    "WHERE Aktywny = True AND (Admin = True OR Indoso IN (SELECT Indoso FROM dbupr WHERE Indprg = 'MG')) "
    "ORDER BY Nazwisko, Imie");
const QString DepartmentsSql = QStringLiteral("SELECT Indkom, Nazwa FROM swkom ORDER BY Nazwa");

// The first entry is RightsEdit, the level that addProgramUser stores and that programUserLevel
// reports when there is no row.
std::vector<std::pair<QString, QString>> rightsLevelChoices()
{
    return {
        {RightsEdit, QStringLiteral("Edycja + Wydruk")},
        {RightsEditDocuments, QStringLiteral("Edycja dokumentów + Wydruk")},
        {RightsViewPrint, QStringLiteral("Podgląd + Wydruk")},
        {RightsView, QStringLiteral("Tylko podgląd")},
    };
}

// This depends on the "(A)" that DatabaseUsersSql and ProgramUsersSql append for Admin rows, so
// texts from NonAdminUsersSql always answer false.
bool listTextIsAdmin(const QString& listText)
{
    return listText.contains(QLatin1String("(A)"));
}

// A user without a row for RightsProgramCode gets RightsEdit. A row whose Poziom is Null, which
// saveProgramUserLevel writes for an empty level, goes through vb::Nz before the conversion to
// text.
QString programUserLevel(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Poziom FROM dbupr WHERE Indoso = ? AND Indprg = ?"),
                                         dao::RecordsetType::Snapshot, 0, {code, RightsProgramCode});
    RecordsetCloser closer(rs);
    if (rs.Eof())
        return RightsEdit;
    return vb::Nz(rs.Fields(0).Value()).toString();
}

// Calling this twice leaves one row: the second call finds the first call's row and returns true
// without changing its level.
bool addProgramUser(dao::Database& db, const QString& code)
{
    if (!usersAdminAllowed())
        return false;
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dbupr WHERE Indoso = ? AND Indprg = ?"),
                                         dao::RecordsetType::Dynaset, 0, {code, RightsProgramCode});
    RecordsetCloser closer(rs);
    if (!rs.Eof())
        return true;
    // A new row always starts at RightsEdit; saveProgramUserLevel changes it afterwards.
    rs.AddNew();
    rs.Fields(QStringLiteral("Indoso")).setValue(code);
    rs.Fields(QStringLiteral("Indprg")).setValue(RightsProgramCode);
    rs.Fields(QStringLiteral("Poziom")).setValue(RightsEdit);
    rs.Update();
    return true;
}

// Only this program's row goes. Rows of other programs in dbupr stay, and when there is no row the
// call still answers true.
bool removeProgramUser(dao::Database& db, const QString& code)
{
    if (!usersAdminAllowed())
        return false;
    db.Execute(QStringLiteral("DELETE FROM dbupr WHERE Indoso = ? AND Indprg = ?"), dao::dbFailOnError,
               {code, RightsProgramCode});
    return true;
}

// This is an UPDATE only, so it returns true even when the user has no row and nothing is stored.
// An empty level is written as Null.
bool saveProgramUserLevel(dao::Database& db, const QString& code, const QString& level)
{
    if (!usersAdminAllowed())
        return false;
    db.Execute(QStringLiteral("UPDATE dbupr SET Poziom = ? WHERE Indoso = ? AND Indprg = ?"), dao::dbFailOnError,
               {level.isEmpty() ? vb::Variant::null() : vb::Variant(level), code, RightsProgramCode});
    return true;
}

QString ownDocumentsKey(const QString& code)
{
    return QStringLiteral("USERED") + code;
}

bool ownDocumentsFlag(dao::Database& db, const QString& code)
{
    // Only the exact text "1" turns the flag on; "0", an empty value and any other text read as
    // off.
    return BaseParRead(db, ownDocumentsKey(code), QString()) == QLatin1String("1");
}

bool saveOwnDocumentsFlag(dao::Database& db, const QString& code, bool on)
{
    if (!usersAdminAllowed())
        return false;
    // Once the permission check passes, the result is BaseParSave's own.
    return BaseParSave(db, ownDocumentsKey(code), on ? QStringLiteral("1") : QStringLiteral("0"));
}

// The test is case-sensitive and looks for a capital 'E' anywhere in the level text.
bool levelAllowsOwnDocuments(const QString& level)
{
    return level.contains(QLatin1Char('E'));
}

} // namespace zz
