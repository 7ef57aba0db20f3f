// The company logo written to its working file: byte for byte, owner-only, in the
// configured working folder or the user's private one.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "app/database/logo_file.h"
#include "app/database/routines_test_support.h"
#include "app/shell/program_settings.h"

namespace zz {
namespace {

// The fixture resets the program settings before and after each test, so a working folder set by
// one test never reaches the next. The database holds only the company table.
class LogoFileTest : public testing::RoutinesTest {
protected:
    void SetUp() override
    {
        resetSettings();
        makeDatabase({QStringLiteral("dbfir")});
    }
    void TearDown() override
    {
        resetSettings();
        RoutinesTest::TearDown();
    }

    // Empties dbfir before inserting, so the table has at most one company row for LogoRead's
    // unfiltered SELECT to find.
    void storeLogo(const vb::Variant& logo)
    {
        exec(QStringLiteral("DELETE FROM dbfir"));
        exec(QStringLiteral("INSERT INTO dbfir (Nazwa, Logo) VALUES ('Firma', ?)"), {logo});
    }

    // Each byte depends on its position (i * 7 + 3, wrapping in char), so byte 0 is 3 and byte 1
    // is 10. A truncated, shifted or reordered file therefore fails the comparison.
    static QByteArray picture(int size)
    {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(i * 7 + 3);
        return bytes;
    }

    // lstat describes a link itself rather than its target, and the mask keeps only the permission
    // bits. 0600 means owner read and write only.
    static mode_t modeOf(const QString& path)
    {
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 0777;
    }

    // A file that cannot be opened gives an empty array, which then fails the byte comparison
    // instead of crashing the test.
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(LogoFileTest, LogoComesBackByteForByteInAPrivateFile)
{
    // Sizes run from a single byte up to 40000, with 16384 and 16385 on either side of 16 KiB.
    // Each size overwrites the same "~logo.tmp".
    for (int size : {101, 1, 16384, 16385, 40000}) {
        SCOPED_TRACE(size);
        storeLogo(picture(size));
        // The path starts non-empty, so a success has to replace it with the file's full name.
        QString path = QStringLiteral("old");
        LogoRead(db, path);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("~logo.tmp"));
        EXPECT_EQ(contents(path), picture(size));
        EXPECT_EQ(modeOf(path), 0600u);
        // Without a configured folder the file lands in the user's private folder, which must be
        // owner-only (0700).
        EXPECT_EQ(modeOf(QFileInfo(path).path()), 0700u);
    }
    EXPECT_TRUE(errors.reports().empty());
    // Zero open recordsets confirms the closer released the recordset on every pass.
    EXPECT_EQ(db.RecordsetsCount(), 0);
}

TEST_F(LogoFileTest, NoLogoLeavesThePathAlone)
{
    // Three cases in turn: no company row, a Null logo and a zero-length logo. Each returns before
    // `path` is touched, and none is an error.
    QString path = QStringLiteral("poprzednia");
    LogoRead(db, path); // no company row
    EXPECT_EQ(path, QStringLiteral("poprzednia"));
    storeLogo(vb::Variant::null());
    LogoRead(db, path);
    EXPECT_EQ(path, QStringLiteral("poprzednia"));
    storeLogo(QByteArray());
    LogoRead(db, path);
    EXPECT_EQ(path, QStringLiteral("poprzednia"));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(LogoFileTest, ConfiguredWorkingFolderIsUsedAndMustExist)
{
    storeLogo(picture(10));
    QTemporaryDir work;
    // A configured folder is used as given, so the file's name is exactly that folder plus
    // "~logo.tmp".
    settings().FolderRoboczy = work.path();
    QString path;
    LogoRead(db, path);
    EXPECT_EQ(path, QDir(work.path()).filePath(QStringLiteral("~logo.tmp")));
    EXPECT_EQ(contents(path), picture(10));

    // A link planted at the file's name is not followed, and the error clears the path.
    QFile::remove(path);
    const QString target = work.filePath(QStringLiteral("cel"));
    // A symbolic link to a file that does not exist is planted at the logo's name. LogoRead must
    // fail rather than create the target through the link.
    ASSERT_TRUE(QFile::link(target, path));
    LogoRead(db, path);
    EXPECT_EQ(path, QString());
    EXPECT_FALSE(QFile::exists(target));

    // A configured folder that does not exist is an error. The two reports expected below are this
    // one and the planted link.
    settings().FolderRoboczy = work.filePath(QStringLiteral("brak"));
    path = QStringLiteral("x");
    LogoRead(db, path);
    EXPECT_EQ(path, QString());
    EXPECT_EQ(reportedLabels(), (QStringList{QStringLiteral("LogoRead"), QStringLiteral("LogoRead")}));
}

} // namespace
} // namespace zz
