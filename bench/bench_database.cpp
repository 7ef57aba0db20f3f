/*
 * Gives every benchmark one temporary folder, SQLite connections opened the way the program reads
 * its files, and a small binder for prepared inserts. folder() is made on first use and shared by
 * privateEnvironment(), freshCopy() and the callers' own paths. privateEnvironment() points the
 * environment into that folder, so it has to run before anything reads those variables. Statement
 * binds its parameters left to right through a counter that run() resets, so one prepared insert
 * can be filled and run row after row.
 */
#include "bench/bench_database.h"

#include <cstdio>
#include <QFile>

#include "platform/dao/sql_functions.h"

namespace bench {

QTemporaryDir& folder()
{
    // A function-local static: made on the first call and removed when the process ends, so every
    // caller gets the same folder.
    static QTemporaryDir dir;
    return dir;
}

sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    // Read-write without the create flag, so the file at `path` has to exist already.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // The functions are registered per connection, before any statement that uses them is
    // prepared.
    dao::registerJetExtensions(db);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    return db;
}

void exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
}

void privateEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = folder().path();
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root));
    qputenv("ZEDEZAZ_CONFIG_DIR", QFile::encodeName(root + QStringLiteral("/config")));
}

QString freshCopy(const QString& templatePath, const char* name)
{
    const QString path = folder().filePath(QString::fromLatin1(name));
    // The earlier copy and its lock file go first, because QFile::copy does not overwrite an
    // existing file.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lck"));
    QFile::copy(templatePath, path);
    return path;
}

Statement::Statement(sqlite3* db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
}

Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

Statement& Statement::text(const QByteArray& v)
{
    // SQLite numbers parameters from 1, so the pre-increment sends the first value to parameter 1.
    if (v.isNull())
        sqlite3_bind_null(m_stmt, ++m_i);
    else
        sqlite3_bind_text(m_stmt, ++m_i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::integer(long long v)
{
    sqlite3_bind_int64(m_stmt, ++m_i, v);
    return *this;
}

Statement& Statement::real(double v)
{
    sqlite3_bind_double(m_stmt, ++m_i, v);
    return *this;
}

void Statement::run()
{
    if (sqlite3_step(m_stmt) != SQLITE_DONE)
        std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(m_db));
    // Resetting and zeroing the counter lets the next row bind from parameter 1 again on the same
    // prepared statement.
    sqlite3_reset(m_stmt);
    m_i = 0;
}

} // namespace bench
