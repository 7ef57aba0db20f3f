// DBEngine::RepairDatabase: the check, and the salvage of a damaged file into a fresh one.
// The salvage never trusts one statement with a whole file: every table is copied in a
// transaction of its own with every result checked, and a table that cannot be read whole
// is read row by row around its damaged pages, so one bad page costs only its own rows.
#include "platform/dao/db_engine.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <unistd.h>
#include <vector>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/database_copy.h"
#include "platform/dao/file_replace.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/schema.h"
#include "platform/dao/schema_pages.h"
#include "platform/dao/structure_objects.h"

namespace dao {

using namespace detail;

namespace {

constexpr qint64 NoRowId = std::numeric_limits<qint64>::min();

// Runs one statement with an optional integer parameter to its end; the SQLite code.
int run(Connection& c, const QString& sql, std::optional<qint64> value = std::nullopt)
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(sql, &rc);
    if (!stmt)
        return rc;
    StatementScope scope(stmt);
    if (value)
        sqlite3_bind_int64(stmt, 1, *value);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The count a query returns; -1 when it fails.
qint64 count(Connection& c, const QString& sql)
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(sql, &rc);
    if (!stmt)
        return -1;
    StatementScope scope(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW)
        return -1;
    const qint64 n = sqlite3_column_int64(stmt, 0);
    return sqlite3_step(stmt) == SQLITE_DONE ? n : -1;
}

struct SchemaEntry {
    QString type, name, table, sql;
};

// The definitions of the damaged file, tables first as they are listed.
bool readSchema(Connection& c, std::vector<SchemaEntry>& entries)
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT type, name, tbl_name, sql FROM old.sqlite_master WHERE sql IS "
                                                  "NOT NULL AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"),
                                   &rc);
    if (!stmt)
        return false;
    StatementScope scope(stmt);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        entries.push_back({columnText(stmt, 0), columnText(stmt, 1), columnText(stmt, 2), columnText(stmt, 3)});
    return rc == SQLITE_DONE;
}

// How a rowid scan from a starting point went.
enum class Scan { End, Failed };

// Reads the rowids of `table` from `from` upwards into `ids` until the end or a damaged
// page; `*first` tells whether at least one row came before a failure.
Scan scanFrom(Connection& c, const QString& table, qint64 from, std::vector<qint64>& ids, bool* first)
{
    *first = false;
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT rowid FROM old.") + table
                                       + QStringLiteral(" WHERE rowid >= ?1 ORDER BY rowid"),
                                   &rc);
    if (!stmt)
        return Scan::Failed;
    StatementScope scope(stmt);
    sqlite3_bind_int64(stmt, 1, from);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ids.push_back(sqlite3_column_int64(stmt, 0));
        *first = true;
    }
    return rc == SQLITE_DONE ? Scan::End : Scan::Failed;
}

// True when a scan from `from` reaches its first row or the end without failing.
bool startsCleanly(Connection& c, const QString& table, qint64 from)
{
    int rc = 0;
    sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT rowid FROM old.") + table
                                       + QStringLiteral(" WHERE rowid >= ?1 ORDER BY rowid LIMIT 1"),
                                   &rc);
    if (!stmt)
        return false;
    StatementScope scope(stmt);
    sqlite3_bind_int64(stmt, 1, from);
    rc = sqlite3_step(stmt);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

// Every rowid of `table` that can be read: a scan upwards, and past each damaged page the
// lowest starting point from which a scan works again (found by doubling, then halving).
std::vector<qint64> readableRowIds(Connection& c, const QString& table)
{
    std::vector<qint64> ids;
    qint64 from = NoRowId;
    while (true) {
        bool got = false;
        if (scanFrom(c, table, from, ids, &got) == Scan::End)
            break;
        qint64 failing = got ? ids.back() + 1 : from; // a start that meets the damage
        if (failing == std::numeric_limits<qint64>::max())
            break;
        qint64 step = 1, working = 0;
        bool found = false;
        while (!found) {
            const qint64 room = std::numeric_limits<qint64>::max() - failing;
            const qint64 probe = step >= room ? std::numeric_limits<qint64>::max() : failing + step;
            if (startsCleanly(c, table, probe)) {
                working = probe;
                found = true;
            } else if (probe == std::numeric_limits<qint64>::max()) {
                break;
            } else {
                failing = probe;
                step = step > room / 2 ? room : step * 2;
            }
        }
        if (!found)
            break;
        while (working - failing > 1) { // the lowest start that works
            const qint64 middle = failing + (working - failing) / 2;
            if (startsCleanly(c, table, middle))
                working = middle;
            else
                failing = middle;
        }
        from = working;
    }
    return ids;
}

// The rows of `table` in the damaged file: counted through its smallest index or, when
// that is damaged, through the table itself; -1 when neither can be read.
qint64 rowsBefore(Connection& c, const QString& table)
{
    const QString from = QStringLiteral("SELECT count(*) FROM old.") + quoteIdentifier(table);
    const qint64 rows = count(c, from);
    return rows >= 0 ? rows : count(c, from + QStringLiteral(" NOT INDEXED"));
}

// Copies the rows of one table: whole in one transaction, else row by row. Answers how
// many rows the fresh file holds.
qint64 copyTable(Connection& fresh, const QString& table)
{
    const QString name = quoteIdentifier(table);
    const QString whole = QStringLiteral("INSERT INTO main.") + name + QStringLiteral(" SELECT * FROM old.") + name;
    if (run(fresh, QStringLiteral("BEGIN")) == SQLITE_OK) {
        if (run(fresh, whole) == SQLITE_OK && run(fresh, QStringLiteral("COMMIT")) == SQLITE_OK)
            return count(fresh, QStringLiteral("SELECT count(*) FROM main.") + name);
        run(fresh, QStringLiteral("ROLLBACK"));
    }
    // Each row on its own, so that a row that cannot be read costs only itself.
    const QString one = whole + QStringLiteral(" WHERE rowid = ?1");
    for (qint64 id : readableRowIds(fresh, name))
        run(fresh, one, id);
    return count(fresh, QStringLiteral("SELECT count(*) FROM main.") + name);
}

[[noreturn]] void refuse(const QString& path)
{
    raise(err::CannotOpen, EngineSource, {QFileInfo(path).fileName()});
}

// Keeps the damaged original at `kept`: a second name for the same file where the file
// system allows it, else a copy of its bytes (which are what is to be kept).
bool keepOriginal(const QString& path, const QString& kept)
{
    const QString temporary = temporaryBeside(kept);
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(temporary).constData()) == 0) {
        if (replaceFileDurably(temporary, kept))
            return true;
        QFile::remove(temporary);
    }
    return copyFileAsItIs(path, kept, QFileInfo(path).permissions());
}

// Builds the fresh file `fresh` from what can be read of `source` (null: nothing can).
void salvageInto(const QString& source, const QString& fresh, RepairReport& report)
{
    Connection target(fresh, false, true);
    // Written once and flushed as a whole before it replaces anything.
    run(target, QStringLiteral("PRAGMA synchronous=OFF"));
    run(target, QStringLiteral("PRAGMA foreign_keys=OFF"));
    // A definition that lost its table to a damaged schema page must not stop the rest.
    run(target, QStringLiteral("PRAGMA writable_schema=ON"));
    int rc = 0;
    sqlite3_stmt* attach = target.prepare(QStringLiteral("ATTACH DATABASE ?1 AS old"), &rc);
    if (!attach)
        refuse(source);
    {
        StatementScope scope(attach);
        const QByteArray name = source.toUtf8();
        sqlite3_bind_text(attach, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(attach) != SQLITE_DONE)
            refuse(source);
    }
    std::vector<SchemaEntry> entries;
    if (!readSchema(target, entries))
        refuse(source);
    run(target, QStringLiteral("PRAGMA writable_schema=OFF"));
    QStringList tables;
    for (const SchemaEntry& entry : entries)
        if (entry.type == QLatin1String("table")) {
            if (run(target, entry.sql) != SQLITE_OK)
                refuse(source);
            tables << entry.name;
        }
    target.clearCache();
    for (const QString& table : tables) {
        RepairedTable counted;
        counted.name = table;
        counted.before = rowsBefore(target, table);
        counted.after = copyTable(target, table);
        report.tables.push_back(counted);
    }
    // The sequences where they can be read (else AUTOINCREMENT goes on from the highest
    // row kept), and the version numbers the program reads from the file header.
    if (count(target, QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE name = 'sqlite_sequence'")) > 0)
        run(target, QStringLiteral("INSERT OR REPLACE INTO main.sqlite_sequence SELECT * FROM old.sqlite_sequence"));
    for (const char* pragma : {"user_version", "application_id"}) {
        const qint64 value = count(target, QStringLiteral("PRAGMA old.") + QLatin1String(pragma));
        if (value >= 0 && run(target, QStringLiteral("PRAGMA main.") + QLatin1String(pragma) + QLatin1Char('=')
                                          + QString::number(value))
                              != SQLITE_OK)
            refuse(source);
    }
    for (const SchemaEntry& entry : entries) {
        if (entry.type == QLatin1String("table"))
            continue;
        // An index or trigger whose table was lost with a damaged schema page goes with it.
        if (entry.type != QLatin1String("view") && !tables.contains(entry.table, Qt::CaseInsensitive))
            continue;
        if (run(target, entry.sql) != SQLITE_OK)
            refuse(source);
    }
    target.clearCache();
    if (run(target, QStringLiteral("DETACH DATABASE old")) != SQLITE_OK)
        refuse(source);
}

// Makes again the indexes and triggers that the structure description of the fresh file
// names but whose definitions were lost with a damaged schema page.
void restoreDescribedObjects(const QString& fresh, const QString& path)
{
    Connection file(fresh, false);
    QStringList statements;
    try {
        statements = missingStructureObjects(file);
    } catch (const DaoError&) {
        return; // the description itself was lost: the creator completes the structure
    }
    for (const QString& sql : statements)
        if (file.exec(sql) != SQLITE_OK)
            refuse(path);
}

} // namespace

RepairReport DBEngine::RepairDatabase(const QString& path, const QString& keptOriginal,
                                      const std::function<void(const QString& fresh)>& completeStructure)
{
    if (!QFileInfo(path).isFile())
        raise(err::FileNotFound, EngineSource, {path});
    const auto lock = LockFile::acquire(path, LockFile::Mode::Exclusive, false, EngineSource);
    RepairReport report;
    try {
        Connection file(path, false); // rolls back a journal a killed writer left
        if (count(file, QStringLiteral("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check <> 'ok'")) == 0
            && file.exec(QStringLiteral("REINDEX")) == SQLITE_OK)
            return report;
    } catch (const DaoError&) {
        // A file whose schema cannot be read is salvaged below.
    }
    report.salvaged = true;
    report.keptOriginal = keptOriginal;
    const QString fresh = temporaryBeside(path);
    QString scratch; // a working copy whose damaged schema pages are left out
    const auto cleanUp = [&] {
        for (const QString& file : {fresh, scratch})
            if (!file.isEmpty()) {
                QFile::remove(file);
                QFile::remove(file + QStringLiteral("-journal"));
                QFile::remove(file + QStringLiteral(".lck")); // of the completion's opens
            }
    };
    try {
        QString source = path;
        if (!schemaReadable(path)) {
            report.schemaDamaged = true;
            scratch = temporaryBeside(path);
            if (!QFile::copy(path, scratch) || dropUnreadableSchemaPages(scratch) <= 0 || !schemaReadable(scratch))
                refuse(path);
            source = scratch;
        }
        if (!createFileWith(fresh, QFileInfo(path).permissions()))
            raise(err::DiskError, EngineSource);
        salvageInto(source, fresh, report);
        if (report.schemaDamaged) {
            restoreDescribedObjects(fresh, path);
            if (completeStructure)
                completeStructure(fresh);
        }
        // The fresh file must be sound and hold exactly the rows the report names.
        if (!soundCopy(fresh, nullptr))
            refuse(path);
        {
            Connection check(fresh, true);
            for (const RepairedTable& table : report.tables)
                if (count(check, QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table.name)) != table.after)
                    refuse(path);
        }
        if (!keepOriginal(path, keptOriginal))
            raise(err::DiskError, EngineSource);
        if (!replaceFileDurably(fresh, path))
            raise(err::DiskError, EngineSource);
    } catch (...) {
        cleanUp();
        throw;
    }
    cleanUp();
    return report;
}

} // namespace dao
