// The users who may log in to a database: active users who are administrators or have a
// rights row for this program ("MG" in dbupr); and the built-in administrator "AD" that
// every database must have.
#pragma once
#include <optional>
#include <vector>
#include <QString>

namespace dao { class Database; }

namespace zz {

struct LoginUser {
    QString code;      // Indoso
    QString surname;   // Nazwisko
    QString firstName; // Imie
    QString stored;    // Haslo as stored: a verifier, or empty for no password

    // Surname, a space and the first name, as the login windows show it.
    QString displayName() const;
    // The login list's row text: the code, a tab and the display name.
    QString listText() const;
};

// Makes sure `db` has an administrator: when dboso has no row with Admin set (active or
// not), the row "AD" is made active and administrator, keeping its other columns, or is
// added as "Administrator" "Programu" without a password. Throws dao::DaoError.
void ensureAdministrator(dao::Database& db);

// The users who may log in, ordered by surname and first name (without their passwords).
// Throws dao::DaoError.
std::vector<LoginUser> loginUsers(dao::Database& db);

// User `code` when he may log in, with his stored password. Throws dao::DaoError.
std::optional<LoginUser> readLoginUser(dao::Database& db, const QString& code);

} // namespace zz
