// The export dialog's checks before a run (name, folder, an existing file kept until the
// export succeeds) and its remembered choices.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include "app/database/database_parameters.h"
#include "app/database/database_test_support.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_constants.h"
#include "reports/engine/export_file_check.h"
#include "testing/scripted_prompts.h"

namespace zz {
namespace {

// One path is walked through every check. The scripted prompts must appear in the order they are
// queued, each with its given answer.
TEST(ExportFileCheck, NameFolderAndExistingFile)
{
    QTemporaryDir dir;
    testing::ScriptedPrompts prompts;
    prompts.expectMessage(QStringLiteral("Wprowadź nazwę pliku."), ui::vbOK);
    // The trailing slash leaves an empty name, so EmptyName is returned before any folder prompt.
    EXPECT_EQ(exportFileCheck(dir.filePath(QStringLiteral("nowy/"))), ExportFileCheck::EmptyName);

    const QString folder = dir.filePath(QStringLiteral("a/b"));
    // Both "a" and "b" are missing, so the folder must be created with its parent.
    const QString path = folder + QStringLiteral("/WZ Nr 12-2024.csv");
    prompts.expectMessage(QStringLiteral("Folder: ") + folder + QStringLiteral(" nie istnieje. Utworzyć nowy folder?"), ui::vbNo);
    // No stops the check and the folder stays absent.
    EXPECT_EQ(exportFileCheck(path), ExportFileCheck::Stopped);
    EXPECT_FALSE(QDir(folder).exists());
    prompts.expectMessage(QStringLiteral("Folder: ") + folder + QStringLiteral(" nie istnieje. Utworzyć nowy folder?"), ui::vbYes);
    // Yes creates both levels and the path becomes ready.
    EXPECT_EQ(exportFileCheck(path), ExportFileCheck::Ready);
    EXPECT_TRUE(QDir(folder).exists());

    {
        // The block closes the file before exportFileCheck opens it read-write.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    const QString question = QStringLiteral("Plik: ") + path + QStringLiteral(" istnieje na dysku. Zastąpić istniejący plik?");
    // The third argument also checks the buttons and that No is the default.
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    EXPECT_EQ(exportFileCheck(path), ExportFileCheck::Stopped);
    prompts.expectMessage(question, ui::vbYes);
    // Ready leaves the old file untouched, as the read below confirms.
    EXPECT_EQ(exportFileCheck(path), ExportFileCheck::Ready);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("stary")); // replaced only by a successful export

    // A name that cannot be written (here a folder) is refused before the run.
    const QString blocked = dir.filePath(QStringLiteral("a"));
    // "a" exists as a folder, so the replace question comes first. The access message follows and
    // is matched only by its start.
    prompts.expectMessage(QStringLiteral("Plik: ") + blocked + QStringLiteral(" istnieje na dysku. Zastąpić istniejący plik?"), ui::vbYes);
    prompts.expectMessageStartingWith(QStringLiteral("Brak dostępu do pliku: ") + blocked + QStringLiteral(". Sprawdź"), ui::vbOK);
    EXPECT_EQ(exportFileCheck(blocked), ExportFileCheck::Stopped);
}

// Settings are reset at both ends so remembered values do not carry into other tests.
TEST(ExportFileCheck, RememberedChoicesAndTheProposedFolder)
{
    resetSettings();
    // With nothing remembered, the format falls back to 31.
    EXPECT_EQ(exportRememberedFormat(), 31);
    EXPECT_FALSE(exportStartFolder().isEmpty()); // the private working folder
    settings().FolderRaport = QStringLiteral("/srv/raporty");
    // The setting is proposed when no folder is remembered.
    EXPECT_EQ(exportStartFolder(), QStringLiteral("/srv/raporty"));
    exportChoicesRemember(22, QStringLiteral("/dom/eksport/WZ Nr 1.xls"), true, false);
    // The remembered folder, the part before "WZ Nr 1.xls", now wins over the setting.
    EXPECT_EQ(exportStartFolder(), QStringLiteral("/dom/eksport"));
    EXPECT_EQ(exportRememberedFormat(), 22);
    // Mail true and logo false are stored as "1" and "0".
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Mail")), QStringLiteral("1"));
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Eksport"), QStringLiteral("Logo")), QStringLiteral("0"));
    resetSettings();
}

// The whole parameter table, row by row.
std::string parameterRows()
{
    // A snapshot sorted by key. Two calls give equal text only when no row was added or changed
    // between them.
    dao::Recordset rs = BaseDb().OpenRecordset(QStringLiteral("SELECT Indpar, Wartosc FROM dbpar ORDER BY Indpar"),
                                               dao::RecordsetType::Snapshot);
    QStringList rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows << rs.Fields(0).Value().toString() + QLatin1Char('=') + rs.Fields(1).Value().toString();
    rs.Close();
    return rows.join(QStringLiteral("; ")).toStdString();
}

// DatabaseTest supplies openDatabase, setCurrentUser and the recorded errors used below.
class ExportDefaultNameTest : public zz::testing::DatabaseTest {};

// The proposed name is only read: neither a user who may only look nor one who may change
// data adds the parameter by asking for it, and a stored name is proposed as stored.
TEST_F(ExportDefaultNameTest, TheNameIsReadAndNothingIsWritten)
{
    openDatabase();
    // Two users with the rights strings "P" and "E+W" run the same steps.
    struct User { const char* code; const char* rights; } users[] = {{"PR", "P"}, {"JK", "E+W"}};
    for (const User& u : users) {
        SCOPED_TRACE(u.code);
        setCurrentUser(QLatin1String(u.code), QStringLiteral("Użytkownik"), false, QLatin1String(u.rights));
        const std::string before = parameterRows();
        // With no stored parameter the default "Raport" comes back, and the table must stay the
        // same.
        EXPECT_EQ(exportDefaultName(QStringLiteral("DOKMG"), QStringLiteral("Wydruk - Dokumenty")).toStdString(), "Raport");
        EXPECT_EQ(parameterRows(), before);

        // The stored name contains a slash so the replacement can be seen.
        ASSERT_TRUE(BaseParSave(BaseDb(), QStringLiteral("rap") + QLatin1String(u.code) + QStringLiteral("ExpPlik"),
                                QStringLiteral("WZ Nr 12/2024")));
        const std::string stored = parameterRows();
        // For "DOKMG" the caption plays no part. The stored name comes back with its slash turned
        // into "-".
        EXPECT_EQ(exportDefaultName(QStringLiteral("DOKMG"), QString()).toStdString(), "WZ Nr 12-2024");
        EXPECT_EQ(parameterRows(), stored);
    }
    // No error may be reported by either user's run. The labels of any reported errors are
    // printed.
    EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(u',').toStdString();
}

} // namespace
} // namespace zz
