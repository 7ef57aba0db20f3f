// The logged-in user of this run: his code, name, administrator flag and rights level.
// Written only by BaseSetUser; read everywhere through the functions below. Until a user
// has been loaded (and after a load that failed) the run has no user rights at all.
#pragma once
#include <QString>

namespace zz {

// The four rights levels a user can hold in this program.
inline const QString RightsEdit = QStringLiteral("E+W");           // edit and print
inline const QString RightsEditDocuments = QStringLiteral("EDW");  // edit, print, no dictionaries
inline const QString RightsViewPrint = QStringLiteral("P+W");      // read and print
inline const QString RightsView = QStringLiteral("P");             // read only
// The built-in administrator's code and the name shown for him.
inline const QString BuiltInAdmin = QStringLiteral("AD");

// Code (dboso.Indoso) of the logged-in user; stamped into records he saves.
QString UserId();
// First name, a space and surname.
QString UserName();
// The user's rights level: one of the four texts above.
QString UserRights();
// The user is an administrator.
bool UserAdmin();
// True once a user's rights have been loaded from the database; false means no user rights
// (read-only, no printing, not an administrator) whatever the texts above say.
bool UserLoaded();

// Sets the current user (BaseSetUser).
void setCurrentUser(const QString& id, const QString& name, bool admin, const QString& rights);
// Takes every right away: not an administrator, level "P", not loaded; the code and the
// name are kept as given.
void setNoUserRights(const QString& id, const QString& name);
// Forgets the current user (tests).
void resetCurrentUser();

// True when `level` is one of the four rights levels (compared exactly).
bool isKnownRightsLevel(const QString& level);

} // namespace zz
