// Save as: the copy under a chosen name, the refusal of the database itself, and the
// database opened again afterwards.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/maintenance/base_save_as.h"
#include "app/maintenance/maintenance_test_support.h"

using namespace zz;
using namespace zz::testing;

namespace {

// Fixture for save as; it shares the database, the prompt queue and the counters of
// MaintenanceTest.
class BaseSaveAsTest : public MaintenanceTest {
protected:
    // Built from the database name "baza" taken from `path`.
    const QString title = QStringLiteral("Zapisz bazę: baza jako...");
};

TEST_F(BaseSaveAsTest, TheDatabaseItselfIsRefusedUnderAnySpelling)
{
    // The path itself, the name without its extension through "..", and a link to the folder.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("baza")), dir.filePath(QStringLiteral("skrot"))));
    // Three spellings of the same file: the exact path, a name without its extension that goes
    // through "..", and a name through the link with ".MDB".
    for (const QString& chosen : {path, dir.filePath(QStringLiteral("baza/../baza/baza")),
                                  dir.filePath(QStringLiteral("skrot/baza.MDB"))}) {
        // Each pass queues the chosen name and then the refusal message, which names `path` as it
        // is, not the spelling that was chosen.
        prompts.expectSaveFile(title, chosen);
        prompts.expectMessage(QStringLiteral("Nie można zapisać bazy w miejsce istniejącej bazy: ") + path, ui::vbOK,
                              ui::vbInformation);
        BaseSaveAs(path);
        // The refusal comes before any window or the database is closed, so nothing is reopened.
        EXPECT_TRUE(BaseConnected());
        EXPECT_EQ(reopened, 0);
    }
    // The database itself is unchanged, with all 300 rows.
    EXPECT_EQ(maintenanceRowCount(path, MaintenancePassword), 300);
}

TEST_F(BaseSaveAsTest, CopiesUnderTheChosenNameAndReopens)
{
    // With windowsLoaded set, the close-windows question is expected; answering Yes is what leads
    // to one closeAll call.
    windowsLoaded = true;
    const QString target = dir.filePath(QStringLiteral("kopie/druga.mdb"));
    // An existing target with owner-only rights, used to check that a replaced file keeps its
    // mode.
    writeFile(target, "stary plik");
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Chosen with an upper-case extension; the overwrite question names the normalised
    // "druga.mdb".
    prompts.expectSaveFile(title, dir.filePath(QStringLiteral("kopie/druga.MDB")));
    prompts.expectMessage(QStringLiteral("Plik o nazwie ") + target + QStringLiteral(" istnieje na dysku. Zastapić istniejący plik?"),
                          ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
    prompts.expectMessageStartingWith(QStringLiteral("Przed zapisaniem bazy wymagane jest zamknięcie"), ui::vbYes);
    BaseSaveAs(path);

    EXPECT_EQ(closeAllCalls, 1);
    EXPECT_EQ(reopened, 1);
    EXPECT_TRUE(BaseConnected());
    // The reopened database is the original file, not the copy.
    EXPECT_EQ(BaseDb().Name(), path);
    BaseDisconnect();
    // Compared after disconnecting, so both files are read closed.
    EXPECT_EQ(contentHash(target), contentHash(path));
    EXPECT_EQ(QFileInfo(target).permissions() & 0x7077, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(BaseSaveAsTest, CancelAndNoLeaveEverythingAsItWas)
{
    // Cancelling the dialog ends the command before any question is asked.
    prompts.expectSaveFile(title, std::nullopt);
    BaseSaveAs(path);
    const QString target = dir.filePath(QStringLiteral("kopie/druga.mdb"));
    writeFile(target, "stary plik");
    prompts.expectSaveFile(title, target);
    // Declining the overwrite leaves the old file's content as it was and the database never
    // closed.
    prompts.expectMessageStartingWith(QStringLiteral("Plik o nazwie "), ui::vbNo);
    BaseSaveAs(path);
    EXPECT_EQ(readFile(target), "stary plik");
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 0);
}

} // namespace
