// Compaction and repair of closed database files. Both work under the exclusive lock and
// write a new file beside the target that is checked before it is renamed into place, so
// a failure leaves the original file as it was.
#include "platform/dao/db_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/password_gate.h"

namespace dao {

using namespace detail;

namespace {

QString temporaryBeside(const QString& path)
{
    const QFileInfo info(path);
    return info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".zz-")
                                       + QUuid::createUuid().toString(QUuid::Id128));
}

// Runs one statement with text parameters; returns the SQLite code.
int step(Connection& c, const QString& sql, const QStringList& texts = {})
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(sql, &rc);
    if (!stmt)
        return rc;
    StatementScope scope(stmt);
    for (int i = 0; i < texts.size(); ++i) {
        const QByteArray utf8 = texts.at(i).toUtf8();
        sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The single text or number a query returns.
QString scalar(Connection& c, const QString& sql)
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(sql, &rc);
    if (!stmt)
        return {};
    StatementScope scope(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
}

QStringList userTables(Connection& c)
{
    QStringList names;
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"), &rc);
    if (!stmt)
        return names;
    StatementScope scope(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    return names;
}

// True when the file at `path` passes the integrity check and, when `reference` is given,
// holds as many rows in every table as it.
bool soundCopy(const QString& path, Connection* reference)
{
    try {
        Connection copy(path, true);
        if (scalar(copy, QStringLiteral("PRAGMA integrity_check")) != QLatin1String("ok"))
            return false;
        if (reference)
            for (const QString& table : userTables(*reference)) {
                const QString count = QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table);
                if (scalar(copy, count) != scalar(*reference, count))
                    return false;
            }
        return true;
    } catch (const DaoError&) {
        return false;
    }
}

bool syncPath(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Renames a complete, synced file into place; the rename is atomic and made durable.
bool moveInto(const QString& from, const QString& to)
{
    if (!syncPath(from))
        return false;
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    syncPath(QFileInfo(to).absolutePath());
    return true;
}

} // namespace

void DBEngine::CompactDatabase(const QString& source, const QString& destination, const QString& password)
{
    if (!QFileInfo(source).isFile())
        raise(err::FileNotFound, EngineSource, {source});
    const bool inPlace = QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath();
    if (!inPlace && QFileInfo::exists(destination))
        raise(err::DatabaseExists, EngineSource);
    const auto lock = LockFile::acquire(source, LockFile::Mode::Exclusive, false, EngineSource);
    Connection original(source, true);
    if (!passwordMatches(storedVerifier(original), password))
        raise(err::WrongPassword, EngineSource);
    const QString temporary = temporaryBeside(destination);
    const int rc = step(original, QStringLiteral("VACUUM INTO ?1"), {temporary});
    if (rc != SQLITE_OK) {
        QFile::remove(temporary);
        raiseSqlite(original.handle(), rc, {EngineSource, StatementKind::Other, QString()}, nullptr);
    }
    if (!soundCopy(temporary, &original) || !moveInto(temporary, destination)) {
        QFile::remove(temporary);
        raise(err::DiskError, EngineSource);
    }
}

void DBEngine::RepairDatabase(const QString& path)
{
    if (!QFileInfo(path).isFile())
        raise(err::FileNotFound, EngineSource, {path});
    const auto lock = LockFile::acquire(path, LockFile::Mode::Exclusive, false, EngineSource);
    {
        Connection damaged(path, false);
        if (scalar(damaged, QStringLiteral("PRAGMA integrity_check")) == QLatin1String("ok")) {
            const int rc = damaged.exec(QStringLiteral("REINDEX"));
            if (rc == SQLITE_OK)
                return;
        }
    }
    // Copy what can be read into a fresh file: the structure first, then the rows table by
    // table, row by row where a whole table cannot be read.
    const QString temporary = temporaryBeside(path);
    {
        Connection fresh(temporary, false, true);
        fresh.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        if (step(fresh, QStringLiteral("ATTACH DATABASE ?1 AS old"), {path}) != SQLITE_OK) {
            QFile::remove(temporary);
            raise(err::CannotOpen, EngineSource, {QFileInfo(path).fileName()});
        }
        QStringList tables, later;
        {
            int rc = 0;
            sqlite3_stmt* stmt = fresh.prepare(QStringLiteral("SELECT type, name, sql FROM old.sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"), &rc);
            if (stmt) {
                StatementScope scope(stmt);
                while (sqlite3_step(stmt) == SQLITE_ROW) {
                    const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
                    const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
                    if (type == QLatin1String("table")) {
                        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
                        fresh.exec(sql);
                    } else {
                        later << sql;
                    }
                }
            }
        }
        fresh.exec(QStringLiteral("BEGIN"));
        for (const QString& table : tables) {
            const QString name = quoteIdentifier(table);
            if (fresh.exec(QStringLiteral("INSERT INTO main.") + name + QStringLiteral(" SELECT * FROM old.") + name) == SQLITE_OK)
                continue;
            fresh.exec(QStringLiteral("DELETE FROM main.") + name);
            // The row ids that can still be read, then each row that can be copied.
            std::vector<qint64> ids;
            int rc = 0;
            if (sqlite3_stmt* stmt = fresh.prepare(QStringLiteral("SELECT rowid FROM old.") + name, &rc)) {
                StatementScope scope(stmt);
                while (sqlite3_step(stmt) == SQLITE_ROW)
                    ids.push_back(sqlite3_column_int64(stmt, 0));
            }
            for (qint64 id : ids)
                fresh.exec(QStringLiteral("INSERT INTO main.") + name + QStringLiteral(" SELECT * FROM old.") + name
                           + QStringLiteral(" WHERE rowid = ") + QString::number(id));
        }
        fresh.exec(QStringLiteral("INSERT OR REPLACE INTO main.sqlite_sequence SELECT * FROM old.sqlite_sequence"));
        for (const QString& sql : later)
            fresh.exec(sql);
        fresh.exec(QStringLiteral("COMMIT"));
        fresh.exec(QStringLiteral("DETACH DATABASE old"));
    }
    const QString backup = path + QStringLiteral(".bak");
    QFile::remove(backup);
    if (!soundCopy(temporary, nullptr) || !QFile::copy(path, backup) || !moveInto(temporary, path)) {
        QFile::remove(temporary);
        raise(err::CannotOpen, EngineSource, {QFileInfo(path).fileName()});
    }
}

} // namespace dao
