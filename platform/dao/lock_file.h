// The lock beside a database file ("<file>.lck") that decides who may open it: every
// shared open holds a shared lock, an exclusive open and every maintenance step hold an
// exclusive one. Locks are never waited for: a conflict fails at once with Jet's 3045.
// The lock file itself is never deleted (another process may be locking it).
#pragma once
#include <memory>
#include <QString>

namespace dao {

class LockFile {
public:
    enum class Mode { Shared, Exclusive };

    // Takes the lock for `databasePath`. Throws DaoError 3045 (with `source`) when another
    // open conflicts, 3051 when the folder does not let the lock file be created. A read-only shared open of a file whose folder allows no lock file
    // goes ahead without one. An exclusive lock, once held, removes the hidden working
    // copies (".<file>.zz-...", see temporaryBeside) a killed maintenance step left beside
    // the database.
    static std::unique_ptr<LockFile> acquire(const QString& databasePath, Mode mode, bool readOnly,
                                             const QString& source);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    static QString pathFor(const QString& databasePath) { return databasePath + QStringLiteral(".lck"); }

private:
    explicit LockFile(int fd) : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace dao
