// Loading sheet lines: the three sources as a table of cases over one small register, the
// numbering, another registered database (with its password, a declined question, a symbol
// that differs, a product the current database lacks), the whole load rolled back on an
// error half way, and the rules of the opening-balance sheet "0".
#include "stocktaking/sheet_load.h"

#include <QDate>
#include <QFile>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "app/shell/window_registry.h"
#include "platform/dao/recordset.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/dates.h"
#include "platform/vb/functions.h"

namespace stock::testing {
namespace {

// The one date a loaded line may carry: lines() checks every non-Null Data against it.
const vb::Date Today = vb::Date::fromQDate(QDate(2025, 3, 15));
// The label a failed load reports under, the dialog's caption followed by ":Wczytaj"; tests
// compare reportedLabels() with it to prove that a database error ended the load.
const QString ErrorLabel = QStringLiteral("Wczytaj pozycje arkusza:Wczytaj");
// The question asked before reading another database. It is matched word for word, so its spelling
// stays exactly as the load shows it.
const QString OtherQuestion = QStringLiteral(
    "Wczytywanie z innej bazy wymaga zgodności indeksów towarów. Jeżeli nastąpi próba wczytania indeksu, który nie "
    "istnieje w aktualnej bazie danych wystapi błąd. Wczytywanie z innej bazy należy stosować przy przenoszeniu "
    "stanów magazynowych z ubiegłorocznej bazy danych. Nową bazę należy tworzyć używając jako wzorca ubiegłoroczną "
    "bazę. Wczytać stany na podstawie danych z innej bazy?");
// Shown on sheet "0" when deleting first is asked while an issue draws on an opening-balance lot;
// the load then stops without a question.
const QString Refusal = QStringLiteral(
    "Wszystkie towary z remanentu nie mogą zostać usunięte ponieważ występują w dokumentach magazynowych. Możesz "
    "jednak usuwać i modyfikować pojedyncze pozycje. Wyłącz opcję usuwania pozycji i spróbuj ponownie.");
const QString OpeningQuestion =
    QStringLiteral("Wprowadzone zostaną nowe pozycje do remanentu początkowego magazynu. Wprowadzić nowe pozycje?");
// Shown after every load into sheet "0". Either answer leaves the load in place: Cancel still
// gives true.
const QString OpeningNote = QStringLiteral(
    "Wczytywanie stanów do remenentu początkowego nie aktualizuje stanów kartoteki. Po uzgodnieniu stanów remanentu "
    "należy zaktualizować stany magazynowe wykonując test spójności bazy (menu Narzędzia, polecenie Test spójności "
    "bazy).");
// Yes/No with No as the default button, the buttons every question of the load is expected with.
constexpr int Question = ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2;

// The sheet window as the load sees it: a name and the long KarRefresh.
class FakeSheetWindow : public QWidget {
    Q_OBJECT
public:
    // The name sheet_load.h gives the sheet window, so the refresh after a load reaches this
    // object once it is registered.
    FakeSheetWindow() { setObjectName(QStringLiteral("karMGREM")); }
    // Records each refresh. The load is expected to pass useFilter false and five empty texts, so
    // `texts` holds "" per call.
    Q_INVOKABLE void KarRefresh(bool useFilter, const QString& query, const QString& having, const QString& opis,
                                const QString& nazwa)
    {
        refreshes << useFilter;
        texts << query + having + opis + nazwa;
    }
    QList<bool> refreshes;
    QStringList texts;
};

// Groups: 1 goods, 2 services, 3 goods. Products (keys in this order): 1 "Śruba M8" (2.50),
// 2 "Gwóźdź" (no price), 3 "Ćwiek" in group 3 (1.20, unit kg, catalogue number "K-3"),
// 4 "Abażur" inactive, 5 "Montaż" a service. Registers 1 and 2.
void seed(dao::Database& db)
{
    // Group keys follow the insert order: 1 and 3 are "Towary" groups, which the dictionary source
    // takes; 2 is "Usługi", which it skips.
    db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
    db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Usługi', 'Usługi')");
    db.Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Materiały', 'Towary')");
    db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
    db.Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')");
    db.Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat, Cenazak, Aktywny) "
               "VALUES ('Śruba M8', 'SR8', 1, 'szt', '23', 2.5, True)");
    // No Cenazak, so this product's lines carry price 0 and, with quantities, value 0.
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat, Aktywny) "
               "VALUES ('Gwóźdź', 'GW', 1, 'szt', '23', True)");
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat, Cenazak, Aktywny) "
               "VALUES ('Ćwiek', 'CW', 'K-3', 3, 'kg', '23', 1.2, True)");
    // Inactive and without lots, so none of the three sources gives it a line.
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat, Cenazak, Aktywny) "
               "VALUES ('Abażur', 'AB', 1, 'szt', '23', 9, False)");
    // In the services group, so absent from the dictionary; it has no lots either.
    db.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat, Cenazak, Aktywny) "
               "VALUES ('Montaż', 'MO', 2, 'szt', '23', 50, True)");
    db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Główny', 'FIFO')");
    db.Execute("INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Drugi', 'FIFO')");
}

// Writes one lot with Ilosc and Iloscpocz equal. WartNetto is quantity times price, e.g. 3 × 0.9 =
// 2.7.
void lot(dao::Database& db, int reg, const char* kind, const char* number, int position, const char* date,
         int product, double quantity, double price)
{
    // The quantities go in as float, so the lots hold Singles such as 1.0004, which the load must
    // round to 3 places.
    db.Execute("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, WartNetto) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               dao::dbFailOnError,
               {reg, QString::fromLatin1(kind), QString::fromLatin1(number), position,
                vb::CDate(QString::fromLatin1(date)), product, float(quantity), float(quantity), price,
                quantity * price});
}

class SheetLoadTest : public zz::testing::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The current database's path, kept so a test can link to it under another name.
        current = openDatabase(QStringLiteral("biezaca.mdb"));
        // Edit rights, so the load is not refused. AReadOnlyUserIsRefused switches to RightsView.
        zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
        db = zz::BaseDb();
        seed(db);
        // Lots of register 1: Śruba 1.0004 + 1.0004 (2.001 together, 1 each), Gwóźdź 3 at
        // 0.90, Ćwiek 2.00049 on the opening balance; register 2 holds Śruba too.
        lot(db, 1, "PZ", "1/25", 1, "2025-01-10", 1, 1.0004, 2.4);
        lot(db, 1, "PZ", "2/25", 1, "2025-01-20", 1, 1.0004, 2.6);
        lot(db, 1, "PZ", "1/25", 2, "2025-01-10", 2, 3, 0.9);
        // The opening-balance lot 1, of Ćwiek. issueFromOpeningLot draws on it, and sheet "0"
        // numbers new lines after it once its lines are deleted.
        lot(db, 1, "BO", "0", 1, "2025-01-01", 3, 2.00049, 1);
        lot(db, 2, "PZ", "1/25", 1, "2025-01-10", 1, 99, 1);
    }
    void TearDown() override
    {
        // Drops the fixture's handle before the base class tears the databases down.
        db = dao::Database();
        DatabaseTest::TearDown();
    }

    // A load of register 1 from the current database (no sourcePath), every group (group stays
    // Null), dated Today.
    WczytanieRem load(const QString& sheet, ZrodloPozycji source, bool quantity = false, bool deleteFirst = false)
    {
        WczytanieRem w;
        w.registerId = 1;
        w.sheet = sheet;
        w.source = source;
        w.wpiszIlosc = quantity;
        w.usunPrzed = deleteFirst;
        w.today = Today;
        return w;
    }
    void sheetLine(const QString& sheet, int position, int product = 1)
    {
        // An old line named "stara" with quantity 1 and no symbol, unit, price or date. Inddok is
        // "BO" on sheet "0", else "AS", as the load itself writes.
        db.Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Nazwa, Ilosc) VALUES (1, ?, ?, ?, ?, "
                   "'stara', 1)",
                   dao::dbFailOnError, {sheet == "0" ? "BO" : "AS", sheet, position, product});
    }
    // Each line of a sheet as "position|kind|product|symbol|catalogue|name|unit|quantity|price|value",
    // "-" for Null.
    QStringList lines(const QString& sheet)
    {
        // Ordered by Pozycja, so the expected lists also check the numbering. Data is read as an
        // eleventh column only to be checked, not printed.
        dao::Recordset rs = db.OpenRecordset(
            "SELECT Pozycja, Inddok, Indpro, Symbol, Numkat, Nazwa, Indjed, Ilosc, Cenazak, WartNetto, Data FROM mgrem "
            "WHERE Indrmg = 1 AND Numer = ? ORDER BY Pozycja",
            dao::RecordsetType::Snapshot, 0, {sheet});
        QStringList out;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < 10; ++i) {
                const vb::Variant v = rs.Fields(i).Value();
                if (v.isNull())
                    cells << "-";
                else if (i == 7)
                    cells << QString::number(float(v.toDouble()), 'g', 7);
                else if (i >= 8)
                    cells << QString::number(v.toCurrency().toDouble(), 'g', 10);
                else
                    cells << v.toString();
            }
            // Old "stara" lines have no date; only loaded lines are checked.
            if (!rs.Fields(10).Value().isNull()) {
                EXPECT_EQ(rs.Fields(10).Value().toDate().toQDate(), QDate(2025, 3, 15));
            }
            out << cells.join('|');
        }
        return out;
    }
    // What the load must never change: lots, documents and sheet headers.
    QString untouched()
    {
        // Counts and the quantity sum of the tables a load must not write. Nz turns the Null sum
        // of an empty mgkar into 0.
        dao::Recordset rs = db.OpenRecordset(
            "SELECT (SELECT Count(*) FROM mgkar), (SELECT Sum(Ilosc) FROM mgkar), (SELECT Count(*) FROM mgpoz), "
            "(SELECT Count(*) FROM mgdok), (SELECT Count(*) FROM mgrea)",
            dao::RecordsetType::Snapshot);
        QStringList cells;
        for (int i = 0; i < 5; ++i)
            cells << vb::Nz(rs.Fields(i).Value(), 0).toString();
        return cells.join('|');
    }
    // A second registered database made like this one, filled by `fill`; its path.
    template <class Fill>
    QString otherDatabase(Fill fill, const QString& password = QString())
    {
        // A fresh file built like the current database, so seed() gives it the same product keys
        // and symbols unless `fill` changes them.
        const QString path = zz::testing::makeTestDatabase({QStringLiteral("MG")}, QStringLiteral("zeszly.mdb"));
        dao::Workspace ws = dao::dbEngine().CreateWorkspace("inna", "admin");
        dao::Database other = ws.OpenDatabase(path, true);
        seed(other);
        fill(other);
        // NewPassword is given an empty old password, since the file was created without one.
        if (!password.isEmpty())
            other.NewPassword(QString(), password);
        other.Close();
        ws.Close();
        return path;
    }
    // An issue line of WZ 1/25 drawn on opening-balance lot `position`.
    void issueFromOpeningLot(int position)
    {
        // Rodzaj -1 with ZInddok 'BO', ZNumer '0' and ZPozycja `position` makes this WZ line draw
        // on that opening-balance lot of Ćwiek.
        db.Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Indpro, Ilosc, ZInddok, ZNumer, "
                   "ZPozycja) VALUES (1, 'WZ', '1/25', 1, -1, 3, 1, 'BO', '0', ?)",
                   dao::dbFailOnError, {position});
    }

    QString current;
    dao::Database db;
};

struct SourceCase {
    const char* name;
    ZrodloPozycji source;
    // Only a non-zero group is copied into WczytanieRem.group; 0 leaves it Null.
    int group; // 0: every group
    bool quantity;
    QStringList expected;
};

const SourceCase SourceCases[] = {
    {"dictionary: active goods by name, no quantity", ZrodloPozycji::Indeks, 0, false,
     {"1|AS|3|CW|K-3|Ćwiek|kg|-|1.2|-", "2|AS|2|GW|-|Gwóźdź|szt|-|0|-", "3|AS|1|SR8|-|Śruba M8|szt|-|2.5|-"}},
    {"dictionary with a ticked box writes quantity 0 and value 0", ZrodloPozycji::Indeks, 0, true,
     {"1|AS|3|CW|K-3|Ćwiek|kg|0|1.2|0", "2|AS|2|GW|-|Gwóźdź|szt|0|0|0", "3|AS|1|SR8|-|Śruba M8|szt|0|2.5|0"}},
    {"dictionary of one group", ZrodloPozycji::Indeks, 3, false, {"1|AS|3|CW|K-3|Ćwiek|kg|-|1.2|-"}},
    {"dictionary of a group of services loads nothing", ZrodloPozycji::Indeks, 2, false, {}},
    {"stock per product: summed, then rounded, at the product's price", ZrodloPozycji::Magazyn, 0, true,
     {"1|AS|3|CW|K-3|Ćwiek|kg|2|1.2|2.4", "2|AS|2|GW|-|Gwóźdź|szt|3|0|0", "3|AS|1|SR8|-|Śruba M8|szt|2.001|2.5|5.0025"}},
    {"stock per product without quantities", ZrodloPozycji::Magazyn, 0, false,
     {"1|AS|3|CW|K-3|Ćwiek|kg|-|1.2|-", "2|AS|2|GW|-|Gwóźdź|szt|-|0|-", "3|AS|1|SR8|-|Śruba M8|szt|-|2.5|-"}},
    {"stock per product of one group", ZrodloPozycji::Magazyn, 1, true,
     {"1|AS|2|GW|-|Gwóźdź|szt|3|0|0", "2|AS|1|SR8|-|Śruba M8|szt|2.001|2.5|5.0025"}},
    {"stock per lot at the lot's price, each lot rounded", ZrodloPozycji::Dostawy, 0, true,
     {"1|AS|3|CW|K-3|Ćwiek|kg|2|1|2", "2|AS|2|GW|-|Gwóźdź|szt|3|0.9|2.7", "3|AS|1|SR8|-|Śruba M8|szt|1|2.4|2.4",
      "4|AS|1|SR8|-|Śruba M8|szt|1|2.6|2.6"}},
    {"stock per lot of a group without lots loads nothing", ZrodloPozycji::Dostawy, 2, true, {}},
};

TEST_F(SheetLoadTest, EachSourceWritesItsLinesInTheOrderOfTheProductNames)
{
    const QString before = untouched();
    for (const SourceCase& c : SourceCases) {
        SCOPED_TRACE(c.name);
        // Empties every sheet so that each case numbers its lines from 1.
        db.Execute("DELETE FROM mgrem");
        WczytanieRem w = load("5", c.source, c.quantity);
        if (c.group != 0)
            w.group = c.group;
        EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, w));
        EXPECT_EQ(lines("5"), c.expected);
    }
    EXPECT_EQ(untouched(), before) << "lots, documents and headers stay as they were";
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(SheetLoadTest, LinesFollowTheHighestPositionOrStartAtOneAfterDeletion)
{
    sheetLine("5", 3);
    sheetLine("5", 7);
    sheetLine("6", 1);
    ASSERT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, load("5", ZrodloPozycji::Indeks)));
    EXPECT_EQ(lines("5"), (QStringList{"3|AS|1|-|-|stara|-|1|-|-", "7|AS|1|-|-|stara|-|1|-|-",
                                       "8|AS|3|CW|K-3|Ćwiek|kg|-|1.2|-", "9|AS|2|GW|-|Gwóźdź|szt|-|0|-",
                                       "10|AS|1|SR8|-|Śruba M8|szt|-|2.5|-"}));

    ASSERT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, load("5", ZrodloPozycji::Indeks, false, true)));
    EXPECT_EQ(lines("5"), (QStringList{"1|AS|3|CW|K-3|Ćwiek|kg|-|1.2|-", "2|AS|2|GW|-|Gwóźdź|szt|-|0|-",
                                       "3|AS|1|SR8|-|Śruba M8|szt|-|2.5|-"}));
    EXPECT_EQ(lines("6").size(), 1) << "other sheets keep their lines";
}

// The other database holds 5 pieces of Śruba at 3. Per product the line takes the product's price
// 2.5, so its value is 5 × 2.5 = 12.5.
TEST_F(SheetLoadTest, StockOfAnotherRegisteredDatabaseIsLoadedAfterTheQuestion)
{
    const QString other = otherDatabase(
        [](dao::Database& o) { lot(o, 1, "PZ", "7/24", 1, "2024-12-01", 1, 5, 3); }, QStringLiteral("tajne"));
    WczytanieRem w = load("5", ZrodloPozycji::Magazyn, true);
    w.sourcePath = other;

    prompts.expectMessage(OtherQuestion, ui::vbNo, Question);
    // A No to the question ends the load before anything is opened or written.
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    EXPECT_TRUE(lines("5").isEmpty());

    w.sourcePassword = QStringLiteral("złe");
    prompts.expectMessage(OtherQuestion, ui::vbYes, Question);
    // A wrong password fails the opening itself (error 3031). It is reported once under the load's
    // label and the sheet stays empty.
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    EXPECT_EQ(reportedLabels(), QStringList{ErrorLabel});
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].number, 3031) << "the wrong password";
    EXPECT_TRUE(lines("5").isEmpty());

    w.sourcePassword = QStringLiteral("tajne");
    prompts.expectMessage(OtherQuestion, ui::vbYes, Question);
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    EXPECT_EQ(lines("5"), QStringList{"1|AS|1|SR8|-|Śruba M8|szt|5|2.5|12.5"});
    // The first message shown carries this title, spelled exactly so.
    EXPECT_EQ(prompts.shown().at(0).title, QStringLiteral("Wcztywanie danych..."));
    // Still the one report from the wrong password: the successful load adds none.
    EXPECT_EQ(errors.reports().size(), 1u);
}

TEST_F(SheetLoadTest, TheCurrentDatabaseUnderAnotherPathAsksNothing)
{
    // A symbolic link to the current file. Paths are compared canonically, so loading through it
    // asks no question and reads the current database.
    const QString link = dir.filePath(QStringLiteral("skrot.mdb"));
    ASSERT_TRUE(QFile::link(current, link));
    WczytanieRem w = load("5", ZrodloPozycji::Dostawy);
    w.sourcePath = link;
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    // Dostawy gives register 1's four lots.
    EXPECT_EQ(lines("5").size(), 4);
    w.sourcePath = current;
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    EXPECT_EQ(lines("5").size(), 8);
}

TEST_F(SheetLoadTest, AnErrorHalfWayRollsTheWholeLoadBack)
{
    // The old database knows a product ("Żarówka", key 6, last by name) that this one lacks.
    const QString other = otherDatabase([](dao::Database& o) {
        // Inserted after seed's five products, so Żarówka takes key 6, which the current database
        // lacks. Sorted last by name, it is written after Śruba's line has already been appended.
        o.Execute("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Żarówka', 'ZA', 1, 'szt', '23')");
        lot(o, 1, "PZ", "7/24", 1, "2024-12-01", 1, 5, 3);
        lot(o, 1, "PZ", "7/24", 2, "2024-12-01", 6, 2, 4);
    });
    sheetLine("5", 1);
    sheetLine("5", 2);
    WczytanieRem w = load("5", ZrodloPozycji::Magazyn, true, true);
    w.sourcePath = other;
    prompts.expectMessage(OtherQuestion, ui::vbYes, Question);
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    EXPECT_EQ(reportedLabels(), QStringList{ErrorLabel});
    EXPECT_EQ(lines("5"), (QStringList{"1|AS|1|-|-|stara|-|1|-|-", "2|AS|1|-|-|stara|-|1|-|-"}))
        << "neither the deletion nor the lines appended before the error remain";
}

TEST_F(SheetLoadTest, AProductWhoseSymbolDiffersInTheOtherDatabaseRefusesTheLoad)
{
    const QString other = otherDatabase([](dao::Database& o) {
        // Product 2 differs, so the message names key 2 and quotes the source's symbol before the
        // current one.
        o.Execute("UPDATE swpro SET Symbol = 'GW-2' WHERE Indpro = 2");
        o.Execute("UPDATE swpro SET Symbol = 'sr8' WHERE Indpro = 1"); // letter case alone is no difference
    });
    sheetLine("5", 1);
    WczytanieRem w = load("5", ZrodloPozycji::Indeks, false, true);
    w.sourcePath = other;
    prompts.expectMessage(OtherQuestion, ui::vbYes, Question);
    prompts.expectMessage(QStringLiteral("Indeksy towarów w bazach nie są zgodne: towar o indeksie 2 ma w bazie "
                                         "źródłowej symbol \"GW-2\", a w aktualnej bazie danych symbol \"GW\". Pozycje "
                                         "arkusza nie zostały wczytane."),
                          ui::vbOK, ui::vbExclamation);
    // The load is refused before it deletes: the old line stays, and nothing is reported as a
    // database error.
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, w));
    EXPECT_EQ(lines("5"), QStringList{"1|AS|1|-|-|stara|-|1|-|-"});
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(SheetLoadTest, ALoadNumberingPastTheColumnsRangeFailsAsAWhole)
{
    // New lines would take 32767, 32768 and 32769, past the range of the Pozycja column, so the
    // load fails part way. The rollback leaves only the old line.
    sheetLine("5", 32766);
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, load("5", ZrodloPozycji::Indeks)));
    EXPECT_EQ(reportedLabels(), QStringList{ErrorLabel});
    EXPECT_EQ(lines("5"), QStringList{"32766|AS|1|-|-|stara|-|1|-|-"});
}

TEST_F(SheetLoadTest, AReadOnlyUserIsRefused)
{
    zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsView);
    prompts.expectMessage(QStringLiteral("Nie masz uprawnień do wykonania tej operacji."), ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, load("5", ZrodloPozycji::Indeks)));
    EXPECT_TRUE(lines("5").isEmpty());
}

TEST_F(SheetLoadTest, OpeningBalanceSheetWithConsumedLots)
{
    sheetLine("0", 1, 3);
    issueFromOpeningLot(1);
    const QString before = untouched();

    prompts.expectMessage(Refusal, ui::vbOK, ui::vbInformation);
    // With an issue on an opening lot, deleting first is refused outright, with no question.
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, load("0", ZrodloPozycji::Indeks, false, true)));
    EXPECT_EQ(lines("0"), QStringList{"1|BO|3|-|-|stara|-|1|-|-"});

    prompts.expectMessage(OpeningQuestion, ui::vbNo, Question);
    // Loading without deletion needs a Yes; a No changes nothing.
    EXPECT_FALSE(WczytajPozycjeRem(zz::BaseWs(), db, load("0", ZrodloPozycji::Indeks)));
    EXPECT_EQ(lines("0").size(), 1);

    prompts.expectMessage(OpeningQuestion, ui::vbYes, Question);
    prompts.expectMessage(OpeningNote, ui::vbCancel, ui::vbOKCancel | ui::vbInformation);
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, load("", ZrodloPozycji::Magazyn, true)));
    EXPECT_EQ(lines("0"), (QStringList{"1|BO|3|-|-|stara|-|1|-|-", "2|BO|3|CW|K-3|Ćwiek|kg|2|1.2|2.4",
                                       "3|BO|2|GW|-|Gwóźdź|szt|3|0|0", "4|BO|1|SR8|-|Śruba M8|szt|2.001|2.5|5.0025"}));
    // The closing note is shown under this title.
    EXPECT_EQ(prompts.shown().last().title, QStringLiteral("Stany magazynowe"));
    EXPECT_EQ(untouched(), before) << "the opening-balance lots stay as they are";
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(SheetLoadTest, OpeningBalanceSheetWithoutConsumedLots)
{
    // Lines 1 and 2 with their lots, nothing issued: no question, and after deletion the new
    // lines follow the highest lot, so none of them takes over Ćwiek's lot 1 or lot 2.
    sheetLine("0", 1, 3);
    sheetLine("0", 2, 1);
    // A second opening lot, of Śruba, so the highest opening-balance lot is 2.
    lot(db, 1, "BO", "0", 2, "2025-01-01", 1, 4, 2);
    FakeSheetWindow window;
    zz::registerWindow(&window);

    prompts.expectMessage(OpeningNote, ui::vbOK, ui::vbOKCancel | ui::vbInformation);
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, load("0", ZrodloPozycji::Indeks)));
    EXPECT_EQ(lines("0").size(), 5);

    prompts.expectMessage(OpeningNote, ui::vbOK, ui::vbOKCancel | ui::vbInformation);
    // After deletion numbering starts after the highest opening lot 2, so the new lines are 3 to
    // 5. None of them takes Ćwiek's lot 1 or Śruba's lot 2.
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, load("0", ZrodloPozycji::Indeks, false, true)));
    EXPECT_EQ(lines("0"), (QStringList{"3|BO|3|CW|K-3|Ćwiek|kg|-|1.2|-", "4|BO|2|GW|-|Gwóźdź|szt|-|0|-",
                                       "5|BO|1|SR8|-|Śruba M8|szt|-|2.5|-"}));

    // Deleting first from a source without rows leaves the sheet empty; the window is still
    // refreshed and the note still shown.
    WczytanieRem none = load("0", ZrodloPozycji::Dostawy, true, true);
    // Group 2 has services only and no lots, so Dostawy gives no rows.
    none.group = 2;
    prompts.expectMessage(OpeningNote, ui::vbOK, ui::vbOKCancel | ui::vbInformation);
    EXPECT_TRUE(WczytajPozycjeRem(zz::BaseWs(), db, none));
    EXPECT_TRUE(lines("0").isEmpty());
    // One refresh per load, each without the filter.
    EXPECT_EQ(window.refreshes, (QList<bool>{false, false, false}));
    EXPECT_EQ(window.texts, (QStringList{"", "", ""}));
}

} // namespace
} // namespace stock::testing

#include "sheet_load_test.moc"
