// libsodium's crypto_pwhash_str (Argon2id) as the verifier of the database password.
#include "platform/dao/password_gate.h"

#include <sodium.h>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/schema.h"
#include "platform/dao/sqlite_errors.h"

namespace dao {

namespace {

// Row name of the verifier in the property table, used both to read it and to write it.
const QString VerifierKey = QStringLiteral("password");

void initSodium()
{
    // A function-local static, so sodium_init runs once even across threads; a failure is
    // remembered and every later call throws.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw DaoError(err::CannotOpen, QStringLiteral("DAO.DBEngine"), QStringLiteral("The password library could not start."));
}

} // namespace

QString storedVerifier(Connection& c)
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT value FROM ") + meta::Properties + QStringLiteral(" WHERE name = ?"), &rc);
    // Preparing fails when the property table is missing, and such a file is treated as having no
    // password.
    if (!stmt)
        return {}; // no property table: never protected
    StatementScope scope(stmt);
    const QByteArray key = VerifierKey.toUtf8();
    sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    if (rc != SQLITE_DONE)
        raiseSqlite(c.handle(), rc, {QStringLiteral("DAO.Workspace"), StatementKind::Select, meta::Properties}, nullptr);
    return {};
}

bool passwordMatches(const QString& verifier, const QString& password)
{
    // Empty means no password: any text matches, and the library is not even started.
    if (verifier.isEmpty())
        return true;
    initSodium();
    // crypto_pwhash_str writes ASCII only, so Latin-1 carries the algorithm, limits, salt and hash
    // unchanged.
    const QByteArray hash = verifier.toLatin1();
    QByteArray pw = password.toUtf8();
    // The verifier string holds its own salt and limits, so no other parameter is needed; 0 means
    // a match.
    const bool matches = crypto_pwhash_str_verify(hash.constData(), pw.constData(), quint64(pw.size())) == 0;
    sodium_memzero(pw.data(), size_t(pw.size())); // no copy of the password stays in freed memory
    return matches;
}

QString passwordVerifier(const QString& password, const QString& source)
{
    initSodium();
    // crypto_pwhash_STRBYTES is the size of the NUL-terminated string that crypto_pwhash_str
    // writes.
    char hash[crypto_pwhash_STRBYTES];
    QByteArray pw = password.toUtf8();
    const int rc = crypto_pwhash_str(hash, pw.constData(), quint64(pw.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(pw.data(), size_t(pw.size()));
    // The interactive memory limit could not be met; the buffers have already been wiped before
    // this throw.
    if (rc != 0)
        throw DaoError(err::DiskError, source, QStringLiteral("Not enough memory to protect the password."));
    const QString verifier = QString::fromLatin1(hash);
    sodium_memzero(hash, sizeof hash);
    return verifier;
}

void wipePassword(QString& password)
{
    // Written through the shared data itself: detaching first would wipe a fresh copy and
    // leave the characters everyone else holds. Text in read-only static data (a literal)
    // is no password anyone typed.
    if (!password.isEmpty() && password.data_ptr().isMutable())
        sodium_memzero(const_cast<QChar*>(password.constData()), size_t(password.size()) * sizeof(QChar));
    password.clear();
}

void storePassword(Connection& c, const QString& password, const QString& source)
{
    const ErrorContext context{source, StatementKind::Other, meta::Properties};
    // The table is created on first use, so a file that never had a password can be given one.
    int rc = c.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + meta::Properties
                    + QStringLiteral(" (name TEXT PRIMARY KEY, value TEXT)"));
    if (rc != SQLITE_OK)
        raiseSqlite(c.handle(), rc, context, nullptr);
    sqlite3_stmt* stmt = nullptr;
    if (password.isEmpty()) {
        // An empty password removes the row, and storedVerifier then returns empty, which opens
        // the file with any password.
        stmt = c.prepare(QStringLiteral("DELETE FROM ") + meta::Properties + QStringLiteral(" WHERE name = ?1"), &rc);
    } else {
        // name is the primary key, so a new verifier replaces the old one instead of adding a
        // second row.
        stmt = c.prepare(QStringLiteral("INSERT OR REPLACE INTO ") + meta::Properties + QStringLiteral(" (name, value) VALUES (?1, ?2)"), &rc);
    }
    if (!stmt)
        raiseSqlite(c.handle(), rc, context, nullptr);
    StatementScope scope(stmt);
    const QByteArray key = VerifierKey.toUtf8();
    sqlite3_bind_text(stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    if (!password.isEmpty()) {
        // The hash is made only after the statement is prepared, so a preparing failure costs no
        // Argon2id work.
        const QByteArray hash = passwordVerifier(password, source).toLatin1();
        sqlite3_bind_text(stmt, 2, hash.constData(), int(hash.size()), SQLITE_TRANSIENT);
    }
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE)
        raiseSqlite(c.handle(), rc, context, nullptr);
}

} // namespace dao
