// The order of deliveries of one day: the order their receipt lines were entered in, whatever
// the kind, kept by a delivery that was used up and made again, whether by a correction of its
// receipt or by the removal of the issue that used it up. FIFO and LIFO alike, in the issue the
// save draws and in the line editor's list of deliveries; and in a file of an older structure
// once the creator has brought it up to date.
#include <gtest/gtest.h>

#include <algorithm>

#include "creator/database_creator.h"
#include "creator/testdb/older_structure.h"
#include "creator/testdb/structure_check.h"
#include "documents/deliveries.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_test_fixture.h"
#include "platform/dao/db_engine.h"
#include "stock/register_opening_sheet.h"
#include "stock/source_text.h"
#include "stocktaking/opening_balance.h"

namespace documents::testing {
namespace {

enum class Remade { ByCorrection, ByGiveBack };

struct OneKindCase {
    const char* name;
    const char* method;
    Remade remade;
    double issued;            // the next issue's quantity
    QStringList draws;        // its stored lines: receipt number | quantity | price
    double value;             // its value
};

class OneKindOrder : public DocumentTest, public ::testing::WithParamInterface<OneKindCase> {};

TEST_P(OneKindOrder, ADeliveryMadeAgainKeepsItsPlaceAmongTheDaysDeliveries)
{
    const OneKindCase& c = GetParam();
    exec(QStringLiteral("UPDATE swrmg SET Metoda = ? WHERE Indrmg = ?"), {QString::fromLatin1(c.method), Main});
    useRegister(Main);
    // Two deliveries on one day, the cheaper one entered first.
    ASSERT_EQ(saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 1.6)})), QStringLiteral("1/2025"));
    ASSERT_EQ(saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 30, 1.8)})), QStringLiteral("2/2025"));
    const QString first = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("1/2025"), 1});
    const QString second = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("2/2025"), 1});
    // An issue uses the first delivery up; its lot is gone.
    const QString usedUp = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 10, 0, first)}));
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Numer = '1/2025'")), 0);

    if (c.remade == Remade::ByCorrection) {
        // The first receipt corrected upwards: its lot comes back with 20 left.
        std::optional<DokumentMagazynowy> pz = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
        ASSERT_TRUE(pz.has_value());
        pz->lines[0].quantity = 30;
        pz->lines[0].value = money(48);
        ASSERT_TRUE(ZapiszDokument(*pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    } else {
        // The issue deleted: its 10 go back to the first delivery.
        prompts.expectMessageStartingWith(QString(), ui::vbYes);
        ASSERT_EQ(UsunDokument(db(), UsuwanyDokument{Main, QStringLiteral("WZ"), usedUp, QDate(2025, 3, 10), false}),
                  WynikUsuwania::Usuniety);
    }
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Numer = '1/2025'")), 1);

    // The line editor's list offers the deliveries in the order the issue takes them.
    const bool fifo = QLatin1String(c.method) == QLatin1String("FIFO");
    QStringList offered;
    for (const Dostawa& d : dostawyProduktu(db(), Main, Screw, fifo))
        offered << d.reference;
    EXPECT_EQ(offered, fifo ? (QStringList{first, second}) : (QStringList{second, first}));

    const QString next = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 12), {line(Screw, c.issued, 0)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ZNumer, Ilosc, Cenazak FROM mgpoz WHERE inddok = 'WZ' AND numer = ? ORDER BY "
                                  "Pozycja"),
                   {next}),
              c.draws);
    EXPECT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ' AND numer = ?"), {next}),
              QStringList{QString::number(c.value)});
}

INSTANTIATE_TEST_SUITE_P(
    Methods, OneKindOrder,
    ::testing::Values(
        // 20 x 1,60 + 10 x 1,80 = 50,00: the older delivery first, as the storekeeper counts.
        OneKindCase{"FifoAfterACorrection", "FIFO", Remade::ByCorrection, 30,
                  {QStringLiteral("1/2025|20|1.6"), QStringLiteral("2/2025|10|1.8")}, 50},
        OneKindCase{"FifoAfterAGiveBack", "FIFO", Remade::ByGiveBack, 30,
                  {QStringLiteral("1/2025|10|1.6"), QStringLiteral("2/2025|20|1.8")}, 52},
        // The newest first: the second delivery, however recently the first was made again.
        OneKindCase{"LifoAfterACorrection", "LIFO", Remade::ByCorrection, 25, {QStringLiteral("2/2025|25|1.8")}, 45},
        OneKindCase{"LifoAfterAGiveBack", "LIFO", Remade::ByGiveBack, 25, {QStringLiteral("2/2025|25|1.8")}, 45}),
    [](const auto& info) { return std::string(info.param.name); });


const QDate Day(2025, 3, 3);

// A list as one line of text, for readable failures.
std::string listed(const QStringList& list)
{
    return list.join(QStringLiteral("; ")).toStdString();
}

// Lots of Screw as "<kind> <number>", in the order the line editor's list offers them.
QStringList offeredLots(dao::Database& db, bool fifo)
{
    QStringList offered;
    for (const Dostawa& d : dostawyProduktu(db, Main, Screw, fifo)) {
        const QStringList parts = d.reference.split(stock::SourceSeparator);
        offered << parts.at(1) + QLatin1Char(' ') + parts.at(2);
    }
    return offered;
}

class LotOrderTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;RW;ZW;PW;MP;MR;PL;P+;P-;' WHERE Indrmg = ?"), {Main});
        ASSERT_TRUE(stock::UtworzArkRem(db(), Main));
    }

    void useMethod(const char* method)
    {
        exec(QStringLiteral("UPDATE swrmg SET Metoda = ? WHERE Indrmg = ?"), {QString::fromLatin1(method), Main});
        useRegister(Main);
        fifo = QLatin1String(method) == QLatin1String("FIFO");
    }

    // A delivery of Screw on the day: a receipt document of `kind`, or for "BO" a line of the
    // opening balance written through its sheet. Its lot as "<kind> <number>".
    QString deliver(const QString& kind, double quantity, double price)
    {
        if (kind == QLatin1String("BO")) {
            const int position = int(count(QStringLiteral("SELECT Count(*) FROM mgrem")) + 1);
            exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Cenazak) "
                                "VALUES (?, 'BO', '0', ?, ?, ?, 0, 0)"),
                 {Main, position, vb::Date::fromQDate(Day), Screw});
            writeOpeningLine(position, quantity, price);
            boPositions << position;
            return QStringLiteral("BO 0");
        }
        return kind + QLatin1Char(' ') + saved(document(kind, Day, {line(Screw, quantity, price)}));
    }
    void writeOpeningLine(int position, double quantity, double price)
    {
        stock::SheetLineEdit edit{Main, stock::ArkuszBO, position, Screw, stock::Quantity::ofDecimal(quantity), money(price), QString(),
                                  vb::Date::fromQDate(Day)};
        ASSERT_TRUE(stock::WpiszBO(zz::BaseWs(), db(), edit)) << reportedLabels().join(',').toStdString();
    }

    // Raises the quantity of the delivery `lot` ("<kind> <number>") to `quantity`, through the
    // correction of its receipt (or the edit of its opening-balance line).
    void correct(const QString& lot, double quantity, double price)
    {
        const QStringList key = lot.split(QLatin1Char(' '));
        if (key[0] == QLatin1String("BO")) {
            writeOpeningLine(boPositions.first(), quantity, price);
            return;
        }
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), Main, key[0], key[1]);
        ASSERT_TRUE(doc.has_value());
        doc->lines[0].quantity = quantity;
        doc->lines[0].value = money(quantity * price);
        ASSERT_TRUE(ZapiszDokument(*doc)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    }

    QString issue(QDate date, double quantity)
    {
        return saved(document(QStringLiteral("WZ"), date, {line(Screw, quantity, 0)}));
    }
    void remove(const QString& number, QDate date)
    {
        prompts.expectMessageStartingWith(QString(), ui::vbYes);
        ASSERT_EQ(UsunDokument(db(), UsuwanyDokument{Main, QStringLiteral("WZ"), number, date, false}),
                  WynikUsuwania::Usuniety);
    }
    // The stored lines of WZ `number`: "<lot> | quantity | price".
    QStringList draws(const QString& number)
    {
        return rows(QStringLiteral("SELECT ZInddok & ' ' & ZNumer, Ilosc, Cenazak FROM mgpoz WHERE inddok = 'WZ' AND "
                                   "numer = ? ORDER BY Pozycja"),
                    {number});
    }
    double value(const QString& number)
    {
        return rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ' AND numer = ?"), {number})
            .value(0)
            .toDouble();
    }

    // The lots in stock are offered in the order `entered` gives them (FIFO: as entered; LIFO:
    // the reverse), and the next issue draws them in that order.
    void expectOfferedInOrderOfEntry(const QStringList& entered)
    {
        QStringList order = entered;
        if (!fifo)
            std::reverse(order.begin(), order.end());
        const QStringList offered = offeredLots(db(), fifo);
        QStringList expected = order;
        expected.removeIf([&](const QString& lot) { return !offered.contains(lot); });
        EXPECT_EQ(listed(offered), listed(expected));
    }

    bool fifo = true;
    QList<int> boPositions;
};

struct Delivery {
    const char* kind;
    double quantity;
    double price;
};

struct OrderCase {
    const char* name;
    const char* method;
    std::vector<Delivery> entered; // on one day, in this order
    double used;                   // the first issue, which uses lots up
    std::vector<int> corrected;    // empty: the issue is deleted; else these deliveries (by index)
                                   // are corrected to twice their quantity, in this order
    double next;                   // the next issue
    QStringList draws;             // its stored lines: lot | quantity | price
    double value;                  // its value
};

class DayOfDeliveries : public LotOrderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DayOfDeliveries, ALotMadeAgainTakesItsPlaceAmongTheDaysDeliveries)
{
    const OrderCase& c = GetParam();
    useMethod(c.method);
    QStringList entered;
    for (const Delivery& d : c.entered)
        entered << deliver(QString::fromLatin1(d.kind), d.quantity, d.price);
    expectOfferedInOrderOfEntry(entered);

    const QDate usedOn(2025, 3, 10);
    const QString used = issue(usedOn, c.used);
    const QStringList usedDraws = draws(used);
    const double usedValue = value(used);
    if (c.corrected.empty())
        remove(used, usedOn);
    for (const int i : c.corrected)
        correct(entered.at(i), 2 * c.entered.at(i).quantity, c.entered.at(i).price);
    expectOfferedInOrderOfEntry(entered);

    const QDate nextOn(2025, 3, 12);
    const QString next = issue(nextOn, c.next);
    EXPECT_EQ(listed(draws(next)), listed(c.draws));
    EXPECT_DOUBLE_EQ(value(next), c.value);

    if (c.corrected.empty()) {
        // Without the next issue, the deleted one saved again draws and values exactly as before.
        remove(next, nextOn);
        const QString again = issue(usedOn, c.used);
        EXPECT_EQ(listed(draws(again)), listed(usedDraws));
        EXPECT_EQ(value(again), usedValue);
    }
}

const std::vector<Delivery> AllKinds{{"ZW", 4, 1}, {"PZ", 4, 2}, {"BO", 4, 3}, {"PW", 4, 4}, {"MP", 4, 5},
                                     {"P+", 4, 6}};

INSTANTIATE_TEST_SUITE_P(
    Methods, DayOfDeliveries,
    ::testing::Values(
        // PW entered first, then PZ: the issue of 10 takes PW's lot; once it is deleted, or PW
        // corrected, the next issue of 5 takes PW's again: 5 x 1,00.
        OrderCase{"FifoPwBeforePz", "FIFO", {{"PW", 10, 1}, {"PZ", 10, 2}}, 10, {}, 5,
                  {QStringLiteral("PW 1/2025|5|1")}, 5},
        OrderCase{"FifoPwBeforePzAfterACorrection", "FIFO", {{"PW", 10, 1}, {"PZ", 10, 2}}, 10, {0}, 5,
                  {QStringLiteral("PW 1/2025|5|1")}, 5},
        // Two PZ of one day, both used up: the newest comes back newest, 5 x 2,00.
        OrderCase{"LifoTwoPz", "LIFO", {{"PZ", 10, 1}, {"PZ", 10, 2}}, 20, {}, 5, {QStringLiteral("PZ 2/2025|5|2")},
                  10},
        // Three given back newest first into an empty table: no row id is free between them.
        OrderCase{"LifoThreePzNoRowIdBetween", "LIFO", {{"PZ", 10, 1}, {"PZ", 10, 2}, {"PZ", 10, 3}}, 30, {}, 15,
                  {QStringLiteral("PZ 3/2025|10|3"), QStringLiteral("PZ 2/2025|5|2")}, 40},
        // Every kind of receipt on one day, all used up and given back.
        OrderCase{"FifoEveryKind", "FIFO", AllKinds, 24, {}, 10,
                  {QStringLiteral("ZW 1/2025|4|1"), QStringLiteral("PZ 1/2025|4|2"), QStringLiteral("BO 0|2|3")}, 18},
        OrderCase{"LifoEveryKind", "LIFO", AllKinds, 24, {}, 10,
                  {QStringLiteral("P+ 1/2025|4|6"), QStringLiteral("MP 1/2025|4|5"), QStringLiteral("PW 1/2025|2|4")},
                  52},
        // Used up, then made again by corrections in another order than they were entered.
        OrderCase{"FifoEveryKindAfterCorrections", "FIFO", AllKinds, 24, {3, 0}, 6,
                  {QStringLiteral("ZW 1/2025|4|1"), QStringLiteral("PW 1/2025|2|4")}, 12},
        // The opening balance's line raised after its lot was used up, after a PW.
        OrderCase{"LifoOpeningBalanceAfterAPwCorrection", "LIFO", {{"BO", 4, 3}, {"PZ", 4, 2}, {"PW", 4, 4}}, 12,
                  {2, 0}, 6, {QStringLiteral("PW 1/2025|4|4"), QStringLiteral("BO 0|2|3")}, 22}),
    [](const auto& info) { return std::string(info.param.name); });

struct RewrittenCase {
    const char* name;
    const char* method;
    bool clearedInPlace;  // the old line kept at quantity 0 ("Wyzeruj pozycję i dodaj nową"), else dropped
    QStringList draws;    // the next issue's stored lines: lot | quantity | price
    double value;
};

void PrintTo(const RewrittenCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineWrittenOverACleared : public LotOrderTest, public ::testing::WithParamInterface<RewrittenCase> {};

// A receipt corrected by clearing a line and adding another: the new line is written at the
// position the cleared one left, but it was entered now, after every delivery of the day so
// far, whatever place the cleared line had.
TEST_P(LineWrittenOverACleared, IsEnteredWhenItIsAdded)
{
    const RewrittenCase& c = GetParam();
    useMethod(c.method);
    ASSERT_EQ(saved(document(QStringLiteral("PZ"), Day, {line(Nut, 5, 1)})), QStringLiteral("1/2025"));
    ASSERT_EQ(saved(document(QStringLiteral("PZ"), Day, {line(Screw, 10, 2)})), QStringLiteral("2/2025"));
    std::optional<DokumentMagazynowy> pz = wczytajDokument(db(), Main, QStringLiteral("PZ"), QStringLiteral("1/2025"));
    ASSERT_TRUE(pz.has_value());
    if (c.clearedInPlace) {
        pz->lines[0].quantity = 0;
        pz->lines[0].value = money(0);
        prompts.expectMessageStartingWith(QStringLiteral("Dokument zawiera pozycje o zerowej wartości."), ui::vbYes);
    } else {
        pz->lines.clear();
    }
    LiniaDokumentu added = line(Screw, 10, 3);
    added.lp = 2;
    pz->lines.push_back(added);
    ASSERT_TRUE(ZapiszDokument(*pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgkar WHERE Numer = '1/2025' AND Pozycja = 1 AND Indpro = ?"),
                    {Screw}),
              1);

    expectOfferedInOrderOfEntry({QStringLiteral("PZ 2/2025"), QStringLiteral("PZ 1/2025")});
    const QString next = issue(QDate(2025, 3, 12), 15);
    EXPECT_EQ(listed(draws(next)), listed(c.draws));
    EXPECT_DOUBLE_EQ(value(next), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, LineWrittenOverACleared,
    ::testing::Values(
        // FIFO: PZ 2/2025's delivery first, 10 x 2,00 + 5 x 3,00.
        RewrittenCase{"FifoDropped", "FIFO", false, {QStringLiteral("PZ 2/2025|10|2"), QStringLiteral("PZ 1/2025|5|3")}, 35},
        RewrittenCase{"FifoClearedInPlace", "FIFO", true,
                      {QStringLiteral("PZ 2/2025|10|2"), QStringLiteral("PZ 1/2025|5|3")}, 35},
        // LIFO: the line added last first, 10 x 3,00 + 5 x 2,00.
        RewrittenCase{"LifoDropped", "LIFO", false, {QStringLiteral("PZ 1/2025|10|3"), QStringLiteral("PZ 2/2025|5|2")}, 40},
        RewrittenCase{"LifoClearedInPlace", "LIFO", true,
                      {QStringLiteral("PZ 1/2025|10|3"), QStringLiteral("PZ 2/2025|5|2")}, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// A copy of the open database in the structure files had before lots kept their places, at
// structure version 2.3, with every row of the tables the fixture filled.
void writeOlderFile(dao::Database& from, const QString& path)
{
    zz::testing::writeOlderStructureCopy(from, path);
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    dao::Database to = ws.OpenDatabase(path, true);
    // Three deliveries of one day as the older program left them, in the order of their row
    // ids (neither the order of their kinds nor of their numbers), with their receipt lines,
    // and an issue line that drew 4 of the second.
    for (const char* lot : {"PZ|2/2025|10|2", "PW|1/2025|10|1", "PZ|1/2025|10|3"}) {
        const QStringList v = QString::fromLatin1(lot).split(QLatin1Char('|'));
        const double left = v[0] == QLatin1String("PW") ? 6 : v[2].toDouble();
        to.Execute(QStringLiteral("INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                                  "Cenazak, WartNetto) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
                   dao::dbFailOnError,
                   {Main, v[0], v[1], vb::Date::fromQDate(Day), Screw, left, v[2].toDouble(), v[3].toDouble(),
                    left * v[3].toDouble()});
        to.Execute(QStringLiteral("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, "
                                  "Cenazak, WartNetto, ZInddok, ZNumer, ZPozycja, ZData, Miesiac, Rok) VALUES (?, ?, ?, "
                                  "1, 1, ?, ?, ?, ?, ?, ?, ?, 1, ?, 3, 2025)"),
                   dao::dbFailOnError,
                   {Main, v[0], v[1], vb::Date::fromQDate(Day), Screw, v[2].toDouble(), v[3].toDouble(),
                    v[2].toDouble() * v[3].toDouble(), v[0], v[1], vb::Date::fromQDate(Day)});
    }
    to.Execute(QStringLiteral("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                              "WartNetto, ZInddok, ZNumer, ZPozycja, ZData, Miesiac, Rok) VALUES (?, 'WZ', 'S/1', 1, -1, "
                              "?, ?, 4, 1, 4, 'PW', '1/2025', 1, ?, 3, 2025)"),
               dao::dbFailOnError,
               {Main, vb::Date::fromQDate(QDate(2025, 3, 5)), Screw, vb::Date::fromQDate(Day)});
    ws.Close();
}

TEST_F(LotOrderTest, AnOlderFileUpgradedByTheCreatorKeepsTheOrderOfItsLots)
{
    const QString path = dir.filePath(QStringLiteral("starsza.mdb"));
    writeOlderFile(db(), path);
    const creator::UpgradeReport report = creator::upgradeDatabase(path, QString());
    for (const char* change : {"Dodano pole mgkar.Kolejnosc", "Dodano pole mgpoz.ZKolejnosc", "Zmieniono indeks mgkar.Produkt"})
        EXPECT_TRUE(report.changes.contains(QString::fromLatin1(change))) << change;
    zz::testing::expectSchemaStructure(path, {QStringLiteral("MG")});

    ASSERT_TRUE(zz::BaseConnect(path, QString(), false, false));
    // Their places follow their row ids; the issue line remembers the place of its lot.
    EXPECT_EQ(listed(rows(QStringLiteral("SELECT Inddok & ' ' & Numer FROM mgkar ORDER BY Kolejnosc"))),
              "PZ 2/2025; PW 1/2025; PZ 1/2025");
    EXPECT_EQ(listed(rows(QStringLiteral("SELECT z.Inddok, z.ZKolejnosc = k.Kolejnosc FROM mgpoz AS z, mgkar AS k "
                                         "WHERE k.Inddok = z.ZInddok AND k.Numer = z.ZNumer AND k.Pozycja = z.ZPozycja AND "
                                         "z.ZKolejnosc IS NOT NULL"))),
              "WZ|1");

    for (const char* method : {"FIFO", "LIFO"}) {
        SCOPED_TRACE(method);
        useMethod(method);
        expectOfferedInOrderOfEntry({QStringLiteral("PZ 2/2025"), QStringLiteral("PW 1/2025"), QStringLiteral("PZ 1/2025")});
        const QDate on(2025, 3, 20);
        const QString taken = issue(on, 12);
        EXPECT_EQ(listed(draws(taken)), fifo ? "PZ 2/2025|10|2; PW 1/2025|2|1" : "PZ 1/2025|10|3; PW 1/2025|2|1");
        EXPECT_DOUBLE_EQ(value(taken), fifo ? 22 : 32);
        remove(taken, on);
    }
}

} // namespace
} // namespace documents::testing
