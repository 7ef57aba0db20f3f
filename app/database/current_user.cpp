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

CurrentUser& currentUserRecord()
{
    static CurrentUser user;
    return user;
}

} // namespace

QString UserId() { return currentUserRecord().id; }
QString UserName() { return currentUserRecord().name; }
QString UserRights() { return currentUserRecord().rights; }
bool UserAdmin() { return currentUserRecord().loaded && currentUserRecord().admin; }
bool UserLoaded() { return currentUserRecord().loaded; }

void setCurrentUser(const QString& id, const QString& name, bool admin, const QString& rights)
{
    if (!isKnownRightsLevel(rights)) {
        setNoUserRights(id, name);
        return;
    }
    currentUserRecord() = CurrentUser{id, name, rights, admin, true};
}

void setNoUserRights(const QString& id, const QString& name)
{
    currentUserRecord() = CurrentUser{id, name, RightsView, false, false};
}

void resetCurrentUser()
{
    currentUserRecord() = CurrentUser{};
}

bool isKnownRightsLevel(const QString& level)
{
    return level == RightsEdit || level == RightsEditDocuments || level == RightsViewPrint || level == RightsView;
}

} // namespace zz
