// The current user is cleared before anything is read, so that whatever fails, the rights
// of the previous user never stay in force.
#include "app/login/base_set_user.h"

#include <optional>

#include "app/database/base_connection.h"
#include "app/login/base_login.h"
#include "app/database/current_user.h"
#include "app/database/recordset_closer.h"
#include "app/database/user_commands.h"
#include "app/database/user_rights.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "platform/dao/database.h"
#include "platform/vb/functions.h"

namespace zz {

namespace {

struct UserRow {
    QString name;
    bool admin = false;
};

// The user's row, nullopt when there is none. Throws dao::DaoError.
std::optional<UserRow> readUser(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Imie, Nazwisko, Admin FROM dboso WHERE Indoso = ?"),
                                         dao::RecordsetType::Snapshot, 0, {code});
    RecordsetCloser closer(rs);
    if (rs.Eof())
        return std::nullopt;
    const vb::Variant admin = rs.Fields(QStringLiteral("Admin")).Value();
    return UserRow{vb::Nz(rs.value(QStringLiteral("Imie"))).toString() + QLatin1Char(' ')
                       + vb::Nz(rs.value(QStringLiteral("Nazwisko"))).toString(),
                   !admin.isNull() && admin.toBool()};
}

// The user's level for this program: "E+W" without a row, the empty text for a Null one.
// Throws dao::DaoError.
QString readLevel(dao::Database& db, const QString& code)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Poziom FROM dbupr WHERE Indprg = 'MG' AND Indoso = ?"),
                                         dao::RecordsetType::Snapshot, 0, {code});
    RecordsetCloser closer(rs);
    if (rs.Eof())
        return RightsEdit;
    return vb::Nz(rs.value(QStringLiteral("Poziom"))).toString();
}

// Shows the user and sets the main window's commands; each step that fails is skipped.
void applyUser()
{
    const UserShellHooks& hooks = userShellHooks();
    runIgnoringErrors([&] {
        if (hooks.showUserName)
            hooks.showUserName(UserName() + QLatin1Char(' '));
    });
    runIgnoringErrors([&] {
        if (!hooks.applyCommandStates)
            return;
        const QString picker = hooks.databasePickerText ? hooks.databasePickerText() : QString();
        hooks.applyCommandStates(userCommandStates(UserAdmin(), picker, RightsReadOnly(), RightsPrint(),
                                                   UserLoaded() ? UserRights() : RightsView));
    });
    runIgnoringErrors([&] {
        if (BaseConnected() && hooks.refreshRegisters)
            hooks.refreshRegisters();
    });
}

void setUser(dao::Database& db, const QString& code, bool mayAskLogin)
{
    setNoUserRights(code, QString());
    std::optional<UserRow> row;
    try {
        row = readUser(db, code);
    } catch (...) {
        ErrorShow(QStringLiteral("BaseSetUser"));
        applyUser();
        return;
    }
    QString level;
    if (row) {
        setNoUserRights(code, row->name);
        runIgnoringErrors([&] { level = readLevel(db, code); });
    }
    if (row && isKnownRightsLevel(level)) {
        setCurrentUser(code, row->name, row->admin, level);
    } else if (mayAskLogin) {
        QString chosen = code;
        if (BaseLogin(db, chosen, false)) {
            setUser(db, chosen, false);
            return;
        }
    }
    applyUser();
}

} // namespace

void BaseSetUser(dao::Database& db, const QString& code)
{
    setUser(db, code, true);
}

} // namespace zz
