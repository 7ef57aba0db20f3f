// The product data copied into sheet lines kept current, and the next line number of a sheet.
#include "stocktaking/sheet_lines.h"

#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"

namespace stock::testing {
namespace {

// Each test gets a fresh database holding one product group of kind 'Towary', two units, one VAT
// rate, two products and two registers, which the tests refer to as 1 and 2. Product 1 has a
// symbol and catalogue number and unit szt; product 2 has unit kg and leaves its symbol and
// catalogue number Null.
class SheetLinesTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        db = dao::dbEngine().defaultWorkspace().OpenDatabase(zz::testing::makeTestDatabase());
        db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
        db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')");
        db.Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        db.Execute("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) "
                   "VALUES ('Śruba M8', 'ŚR8', 'K-1', 1, 'szt', '23')");
        db.Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Gwóźdź', 1, 'kg', '23')");
        for (const char* name : {"Główny", "Drugi"})
            db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES (?, 'FIFO')", dao::dbFailOnError,
                       {QString::fromUtf8(name)});
    }
    void TearDown() override
    {
        db.Close();
        DatabaseTest::TearDown();
    }
    // Inserts a sheet line whose symbol and catalogue number are 'stary' and whose unit is 'szt'.
    // Only the given name and the product's real data then decide whether AktualMGREM rewrites the
    // line.
    void line(int registerId, const char* sheet, int position, int product, const char* name)
    {
        db.Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Nazwa, Symbol, Indjed, Numkat) "
                   "VALUES (?, 'AS', ?, ?, ?, ?, 'stary', 'szt', 'stary')",
                   dao::dbFailOnError,
                   {registerId, QString::fromUtf8(sheet), position, product, QString::fromUtf8(name)});
    }
    // Each line of the register comes back as "Numer|Pozycja|Nazwa|Symbol|Indjed|Numkat", ordered
    // by sheet and position, with Null columns read as empty text.
    QStringList copies(int registerId)
    {
        dao::Recordset rs = db.OpenRecordset(
            "SELECT Numer, Pozycja, Nazwa, Symbol, Indjed, Numkat FROM mgrem WHERE Indrmg = ? ORDER BY Numer, Pozycja",
            dao::RecordsetType::Snapshot, 0, {registerId});
        QStringList rows;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 6; ++i)
                cells << vb::Nz(rs.Fields(i).Value()).toString();
            rows << cells.join(QLatin1Char('|'));
        }
        rs.Close();
        return rows;
    }
    dao::Database db;
};

// The first register-1 line differs in name, the second in unit (szt against kg) and in symbol and
// catalogue number ('stary' against Null), the third only in letter case, so 3 lines are written.
// Register 2's line keeps its stale copy, and an empty list of reported labels means no error was
// shown.
TEST_F(SheetLinesTest, CopiesTheCurrentProductDataIntoEveryLineOfTheRegisterOnly)
{
    line(1, "0", 1, 1, "stara nazwa");
    line(1, "7", 1, 2, "Gwóźdź");
    line(1, "7", 2, 1, "ŚRUBA M8"); // differs only in letter case
    line(2, "0", 1, 1, "stara nazwa");
    EXPECT_EQ(AktualMGREM(db, 1), 3);
    EXPECT_EQ(copies(1), (QStringList{QString::fromUtf8("0|1|Śruba M8|ŚR8|szt|K-1"),
                                      QString::fromUtf8("7|1|Gwóźdź||kg|"), // Null columns read as empty
                                      QString::fromUtf8("7|2|Śruba M8|ŚR8|szt|K-1")}));
    EXPECT_EQ(copies(2), QStringList{QString::fromUtf8("0|1|stara nazwa|stary|szt|stary")});
    EXPECT_EQ(AktualMGREM(db, 1), 0) << "lines already current are not written again";
    EXPECT_TRUE(reportedLabels().isEmpty());
}

// The trigger makes only the update of the position-2 line fail. The count of 1 and the rewritten
// first line show that the line written before the failure is kept, and the failure is reported
// once under AktualMGREM.
TEST_F(SheetLinesTest, AFailingWriteIsReportedAndKeepsTheLinesWrittenBefore)
{
    line(1, "7", 1, 1, "a");
    line(1, "7", 2, 1, "b");
    db.Execute("CREATE TRIGGER stop_second BEFORE UPDATE ON mgrem WHEN old.Pozycja = 2 "
               "BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    EXPECT_EQ(AktualMGREM(db, 1), 1);
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("AktualMGREM")});
    EXPECT_EQ(copies(1).first(), QString::fromUtf8("7|1|Śruba M8|ŚR8|szt|K-1"));
}

// Sheet "7" of register 1 holds positions 1, 2 and 5, so its next is 6. Sheet "8" holds only 9,
// giving 10, and register 2's sheet "7" holds 12, giving 13. The same sheet number in another
// register or another sheet never counts.
TEST_F(SheetLinesTest, TheNextLineNumberCountsOnlyItsOwnSheet)
{
    EXPECT_EQ(NastepnaPozycjaRem(db, 1, "7"), 1);
    for (int position : {1, 2, 5})
        line(1, "7", position, 1, "x");
    line(1, "8", 9, 1, "x");
    line(2, "7", 12, 1, "x");
    EXPECT_EQ(NastepnaPozycjaRem(db, 1, "7"), 6);
    EXPECT_EQ(NastepnaPozycjaRem(db, 1, "8"), 10);
    EXPECT_EQ(NastepnaPozycjaRem(db, 2, "7"), 13);
    EXPECT_EQ(NastepnaPozycjaRem(db, 1, "0"), 1);
    // The quote is bound as a parameter, so the text names no existing sheet and the answer is 1.
    EXPECT_EQ(NastepnaPozycjaRem(db, 1, "7' OR '1'='1"), 1); // a sheet number is a value
}

} // namespace
} // namespace stock::testing
