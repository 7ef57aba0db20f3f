// The databases the benchmarks work on: one private folder for the whole run, raw SQLite
// connections that read the program's files as the program does (the Jet functions and the
// PL collation registered, foreign keys on), and fresh copies of a template made once.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace bench {

// The folder every file of this run goes into; removed when the run ends.
QTemporaryDir& folder();

// `path` opened read-write through the raw SQLite API, with the program's SQL functions and
// collation and foreign keys on. The caller closes it.
sqlite3* openRaw(const QString& path);

// Runs `sql`, printing SQLite's message on failure (a benchmark goes on).
void exec(sqlite3* db, const char* sql);

// A copy of `templatePath` named `name` in the run's folder, replacing an earlier one and its
// lock file; its path.
QString freshCopy(const QString& templatePath, const char* name);

} // namespace bench
