// Rename: the file, the registry entry, the list entry and the picker follow the new name;
// the old file stays until the new name exists; names that are no plain file name are
// refused.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/maintenance/base_rename.h"
#include "app/maintenance/maintenance_test_support.h"

using namespace zz;
using namespace zz::testing;

namespace {

// The fixture provides the database path, its folders, the picker, the expected prompts, the
// reopen counter and the registry key of the entry "baza".
class BaseRenameTest : public MaintenanceTest {};

TEST_F(BaseRenameTest, TheFileTheRegistryEntryAndTheListFollowTheNewName)
{
    RegSaveString(key(), QStringLiteral("Kopia"), QStringLiteral("1"));
    RegSaveString(key(), QStringLiteral("Kopia data"), QStringLiteral("01.03.2024"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    const QByteArray before = fileHash(path);
    const QByteArray content = contentHash(path);
    const QString target = dir.filePath(QStringLiteral("baza/nowa.mdb"));

    EXPECT_TRUE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("nowa")));

    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(contentHash(QDir(working).filePath(QStringLiteral("baza przed zmianą nazwy.mdb"))), content);
    EXPECT_EQ(QFileInfo(target).permissions() & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_FALSE(RegKeyExists(key()));
    EXPECT_EQ(RegReadString(key(QStringLiteral("nowa")), QStringLiteral("Folder"), QString()), target);
    EXPECT_EQ(RegReadString(key(QStringLiteral("nowa")), QStringLiteral("Kopia"), QString()), QStringLiteral("1"));
    EXPECT_EQ(BaseList()[0].BasePath, target);
    EXPECT_EQ(BaseList()[0].BaseName, QStringLiteral("nowa"));
    EXPECT_EQ(picker.ListCount(), 1);
    EXPECT_EQ(picker.Value(), target);
    EXPECT_EQ(picker.Text(), QStringLiteral("nowa"));
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(BaseDb().Name(), target);
    // The database is reopened exactly once, under the new name.
    EXPECT_EQ(reopened, 1);
    BaseDisconnect();
    EXPECT_EQ(fileHash(target), before);
}

TEST_F(BaseRenameTest, TheSameNameIsDoneWithoutAWord)
{
    EXPECT_TRUE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("baza")));
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 0);
}

TEST_F(BaseRenameTest, NamesThatAreNoPlainFileNameAreRefused)
{
    // Each name is refused with the invalid-name message, and nothing is disconnected or reopened.
    for (const char* name : {"../baza2", "kopie/baza", ".."}) {
        prompts.expectMessage(QStringLiteral("Niepoprawna nazwa bazy: ") + QString::fromUtf8(name), ui::vbOK);
        EXPECT_FALSE(BaseRename(path, QStringLiteral("baza"), QString::fromUtf8(name))) << name;
    }
    EXPECT_TRUE(QFileInfo::exists(path));
    // No file appears next to the database folder for "../baza2".
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("baza2.mdb"))));
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(reopened, 0);
}

TEST_F(BaseRenameTest, AnExistingTargetIsReplacedOnlyAfterYes)
{
    const QString target = dir.filePath(QStringLiteral("baza/nowa.mdb"));
    writeFile(target, "inna baza");
    const QString question = QStringLiteral(
        "Baza danych o nazwie: nowa istnieje na dysku. Baza może zawierać dane. Zamiana nazwy bazy spowoduje usunięcie "
        "istniejącego pliku bazy. Operacja jest nieodwracalna. Kontynuować?");
    // After No, the existing target keeps its bytes and the database stays connected.
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_FALSE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("nowa")));
    EXPECT_EQ(readFile(target), "inna baza");
    EXPECT_TRUE(BaseConnected());

    prompts.expectMessage(question, ui::vbYes);
    EXPECT_TRUE(BaseRename(path, QStringLiteral("baza"), QStringLiteral("nowa")));
    EXPECT_EQ(BaseDb().Name(), target);
    BaseDisconnect();
    // After Yes, the target holds the renamed database with its rows, not the old bytes.
    EXPECT_EQ(maintenanceRowCount(target, MaintenancePassword), 300);
}

} // namespace
