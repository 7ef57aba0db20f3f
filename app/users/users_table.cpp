// User codes reach SQL only as bound parameters; the keys of a deleted user are named
// exactly, so that user "A" never takes away what belongs to user "AB".
#include "app/users/users_table.h"

#include "app/database/current_user.h"
#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "app/database/recordset_closer.h"
#include "app/database/register_access.h"
#include "platform/dao/database.h"
#include "platform/dao/transaction.h"
#include "platform/dao/workspace.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/functions.h"

namespace zz {

namespace {

// The register tables whose access lists are kept per user.
const char* const AccessTables[] = {"swrmg", "swrzm"};

} // namespace

// Both conditions must hold. Each refusal shows AdminOnlyMessage once, so a caller that is refused
// by several routines sees the message several times.
bool usersAdminAllowed()
{
    if (UserLoaded() && UserAdmin())
        return true;
    ui::MsgBox(AdminOnlyMessage, ui::vbExclamation, QStringLiteral("Komunikat"));
    return false;
}

// The WHERE 0 = 1 clause returns no rows but still gives the column list. The "more than 8"
// threshold is repeated in readDatabaseUser and saveDatabaseUser, so all three must change
// together.
bool usersHaveDepartment(dao::Database& db)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE 0 = 1"),
                                         dao::RecordsetType::Snapshot);
    RecordsetCloser closer(rs);
    return rs.FieldsCount() > 8;
}

std::optional<DatabaseUser> readDatabaseUser(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE Indoso = ?"),
                                         dao::RecordsetType::Snapshot, 0, {code});
    RecordsetCloser closer(rs);
    if (rs.Eof())
        return std::nullopt;
    DatabaseUser user;
    user.code = vb::Nz(rs.value(QStringLiteral("Indoso"))).toString();
    user.firstName = vb::Nz(rs.value(QStringLiteral("Imie"))).toString();
    user.surname = vb::Nz(rs.value(QStringLiteral("Nazwisko"))).toString();
    user.phone = vb::Nz(rs.value(QStringLiteral("Telefon"))).toString();
    user.email = vb::Nz(rs.value(QStringLiteral("Email"))).toString();
    // On a table without Indkom, department keeps its default Null.
    if (rs.FieldsCount() > 8)
        user.department = rs.Fields(QStringLiteral("Indkom")).Value();
    user.active = rs.Fields(QStringLiteral("Aktywny")).Value().toBool();
    user.admin = rs.Fields(QStringLiteral("Admin")).Value().toBool();
    return user;
}

// The user being changed is left out, so only someone else can satisfy the rule.
bool otherActiveAdministrator(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT Indoso FROM dboso WHERE Admin = True AND Aktywny = True AND Indoso <> ?"),
        dao::RecordsetType::Snapshot, 0, {code});
    RecordsetCloser closer(rs);
    return !rs.Eof();
}

// The order is permission, then the administrator rule, then the write. A refusal at either check
// writes nothing.
UserSaveResult saveDatabaseUser(dao::Database& db, const DatabaseUser& user, bool isNew)
{
    if (!usersAdminAllowed())
        return UserSaveResult::NotAllowed;
    // Only an existing user who ends up inactive or not an administrator is checked; new users
    // skip it. For example, if "AD" is the only active administrator and active is set to false,
    // otherActiveAdministrator returns false and the save is refused.
    if (!isNew && (!user.active || !user.admin) && !otherActiveAdministrator(db, user.code)) {
        ui::MsgBox(LastAdminChangeMessage, ui::vbOKOnly);
        return UserSaveResult::LastAdministrator;
    }
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE Indoso = ?"),
                                         dao::RecordsetType::Dynaset, 0, {user.code});
    RecordsetCloser closer(rs);
    if (isNew) {
        rs.AddNew();
        // The code is written only for a new row; an existing user's Indoso is never rewritten.
        rs.Fields(QStringLiteral("Indoso")).setValue(EmptyToNull(user.code));
    } else {
        rs.Edit();
    }
    rs.Fields(QStringLiteral("Nazwisko")).setValue(EmptyToNull(user.surname));
    rs.Fields(QStringLiteral("Imie")).setValue(EmptyToNull(user.firstName));
    rs.Fields(QStringLiteral("Telefon")).setValue(EmptyToNull(user.phone));
    rs.Fields(QStringLiteral("Email")).setValue(EmptyToNull(user.email));
    rs.Fields(QStringLiteral("Aktywny")).setValue(user.active);
    rs.Fields(QStringLiteral("Admin")).setValue(user.admin);
    if (rs.FieldsCount() > 8)
        rs.Fields(QStringLiteral("Indkom")).setValue(user.department);
    // If RstCheck refuses, CancelUpdate discards the pending AddNew or Edit so the recordset holds
    // no half-filled row.
    if (!RstCheck(db, rs, QStringLiteral("DBOSO"))) {
        rs.CancelUpdate();
        return UserSaveResult::Incomplete;
    }
    rs.Update();
    return UserSaveResult::Saved;
}

// This gives five keys per user. For "A" they include "USEREDA", "UPRAswrmg" and "WYKAswrmg". The
// "USERED" prefix must stay the same as ownDocumentsKey in program_users.cpp.
QStringList userParameterKeys(const QString& code)
{
    QStringList keys{QStringLiteral("USERED") + code};
    for (const char* table : AccessTables) {
        keys << uprKey(code, QString::fromLatin1(table));
        keys << wykKey(code, QString::fromLatin1(table));
    }
    return keys;
}

// The check runs whatever the target's role is. Deleting a non-administrator passes as long as
// some other active administrator exists.
UserDeleteResult deleteDatabaseUser(dao::Workspace& ws, dao::Database& db, const QString& code)
{
    if (!usersAdminAllowed())
        return UserDeleteResult::NotAllowed;
    if (!otherActiveAdministrator(db, code)) {
        ui::MsgBox(LastAdminDeleteMessage, ui::vbOKOnly);
        return UserDeleteResult::LastAdministrator;
    }
    // The dbupr rows, then the dbpar keys, then the dboso row are deleted. commit is reached only
    // when every statement succeeded.
    dao::Transaction txn(ws);
    db.Execute(QStringLiteral("DELETE FROM dbupr WHERE Indoso = ?"), dao::dbFailOnError, {code});
    for (const QString& key : userParameterKeys(code))
        db.Execute(QStringLiteral("DELETE FROM dbpar WHERE Indpar = ?"), dao::dbFailOnError, {key});
    db.Execute(QStringLiteral("DELETE FROM dboso WHERE Indoso = ?"), dao::dbFailOnError, {code});
    txn.commit();
    return UserDeleteResult::Deleted;
}

} // namespace zz
