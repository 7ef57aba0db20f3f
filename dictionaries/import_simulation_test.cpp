// The simulation: which lines become rows, how fields fill the columns, the test of external
// numbers and stopping half way.
#include <gtest/gtest.h>
#include "dictionaries/import_simulation.h"

#include "dictionaries/import_definitions.h"
#include "dictionaries/import_test_fixture.h"

namespace zz::testing {
namespace {

// Joins `count` fields, each named prefix plus its index, with ';' and adds no line end: fields(3)
// gives "f0;f1;f2" and fields(2, "g") gives "g0;g1".
QByteArray fields(int count, const QByteArray& prefix = "f")
{
    QByteArrayList out;
    for (int i = 0; i < count; ++i)
        out << prefix + QByteArray::number(i);
    return out.join(';');
}

using ImportSimulation = ImportTest;

TEST_F(ImportSimulation, LinesBecomeNumberedRowsAndFieldsFillTheColumnsInOrder)
{
    // The first line has no ';' and the second is empty, so each has fewer than two fields and is
    // left out. The 20-field line and the 5-field line become rows 1 and 2, because rows are
    // numbered by taken lines only.
    const ImportGrid grid = simulate("bez separatora\r\n\r\n" + fields(20) + "\r\n" + fields(5, "g") + "\r\n", ImportContractors);
    // Column 0 for the row numbers plus the 17 contractor columns A to Q.
    ASSERT_EQ(grid.captions.size(), 18);
    EXPECT_EQ(grid.captions.at(0), QStringLiteral("  "));
    EXPECT_EQ(grid.captions.at(17), QStringLiteral("Q.Oznaczenie zewnętrzne kontrahenta [20]"));
    // rowCount includes the caption row, so 3 means two data rows.
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(grid.text(2, 0), QStringLiteral("2"));
    // Twenty fields fill A to Q; M keeps three characters.
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("f0"));
    EXPECT_EQ(grid.text(1, 13), QStringLiteral("f12"));
    // f16 is the 17th field and lands in Q; f17 to f19 find no column and are dropped.
    EXPECT_EQ(grid.text(1, 17), QStringLiteral("f16"));
    // Five fields fill A to E and leave F to Q empty.
    EXPECT_EQ(grid.text(2, 5), QStringLiteral("g4"));
    for (int column = 6; column <= 17; ++column)
        EXPECT_EQ(grid.text(2, column), QString()) << column;
}

TEST_F(ImportSimulation, QuotesAreDroppedAtTheEdgesAndCellsCutToTheirWidth)
{
    // Column M keeps three characters; quotes do not protect a separator.
    ImportGrid grid = simulate("\"abc; def\";x;;;;;;;;;;\"abcdef\"\r\n\"a\";b;;;;;;;;;;;\"ab\"\r\n", ImportContractors);
    ASSERT_EQ(grid.rowCount(), 3);
    // The first field splits at the ';' inside the quotes into "\"abc" and " def\"", and each
    // loses only the quote at its own edge.
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("abc"));
    EXPECT_EQ(grid.text(1, 2), QStringLiteral(" def"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("x"));
    // Ten ';' after x leave fields 4 to 12 empty, so "abcdef" is the 13th field, column M, and is
    // cut to "abc". In the second line "ab" already fits.
    EXPECT_EQ(grid.text(1, 13), QStringLiteral("abc"));
    EXPECT_EQ(grid.text(2, 13), QStringLiteral("ab"));

    // With a two-character separator a single '|' stays inside the field, giving "A", "B|C" and
    // the last byte, which the reader turns into "ą".
    grid = simulate("A||B|C||\xB9\r\n", ImportProducts, QStringLiteral("||"));
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("B|C"));
    EXPECT_EQ(grid.text(1, 3), QStringLiteral("ą"));
}

TEST_F(ImportSimulation, OnlyDifferencesLeavesOutContractorsWhoseExternalNumberIsStored)
{
    // The stored number holds an apostrophe, which the bound comparison takes as it stands.
    exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa, NumZew) VALUES (?, 'Stary', ?)"),
         {group, QStringLiteral("O'K-1")});
    dao::Database& d = db();
    struct Case {
        bool onlyDifferences;
        QString dictionary, numZew;
        bool taken;
    };
    const Case cases[] = {
        {true, "swkon", "O'K-1", false},
        {true, "swkon", "\"O'K-1\"", false}, // compared as the cell would keep it
        {true, "swkon", "o'k-1", false},     // text compares without case
        {true, "swkon", "O'K-2", true},
        {true, "swkon", "", true},
        {false, "swkon", "O'K-1", true},
        {true, "swpro", "O'K-1", true},
    };
    // A failing case prints its external number.
    for (const Case& c : cases)
        EXPECT_EQ(SprawdzRoznice(d, c.onlyDifferences, c.dictionary, c.numZew), c.taken) << c.numZew.toStdString();

    // In the simulation: the second line names the stored contractor, the third has no Q.
    ImportGrid grid = ImportGrid::forDictionary(ImportContractors);
    ImportFileReader reader;
    ASSERT_TRUE(reader.open(writeFile("Nowy;" + fields(15) + ";N-1\r\nStary;" + fields(15)
                                      + ";O'K-1\r\nBez Q;x\r\n")));
    SimulationHooks hooks;
    hooks.takeLine = [&](const QString& numZew) { return SprawdzRoznice(d, true, ImportContractors, numZew); };
    // Passing true for contractors makes the 17th field the number handed to takeLine.
    EXPECT_EQ(simulateImport(reader, QStringLiteral(";"), grid, true, hooks), SimulationEnd::EndOfFile);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(1, 1), QStringLiteral("Nowy"));
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("Bez Q"));
    // The skipped "Stary" line uses up no number, so "Bez Q" becomes row 2.
    EXPECT_EQ(grid.text(2, 0), QStringLiteral("2"));
}

TEST_F(ImportSimulation, StoppedHalfWayKeepsTheRowsReadSoFar)
{
    ImportGrid grid = ImportGrid::forDictionary(ImportProducts);
    ImportFileReader reader;
    ASSERT_TRUE(reader.open(writeFile("a;1\r\nb;2\r\nbez\r\nc;3\r\nd;4\r\n")));
    int lines = 0;
    QList<int> progress;
    SimulationHooks hooks;
    hooks.progress = [&](int row, int field) { progress << row * 10 + field; };
    // The third call comes after "bez", a one-field line that is skipped, so stopping is asked
    // after skipped lines as well.
    hooks.stopRequested = [&] { return ++lines == 3; }; // after the skipped line
    EXPECT_EQ(simulateImport(reader, QStringLiteral(";"), grid, false, hooks), SimulationEnd::Stopped);
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.text(2, 1), QStringLiteral("b"));
    // Each entry is row*10+field: fields 0 and 1 of rows 1 and 2. "c" and "d" are never read.
    EXPECT_EQ(progress, (QList<int>{10, 11, 20, 21}));
}

TEST_F(ImportSimulation, AnEmptyFileEndsAtOnce)
{
    // A file with no bytes at all still ends as EndOfFile, which simulate expects.
    const ImportGrid grid = simulate(QByteArray(), ImportProducts);
    EXPECT_EQ(grid.rowCount(), 1);
    // Column 0 plus the product columns A to F.
    EXPECT_EQ(grid.captions.size(), 7);
}

} // namespace
} // namespace zz::testing
