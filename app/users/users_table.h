// The users of a database (dboso) as the users window keeps them: reading one user,
// storing a new or changed one, deleting one with everything kept under his code, and the
// rule that the database always keeps an active administrator. Only an administrator may
// change users; every writing routine here asks for that itself.
#pragma once
#include <optional>
#include <QString>
#include <QStringList>

#include "platform/vb/variant.h"

namespace dao {
class Database;
class Workspace;
}

namespace zz {

struct DatabaseUser {
    QString code;      // Indoso
    QString firstName; // Imie
    QString surname;   // Nazwisko
    QString phone;     // Telefon
    QString email;     // Email
    vb::Variant department = vb::Variant::null(); // Indkom, Null for none
    bool active = true;
    bool admin = false;
};

// The refusals of the administrator rule.
inline const QString LastAdminChangeMessage = QStringLiteral(
    "Baza danych musi posiadać przynajmniej jednego użytkownika z uprawnieniami administratora. "
    "Dane nie mogą zostać zmienione.");
inline const QString LastAdminDeleteMessage = QStringLiteral(
    "Baza danych musi posiadać przynajmniej jednego użytkownika z uprawnieniami administratora. "
    "Użytkownik nie może zostać usunięty.");
// Shown when someone who is not an administrator reaches the users' windows.
inline const QString AdminOnlyMessage = QStringLiteral("Operacja dostępna jest tylko dla administratora.");

// True when the current user is a loaded administrator; otherwise shows AdminOnlyMessage
// and answers false.
bool usersAdminAllowed();

// True when the users table has the department column (more than eight columns).
// Throws dao::DaoError.
bool usersHaveDepartment(dao::Database& db);

// User `code`, or nullopt when he has no row. Throws dao::DaoError.
std::optional<DatabaseUser> readDatabaseUser(dao::Database& db, const QString& code);

// True when some user other than `code` is both active and an administrator.
// Throws dao::DaoError.
bool otherActiveAdministrator(dao::Database& db, const QString& code);

enum class UserSaveResult {
    Saved,
    NotAllowed,        // the current user is no administrator (told so)
    LastAdministrator, // would leave no active administrator (told so)
    Incomplete,        // RstCheck refused the row (it told why)
};

// Stores `user`: a new row when `isNew`, else his existing row (a missing one raises
// 3021). An existing user who would stop being an active administrator is refused when no
// other active administrator exists. Empty texts are stored as Null; the department only
// when the table has it. Throws dao::DaoError when the table refuses the row (a duplicate
// or empty code).
UserSaveResult saveDatabaseUser(dao::Database& db, const DatabaseUser& user, bool isNew);

enum class UserDeleteResult {
    Deleted,
    NotAllowed,        // told so
    LastAdministrator, // no other active administrator (told so)
};

// Deletes user `code` in one transaction of `ws`: his dboso row, all his dbupr rows and
// his own dbpar keys (userParameterKeys, matched exactly), so that a later user with the
// same code starts with nothing. Refused unless another active administrator remains,
// whatever the deleted user's own role. Throws dao::DaoError after rolling back.
UserDeleteResult deleteDatabaseUser(dao::Workspace& ws, dao::Database& db, const QString& code);

// The dbpar keys that belong to user `code`: his own-documents flag and his register
// access lists for every register table this program keeps them for.
QStringList userParameterKeys(const QString& code);

} // namespace zz
