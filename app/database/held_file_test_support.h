// Another copy of the program in the middle of a save: a connection of its own holds the
// database file's write lock, so that no other connection can read the file until it lets go.
// A read meanwhile waits out the busy time and fails with 3261 ("table locked"), as it does
// when two users of one office meet. Included by *_test.cpp files only.
#pragma once
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace zz::testing {

class HeldFile {
public:
    // Takes the lock on `path` at once; the test fails when it cannot.
    explicit HeldFile(const QString& path)
    {
        const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(opened, SQLITE_OK) << path.toStdString();
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_db);
    }
    ~HeldFile() { release(); }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Lets go of the file with nothing written.
    void release()
    {
        if (!m_db)
            return;
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace zz::testing
