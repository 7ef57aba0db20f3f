// The sheet wizard's work on sheet headers: number proposals, the new and modify paths with
// their refusals, the opening balance's date moved with its lots and issues, the delete, the
// check page, and a user who may only read writing nothing.
#include "stocktaking/sheet_headers.h"

#include <QDate>
#include <gtest/gtest.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_test_support.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/functions.h"
#include "stock/register_record.h"

namespace stock::testing {
namespace {

// The register the tested sheets belong to; SetUp also creates register 2, so the tests can show
// other registers left alone.
constexpr int SheetRegister = 1;
// Passed as the caption to ZapiszArkusz; an error it reports is prefixed with this text.
const QString Caption = QString::fromUtf8("Daroduv arkuszy spisowych");
// The helpers write OldDate and the saves write NewSheetDate, so a moved date is told apart by its
// value.
const vb::Date OldDate = vb::Date::fromQDate(QDate(2024, 1, 1));
const vb::Date NewSheetDate = vb::Date::fromQDate(QDate(2024, 2, 15));

class SheetHeadersTest : public zz::testing::DatabaseTest {
protected:
    // Each test runs as an administrator who may edit, with one product, registers 1 and 2, and
    // the header of sheet "0" of register 1 with kind "BO".
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        db().Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
        db().Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        db().Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        db().Execute("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Śruba M8', 1, 'szt', '23')");
        db().Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Magazyn główny', 'FIFO')");
        db().Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Drugi', 'FIFO')");
        sheet(SheetRegister, "0", "BO");
    }
    static dao::Database& db() { return zz::BaseDb(); }
    static dao::Workspace& ws() { return zz::BaseWs(); }

    // A header dated OldDate; kind defaults to "AS", and SetUp passes "BO" for sheet "0".
    void sheet(int registerId, const QString& numer, const char* kind = "AS")
    {
        db().Execute("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Data) VALUES (?, ?, ?, 'Arkusz', ?)",
                     dao::dbFailOnError, {registerId, kind, numer, OldDate});
    }
    // A line of product 1, quantity 1, dated OldDate, with kind "BO" on sheet "0" and "AS"
    // elsewhere.
    void sheetLine(int registerId, const QString& numer, int position)
    {
        db().Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Data, Ilosc) VALUES (?, ?, ?, ?, 1, "
                     "?, 1)",
                     dao::dbFailOnError, {registerId, numer == "0" ? "BO" : "AS", numer, position, OldDate});
    }
    // Counts with every "'2024-02-15'" standing for the new date as a parameter.
    long count(QString sql)
    {
        dao::Parameters parameters;
        // Searches again from the start after each replacement: the 12 characters of the quoted
        // literal become one "?", bound to NewSheetDate in order, so dates compare as values
        // whatever format the column stores.
        for (int at = sql.indexOf("'2024-02-15'"); at >= 0; at = sql.indexOf("'2024-02-15'")) {
            sql.replace(at, 12, "?");
            parameters.push_back(NewSheetDate);
        }
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
        return rs[0].Value().toLong();
    }
    // Dated NewSheetDate with the start the same and the end Null, so a save shows whether a Null
    // date survives.
    SheetHeader header(const QString& numer)
    {
        SheetHeader h;
        h.numer = numer;
        h.nazwa = QString::fromUtf8("Spis półroczny");
        h.sposob = "Spis z natury";
        h.data = NewSheetDate;
        h.dataod = NewSheetDate;
        h.datado = vb::Variant::null();
        return h;
    }
};

TEST_F(SheetHeadersTest, ProposesTheFirstFreeNumberOfTheRegister)
{
    // Only sheet "0" exists and "0" is never proposed, so the first proposal is "1".
    EXPECT_EQ(ProponowanyNumerArkusza(db(), SheetRegister), "1") << "only the opening balance";
    sheet(2, "1");
    EXPECT_EQ(ProponowanyNumerArkusza(db(), SheetRegister), "1") << "other registers do not count";
    sheet(SheetRegister, "1");
    sheet(SheetRegister, "3");
    EXPECT_EQ(ProponowanyNumerArkusza(db(), SheetRegister), "2");
    sheet(SheetRegister, "2");
    // 1, 2 and 3 are now taken, so the proposal moves to the next free number.
    EXPECT_EQ(ProponowanyNumerArkusza(db(), SheetRegister), "4");
    for (int n = 4; n <= 99; ++n)
        sheet(SheetRegister, QString::number(n));
    // With 1 to 99 all taken the proposal falls back to "100".
    EXPECT_EQ(ProponowanyNumerArkusza(db(), SheetRegister), "100");

    SheetHeader seen;
    seen.komisja = {"Nowak", "", "Kowal", ""};
    // NowyArkusz takes its number from the same proposal, "100" here.
    const SheetHeader fresh = NowyArkusz(db(), SheetRegister, NewSheetDate, seen);
    EXPECT_EQ(fresh.numer, "100");
    EXPECT_EQ(fresh.sposob, "Spis z natury");
    EXPECT_EQ(fresh.data.toDate(), NewSheetDate);
    EXPECT_EQ(fresh.komisja, seen.komisja) << "the commission fields keep what they hold";
}

TEST_F(SheetHeadersTest, TheNewPathStoresACountSheetAndRefusesTakenNumbers)
{
    // Stored as "A1", so the lowercase "a1" below can show the clash that ignores letter case.
    sheet(SheetRegister, "A1");
    ASSERT_TRUE(ZapiszArkusz(ws(), db(), SheetRegister, header("5"), true, Caption));
    const std::optional<SheetHeader> stored = OdczytArkusza(db(), SheetRegister, "5");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nazwa, QString::fromUtf8("Spis półroczny"));
    EXPECT_TRUE(stored->datado.isNull());
    EXPECT_EQ(count("SELECT count(*) FROM mgrea WHERE Numer = '5' And Inddok = 'AS' And Komisja0 = '' "
                    "And Uwagi = ''"),
              1)
        << "a new sheet is a count sheet, its empty fields empty texts";

    // "0" clashes as the opening balance, "5" because it was just saved, "a1" because it matches
    // "A1" ignoring case.
    for (const char* taken : {"0", "5", "a1"}) {
        SCOPED_TRACE(taken);
        prompts.expectMessage(QString::fromUtf8("Arkusz spisowy o numerze %1 już istnieje. Wprowadź inny numer "
                                                "arkusza.")
                                  .arg(taken),
                              ui::vbOK, ui::vbInformation);
        EXPECT_FALSE(ZapiszArkusz(ws(), db(), SheetRegister, header(taken), true, Caption));
    }
    // Only the first save wrote a header with the name header() gives, so none of the refused
    // saves wrote anything.
    EXPECT_EQ(count("SELECT count(*) FROM mgrea WHERE Nazwa = 'Spis półroczny'"), 1);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(SheetHeadersTest, ModifyingTheOpeningBalanceMovesItsLinesLotsAndIssuesToTheNewDate)
{
    // The date must move in register 1's sheet-0 line, its lot and the issue drawn on it, and
    // nowhere else: the count sheet's line and register 2's line and lot keep OldDate.
    sheetLine(SheetRegister, "0", 1);
    sheetLine(SheetRegister, "1", 1);
    sheetLine(2, "0", 1);
    for (int registerId : {SheetRegister, 2})
        db().Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz) "
                     "VALUES (?, 'BO', '0', 1, ?, 1, 6, 10)",
                     dao::dbFailOnError, {registerId, OldDate});
    db().Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, ZInddok, ZNumer, "
                 "ZPozycja, ZData) VALUES (1, 'WZ', '1/2024', 1, -1, ?, 1, 4, 'BO', '0', 1, ?)",
                 dao::dbFailOnError, {OldDate, OldDate});

    ASSERT_TRUE(ZapiszArkusz(ws(), db(), SheetRegister, header("0"), false, Caption));
    EXPECT_EQ(count("SELECT count(*) FROM mgrea WHERE Indrmg = 1 And Numer = '0' And Inddok = 'BO'"), 1);
    // 3 = one line + one lot + one issue line, all of register 1.
    EXPECT_EQ(count("SELECT count(*) FROM mgrem WHERE Indrmg = 1 And Numer = '0' And Data = '2024-02-15'")
                  + count("SELECT count(*) FROM mgkar WHERE Indrmg = 1 And Data = '2024-02-15'")
                  + count("SELECT count(*) FROM mgpoz WHERE ZData = '2024-02-15'"),
              3);
    EXPECT_EQ(count("SELECT count(*) FROM mgrem WHERE Data = '2024-02-15'"), 1)
        << "count sheets and other registers keep their dates";
    EXPECT_EQ(count("SELECT count(*) FROM mgkar WHERE Data = '2024-02-15'"), 1);

    // All or nothing: a failing issue line leaves header, lines and lots at the new date.
    db().Execute("CREATE TRIGGER stop BEFORE UPDATE ON mgpoz BEGIN SELECT RAISE(ABORT, 'stopped'); END");
    // Saving OldDate back now fails in the last update; header and lot must still hold
    // NewSheetDate, showing the earlier updates were undone with it.
    SheetHeader later = header("0");
    later.data = OldDate;
    EXPECT_FALSE(ZapiszArkusz(ws(), db(), SheetRegister, later, false, Caption));
    EXPECT_EQ(reportedLabels(), QStringList{Caption + ":Zapisz arkusz"});
    EXPECT_EQ(OdczytArkusza(db(), SheetRegister, "0")->data.toDate(), NewSheetDate);
    EXPECT_EQ(count("SELECT count(*) FROM mgkar WHERE Data = '2024-02-15'"), 1);
}

TEST_F(SheetHeadersTest, DeletesACountSheetWithItsLinesButNeverTheOpeningBalance)
{
    sheet(SheetRegister, "1");
    sheet(2, "1");
    sheetLine(SheetRegister, "0", 3);
    sheetLine(SheetRegister, "1", 3);
    sheetLine(2, "1", 3);
    prompts.expectMessageStartingWith(QString::fromUtf8("Nie można usunąć całego arkusza"), ui::vbOK,
                                      ui::vbInformation);
    // Sheet "0" is refused with its own message although it has a line; sheet "1" of register 1 is
    // then deleted with its line.
    EXPECT_FALSE(UsunArkusz(ws(), db(), SheetRegister, "0"));
    EXPECT_TRUE(UsunArkusz(ws(), db(), SheetRegister, "1"));
    // Left: sheet "0" of register 1 and sheet "1" of register 2.
    EXPECT_EQ(count("SELECT count(*) FROM mgrea"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM mgrem"), 2) << "sheet 0 and the other register keep their lines";
    EXPECT_EQ(count("SELECT count(*) FROM mgrem WHERE Indrmg = 1 And Numer = '1'"), 0);
}

TEST_F(SheetHeadersTest, AUserWhoMayOnlyReadWritesNothing)
{
    sheet(SheetRegister, "1");
    sheetLine(SheetRegister, "1", 1);
    // With view rights only, a new save, a modify of sheet "0" and a delete are each refused with
    // the no-rights message; the counts then show nothing written: two headers, none at the new
    // date, the one line kept.
    zz::setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan"), false, zz::RightsView);
    prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ZapiszArkusz(ws(), db(), SheetRegister, header("7"), true, Caption));
    prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ZapiszArkusz(ws(), db(), SheetRegister, header("0"), false, Caption));
    prompts.expectMessage(BrakUprawnienKomunikat, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(UsunArkusz(ws(), db(), SheetRegister, "1"));
    EXPECT_EQ(count("SELECT count(*) FROM mgrea"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM mgrea WHERE Data = '2024-02-15'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM mgrem"), 1);
}

TEST_F(SheetHeadersTest, TheCheckPageSaysWhatWillBeDone)
{
    // The commission {"", "", "Kowal", ""} shows the first member always present, giving ",
    // Kowal"; the empty end date leaves "15.02.2024 - ".
    SheetHeader h = header("0");
    h.komisja = {"", "", "Kowal", ""};
    EXPECT_EQ(PokazParametry(h, false, {"15.02.2024", "15.02.2024", ""}),
              QString::fromUtf8("Operacja: Zapisanie bilansu otwarcia - towary zawarte w arkuszu bilans otwarcia "
                                "zostaną wprowadzone do kartoteki magazynowej.\r\n"
                                "Data sporządzenia arkusza: 15.02.2024\r\n"
                                "Okres przeprowadzenia spisu: 15.02.2024 - \r\n"
                                "Sposób przeprowadzenia spisu: Spis z natury\r\n"
                                "Komisja: , Kowal\r\n"
                                "Data przeprowadzenia spisu: 15.02.2024 - "));
    // Empty date texts are enough here: on the new path the new-sheet text wins, and a modify of a
    // count sheet gets the parameters text.
    EXPECT_TRUE(PokazParametry(header("3"), true, {}).startsWith("Operacja: Zostanie utworzony nowy arkusz spisowy."));
    EXPECT_TRUE(PokazParametry(header("3"), false, {}).startsWith(
        QString::fromUtf8("Operacja: Zapisanie parametrów arkusza spisowego.")));
    // Only the first two lines are compared; section keeps them joined by their CR LF.
    EXPECT_EQ(PokazUsuniecie("Spis 1").section("\r\n", 0, 1),
              QString::fromUtf8("Arkusz: Spis 1\r\nOperacja: Usunięcie arkusza spisowego."));
}

} // namespace
} // namespace stock::testing
