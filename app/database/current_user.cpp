// Process-wide current user; kept in one place so that a failed or partial load can never
// leave the rights of the previous user in force.
#include "app/database/current_user.h"

namespace zz {

namespace {

struct CurrentUser {
    QString id;
    QString name;
    QString rights = RightsView;
    bool admin = false;
    bool loaded = false;
};

CurrentUser& current()
{
    static CurrentUser user;
    return user;
}

} // namespace

QString UserId() { return current().id; }
QString UserName() { return current().name; }
QString UserRights() { return current().rights; }
bool UserAdmin() { return current().loaded && current().admin; }
bool UserLoaded() { return current().loaded; }

void setCurrentUser(const QString& id, const QString& name, bool admin, const QString& rights)
{
    if (!isKnownRightsLevel(rights)) {
        setNoUserRights(id, name);
        return;
    }
    current() = CurrentUser{id, name, rights, admin, true};
}

void setNoUserRights(const QString& id, const QString& name)
{
    current() = CurrentUser{id, name, RightsView, false, false};
}

void resetCurrentUser()
{
    current() = CurrentUser{};
}

bool isKnownRightsLevel(const QString& level)
{
    return level == RightsEdit || level == RightsEditDocuments || level == RightsViewPrint || level == RightsView;
}

} // namespace zz
