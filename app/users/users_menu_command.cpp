// The users window is one modal use; the current user is reloaded whatever happened in it.
#include "app/users/users_menu_command.h"

#include "app/database/base_connection.h"
#include "app/login/base_set_user.h"
#include "app/database/current_user.h"
#include "app/users/dlg_baza_uzyt.h"
#include "app/users/users_table.h"
#include "app/shell/window_factory.h"

namespace zz {

void mnuUzytkownicy(QWidget* owner)
{
    if (!BaseConnected() || !usersAdminAllowed())
        return;
    {
        dlgBazaUzyt window(owner);
        window.exec();
    }
    if (BaseConnected())
        BaseSetUser(BaseDb(), UserId());
}

void registerUsersWindow()
{
    registerWindowMaker(QStringLiteral("dlgBazaUzyt"), [] { return new dlgBazaUzyt; });
}

} // namespace zz
