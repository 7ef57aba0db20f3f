// The lock beside a database file ("<file>.lck") that decides who may open it: every
// shared open holds a shared lock, an exclusive open and every maintenance step hold an
// exclusive one. Locks are never waited for: a conflict fails at once with Jet's 3045.
// The lock file stays beside a database; only an open that made it and then found no
// database there takes it away again (discardIfMadeHere), and so does a maintenance step
// with the lock files its opens made beside its own copies (removeUnheld). Because a lock
// file can so go, a lock counts as held only once the file locked is still the one its
// name names.
#pragma once
#include <memory>
#include <QString>

namespace dao {

class LockFile {
public:
    enum class Mode { Shared, Exclusive };

    // Takes the lock for `databasePath`. Throws DaoError 3045 (with `source`) when another
    // open conflicts, 3051 when the folder does not let the lock file be created. A
    // read-only shared open of a file whose folder allows no lock file goes ahead without one. An exclusive lock, once held, removes the hidden working
    // copies (".<file>.zz-...", see temporaryBeside) a killed maintenance step left beside
    // the database.
    static std::unique_ptr<LockFile> acquire(const QString& databasePath, Mode mode, bool readOnly,
                                             const QString& source);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // For an open that failed because the file is no database: when this lock made the lock
    // file and nobody else holds it, removes it (holding it exclusively while it does, so
    // no other open can be using it) and releases the lock. Otherwise only releases it.
    void discardIfMadeHere();

    // Takes away the lock file beside `databasePath` when nobody holds it: it is held
    // exclusively while it goes, so no open is using it, and an open that comes after finds
    // the name gone and makes a new one. For the copies a maintenance step makes or reads
    // for itself, never for a database that others share. True when it went.
    static bool removeUnheld(const QString& databasePath);

    static QString pathFor(const QString& databasePath) { return databasePath + QStringLiteral(".lck"); }

private:
    LockFile(int fd, const QString& path, bool made) : m_fd(fd), m_path(path), m_made(made) {}
    int m_fd = -1;
    QString m_path;     // of the lock file
    bool m_made = false; // this lock created the lock file
};

} // namespace dao
