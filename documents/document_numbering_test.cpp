// The number of a new document at the save: a register's number taken inside the write
// transaction, so another copy of the program storing the proposed number first costs no
// refusal (one process, and two processes saving at once); a register without numbering
// settings keeps the number the user typed after the warning.
#include <algorithm>
#include <iostream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>

#include "documents/answering_prompts_test_support.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "testing/child_test_process.h"

namespace documents::testing {
namespace {

const QString ChildEnv = QStringLiteral("ZZ_NUMBERING_CHILD");
constexpr int Rounds = 5; // each copy saves a PZ and an MR this many times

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

// Waits until the other copy has reached step `step` too (each copy leaves a file per step
// beside the database), so both have proposed their numbers before either writes; 10 s at
// most.
void meetTheOtherCopy(const QString& folder, int copy, int step)
{
    const auto mark = [&](int who) { return QStringLiteral("%1/copy%2-%3").arg(folder).arg(who).arg(step); };
    QFile mine(mark(copy));
    mine.open(QIODevice::WriteOnly);
    mine.close();
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(mark(1 - copy)) && waited.elapsed() < 10000)
        QThread::msleep(1);
}

// The other copy of the program: opens the database named by ZZ_NUMBERING_CHILD ("<path>|<copy
// 0 or 1>"), works in register 1 with the automatic MP on and saves a PZ of 2 screws and an
// MR of 1 screw `Rounds` times, all dated before the last ones. While the question about the
// earlier date is on screen, after the number was proposed, it waits for the other copy to
// have proposed its own. Reports "CHILD saved=<n> boxes=<other boxes> errors=<labels>".
class NumberingChild : public DocumentTest {
protected:
    void SetUp() override
    {
        const QStringList task = qEnvironmentVariable("ZZ_NUMBERING_CHILD").split(QLatin1Char('|'));
        if (task.size() != 2)
            GTEST_SKIP() << "runs only as a child process";
        path = task[0];
        copy = task[1].toInt();
        zz::testing::DatabaseTest::SetUp();
        ASSERT_TRUE(zz::BaseConnect(path, QString(), false, false));
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        useRegister(Main);
    }
    QString path;
    int copy = 0;
};

TEST_F(NumberingChild, SavesReceiptsAndTransfers)
{
    const QString folder = QFileInfo(path).absolutePath();
    int step = 0;
    QStringList others;
    AnsweringPrompts boxes([&](const QString& text, int) {
        if (!text.startsWith(QStringLiteral("Data dokumentu jest wcześniejsza"))) {
            others << text;
            return int(ui::vbNo);
        }
        meetTheOtherCopy(folder, copy, ++step);
        return int(ui::vbYes);
    });
    ui::ScopedPrompt scope(&boxes);
    int stored = 0;
    for (int round = 0; round < Rounds; ++round) {
        DokumentMagazynowy pz = document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 2, 1)});
        stored += ZapiszDokument(pz) ? 1 : 0;
        DokumentMagazynowy mr = document(QStringLiteral("MR"), QDate(2025, 3, 3), {line(Screw, 1, 0)});
        mr.autoMP = true;
        stored += ZapiszDokument(mr) ? 1 : 0;
    }
    std::cout << "CHILD saved=" << stored << " boxes=" << others.join(QLatin1Char('|')).toStdString()
              << " errors=" << reportedLabels().join(QLatin1Char(',')).toStdString() << std::endl;
}

TEST_F(NumberingTest, TwoCopiesSavingAtOnceNeverMeetOnARegistersNumber)
{
    setAutoMP(true);
    // The last PZ and MR (with its MP) of March are dated the 31st.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 31), {line(Screw, 5, 1)}));
    DokumentMagazynowy last = document(QStringLiteral("MR"), QDate(2025, 3, 31), {line(Screw, 1, 0)});
    last.autoMP = true;
    saved(last);
    {
        zz::testing::ChildTestProcess first(QStringLiteral("NumberingChild.*"), ChildEnv, db().Name() + QStringLiteral("|0"));
        zz::testing::ChildTestProcess second(QStringLiteral("NumberingChild.*"), ChildEnv, db().Name() + QStringLiteral("|1"));
        const std::string all = "saved=" + std::to_string(2 * Rounds) + " boxes= errors=";
        EXPECT_EQ(first.report().toStdString(), all);
        EXPECT_EQ(second.report().toStdString(), all);
    }
    // Each series runs 1, 2, 3 ... with neither a number twice nor a gap.
    QStringList expected;
    for (int n = 1; n <= 1 + 2 * Rounds; ++n)
        expected << QStringLiteral("%1/2025").arg(n);
    std::sort(expected.begin(), expected.end());
    for (const auto& [registerId, kind] : std::vector<std::pair<int, QString>>{
             {Main, QStringLiteral("PZ")}, {Main, QStringLiteral("MR")}, {Second, QStringLiteral("MP")}}) {
        SCOPED_TRACE(kind.toStdString());
        QStringList numbers =
            rows(QStringLiteral("SELECT Numer FROM mgdok WHERE indrmg = ? And inddok = ?"), {registerId, kind});
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    }
}

} // namespace
} // namespace documents::testing
