// Compaction of a closed database file. It works under the exclusive lock and writes a new
// file beside the target that is checked (as a copy is: database_copy.h) before it is
// renamed into place, so a failure leaves the original file as it was.
#include "platform/dao/db_engine.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/database_copy.h"
#include "platform/dao/file_replace.h"
#include "platform/dao/lock_file.h"
#include "platform/dao/password_gate.h"
#include "platform/dao/sqlite_errors.h"

namespace dao {

using namespace detail;

void DBEngine::CompactDatabase(const QString& source, const QString& destination, const QString& password)
{
    if (!QFileInfo(source).isFile())
        raise(err::FileNotFound, EngineSource, {source});
    const bool inPlace = QFileInfo(source).canonicalFilePath() == QFileInfo(destination).canonicalFilePath();
    if (!inPlace && QFileInfo::exists(destination))
        raise(err::DatabaseExists, EngineSource);
    const auto lock = LockFile::acquire(source, LockFile::Mode::Exclusive, false, EngineSource);
    const CopyCheck check = journalBeside(source) ? CopyCheck::Full : CopyCheck::Quick;
    // Opened for writing where it may be written, so that a journal a killed writer left
    // beside it is rolled back before anything is read.
    Connection original(source, !QFileInfo(source).isWritable());
    if (!passwordMatches(storedVerifier(original), password))
        raise(err::WrongPassword, EngineSource);
    const QString temporary = temporaryBeside(destination);
    const auto removeTemporary = [&] {
        QFile::remove(temporary);
        QFile::remove(temporary + QStringLiteral("-journal"));
    };
    const QFileDevice::Permissions permissions = QFileInfo(inPlace ? source : destination).exists()
                                                     ? QFileInfo(inPlace ? source : destination).permissions()
                                                     : QFileInfo(source).permissions();
    if (!createFileWith(temporary, permissions))
        raise(err::DiskError, EngineSource);
    int rc = 0;
    sqlite3_stmt* stmt = original.prepare(QStringLiteral("VACUUM INTO ?1"), &rc);
    if (stmt) {
        StatementScope scope(stmt);
        const QByteArray name = QFile::encodeName(temporary);
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE)
            rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) {
        removeTemporary();
        raiseSqlite(original.handle(), rc, {EngineSource, StatementKind::Other, QString()}, nullptr);
    }
    if (!soundCopy(temporary, &original, check) || !replaceFileDurably(temporary, destination)) {
        removeTemporary();
        raise(err::DiskError, EngineSource);
    }
}

} // namespace dao
