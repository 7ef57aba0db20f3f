// The login never lets anyone in without a password and keeps no typed password after it
// returns, so a password typed for one database is never tried on another.
#include "app/login/base_login.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>

#include "app/login/dlg_user_lista.h"
#include "app/login/login_users.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/form_routines.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"

namespace zz {

// Ensures the database has an administrator, shows the login list, and on confirmation runs the
// close-all-windows hook, in that order. Any exception from these steps is reported under the
// label "BaseLogin" and gives false.
bool BaseLogin(dao::Database& db, QString& userCode, bool closeWindows)
{
    try {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            ensureAdministrator(db);
        } catch (...) {
            // The wait cursor is restored before the rethrow, so a failing database does not leave
            // it stuck while ErrorShow runs.
            QGuiApplication::restoreOverrideCursor();
            throw;
        }
        QGuiApplication::restoreOverrideCursor();

        dlgUserLista list(mainWindow());
        list.BazaListy(&db);
        list.setIndoso(userCode);
        list.exec();
        // The list sets Tag to "Ok" only on confirmation. Any other ending returns false with
        // `userCode` unchanged.
        if (list.Tag() != QLatin1String("Ok"))
            return false;
        if (closeWindows) {
            const UserShellHooks& hooks = userShellHooks();
            // A missing hook counts as all windows closed.
            if (hooks.closeAllWindows && !hooks.closeAllWindows())
                return false;
        }
        // Written only after the hook has accepted, so a refused close leaves the caller's code as
        // it was.
        userCode = list.Indoso();
        return true;
    } catch (...) {
        ErrorShow(QStringLiteral("BaseLogin"));
        return false;
    }
}

FileLogin BaseLoginToFile(const QString& path, const QString& password, QString& userCode, bool closeWindows)
{
    dao::Workspace ws;
    dao::Database db;
    try {
        ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
        db = ws.OpenDatabase(path, false, false, password);
    } catch (...) {
        // A failed open shows nothing. The workspace is closed only if it was created and is still
        // open.
        if (!ws.isNothing() && ws.isOpen())
            ws.Close();
        return FileLogin::NotOpened;
    }
    const bool loggedIn = BaseLogin(db, userCode, closeWindows);
    try {
        // Errors while closing are swallowed, so the result reflects the login alone.
        ws.Close(); // closes the database with it
    } catch (...) {
    }
    return loggedIn ? FileLogin::LoggedIn : FileLogin::Refused;
}

} // namespace zz
