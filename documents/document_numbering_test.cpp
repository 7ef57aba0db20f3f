// The number of a new document at the save: a register's number taken inside the write
// transaction, so another copy of the program storing the proposed number first costs no
// refusal (one process, and two processes saving at once); a register without numbering
// settings keeps the number the user typed after the warning.
#include <algorithm>
#include <iostream>
#include <gtest/gtest.h>

#include "documents/answering_prompts_test_support.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "testing/child_test_process.h"

namespace documents::testing {
namespace {

const QString ChildEnv = QStringLiteral("ZZ_NUMBERING_CHILD");
constexpr int Rounds = 12; // each copy saves a PZ and an MR this many times

class NumberingTest : public DocumentTest {};

TEST_F(NumberingTest, ARegisterNumberStoredMeanwhileByAnotherCopyIsProposedAgainInsideTheSave)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 10), {line(Screw, 1, 1)}));
    // While the question about the earlier date is on screen, the number proposed (2/2025)
    // is stored by another copy of the program.
    AnsweringPrompts boxes([](const QString& text, int) {
        if (!text.startsWith(QStringLiteral("Data dokumentu jest wcześniejsza")))
            return int(ui::vbNo);
        exec(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Rodzaj, Miesiac, Rok) VALUES "
                            "(1, 'PZ', '2/2025', #2025-03-11#, 1, 3, 2025)"));
        return int(ui::vbYes);
    });
    ui::ScopedPrompt scope(&boxes);
    DokumentMagazynowy doc = document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Nut, 4, 1)});
    EXPECT_TRUE(ZapiszDokument(doc)) << boxes.shown.join(QLatin1Char('|')).toStdString()
                                     << reportedLabels().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Data FROM mgdok ORDER BY Numer")),
              (QStringList{QStringLiteral("1/2025|2025-03-10"), QStringLiteral("2/2025|2025-03-11"),
                           QStringLiteral("3/2025|2025-03-05")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Pozycja, Indpro FROM mgpoz WHERE Indpro = 2")),
              QStringList{QStringLiteral("3/2025|1|2")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar WHERE Indpro = 2")),
              QStringList{QStringLiteral("3/2025|4")});
}

TEST_F(NumberingTest, WithoutNumberingSettingsTheTypedNumberStandsAfterTheWarning)
{
    // Numbered by hand, and its template gone since the register was chosen (another copy's
    // register parameters window).
    exec(QStringLiteral("UPDATE swrmg SET NumAuto = False, NumEdycja = True WHERE indrmg = 1"));
    useRegister(Main);
    exec(QStringLiteral("UPDATE swrmg SET NumSzablon = Null WHERE indrmg = 1"));
    DokumentMagazynowy doc = document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 2, 1.5)});
    doc.number = QStringLiteral("A7");
    prompts.expectMessage(QStringLiteral("Brak definicji sposobu numeracji. Zdefiniuj sposób numeracji - menu "
                                         "Narzędzia polecenie Parametry rejestru."),
                          ui::vbOK, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_TRUE(ZapiszDokument(doc));
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, WartNetto FROM mgdok")), QStringList{QStringLiteral("A7|3")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar")), QStringList{QStringLiteral("A7|2")});
}

// The other copy of the program: opens the database named by ZZ_NUMBERING_CHILD, works in
// register 1 with the automatic MP on, saves a PZ of 2 screws and an MR of 1 screw `Rounds`
// times, and reports "CHILD saved=<n> boxes=<every box shown> errors=<labels reported>".
class NumberingChild : public DocumentTest {
protected:
    void SetUp() override
    {
        path = qEnvironmentVariable("ZZ_NUMBERING_CHILD");
        if (path.isEmpty())
            GTEST_SKIP() << "runs only as a child process";
        zz::testing::DatabaseTest::SetUp();
        ASSERT_TRUE(zz::BaseConnect(path, QString(), false, false));
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        useRegister(Main);
    }
    QString path;
};

TEST_F(NumberingChild, SavesReceiptsAndTransfers)
{
    AnsweringPrompts boxes([](const QString&, int) { return int(ui::vbNo); });
    ui::ScopedPrompt scope(&boxes);
    int stored = 0;
    for (int round = 0; round < Rounds; ++round) {
        DokumentMagazynowy pz = document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 2, 1)});
        stored += ZapiszDokument(pz) ? 1 : 0;
        DokumentMagazynowy mr = document(QStringLiteral("MR"), QDate(2025, 3, 3), {line(Screw, 1, 0)});
        mr.autoMP = true;
        stored += ZapiszDokument(mr) ? 1 : 0;
    }
    std::cout << "CHILD saved=" << stored << " boxes=" << boxes.shown.join(QLatin1Char('|')).toStdString()
              << " errors=" << reportedLabels().join(QLatin1Char(',')).toStdString() << std::endl;
}

TEST_F(NumberingTest, TwoCopiesSavingAtOnceNeverMeetOnARegistersNumber)
{
    setAutoMP(true);
    {
        zz::testing::ChildTestProcess first(QStringLiteral("NumberingChild.*"), ChildEnv, db().Name());
        zz::testing::ChildTestProcess second(QStringLiteral("NumberingChild.*"), ChildEnv, db().Name());
        const std::string all = "saved=" + std::to_string(2 * Rounds) + " boxes= errors=";
        EXPECT_EQ(first.report().toStdString(), all);
        EXPECT_EQ(second.report().toStdString(), all);
    }
    // Each series runs 1, 2, 3 ... with neither a number twice nor a gap.
    QStringList expected;
    for (int n = 1; n <= 2 * Rounds; ++n)
        expected << QStringLiteral("%1/2025").arg(n);
    std::sort(expected.begin(), expected.end());
    for (const auto& [registerId, kind] : std::vector<std::pair<int, QString>>{
             {Main, QStringLiteral("PZ")}, {Main, QStringLiteral("MR")}, {Second, QStringLiteral("MP")}}) {
        SCOPED_TRACE(kind.toStdString());
        QStringList numbers =
            rows(QStringLiteral("SELECT Numer FROM mgdok WHERE indrmg = ? And inddok = ?"), {registerId, kind});
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers.join(QLatin1Char(' ')).toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString());
    }
}

} // namespace
} // namespace documents::testing
