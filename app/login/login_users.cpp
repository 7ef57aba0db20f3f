// The user codes reach SQL only as bound parameters.
#include "app/login/login_users.h"

#include "app/database/recordset_closer.h"
#include "platform/dao/database.h"
#include "platform/vb/functions.h"

namespace zz {

namespace {

// Active users who are administrators or have rights in this program.
const QString LoginCondition = QStringLiteral(
    "Aktywny = True AND (Admin = True OR Indoso IN (SELECT Indoso FROM dbupr WHERE Indprg = 'MG'))");

} // namespace

QString LoginUser::displayName() const
{
    // Nothing is trimmed: an empty first name leaves a trailing space.
    return surname + QLatin1Char(' ') + firstName;
}

QString LoginUser::listText() const
{
    return code + QLatin1Char('\t') + displayName();
}

void ensureAdministrator(dao::Database& db)
{
    {
        dao::Recordset admins = db.OpenRecordset(QStringLiteral("SELECT Indoso FROM dboso WHERE Admin = True"),
                                                 dao::RecordsetType::Snapshot);
        RecordsetCloser closer(admins);
        // Any Admin row, active or not, ends the check. This recordset is closed at the block's
        // end, before the second one opens.
        if (!admins.Eof())
            return;
    }
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE Indoso = ?"),
                                         dao::RecordsetType::Dynaset, 0, {QStringLiteral("AD")});
    RecordsetCloser closer(rs);
    if (rs.Eof()) {
        // Only code, names and the two flags are set on a new row. Haslo is left unset, so the
        // account has no password until its first login sets one.
        rs.AddNew();
        rs.Fields(QStringLiteral("Indoso")).setValue(QStringLiteral("AD"));
        rs.Fields(QStringLiteral("Nazwisko")).setValue(QStringLiteral("Administrator"));
        rs.Fields(QStringLiteral("Imie")).setValue(QStringLiteral("Programu"));
    } else {
        // An existing "AD" row keeps its other columns, its password among them.
        rs.Edit();
    }
    rs.Fields(QStringLiteral("Aktywny")).setValue(true);
    rs.Fields(QStringLiteral("Admin")).setValue(true);
    rs.Update();
}

std::vector<LoginUser> loginUsers(dao::Database& db)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indoso, Nazwisko, Imie FROM dboso WHERE ")
                                             + LoginCondition + QStringLiteral(" ORDER BY Nazwisko, Imie"),
                                         dao::RecordsetType::Snapshot);
    RecordsetCloser closer(rs);
    std::vector<LoginUser> users;
    for (; !rs.Eof(); rs.MoveNext())
        users.push_back({vb::Nz(rs.value(QStringLiteral("Indoso"))).toString(), vb::Nz(rs.value(QStringLiteral("Nazwisko"))).toString(), vb::Nz(rs.value(QStringLiteral("Imie"))).toString(), QString()});
    return users;
}

std::optional<LoginUser> readLoginUser(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indoso, Nazwisko, Imie, Haslo FROM dboso WHERE Indoso = ? AND ")
                                             + LoginCondition,
                                         dao::RecordsetType::Snapshot, 0, {code});
    RecordsetCloser closer(rs);
    // No row means the code is unknown, inactive or without rights here, and all three look alike
    // to callers.
    if (rs.Eof())
        return std::nullopt;
    // A Null Haslo reads as empty, which the login windows treat as "no password yet".
    return LoginUser{vb::Nz(rs.value(QStringLiteral("Indoso"))).toString(), vb::Nz(rs.value(QStringLiteral("Nazwisko"))).toString(), vb::Nz(rs.value(QStringLiteral("Imie"))).toString(), vb::Nz(rs.value(QStringLiteral("Haslo"))).toString()};
}

} // namespace zz
