// The database password: an Argon2id verifier kept inside the file. It decides whether
// this program opens the file; it does not encrypt it. The password itself is never
// stored, logged or put into an error text.
#pragma once
#include <QString>

namespace dao {

class Connection;

// The verifier stored in the file, empty when the file has no password.
QString storedVerifier(Connection& connection);
// True when `password` opens a file with that verifier (an empty verifier opens with any).
bool passwordMatches(const QString& verifier, const QString& password);
// The salted Argon2id verifier of `password` (libsodium's crypto_pwhash_str with the
// interactive limits), the one hashing routine of the program: database passwords and the
// users' passwords are both kept as such verifiers. Throws DaoError with `source` when the
// library cannot start or has too little memory.
QString passwordVerifier(const QString& password, const QString& source);
// Overwrites the characters of `password` where they lie (every copy that shares them sees
// zeros; sodium_memzero, which the compiler may not leave out) and empties it. For the
// texts that held a password the user gave, once they have been used.
void wipePassword(QString& password);
// Stores the verifier of `password`, or removes it when the password is empty. Throws
// DaoError on a write failure.
void storePassword(Connection& connection, const QString& password, const QString& source);

} // namespace dao
