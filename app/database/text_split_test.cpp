// Path and period splitting over the texts the program meets.
#include <gtest/gtest.h>

#include "app/database/text_split.h"

namespace zz {
namespace {

// The cases cover a root file ("/firma.mdb", separator at index 0, so the folder is empty), a
// trailing separator (the file is empty), and mixed separators, where the later one wins.
TEST(PathSplitTest, SplitsAtTheLastSeparator)
{
    struct Case {
        const char* path;
        const char* folder;
        const char* file;
    };
    const Case cases[] = {
        {"/home/jan/bazy/firma.mdb", "/home/jan/bazy", "firma.mdb"},
        {"firma.mdb", "", "firma.mdb"},
        {"/firma.mdb", "", "firma.mdb"},
        {"/home/jan/", "/home/jan", ""},
        {"C:\\Program Files\\Zedezaz\\Zedezaz.chm", "C:\\Program Files\\Zedezaz", "Zedezaz.chm"},
        {"C:\\", "C:", ""},
        {"/mnt/dane\\stare/kopia.mdb", "/mnt/dane\\stare", "kopia.mdb"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // Both outputs start as "old", so each case shows that both are overwritten, even with
        // empty text.
        QString folder = QStringLiteral("old");
        QString file = QStringLiteral("old");
        PathSplit(QString::fromUtf8(c.path), folder, file);
        EXPECT_EQ(folder, QString::fromUtf8(c.folder)) << c.path;
        EXPECT_EQ(file, QString::fromUtf8(c.file)) << c.path;
    }
}

// Outputs start at 9 and 1999, so an output left alone shows as that value. "300.40000" keeps both
// because neither part fits. "300.2024" keeps only the month. "4.abc" gives year 0, because the
// year part has no leading number.
TEST(PeriodSplitTest, ReadsMonthAndYearOrLeavesThemAlone)
{
    struct Case {
        vb::Variant period;
        int month, year; // expected, starting from 9 and 1999
    };
    const Case cases[] = {
        {QStringLiteral("3.2024"), 3, 2024},
        {QStringLiteral("03.2024"), 3, 2024},
        {QStringLiteral("12.2023 (zamknięty)"), 12, 2023},
        {QStringLiteral(".2024"), 9, 1999},
        {QStringLiteral("2024"), 9, 1999},
        {QStringLiteral(""), 9, 1999},
        {QStringLiteral("300.40000"), 9, 1999},
        {QStringLiteral("300.2024"), 9, 2024},
        {QStringLiteral("4.abc"), 4, 0},
        {vb::Variant::null(), 0, 0},
    };
    for (const Case& c : cases) {
        std::uint8_t month = 9;
        std::int16_t year = 1999;
        PeriodSplit(c.period, month, year);
        // Null has no text to print, so it gets its own label.
        const std::string label = c.period.isNull() ? "Null" : c.period.toString().toStdString();
        EXPECT_EQ(month, c.month) << label;
        EXPECT_EQ(year, c.year) << label;
    }
}

} // namespace
} // namespace zz
