// Users' passwords in dboso.Haslo: kept only as salted Argon2id verifiers, never in a form
// that can be turned back into the password. Null (or an empty text) means the user has no
// password yet, which is never accepted as a login: he sets one at his first login.
#pragma once
#include <QString>

namespace dao { class Database; }

namespace zz {

// The verifier to store for `password` (not empty).
QString hashUserPassword(const QString& password);

// True when `typed` is the password whose verifier is `stored`. An empty stored value (no
// password yet) or an empty typed text never matches; a stored value that is not a
// verifier of this program matches nothing.
bool userPasswordMatches(const QString& stored, const QString& typed);

// Stores the new password of user `code` in `db` (ZapiszHaslo): its verifier, or Null when
// `password` is empty. A user without a row is passed over. Throws dao::DaoError.
void storeUserPassword(dao::Database& db, const QString& code, const QString& password);

} // namespace zz
