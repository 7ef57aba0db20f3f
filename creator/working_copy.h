// A copy of a database file, made beside it, on which an upgrade does its work. Only a
// finished upgrade replaces the file (one atomic rename), so a failure at any step leaves
// the file byte for byte as it was. The caller holds the file's exclusive lock throughout,
// so nobody else can change or open the file between the copy and the replacement.
#pragma once
#include <QString>

namespace creator {

class WorkingCopy {
public:
    // Copies the database `original` (through the database layer, checked) to a new hidden
    // file in its folder (dao::temporaryBeside) with the same permissions. Throws
    // dao::DaoError 3043 (disk error) when the copy cannot be made.
    explicit WorkingCopy(const QString& original);
    // Removes the copy (and the lock file the database layer made for it) unless it has
    // replaced the original.
    ~WorkingCopy();
    WorkingCopy(const WorkingCopy&) = delete;
    WorkingCopy& operator=(const WorkingCopy&) = delete;

    QString path() const { return m_copy; }

    // Puts the copy in the original's place (dao::replaceFileDurably). Throws 3043 on
    // failure, the original being unchanged then.
    void replaceOriginal();

private:
    QString m_original;
    QString m_copy;
    bool m_replaced = false;
};

} // namespace creator
