// The users' passwords share the database password's one hashing routine.
#include "app/database/user_passwords.h"

#include "app/database/recordset_closer.h"
#include "platform/dao/database.h"
#include "platform/dao/password_gate.h"

namespace zz {

QString hashUserPassword(const QString& password)
{
    // The second argument is the same fixed text for every user. An empty password never reaches
    // here from storeUserPassword, which stores Null instead.
    return dao::passwordVerifier(password, QStringLiteral("Zedezaz"));
}

bool userPasswordMatches(const QString& stored, const QString& typed)
{
    // Checked before the library call, so a user with no password yet is refused even when the
    // typed text is empty too.
    if (stored.isEmpty() || typed.isEmpty())
        return false;
    return dao::passwordMatches(stored, typed);
}

void storeUserPassword(dao::Database& db, const QString& code, const QString& password)
{
    // A dynaset, so the row can be edited; the user code is bound as the query parameter.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM dboso WHERE Indoso = ?"),
                                         dao::RecordsetType::Dynaset, 0, {code});
    // Closes rs on every way out, including a DaoError thrown by Edit or Update.
    RecordsetCloser closer(rs);
    // No row for this code: nothing is written and no error is raised.
    if (rs.Eof())
        return;
    rs.Edit();
    // An empty password stores Null ("no password yet"), which userPasswordMatches never accepts.
    rs.Fields(QStringLiteral("Haslo")).setValue(password.isEmpty() ? vb::Variant::null()
                                                                   : vb::Variant(hashUserPassword(password)));
    rs.Update();
}

} // namespace zz
