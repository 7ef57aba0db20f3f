// Repair: a sound file is repaired in place; a damaged one is rebuilt from what can be
// read, and its original is kept beside it and named to the user.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/maintenance/base_repair.h"
#include "app/maintenance/maintenance_test_support.h"

using namespace zz;
using namespace zz::testing;

namespace {

// Fixture for the repair tests; each test works on the fixture's baza.mdb at `path` in `dir`,
// queues the prompts it expects in `prompts`, and reads the inherited `errors` reports and
// `reopened` counter afterwards.
class BaseRepairTest : public MaintenanceTest {
protected:
    // The question asked before any repair starts; each test answers it with vbYes or vbNo.
    const QString question = QStringLiteral("Wykonana zostanie próba naprawy bazy danych baza.mdb. Naprawić bazę danych?");
};

TEST_F(BaseRepairTest, ASoundFileIsRepairedAndOpenedAgain)
{
    // Yes/No with Yes as the default button; answering Yes is what lets the repair run.
    prompts.expectMessage(question, ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton1);
    prompts.expectMessage(QStringLiteral("Operacja naprawy bazy: baza.mdb zakończyła się sukcesem."), ui::vbOK,
                          ui::vbInformation);
    // With the answer Yes, a sound file is repaired in place and the database is opened again, so
    // `reopened` goes from 0 to 1.
    BaseReapir(path);
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 1);
    BaseDisconnect();
    // Disconnected first so the file is read on its own; a sound file keeps all 300 rows.
    EXPECT_EQ(maintenanceRowCount(path, MaintenancePassword), 300);
    EXPECT_FALSE(QFileInfo::exists(repairKeptOriginal(path)));
    // Only the database and its lock file remain in the folder: no kept original and no working
    // copies are left behind.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("baza"))).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("baza.mdb"), QStringLiteral("baza.mdb.lck")}));
}

TEST_F(BaseRepairTest, AMissingFileOrNoChangesNothing)
{
    // A differently cased name and an empty path: no prompt is queued for either call.
    BaseReapir(dir.filePath(QStringLiteral("baza/BAZA.mdb")));
    BaseReapir(QString());
    // Answering No leaves the database connected and never reopens it.
    prompts.expectMessage(question, ui::vbNo);
    BaseReapir(path);
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 0);
}

TEST_F(BaseRepairTest, ASalvagedFileKeepsItsOriginalBesideIt)
{
    // Closed so the file's bytes can be rewritten.
    BaseDisconnect();
    // Damage the table's pages in the middle of the file.
    QByteArray data = readFile(path);
    // Overwrites up to 4096 bytes from the middle: for a file of N bytes, bytes N/2 to N/2+4095,
    // stopping at the end of the file.
    for (qsizetype i = data.size() / 2; i < data.size() / 2 + 4096 && i < data.size(); ++i)
        data[i] = char(0xA5);
    writeFile(path, data);
    // Hash of the damaged bytes, compared later with the kept original.
    const QByteArray damaged = fileHash(path);
    // The damaged file must still open, because the repair is started from a connected database.
    ASSERT_TRUE(BaseConnect(path, MaintenancePassword, false, false));

    prompts.expectMessage(question, ui::vbYes);
    // Only the start of the report is fixed here; the lost row count and the kept file's path are
    // checked at the end.
    prompts.expectMessageStartingWith(QStringLiteral("Baza: baza.mdb była uszkodzona i została odtworzona z danych, "
                                                     "które udało się odczytać. Utracone dane: tabela dbpar: utracono "),
                                      ui::vbOK, ui::vbExclamation);
    BaseReapir(path);
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_TRUE(BaseConnected());
    BaseDisconnect();
    // The kept original is byte for byte the damaged file, while the rebuilt file at `path`
    // differs from it.
    EXPECT_EQ(fileHash(repairKeptOriginal(path)), damaged);
    EXPECT_NE(fileHash(path), damaged);
    const long kept = maintenanceRowCount(path, MaintenancePassword);
    EXPECT_LT(kept, 300);
    // Worked case: if 280 rows were rebuilt, the text ends "utracono 20 z 300 wierszy. Pierwotna
    // wersja bazy została zachowana w pliku: " followed by the kept path and ".". On failure the
    // whole text is printed.
    EXPECT_TRUE(prompts.shown().back().text.endsWith(
        QStringLiteral("utracono %1 z 300 wierszy. Pierwotna wersja bazy została zachowana w pliku: ").arg(300 - kept)
        + repairKeptOriginal(path) + QStringLiteral(".")))
        << prompts.shown().back().text.toStdString();
}

} // namespace
