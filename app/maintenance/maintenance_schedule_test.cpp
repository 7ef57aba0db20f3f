// The due rule of the scheduled compaction and backup, the success rule of the compaction,
// and the file names the maintenance routines derive.
#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

#include "app/maintenance/base_rename.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_schedule.h"

using namespace zz;

namespace {

// Builds a vb::Date from local date and time parts; hour and minute default to midnight, so a case
// can name just a day.
vb::Date at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return vb::Date::fromQDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

// The cases pin the boundary: with last 01.03.2024 10:00 and interval 30, a minute past midnight
// on 31 March is due but 23:59 on 30 March is not. With interval 0 and last at 08:00 the same day,
// midnight is not yet due. A forced run is due even when disabled or just run. An empty or
// unreadable last date counts as never run, so it is due.
TEST(MaintenanceSchedule, DueRule)
{
    // `what` names the failing case in the test output; `enabled`, `interval` and `last` are the
    // texts as stored.
    struct Case {
        const char* what;
        bool force;
        QString enabled, interval, last;
        vb::Date now;
        bool due;
    };
    // A shared "now" at midnight, for the cases whose exact hour does not matter.
    const vb::Date march31 = at(2024, 3, 31, 0, 0);
    const Case cases[] = {
        {"disabled", false, "0", "30", "", march31, false},
        {"missing enabled", false, "", "30", "", march31, false},
        {"forced while disabled", true, "0", "30", "31.03.2024 12:00:00", march31, true},
        {"forced right after a run", true, "1", "30", "31.03.2024", march31, true},
        {"never run", false, "1", "30", "", march31, true},
        {"last is no date", false, "1", "30", "wczoraj", march31, true},
        {"30 days from 1 March, time of day ignored: due at 31 March 00:00", false, "1", "30",
         "01.03.2024 10:00:00", at(2024, 3, 31, 0, 1), true},
        {"just before 31 March", false, "1", "30", "01.03.2024 10:00:00", at(2024, 3, 30, 23, 59), false},
        {"interval with text after the number", false, "1", "3 dni", "28.03.2024", at(2024, 3, 31, 12), true},
        {"interval without a number reads 0", false, "1", "co tydzień", "31.03.2024", at(2024, 3, 31, 12), true},
        {"interval 0, run earlier the same day", false, "1", "0", "31.03.2024 08:00:00", march31, false},
        {"ISO last date", false, "1", "3", "2024-03-20", march31, true},
    };
    // The second schedule value, confirm, is left empty here, because it plays no part in whether
    // a run is due.
    for (const Case& c : cases)
        EXPECT_EQ(maintenanceDue({c.enabled, QString(), c.interval, c.last}, c.force, c.now), c.due) << c.what;
}

// Forcing turns enabled and confirm to "1" even though both are stored as "0", so a forced run
// always asks. Without force, the stored confirm stays as it is.
TEST(MaintenanceSchedule, ForceAsksAndReportsWhateverIsStored)
{
    const MaintenanceSchedule forced = effectiveSchedule({"0", "0", "30", ""}, true);
    EXPECT_EQ(forced.enabled, QStringLiteral("1"));
    EXPECT_EQ(forced.confirm, QStringLiteral("1"));
    EXPECT_EQ(effectiveSchedule({"0", "0", "30", ""}, false).confirm, QStringLiteral("0"));
}

// A recorded last run is quoted exactly as stored, with or without a time. With none recorded, the
// sentence starts with `what`, capitalised.
TEST(MaintenanceSchedule, TheQuestionSaysWhenTheLastRunWasOrThatThereWasNone)
{
    const struct {
        const char* what;
        const char* last;
        const char* sentence;
    } cases[] = {
        {"kopia", "01.03.2024 10:15:00", "Ostatni raz kopia została wykonana: 01.03.2024 10:15:00."},
        {"defragmentacja", "01.03.2024", "Ostatni raz defragmentacja została wykonana: 01.03.2024."},
        {"kopia", "", "Kopia tej bazy nie była jeszcze wykonywana."},
        {"defragmentacja", "", "Defragmentacja tej bazy nie była jeszcze wykonywana."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lastRunSentence(QString::fromUtf8(c.what), QString::fromUtf8(c.last)), QString::fromUtf8(c.sentence))
            << c.what << " " << c.last;
}

// Only "0" and "False" read as unset; empty text, "-1" and any other word read as set.
TEST(MaintenanceSchedule, OnlyAFalseValueSilencesTheCompactionsSuccess)
{
    const std::pair<QString, bool> cases[] = {
        {"0", false}, {"False", false}, {"1", true}, {"", true}, {"tak", true}, {"-1", true},
    };
    for (const auto& [value, set] : cases)
        EXPECT_EQ(readsAsSet(value), set) << value.toStdString();
}

// Exactly one trailing ".mdb" is stripped, in any letter case. Other extensions stay, and a folder
// such as "x.mdb.d" is untouched.
TEST(MaintenanceNames, DerivedFromThePath)
{
    EXPECT_EQ(databaseName(QStringLiteral("/a/baza/baza.mdb")), QStringLiteral("baza"));
    EXPECT_EQ(databaseName(QStringLiteral("/a/baza/Baza.MDB")), QStringLiteral("Baza"));
    EXPECT_EQ(databaseName(QStringLiteral("/a/x.mdb.d/baza.mdb.mdb")), QStringLiteral("baza.mdb"));
    EXPECT_EQ(databaseName(QStringLiteral("/a/firma.db")), QStringLiteral("firma.db"));
    EXPECT_EQ(databaseFileName(QStringLiteral("/a/baza/baza.mdb")), QStringLiteral("baza.mdb"));
    EXPECT_EQ(databaseFolder(QStringLiteral("/a/baza/baza.mdb")), QStringLiteral("/a/baza"));

    // ".mdb" and ".MDB" are recognised, and ".MDB" is lowered. Mixed case ".Mdb" is not
    // recognised, so ".mdb" is appended.
    EXPECT_EQ(normalisedDatabaseFileName(QStringLiteral("/k/Kopia.MDB")), QStringLiteral("/k/Kopia.mdb"));
    EXPECT_EQ(normalisedDatabaseFileName(QStringLiteral("/k/Kopia.Mdb")), QStringLiteral("/k/Kopia.Mdb.mdb"));
    EXPECT_EQ(normalisedDatabaseFileName(QStringLiteral("/k/Kopia")), QStringLiteral("/k/Kopia.mdb"));
    EXPECT_EQ(normalisedDatabaseFileName(QStringLiteral("/k.mdb/a.mdb.mdb")), QStringLiteral("/k.mdb/a.mdb.mdb"));

    // Only the file's base name is replaced; a folder with the same name ("/baza/x") keeps its
    // name.
    EXPECT_EQ(renameTarget(QStringLiteral("/a/baza/baza.mdb"), QStringLiteral("nowa")), QStringLiteral("/a/baza/nowa.mdb"));
    EXPECT_EQ(renameTarget(QStringLiteral("/baza/x/baza.mdb"), QStringLiteral("nowa")), QStringLiteral("/baza/x/nowa.mdb"));
    // Empty text, "." and "..", and any name holding a separator are rejected; spaces and digits
    // are accepted.
    for (const char* bad : {"", ".", "..", "../baza", "a/b"})
        EXPECT_FALSE(isPlainFileName(QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(isPlainFileName(QStringLiteral("Magazyn 2024")));

    // The date is written day-month-year with two-digit day and month: 5 March 2024 gives
    // "05-03-2024".
    EXPECT_EQ(dailyBackupName(QStringLiteral("baza"), QDate(2024, 3, 5)), QStringLiteral("Kopia baza z dnia 05-03-2024.mdb"));
    EXPECT_EQ(backupCopyName(QStringLiteral("baza")), QStringLiteral("Kopia baza.mdb"));
    EXPECT_EQ(backupTemporaryName(QStringLiteral("baza")), QStringLiteral("Temp Kopia baza.mdb"));
}

} // namespace
