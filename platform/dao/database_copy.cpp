// Database copies through the online backup API, checked before they replace anything.
#include "platform/dao/database_copy.h"

#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <unistd.h>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/file_replace.h"
#include "platform/dao/schema.h"

namespace dao {

using namespace detail;

namespace {

// The single text a query returns; empty when it returns none or fails.
QString scalar(Connection& c, const QString& sql)
{
    // An empty result covers failure to prepare, no row, and a Null value alike, so it never
    // compares equal to "ok" or to a row count.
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
    // The '!' escape makes '_' literal; unescaped it would match any character and leave out
    // tables whose fourth letter merely follows "sqlite".
    sqlite3_stmt* stmt = c.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                                  "LIKE 'sqlite!_%' ESCAPE '!'"),
                                   &rc);
    if (!stmt)
        return names;
    StatementScope scope(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    return names;
}

// Copies every page of `from` into the empty file `to`.
bool backupInto(Connection& from, const QString& to)
{
    sqlite3* target = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so the target must already exist. SQLite may hand back a
    // handle even when opening fails, and that handle still has to be closed.
    if (sqlite3_open_v2(QFile::encodeName(to).constData(), &target, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(target);
        return false;
    }
    bool done = false;
    if (sqlite3_backup* backup = sqlite3_backup_init(target, "main", from.handle(), "main")) {
        // A step of -1 copies every page at once. Finishing and closing must succeed as well,
        // since either can report an error the step did not.
        done = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
    }
    done = sqlite3_close_v2(target) == SQLITE_OK && done;
    return done;
}

} // namespace

bool soundCopy(const QString& copyPath, Connection* reference, CopyCheck check)
{
    try {
        Connection copy(copyPath, true);
        const QString pragma = check == CopyCheck::Full ? QStringLiteral("PRAGMA integrity_check")
                                                        : QStringLiteral("PRAGMA quick_check");
        // The check answers the single row "ok" when it finds nothing; a report of damage, or no
        // answer at all, fails.
        if (scalar(copy, pragma) != QLatin1String("ok"))
            return false;
        if (reference)
            for (const QString& table : userTables(*reference)) {
                const QString count = QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table);
                const QString expected = scalar(*reference, count);
                // Counts are compared as text. A table of the reference whose count cannot be read
                // fails the copy instead of being skipped.
                if (expected.isEmpty() || scalar(copy, count) != expected)
                    return false;
            }
        return true;
    } catch (const DaoError&) {
        return false;
    }
}

bool journalBeside(const QString& path)
{
    // An empty journal or none at all counts as no journal.
    return QFileInfo(path + QStringLiteral("-journal")).size() > 0;
}

bool createFileWith(const QString& path, QFileDevice::Permissions permissions)
{
    // O_EXCL fails when anything already exists at the path and O_NOFOLLOW refuses a link. Mode
    // 0600 keeps the file private until its real permissions are set.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0)
        return false;
    ::close(fd);
    // Set after creation, so the umask cannot narrow it.
    return QFile::setPermissions(path, permissions);
}

void copyDatabaseFile(const QString& source, const QString& destination, QFileDevice::Permissions permissions)
{
    if (!QFileInfo(source).isFile())
        raise(err::FileNotFound, EngineSource, {source});
    // Chosen before the source is opened, because opening it rolls the journal back and removes
    // the evidence.
    const CopyCheck check = journalBeside(source) ? CopyCheck::Full : CopyCheck::Quick;
    // Opened for writing where it may be written, so that a journal left by a killed writer
    // is rolled back before anything is read.
    Connection original(source, !QFileInfo(source).isWritable());
    const QString temporary = temporaryBeside(destination);
    const auto removeTemporary = [&] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    if (!createFileWith(temporary, permissions))
        raise(err::DiskError, EngineSource);
    // Backup, check against the original's row counts, then rename, in that order. Failure at any
    // step removes the working file and its journal and raises DiskError.
    if (!backupInto(original, temporary) || !soundCopy(temporary, &original, check)
        || !replaceFileDurably(temporary, destination)) {
        removeTemporary();
        raise(err::DiskError, EngineSource);
    }
}

} // namespace dao
