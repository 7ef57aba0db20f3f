#include "bench/bench_database.h"

#include <cstdio>
#include <QFile>

#include "platform/dao/sql_functions.h"

namespace bench {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

sqlite3* openRaw(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    dao::registerJetExtensions(db);
    sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    return db;
}

void exec(sqlite3* db, const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
}

QString freshCopy(const QString& templatePath, const char* name)
{
    const QString path = folder().filePath(QString::fromLatin1(name));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".lck"));
    QFile::copy(templatePath, path);
    return path;
}

} // namespace bench
