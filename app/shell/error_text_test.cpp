// Explanations of errors from "Errormsg.txt": the file's entries, the texts for a missing
// file and a missing number, the section an error's source picks, and the folder used.
#include "app/shell/error_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/shell/error_files.h"
#include "app/shell/program_settings.h"

namespace {

// This has to match the hint ErrorTextRead appends character for character, including the support
// address and the CR LF before the second sentence.
const QString Hint = QStringLiteral(
    "Jeżeli nie jesteś w stanie określić przyczyny błędu wyślij informację o okolicznościach jego występowania "
    "na adres: pomoc@zedezaz.pl\r\n Do poczty załącz plik dziennika błędów: Error.log.");

// A failing ASSERT_TRUE here ends only this helper, not the test that called it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// There are two temporary folders: the overridden program folder, and pakiet, which is used only
// by tests that set FolderPakiet.
class ErrorTextRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid() && pakiet.isValid());
        zz::resetSettings();
        zz::setProgramFolder(program.path());
    }
    void TearDown() override
    {
        zz::setProgramFolder(QString());
        zz::resetSettings();
    }
    QTemporaryDir program;
    QTemporaryDir pakiet;
};

TEST_F(ErrorTextRead, MissingFileNamesItsPath)
{
    // FolderPakiet is reset to empty and no file was written, so the message names Errormsg.txt in
    // the program folder.
    const QString file = QDir(program.path()).filePath(QStringLiteral("Errormsg.txt"));
    EXPECT_EQ(zz::ErrorTextRead(QStringLiteral("DAO"), 3022),
              QStringLiteral("Brak dostępu do pliku opisów błędów: ") + file
                  + QStringLiteral(" - sprawdź czy we wskazanym folderze znaduje się plik Errormsg.txt."));
}

TEST_F(ErrorTextRead, EntriesAndGeneralTexts)
{
    // 91 exists only under [Program] and 3022 only under [DAO], so the cases below show that a
    // lookup never crosses into another section.
    writeFile(QDir(program.path()).filePath(QStringLiteral("Errormsg.txt")),
              "[DAO]\n3022=Powtórzony klucz.\n[Program]\n91=Brak obiektu.\n[ZanDaoUC]\n380=Zła wartość kontrolki.\n");
    const struct {
        const char* section;
        long number;
        QString text;
    } cases[] = {
        {"DAO", 3022, QStringLiteral("Powtórzony klucz.")},
        {"DAO", 3999, QStringLiteral("Błąd dostępu lub przetwarzania danych. ") + Hint},
        {"DAO", 91, QStringLiteral("Błąd dostępu lub przetwarzania danych. ") + Hint},
        {"Program", 91, QStringLiteral("Brak obiektu.")},
        {"Program", 3022, QStringLiteral("Błąd programu. ") + Hint},
        {"ZanDaoUC", 380, QStringLiteral("Zła wartość kontrolki.")},
        {"ZanDaoUC", 381, QStringLiteral("Błąd programu. ") + Hint},
        {"Crystal", 380, QStringLiteral("Błąd programu. ") + Hint},
    };
    // "Crystal" is absent from the file and reads empty, just like a missing number. Because it is
    // not "DAO", it gets the program wording.
    for (const auto& c : cases)
        EXPECT_EQ(zz::ErrorTextRead(QString::fromUtf8(c.section), c.number), c.text) << c.section << " " << c.number;
}

TEST_F(ErrorTextRead, FolderPakietWinsOverTheProgramFolder)
{
    writeFile(QDir(program.path()).filePath(QStringLiteral("Errormsg.txt")), "[DAO]\n3022=z programu\n");
    writeFile(QDir(pakiet.path()).filePath(QStringLiteral("Errormsg.txt")), "[DAO]\n3022=z pakietu\n");
    // Before FolderPakiet is set, the program folder's file answers. Afterwards the pakiet file
    // answers, and the log path follows to the same folder.
    EXPECT_EQ(zz::ErrorTextRead(QStringLiteral("DAO"), 3022), QStringLiteral("z programu"));
    zz::settings().FolderPakiet = pakiet.path();
    EXPECT_EQ(zz::ErrorTextRead(QStringLiteral("DAO"), 3022), QStringLiteral("z pakietu"));
    EXPECT_EQ(zz::errorLogPath(), QDir(pakiet.path()).filePath(QStringLiteral("Error.log")));
}

// An empty source gives an empty section. A lowercase "dao" prefix, and the product name with a
// suffix, both leave the source unchanged.
TEST(ErrorSection, BySource)
{
    const struct {
        const char* source;
        const char* section;
    } cases[] = {
        {"DAO.Database", "DAO"}, {"DAO.Recordset", "DAO"}, {"DAO", "DAO"},     {"dao.Database", "dao.Database"},
        {"Zedezaz", "Program"},  {"Zedezaz (1)", "Zedezaz (1)"},              {"ZanDaoUC", "ZanDaoUC"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zz::errorSection(QString::fromUtf8(c.source)), QString::fromUtf8(c.section)) << c.source;
}

// The shipped file explains every error number the database layer raises for the user's
// everyday mistakes, and the run-time errors the program can meet.
TEST_F(ErrorTextRead, ShippedFileExplainsTheCommonErrors)
{
    // The lookup is pointed at the test's source folder, where the shipped Errormsg.txt lies next
    // to the test.
    zz::settings().FolderPakiet = QStringLiteral(QT_TESTCASE_SOURCEDIR);
    ASSERT_TRUE(QFileInfo::exists(zz::errorMessagesPath()));
    const QString dao = QStringLiteral("Błąd dostępu lub przetwarzania danych. ");
    // Each of these numbers needs its own entry under [DAO]: the text must not be the general DAO
    // text and must be longer than 20 characters.
    for (long number : {3022, 3024, 3027, 3031, 3044, 3045, 3049, 3051, 3058, 3138, 3163, 3200, 3201, 3261, 3314,
                        3315, 3343, 3420}) {
        const QString text = zz::ErrorTextRead(QStringLiteral("DAO"), number);
        EXPECT_FALSE(text.startsWith(dao)) << number;
        EXPECT_GT(text.size(), 20) << number;
    }
    // These numbers are looked up under [Program], and none of them may fall back to the general
    // program text.
    for (long number : {5, 6, 9, 11, 13, 53, 70, 75, 76, 91, 94, 380, 3265})
        EXPECT_FALSE(zz::ErrorTextRead(QStringLiteral("Program"), number).startsWith(QStringLiteral("Błąd programu. ")))
            << number;
    // The [DAO] entry for 3031 has to contain the word "hasło".
    EXPECT_TRUE(zz::ErrorTextRead(QStringLiteral("DAO"), 3031).contains(QStringLiteral("hasło")));
}

} // namespace
