// The upgrade's password from standard input: one line read byte by byte straight from the
// descriptor (no stdio buffer holds a copy, and what follows the line stays unread), and the
// text handed to the upgrade wiped once it has been used.
#include <QTextStream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "creator/stdin_password.h"
#include "creator/testdb/test_database.h"
#include "creator/upgrade_command.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"

namespace {

// Standard input replaced by a pipe holding `input` for the life of the object.
class PipedStdin {
public:
    explicit PipedStdin(const QByteArray& input)
    {
        int ends[2];
        EXPECT_EQ(::pipe(ends), 0);
        m_read = ends[0];
        EXPECT_EQ(::write(ends[1], input.constData(), size_t(input.size())), input.size());
        ::close(ends[1]);
        m_saved = ::dup(STDIN_FILENO);
        ::dup2(m_read, STDIN_FILENO);
    }
    ~PipedStdin()
    {
        ::dup2(m_saved, STDIN_FILENO);
        ::close(m_saved);
        ::close(m_read);
    }
    PipedStdin(const PipedStdin&) = delete;
    PipedStdin& operator=(const PipedStdin&) = delete;

    // What is still in the pipe.
    QByteArray rest() const
    {
        QByteArray all;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(m_read, buffer, sizeof buffer)) > 0)
            all.append(buffer, qsizetype(n));
        return all;
    }

private:
    int m_read = -1;
    int m_saved = -1;
};

TEST(StdinPassword, ReadsOneLineAndLeavesWhatFollowsUnread)
{
    struct Case {
        QByteArray input;
        QString password;
        QByteArray rest;
    } cases[] = {
        {"tajne\nreszta wejścia\n", QStringLiteral("tajne"), "reszta wejścia\n"},
        {"zażółć gęślą\r\ndalej", QStringLiteral("zażółć gęślą"), "dalej"},
        {"bez końca linii", QStringLiteral("bez końca linii"), ""},
        {"\nnastępna", QString(), "następna"},
        {"", QString(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const PipedStdin input(c.input);
        EXPECT_EQ(creator::readPasswordFromStdin(), c.password);
        EXPECT_EQ(input.rest(), c.rest);
    }
}

TEST(StdinPassword, TheUpgradeWipesThePasswordItWasGiven)
{
    const QString path = zz::testing::makeTestDatabase();
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
        dao::Database db = ws.OpenDatabase(path, true, false);
        db.NewPassword(QString(), QStringLiteral("dobre hasło"));
        ws.Close();
    }
    // Another holder of the same text sees what became of its characters.
    QString seen;
    const auto ask = [&] {
        QString password = QString::fromUtf8("dobre hasło");
        seen = password;
        return password;
    };
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    EXPECT_EQ(creator::runUpgradeCommand(path, ask, outStream, errStream), 0) << err.toStdString();
    ASSERT_EQ(seen.size(), 11);
    EXPECT_EQ(seen, QString(11, QChar(0))) << "the password is still in memory: " << seen.toStdString();
}

} // namespace
