// Compaction: forced and scheduled runs, the questions and success rules, what the working
// copies hold, and that no failure touches the database file.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/maintenance/base_defrag.h"
#include "app/maintenance/maintenance_commands.h"
#include "app/maintenance/maintenance_schedule.h"
#include "app/maintenance/maintenance_test_support.h"
#include "platform/dao/dao_error.h"
#include "platform/vb/dates.h"

using namespace zz;
using namespace zz::testing;

namespace {

// Fixture for BaseDefrag on the test database "baza". question() is the start that every
// compaction question shares, and success is the text shown after a run that reports.
class BaseDefragTest : public MaintenanceTest {
protected:
    QString question() const
    {
        return QStringLiteral("Wykonana zostanie defragmentacja bazy: baza. ");
    }
    const QString success = QStringLiteral("Defragmentacja bazy: baza została wykonana pomyślnie.");
};

TEST_F(BaseDefragTest, ForcedRunKeepsEveryRowAndThePasswordAndShrinksTheFile)
{
    // BaseDefrag needs the caller's own handles closed, so the fixture's connection is closed
    // first.
    BaseDisconnect();
    {
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("admin"));
        dao::Database db = ws.OpenDatabase(path, false, false, MaintenancePassword);
        // Deleting rows leaves free space in the file, which lets the size check after the run see
        // the compaction shrink it. The 101 rows expected afterwards are the ones this statement
        // keeps.
        db.Execute(QStringLiteral("DELETE FROM dbpar WHERE Indpar > 'K0100'"));
        db.Close();
        ws.Close();
    }
    // A mode with group read, so the check after the run shows the compacted file took the old
    // file's mode.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const qint64 sizeBefore = QFileInfo(path).size();
    // Confirmation is off, yet a forced run still asks. With no "Defragmentacja data" stored, the
    // question says no compaction was done before.
    RegSaveString(key(), QStringLiteral("Defragmentacja potwierdz"), QStringLiteral("0"));

    prompts.expectMessage(question()
                              + QStringLiteral("Defragmentacja tej bazy nie była jeszcze wykonywana. Wykonać defragmentację "
                                               "teraz?"),
                          ui::vbYes,
                          ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    prompts.expectMessage(success, ui::vbOK, ui::vbInformation);
    BaseDefrag(path, MaintenancePassword, true);

    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(maintenanceRowCount(path, MaintenancePassword), 101);
    EXPECT_LT(QFileInfo(path).size(), sizeBefore);
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, // the owner, group and others bits
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Opening with a wrong password must fail with WrongPassword, which proves the compacted file
    // kept the database's password.
    try {
        maintenanceRowCount(path, QStringLiteral("zle"));
        ADD_FAILURE() << "opened without its password";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::err::WrongPassword);
    }
    EXPECT_TRUE(vb::parseDateText(RegReadString(key(), QStringLiteral("Defragmentacja data"), QString())).has_value());
    // The two working copies stay, owner-only, until the next compaction of this name.
    for (const QString& copy : {defragBeforeCopy(working, "baza"), defragAfterCopy(working, "baza")}) {
        ASSERT_TRUE(QFileInfo::exists(copy)) << copy.toStdString();
        // The mask 0x0077 holds the group and others bits, so both working copies must carry owner
        // bits only.
        EXPECT_EQ(QFileInfo(copy).permissions() & 0x0077, QFileDevice::Permissions());
    }
    // The compacted working copy and the database file hold the same content, so the copy proved
    // by opening is what took the file's place.
    EXPECT_EQ(contentHash(defragAfterCopy(working, "baza")), contentHash(path));
}

TEST_F(BaseDefragTest, AFailurePartWayLeavesTheDatabaseFileAsItWas)
{
    BaseDisconnect();
    const QByteArray before = fileHash(path);
    // Only the start is matched, because the rest depends on whether a date is stored. The
    // question still comes before the step that fails.
    prompts.expectMessageStartingWith(question(), ui::vbYes);
    BaseDefrag(path, QStringLiteral("inne"), true); // the compaction refuses the wrong password

    // There must be exactly one report, labelled for BaseDefrag and carrying the engine's error
    // number. The unchanged bytes, the empty date value and the missing compacted copy then show
    // that nothing took effect.
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("BaseDefrag"));
    EXPECT_EQ(errors.reports()[0].number, dao::err::WrongPassword);
    EXPECT_EQ(fileHash(path), before);
    EXPECT_EQ(RegReadString(key(), QStringLiteral("Defragmentacja data"), QString()), QString());
    EXPECT_FALSE(QFileInfo::exists(defragAfterCopy(working, "baza")));
}

TEST_F(BaseDefragTest, ScheduledRunsAskAndReportAsTheirValuesSay)
{
    BaseDisconnect();
    // Each case sets the entry's values. asks and reports say which prompts are expected, and runs
    // says whether the stored date must change.
    struct Case {
        const char* what;
        const char* enabled;
        const char* confirm; // nullptr: the value is missing
        const char* last;
        bool asks, runs, reports;
    };
    // With 30 days as the interval, only the last four cases are due (no date, or one long past).
    // Confirm "0" runs without a word, while a missing value asks nothing yet still reports
    // success.
    const Case cases[] = {
        {"disabled", "0", "1", "", false, false, false},
        {"not due", "1", "1", "31.12.9998", false, false, false},
        {"confirm 0: silent", "1", "0", "", false, true, false},
        {"confirm missing: no question, but success", "1", nullptr, "", false, true, true},
        {"confirm 1: both", "1", "1", "", true, true, true},
        {"confirm 1, the last run long ago: both", "1", "1", "01.03.2020", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry's values are removed first, so a value set by an earlier case, above all a
        // confirm value, cannot leak into a case where it must be missing.
        RegKeyDeleteTree(baseListKey(), QStringLiteral("baza"));
        RegSaveString(key(), QStringLiteral("Defragmentacja"), QString::fromUtf8(c.enabled));
        if (c.confirm)
            RegSaveString(key(), QStringLiteral("Defragmentacja potwierdz"), QString::fromUtf8(c.confirm));
        RegSaveString(key(), QStringLiteral("Defragmentacja co dni"), QStringLiteral("30"));
        RegSaveString(key(), QStringLiteral("Defragmentacja data"), QString::fromUtf8(c.last));
        // The question names the stored date when there is one; otherwise it says the compaction
        // was never run.
        if (c.asks)
            prompts.expectMessage(question()
                                      + (*c.last ? QStringLiteral("Ostatni raz defragmentacja została wykonana: ")
                                                       + QString::fromUtf8(c.last) + QLatin1Char('.')
                                                 : QStringLiteral("Defragmentacja tej bazy nie była jeszcze wykonywana."))
                                      + QStringLiteral(" Wykonać defragmentację teraz?"),
                                  ui::vbYes);
        if (c.reports)
            prompts.expectMessage(success, ui::vbOK);
        BaseDefrag(path, MaintenancePassword, false);
        // A run is detected by the date value changing. For the disabled and not-due cases it
        // stays as written.
        EXPECT_EQ(RegReadString(key(), QStringLiteral("Defragmentacja data"), QString()) != QString::fromUtf8(c.last), c.runs);
        // Checks that the case used exactly its expected prompts before the next case starts.
        verifyPromptScript();
    }
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BaseDefragTest, TheCommandClosesTheWindowsRunsAndReopensAlsoAfterNo)
{
    // With windows loaded, the command first asks to close them. closeAllCalls counts attempts to
    // close the windows, and reopened counts each reopening of the database.
    windowsLoaded = true;
    const QString closeQuestion = QStringLiteral(
        "Przed wykonaniem defragmentacji bazy wymagane jest zamknięcie wszystkich okien programu. Zamknąć okna i kontynuować?");

    // No to closing the windows: the database stays open, nothing else happens.
    prompts.expectMessage(closeQuestion, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    BaseDefragCommand(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(closeAllCalls, 0);

    // A window that will not close stops the command too.
    windowsClose = false;
    // With windowsClose false the closing fails after Yes. closeAllCalls rises to 1, but the
    // database was never closed, so nothing is reopened.
    prompts.expectMessage(closeQuestion, ui::vbYes);
    BaseDefragCommand(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(closeAllCalls, 1);
    EXPECT_EQ(reopened, 0);

    // No in the routine's own question: nothing compacted, the database opened again.
    windowsClose = true;
    prompts.expectMessage(closeQuestion, ui::vbYes);
    // BaseDefrag's own question is answered No. The command still reopens the database, so
    // reopened reaches 1, and no compacted copy exists.
    prompts.expectMessageStartingWith(question(), ui::vbNo);
    BaseDefragCommand(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 1);
    EXPECT_FALSE(QFileInfo::exists(defragAfterCopy(working, "baza")));

    // Yes: compacted with the entry's password and opened again.
    prompts.expectMessage(closeQuestion, ui::vbYes);
    prompts.expectMessageStartingWith(question(), ui::vbYes);
    prompts.expectMessage(success, ui::vbOK);
    BaseDefragCommand(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(BasePassword(), MaintenancePassword);
    EXPECT_EQ(reopened, 2);
    EXPECT_TRUE(QFileInfo::exists(defragAfterCopy(working, "baza")));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BaseDefragTest, TheStartUpCompactsThenCopiesWithoutAnAdministrator)
{
    BaseDisconnect();
    // Scheduled runs need no administrator, unlike a forced run, so they work before anyone logs
    // in.
    resetCurrentUser(); // nobody has logged in yet at start-up
    // Compaction and backup are both enabled, and the next loop sets both to run without asking,
    // so no prompt is expected.
    for (const char* value : {"Defragmentacja", "Kopia"})
        RegSaveString(key(), QString::fromUtf8(value), QStringLiteral("1"));
    for (const char* value : {"Defragmentacja potwierdz", "Kopia potwierdz"})
        RegSaveString(key(), QString::fromUtf8(value), QStringLiteral("0"));
    BaseScheduledMaintenance(path, MaintenancePassword);
    EXPECT_TRUE(QFileInfo::exists(defragAfterCopy(working, "baza")));
    // The backup must hold the database's content as it stands after the whole run.
    EXPECT_EQ(contentHash(QDir(backups).filePath(QStringLiteral("Kopia baza.mdb"))), contentHash(path));
    EXPECT_EQ(contentHash(defragAfterCopy(working, "baza")), contentHash(path)); // the copy was made after the compaction
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BaseDefragTest, OnlyAnAdministratorForcesARun)
{
    // The logged-in user here is not an administrator, so a forced run shows only the refusal and
    // leaves the file's bytes as they were.
    setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, RightsEdit);
    BaseDisconnect();
    const QByteArray before = fileHash(path);
    prompts.expectMessage(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbOK);
    BaseDefrag(path, MaintenancePassword, true);
    EXPECT_EQ(fileHash(path), before);
}

} // namespace
