// The databases the benchmarks work on: one private folder for the whole run (the process's
// home, configuration and runtime folders point into it), raw SQLite connections that read
// the program's files as the program does (the Jet functions and the PL collation
// registered, foreign keys on), prepared inserts for filling them, and fresh copies of a
// template made once.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace bench {

// The folder every file of this run goes into; removed when the run ends.
QTemporaryDir& folder();

// Points the home, configuration, data and runtime folders and the program's registry into
// folder(), and makes the windows offscreen unless QT_QPA_PLATFORM says otherwise. Before the
// application is made.
void privateEnvironment();

// `path` opened read-write through the raw SQLite API, with the program's SQL functions and
// collation and foreign keys on. The caller closes it.
sqlite3* openRaw(const QString& path);

// Runs `sql`, printing SQLite's message on failure (a benchmark goes on).
void exec(sqlite3* db, const char* sql);

// A copy of `templatePath` named `name` in the run's folder, replacing an earlier one and its
// lock file; its path.
QString freshCopy(const QString& templatePath, const char* name);

// A prepared statement whose values are bound in order, then run; a failure is printed (the
// benchmark goes on).
class Statement {
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // A null text binds Null: the program stores no empty texts.
    Statement& text(const QByteArray& v);
    Statement& text(const QString& v) { return text(v.toUtf8()); }
    Statement& integer(long long v);
    Statement& real(double v);
    void run();

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_i = 0;
};

} // namespace bench
