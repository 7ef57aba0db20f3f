// A database the creator made can be checked and read with the standard sqlite3 shell once
// the collation "PL" is loaded into it from the extension built beside the program; without
// it the shell cannot use a single text index.
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "creator/testdb/test_database.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/workspace.h"

namespace {

// The shell's output for `commands` run on `path`, standard error included.
QString shell(const QString& path, const QStringList& commands)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
    process.write(commands.join(QLatin1Char('\n')).toUtf8() + "\n");
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAll()).trimmed();
}

TEST(SqliteShell, ChecksAndReadsADatabaseThroughTheCollationExtension)
{
    if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty())
        GTEST_FAIL() << "the sqlite3 shell (Debian package sqlite3) is not installed";
    const QString path = zz::testing::makeTestDatabase();
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
        dao::Database db = ws.OpenDatabase(path, true, false);
        for (const char* unit : {"szt", "kg", "Łokieć", "łata", "Zł"})
            db.Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES (?, 'x')"), dao::dbFailOnError,
                       {vb::Variant(QString::fromUtf8(unit))});
        db.Close();
        ws.Close();
    }
    const QString load = QStringLiteral(".load ") + QStringLiteral(PL_EXTENSION_PATH);
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(PL_EXTENSION_PATH)));

    EXPECT_TRUE(shell(path, {QStringLiteral("PRAGMA integrity_check;")}).contains(QLatin1String("PL")))
        << "without the extension the shell cannot compare texts";
    EXPECT_EQ(shell(path, {load, QStringLiteral("PRAGMA integrity_check;")}), QStringLiteral("ok"));
    EXPECT_EQ(shell(path, {load, QStringLiteral("SELECT Nazwa FROM swjed WHERE Indjed = 'łata';")}),
              QStringLiteral("x"));
    // Texts are ordered as the program orders them: Polish alphabet, case second.
    EXPECT_EQ(shell(path, {load, QStringLiteral("SELECT group_concat(Indjed, ',') FROM (SELECT Indjed FROM swjed WHERE "
                                                "Indjed IN ('szt', 'kg', 'Łokieć', 'łata', 'Zł') ORDER BY Indjed);")}),
              QString::fromUtf8("kg,łata,Łokieć,szt,Zł"));
}

} // namespace
