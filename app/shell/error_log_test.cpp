// The error log: one section per error named by date and time, none lost when several
// errors come in the same minute.
#include "app/shell/error_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/error_files.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "platform/registry/ini_file.h"

namespace {

// Each test gets an empty temporary program folder. With the settings reset, the log is expected
// to land there as Error.log.
class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        zz::resetSettings();
        // Without this override the log would be written beside the test executable.
        zz::setProgramFolder(program.path());
    }
    void TearDown() override
    {
        zz::setProgramFolder(QString());
        // Puts back the title that ErrorsInTheSameMinuteKeepTheirOwnSections changes, so later
        // tests do not see " (1)".
        zz::setProgramTitle(QStringLiteral("Zedezaz"));
        zz::resetSettings();
    }
    QTemporaryDir program;
};

TEST_F(ErrorLogTest, SectionNameIsShortDateAndTime)
{
    // The seconds (59) are dropped and the day and month are zero-padded. The expected name
    // therefore assumes the regional short formats are day.month.year and hours:minutes.
    EXPECT_EQ(zz::errorLogSectionName(QDateTime(QDate(2026, 3, 4), QTime(9, 5, 59))), QStringLiteral("04.03.2026 09:05"));
}

TEST_F(ErrorLogTest, ErrorsInTheSameMinuteKeepTheirOwnSections)
{
    // Three errors 20 seconds apart (15:03:10, 15:03:30, 15:03:50) share one minute and need
    // suffixes. A fourth error, 60 seconds after the first, falls at 15:04 and keeps the bare
    // name.
    const QDateTime minute(QDate(2026, 12, 14), QTime(15, 3, 10));
    // A title that itself carries " (1)" shows the Program key stores the title exactly as given,
    // next to " ver. " and the version.
    zz::setProgramTitle(QStringLiteral("Zedezaz (1)"));
    const QStringList labels{QStringLiteral("BaseConnect"), QStringLiteral("BaseLogin"), QStringLiteral("RstCheck")};
    QStringList sections;
    for (int i = 0; i < labels.size(); ++i)
        sections << zz::appendErrorLog({QStringLiteral("DAO.Database"), QString::number(3022 + i), labels.at(i),
                                        QStringLiteral("Duplicate key. [") + labels.at(i) + QLatin1Char(']')},
                                       minute.addSecs(i * 20));
    sections << zz::appendErrorLog({QStringLiteral("Zedezaz"), QStringLiteral("91"), QStringLiteral("FormClear"),
                                    QStringLiteral("x [FormClear]")},
                                   minute.addSecs(60));
    EXPECT_EQ(sections, (QStringList{QStringLiteral("14.12.2026 15:03"), QStringLiteral("14.12.2026 15:03 (2)"),
                                     QStringLiteral("14.12.2026 15:03 (3)"), QStringLiteral("14.12.2026 15:04")}));

    // The log is opened directly in the program folder rather than through errorLogPath(), which
    // also confirms where the file landed.
    const registry::IniFile log(QDir(program.path()).filePath(QStringLiteral("Error.log")));
    for (int i = 0; i < labels.size(); ++i) {
        const QString& section = sections.at(i);
        EXPECT_EQ(log.read(section, QStringLiteral("Program")), QStringLiteral("Zedezaz (1) ver. 2.5.0"));
        EXPECT_EQ(log.read(section, QStringLiteral("Źródło")), QStringLiteral("DAO.Database"));
        EXPECT_EQ(log.read(section, QStringLiteral("Numer")), QString::number(3022 + i));
        EXPECT_EQ(log.read(section, QStringLiteral("Obiekt")), labels.at(i));
        EXPECT_EQ(log.read(section, QStringLiteral("Opis")), QStringLiteral("Duplicate key. [") + labels.at(i) + QLatin1Char(']'));
    }

    // The keys of an entry are written in their order.
    QFile file(log.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The first occurrence of each key after the first section header must appear in write order.
    // A key that is not found gives -1, which breaks either the sorting or the check against the
    // header's index.
    const qsizetype first = text.indexOf(QStringLiteral("[14.12.2026 15:03]"));
    QList<qsizetype> at;
    for (const char* key : {"Program=", "Źródło=", "Numer=", "Obiekt=", "Opis="})
        at << text.indexOf(QString::fromUtf8(key), first);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.first() > first) << text.toStdString();
}

TEST_F(ErrorLogTest, UnwritableFolderLosesTheEntryQuietly)
{
    // A "folder" that is a file cannot hold the log.
    const QString blocker = QDir(program.path()).filePath(QStringLiteral("plik"));
    // A plain file named plik stands where the folder should be, so Error.log beneath it can never
    // be created.
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    zz::settings().FolderPakiet = blocker;
    // The call has to return normally. The only thing checked afterwards is that no log file
    // appeared.
    zz::appendErrorLog({QStringLiteral("Zedezaz"), QStringLiteral("5"), QStringLiteral("X"), QStringLiteral("y [X]")});
    EXPECT_FALSE(QFile::exists(zz::errorLogPath()));
}

} // namespace
