// The computing reports over a real database: stock on a date with its rounding, average
// price, gross value and totals; the stocktaking differences with their options; the
// turnover of a period with its edges (start date, zero rows, negative stock); the opening
// and closing balances around a product's lines; the figures of all products read at once
// for each layout of many products and product by product for a few, each product's own over
// lines entered interleaved; and the refusal of parameters the queries cannot use.
#include <QHash>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "platform/report/page_fit_test_support.h"
#include "platform/vb/dates.h"
#include "reports/catalogue/catalogue_test_support.h"
#include "reports/catalogue/computed_report_layout.h"
#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/catalogue/report_definitions_test_support.h"
#include "reports/catalogue/report_factory.h"
#include "reports/engine/rap_par.h"

namespace zz::testing {
namespace {

struct Param {
    vb::Variant value;
    QString text;
};

class ComputedReportsTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        resetReportFactory();
        registerReportDefinitions();
        openDatabase();
        BaseDb().Execute("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
        BaseDb().Execute("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        BaseDb().Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)");
        BaseDb().Execute("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('zw', 'zwolniony', 0)");
    }
    void TearDown() override
    {
        RapParClear();
        resetReportFactory();
        DatabaseTest::TearDown();
    }

    // A product; its key (1, 2, ... in the order made).
    std::int32_t product(const char* symbol, const char* vat = "23")
    {
        BaseDb().Execute("INSERT INTO swpro (Symbol, Nazwa, Indgpr, Indjed, Indvat) VALUES (?, ?, 1, 'szt', ?)",
                         dao::dbFailOnError,
                         {QString::fromUtf8(symbol), QString(QStringLiteral("Towar ") + QString::fromUtf8(symbol)),
                          QString::fromUtf8(vat)});
        return ++m_products;
    }
    // A line of a sheet of register 1 ("BO" "0" the opening balance, "AS" a stocktaking sheet).
    void sheetLine(const char* kind, const char* number, std::int32_t prod, double quantity, double value)
    {
        BaseDb().Execute("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Ilosc, WartNetto) "
                         "VALUES (1, ?, ?, ?, ?, ?, ?)",
                         dao::dbFailOnError,
                         {QString::fromLatin1(kind), QString::fromLatin1(number), std::int32_t(++m_lines), prod, quantity,
                          vb::Currency::fromDouble(value)});
    }
    // A document line of register 1: +1 receipt, -1 issue, on day/month of 2026.
    void move(std::int32_t prod, int kind, int day, int month, double quantity, double value, std::int32_t reg = 1)
    {
        BaseDb().Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, WartNetto) "
                         "VALUES (?, ?, '1', ?, ?, ?, ?, ?, ?)",
                         dao::dbFailOnError,
                         {reg, kind > 0 ? QStringLiteral("PZ") : QStringLiteral("WZ"), std::int32_t(++m_lines),
                          std::int16_t(kind), vb::DateSerial(2026, month, day), prod, quantity,
                          vb::Currency::fromDouble(value)});
    }
    // Product "A": 4 on the opening sheet, 3 counted on sheet "7", 5 received on 1 March.
    std::int32_t productA()
    {
        const auto a = product("A");
        sheetLine("BO", "0", a, 4, 10);
        sheetLine("AS", "7", a, 3, 6);
        move(a, +1, 1, 3, 5, 10);
        return a;
    }
    void parameters(const std::vector<Param>& rows)
    {
        RapParClear();
        for (const Param& p : rows) {
            RapPar r;
            r.Value = p.value;
            RapParAdd(r);
            RapParList().back().ValueText = p.text;
        }
    }
    // The products of register 1's stock reports (indpro, Indgpr, Symbol, Numkat, group,
    // name, unit, VAT code), in key order.
    dao::Recordset productList(const QString& condition = QStringLiteral("True"))
    {
        return BaseDb().OpenRecordset("SELECT swpro.Indpro, swpro.Indgpr, swpro.Symbol, swpro.Numkat, swgpr.Nazwa, "
                                      "swpro.Nazwa, swpro.Indjed, swpro.Indvat FROM swpro INNER JOIN swgpr ON "
                                      "swpro.Indgpr = swgpr.Indgpr WHERE " + condition + " ORDER BY swpro.Indpro",
                                      dao::RecordsetType::Snapshot);
    }
    const report::PageModel& run(const char* name, const dao::Recordset& rs)
    {
        report::ReportDefinition* r = ReportByName(QString::fromLatin1(name));
        EXPECT_NE(r, nullptr);
        r->SetDataSource(rs);
        return r->layOut();
    }

    // Template `name` of `group` laid out on the rows its own record source reads, the
    // group's parameter rows taking `values` from the first on, as the print dialog runs it.
    const report::PageModel& printed(const char* group, const char* name, const std::vector<Param>& values)
    {
        PlainPrintState dialog;
        dialog.group = QString::fromLatin1(group);
        RapParClear();
        for (RapPar& r : reportGroupRows(dialog.group, dialog))
            RapParAdd(r);
        for (std::size_t i = 0; i < values.size(); ++i) { // the rows count from 1
            RapParList()[i + 1].Value = values[i].value;
            RapParList()[i + 1].ValueText = values[i].text;
        }
        QStringList header;
        QString description;
        const QString sql = RapZrodloSQL(dialog, QString::fromLatin1(name), header, description);
        EXPECT_FALSE(sql.isEmpty()) << name;
        return run(name, BaseDb().OpenRecordset(sql, dao::RecordsetType::Snapshot));
    }

    int m_products = 0;
    int m_lines = 0;
};

const QString nbsp = QStringLiteral("\u00a0");

TEST_F(ComputedReportsTest, StockOnADatePrintsProductsInStockRounded)
{
    const auto a = product("A"), b = product("B");
    product("C");
    sheetLine("BO", "0", a, 10, 20);
    move(a, +1, 1, 3, 5, 10);
    move(a, -1, 2, 3, 3, 6);
    sheetLine("BO", "0", b, 0.0004, 0);
    parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), "01.03.2026"}});
    const report::PageModel& pages = run("rapMGSTA3", productList());
    EXPECT_EQ(textsOf(pages, "txtSymbol"), QStringList{"A"}) << "B rounds to 0 and C has none: not printed";
    EXPECT_EQ(textsOf(pages, "numIlosc"), QStringList{"15"}) << "the receipt on the date counts, the issue after not";
}

TEST_F(ComputedReportsTest, StockValueAveragePriceGrossAndTotals)
{
    const auto a = product("A"), b = product("B", "zw"), c = product("C");
    sheetLine("BO", "0", a, 4, 10);
    sheetLine("BO", "0", b, 1, 100);
    move(c, +1, 1, 2, 2, 100);
    move(c, -1, 1, 2, 2, 100.004);
    parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), "01.03.2026"}});
    const report::PageModel& net = run("rapMGSTA1", productList());
    EXPECT_EQ(textsOf(net, "txtSymbol"), (QStringList{"A", "B"})) << "C came out at 0";
    EXPECT_EQ(textsOf(net, "numCena"), (QStringList{"2,50", "100,00"}));
    EXPECT_EQ(textsOf(net, "numWartosc"), (QStringList{"10,00", "100,00"}));
    EXPECT_EQ(textsOf(net, "sumWartosc"), QStringList{"110,00"}) << "the register's lines, each rounded";

    const report::PageModel& gross = run("rapMGSTA4", productList());
    EXPECT_EQ(textsOf(gross, "numWartosc"), (QStringList{"12,30", "100,00"})) << "23 % on A, exempt B unchanged";
    EXPECT_EQ(textsOf(gross, "numCena"), (QStringList{"3,08", "100,00"}));
    EXPECT_EQ(textsOf(gross, "sumWartosc"), QStringList{"112,30"});
}

TEST_F(ComputedReportsTest, StocktakingDifferencesFollowTheSheetAndItsOptions)
{
    const auto a = product("A"), b = product("B"), c = product("C"), d = product("D");
    sheetLine("BO", "0", a, 12, 0);
    sheetLine("AS", "7", a, 10, 50);  // shortage of 2
    sheetLine("BO", "0", b, 10, 0);
    sheetLine("AS", "7", b, 10, 50);  // agrees
    sheetLine("BO", "0", c, 4, 0);
    sheetLine("AS", "7", c, 0, 0);    // counted 0 at no price: on the sheet, a shortage of 4
    sheetLine("BO", "0", d, 1, 0);    // not on the sheet
    const vb::Variant sheet(QStringLiteral("1#7"));
    struct Case {
        const char* onlySheet;
        const char* onlyDifferences;
        QStringList symbols;
    } cases[] = {{"Nie", "Nie", {"A", "B", "C", "D"}},
                 {"Tak", "Nie", {"A", "B", "C"}},
                 {"Nie", "Tak", {"A", "C", "D"}},
                 {"Tak", "Tak", {"A", "C"}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.onlySheet) + "/" + k.onlyDifferences);
        parameters({{sheet, "Arkusz 7"}, {vb::Variant(), "31.12.2026"}, {vb::Variant(), k.onlySheet},
                    {vb::Variant(), k.onlyDifferences}});
        const report::PageModel& pages = run("rapMGRIN1", productList());
        EXPECT_EQ(textsOf(pages, "txtSymbol"), k.symbols);
        if (k.symbols.size() == 4) {
            EXPECT_EQ(textsOf(pages, "numIloscMag"), (QStringList{"12", "10", "4", "1"}));
            EXPECT_EQ(textsOf(pages, "numIloscArk"), (QStringList{"10", "10", "0", ""}));
            EXPECT_EQ(textsOf(pages, "numRoznica"), (QStringList{"-2", "0", "-4", ""}));
        }
        ReportUnload(ReportByName(QStringLiteral("rapMGRIN1")));
    }
    parameters({{vb::Variant::null(), ""}, {vb::Variant(), "31.12.2026"}, {vb::Variant(), "Tak"}, {vb::Variant(), "Tak"}});
    const report::PageModel& none = run("rapMGRIN1", productList());
    EXPECT_EQ(textsOf(none, "txtSymbol"), (QStringList{"A", "B", "C", "D"})) << "no sheet: every row, no figures";
    EXPECT_EQ(textsOf(none, "numIloscMag"), (QStringList{"", "", "", ""}));
}

TEST_F(ComputedReportsTest, TurnoverOfAPeriod)
{
    const auto a = product("A"), b = product("B"), c = product("C"), d = product("D");
    sheetLine("BO", "0", a, 10, 100);
    move(a, -1, 28, 2, 4, 40);     // before the period: into the opening
    move(a, +1, 1, 3, 5, 50);      // on the start date: a receipt of the period
    move(a, -1, 31, 3, 1, 10);
    move(a, +1, 1, 4, 7, 70);      // after the period
    // B: nothing at all; C: in and out again; D: negative before, back to 0 in the period.
    move(c, +1, 5, 3, 5, 25);
    move(c, -1, 6, 3, 5, 25);
    move(d, -1, 1, 2, 5, 50);
    move(d, +1, 2, 3, 5, 50);
    parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), "01.03.2026"}, {vb::Variant(), "31.03.2026"}});
    const report::PageModel& pages = run("rapMGOBS2", productList());
    EXPECT_EQ(textsOf(pages, "txtSymbol"), (QStringList{"A", "C", "D"}))
        << "B has nothing; D's opening -5 and receipts 5 still print";
    EXPECT_EQ(textsOf(pages, "numIloscPocz"), (QStringList{"6", "0", "-5"}));
    EXPECT_EQ(textsOf(pages, "numWartPocz"), (QStringList{"60,00", "0,00", "-50,00"}));
    EXPECT_EQ(textsOf(pages, "numIloscPrzych"), (QStringList{"5", "5", "5"}));
    EXPECT_EQ(textsOf(pages, "numIloscRozch"), (QStringList{"1", "5", "0"}));
    EXPECT_EQ(textsOf(pages, "numIloscKonc"), (QStringList{"10", "0", "0"}));
    EXPECT_EQ(textsOf(pages, "numWartKonc"), (QStringList{"100,00", "0,00", "0,00"}));
    EXPECT_EQ(textsOf(pages, "sumWartPocz"), QStringList{"10,00"});
    EXPECT_EQ(textsOf(pages, "sumWartPrzych"), QStringList{"125,00"});
    EXPECT_EQ(textsOf(pages, "sumWartRozch"), QStringList{"35,00"});
    EXPECT_EQ(textsOf(pages, "sumWartKonc"), QStringList{"100,00"});
    Q_UNUSED(b);
}

TEST_F(ComputedReportsTest, ReceiptsAndIssuesOpenAndCloseAroundTheLines)
{
    const auto a = product("A");
    sheetLine("BO", "0", a, 10, 100);
    move(a, -1, 28, 2, 4, 40);
    move(a, +1, 1, 3, 2.5, 25);
    // The period's lines as the record source gives them: signed quantity and value.
    const std::vector<FixtureRow> lines{
        {vb::Variant("PZ"), vb::Variant("1"), vb::Variant(std::int32_t(1)), vb::Variant(vb::DateSerial(2026, 3, 1)),
         vb::Variant("Dostawca"), vb::Variant(a), vb::Variant("A"), vb::Variant("Towar A"), vb::Variant(2.5),
         vb::Variant("szt"), vb::Variant(vb::Currency::fromInt(10)), vb::Variant(vb::Currency::fromInt(25))}};
    for (const auto& [start, opening, closing, openingValue] :
         {std::tuple{"01.03.2026", "6,000", "8,500", "60,00"}, std::tuple{"", "10,000", "12,500", "100,00"}}) {
        SCOPED_TRACE(start);
        parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), start}});
        const report::PageModel& pages =
            run("rapMGPRO1", fixtureRecordset(dir.path(), QStringLiteral("pro%1").arg(QString::fromLatin1(start).size()), lines));
        EXPECT_EQ(textsOf(pages, "numIloscPocz"), QStringList{opening});
        EXPECT_EQ(textsOf(pages, "numWartPocz"), QStringList{openingValue});
        EXPECT_EQ(textsOf(pages, "numIloscKonc"), QStringList{closing}) << "the start date's receipt counted once";
        EXPECT_EQ(textsOf(pages, "numIlosc"), QStringList{"2,5"});
        ReportUnload(ReportByName(QStringLiteral("rapMGPRO1")));
    }
}

// Each layout of a report of many products reads the figures of every product at once: as
// many statements for 501 products as for 1, 41 of them with figures. It reads them anew, so the same report laid out
// again shows what changed meanwhile.
TEST_F(ComputedReportsTest, EachLayoutReadsTheFiguresOfAllProductsAtOnce)
{
    const auto a = productA();
    const vb::Variant reg(std::int32_t(1));
    const struct {
        const char* name;
        std::vector<Param> params;
    } cases[] = {
        {"rapMGSTA1", {{reg, "Główny"}, {vb::Variant(), "31.12.2026"}}},
        {"rapMGOBS1", {{reg, "Główny"}, {vb::Variant(), "01.03.2026"}, {vb::Variant(), "31.12.2026"}}},
        {"rapMGRIN1",
         {{vb::Variant(QStringLiteral("1#7")), "7"}, {vb::Variant(), "31.12.2026"}, {vb::Variant(), "Nie"},
          {vb::Variant(), "Nie"}}},
    };
    const auto statementsOf = [this](const char* name) {
        dao::Recordset products = productList();
        const dao::Database::StatementWork before = BaseDb().statementWork();
        run(name, products);
        return BaseDb().statementWork().runs - before.runs;
    };
    std::vector<qint64> alone;
    for (const auto& c : cases) {
        parameters(c.params);
        alone.push_back(statementsOf(c.name));
    }
    // 40 more products with figures, and enough listed without any.
    for (int i = 0; i < ProductsReadTogether; ++i) {
        const auto p = product(QByteArray("P" + QByteArray::number(i)).constData());
        if (i >= 40)
            continue;
        sheetLine("BO", "0", p, 1, 1);
        sheetLine("AS", "7", p, 1, 1);
        move(p, +1, 2, 3, 2, 4);
        move(p, -1, 3, 3, 1, 2);
    }
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        parameters(cases[k].params);
        // One product alone is read apart, the register's totals at once: no fewer.
        EXPECT_LE(statementsOf(cases[k].name), alone[k]);
    }
    move(a, +1, 4, 3, 1, 2);
    parameters(cases[0].params);
    const report::PageModel& again = run("rapMGSTA1", productList());
    EXPECT_EQ(textsOf(again, "numIlosc").value(0), "10") << "4 on the sheet, 5 and the new 1 received";
    EXPECT_EQ(textsOf(again, "numIlosc").size(), 41);
}

// A report of a few products reads their own lines through the product index: the same work
// beside 1,000 lines of another product as beside none.
TEST_F(ComputedReportsTest, AReportOfAFewProductsReadsTheirOwnLinesAlone)
{
    const auto a = product("A"), b = product("B");
    sheetLine("BO", "0", a, 4, 10);
    move(a, +1, 1, 3, 5, 10);
    parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), "31.12.2026"}});
    const auto stockOfA = [&] {
        dao::Recordset onlyA = productList(QStringLiteral("swpro.Indpro = %1").arg(a));
        const dao::Database::StatementWork before = BaseDb().statementWork();
        const report::PageModel& pages = run("rapMGSTA3", onlyA);
        EXPECT_EQ(textsOf(pages, "numIlosc"), QStringList{"9"});
        return BaseDb().statementWork().steps - before.steps;
    };
    const qint64 alone = stockOfA();
    for (int i = 0; i < 1000; ++i)
        move(b, i % 2 ? -1 : +1, 1 + i % 28, 1 + i % 12, 1, 1);
    const qint64 amongMany = stockOfA();
    EXPECT_LT(amongMany - alone, 500) << alone << " steps alone, " << amongMany << " beside 1,000 lines";
}

// A report of a few products laid out again (a new page set-up, a new run of the same
// definition) reads its products' figures anew: a line added meanwhile shows, in every
// computing report.
TEST_F(ComputedReportsTest, AShortReportLaidOutAgainShowsWhatChangedMeanwhile)
{
    const auto a = productA();
    const vb::Variant reg(std::int32_t(1));
    const std::vector<FixtureRow> lines{
        {vb::Variant("PZ"), vb::Variant("1"), vb::Variant(std::int32_t(1)), vb::Variant(vb::DateSerial(2026, 3, 1)),
         vb::Variant("Dostawca"), vb::Variant(a), vb::Variant("A"), vb::Variant("Towar A"), vb::Variant(5.0),
         vb::Variant("szt"), vb::Variant(vb::Currency::fromInt(2)), vb::Variant(vb::Currency::fromInt(10))}};
    const struct {
        const char* name;
        std::vector<Param> params;
        const char* figure; // the object that shows the changed figure
        const char* before;
        const char* after;
    } cases[] = {
        {"rapMGSTA3", {{reg, "Główny"}, {vb::Variant(), "31.12.2026"}}, "numIlosc", "9", "10"},
        {"rapMGOBS2", {{reg, "Główny"}, {vb::Variant(), "01.01.2026"}, {vb::Variant(), "31.12.2026"}}, "numIloscPrzych",
         "5", "6"},
        {"rapMGRIN1",
         {{vb::Variant(QStringLiteral("1#7")), "7"}, {vb::Variant(), "31.12.2026"}, {vb::Variant(), "Nie"},
          {vb::Variant(), "Nie"}},
         "numIloscMag", "9", "10"},
        {"rapMGPRO1", {{reg, "Główny"}, {vb::Variant(), "01.03.2026"}}, "numIloscPocz", "4,000", "5,000"},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parameters(c.params);
        const bool onLines = QLatin1String(c.name) == QLatin1String("rapMGPRO1");
        const auto source = [&] {
            return onLines ? fixtureRecordset(dir.path(), QStringLiteral("linie%1").arg(++made), lines)
                           : productList();
        };
        report::ReportDefinition* r = ReportByName(QString::fromLatin1(c.name));
        ASSERT_NE(r, nullptr);
        const auto shown = [&] { return textsOf(r->layOut(), c.figure).join(QLatin1Char('|')).toStdString(); };
        r->SetDataSource(source());
        EXPECT_EQ(shown(), c.before);

        // A line of A dated before every period's start, entered after the first layout.
        move(a, +1, 1, 2, 1, 2);
        // A new page set-up: the same data laid out again.
        r->PaperOrientation = 2;
        EXPECT_EQ(shown(), c.after) << "a new page set-up";
        // A new run of the same window, the line taken away again: the definition gets its
        // data anew.
        BaseDb().Execute("DELETE FROM mgpoz WHERE Data = #2026-02-01#", dao::dbFailOnError);
        r->PaperOrientation = 1;
        r->SetDataSource(source());
        EXPECT_EQ(shown(), c.before) << "a new run";
        ReportUnload(r);
    }
}

// The figures of all products read in one pass over the register's lines, whatever the order
// the lines were entered in: each product's row holds its own lines only, the other register's
// lines count nowhere, and the totals take the register's every line (one without a product
// too), each rounded to cents.
TEST_F(ComputedReportsTest, InterleavedLinesGiveEachProductItsOwnFigures)
{
    const auto a = product("A"), b = product("B"), c = product("C");
    move(c, +1, 10, 3, 2, 10.006);
    move(a, -1, 15, 2, 1, 3.333);      // before the period
    sheetLine("BO", "0", a, 5, 16.667);
    move(b, +1, 20, 3, 4, 8.004, 2);   // the other register
    move(a, +1, 5, 3, 3, 9.999);
    BaseDb().Execute("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Ilosc, WartNetto) "
                     "VALUES (1, 'PZ', '2', 1, 1, ?, 1, ?)",
                     dao::dbFailOnError, {vb::DateSerial(2026, 3, 6), vb::Currency::fromDouble(1.114)});
    move(c, -1, 12, 3, 0.5, 2.502);
    move(a, -1, 1, 4, 1, 3.333);       // after the period
    move(c, +1, 1, 3, 1.25, 6.254);    // on the start date
    move(a, +1, 28, 2, 0.25, 0.3333);  // before the period
    sheetLine("BO", "0", c, 1, 5.006);
    move(b, -1, 10, 3, 1, 2);

    // Read product by product, then, with enough products listed, every product at once.
    for (const int listed : {3, int(ProductsReadTogether)}) {
        SCOPED_TRACE(listed);
        while (m_products < listed)
            product(QByteArray("Z" + QByteArray::number(m_products)).constData()); // nothing in stock, not printed
        parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), "01.03.2026"}, {vb::Variant(), "31.03.2026"}});
        const report::PageModel& turnover = run("rapMGOBS1", productList());
        EXPECT_EQ(textsOf(turnover, "txtSymbol"), (QStringList{"A", "B", "C"}));
        EXPECT_EQ(textsOf(turnover, "numIloscPocz"), (QStringList{"4,25", "0", "1"}));
        EXPECT_EQ(textsOf(turnover, "numWartPocz"), (QStringList{"13,67", "0,00", "5,01"}));
        EXPECT_EQ(textsOf(turnover, "numIloscPrzych"), (QStringList{"3", "0", "3,25"}));
        EXPECT_EQ(textsOf(turnover, "numWartPrzych"), (QStringList{"10,00", "0,00", "16,26"}));
        EXPECT_EQ(textsOf(turnover, "numIloscRozch"), (QStringList{"0", "1", "0,5"}));
        EXPECT_EQ(textsOf(turnover, "numWartRozch"), (QStringList{"0,00", "2,00", "2,50"}));
        EXPECT_EQ(textsOf(turnover, "numIloscKonc"), (QStringList{"7,25", "-1", "3,75"}));
        EXPECT_EQ(textsOf(turnover, "numWartKonc"), (QStringList{"23,67", "-2,00", "18,76"}));
        EXPECT_EQ(textsOf(turnover, "sumWartPocz"), QStringList{"18,68"}) << "16,67 + 5,01 - 3,33 + 0,33";
        EXPECT_EQ(textsOf(turnover, "sumWartPrzych"), QStringList{"27,37"}) << "10,00 + 1,11 + 10,01 + 6,25";
        EXPECT_EQ(textsOf(turnover, "sumWartRozch"), QStringList{"4,50"});
        EXPECT_EQ(textsOf(turnover, "sumWartKonc"), QStringList{"41,55"});

        parameters({{std::int32_t(1), "Główny"}, {vb::Variant(), "31.03.2026"}});
        const report::PageModel& stock = run("rapMGSTA1", productList());
        const QStringList symbols = textsOf(stock, "txtSymbol"), quantities = textsOf(stock, "numIlosc");
        ASSERT_EQ(symbols.size(), quantities.size());
        const QHash<QString, QString> expected{{"A", "7,25"}, {"B", "-1"}, {"C", "3,75"}};
        for (qsizetype i = 0; i < symbols.size(); ++i)
            EXPECT_EQ(quantities.at(i), expected.value(symbols.at(i))) << symbols.at(i).toStdString();
        EXPECT_TRUE(symbols.contains("A") && symbols.contains("C"));
        EXPECT_EQ(textsOf(stock, "sumWartosc"), QStringList{"41,55"}) << "the line of 1 April not yet";
    }
}

// Lines worth halves of a grosz: 12,245 on the opening sheet, receipts of 280, 161,595 (a
// double just below its half) and 1,015 (exempt from VAT). The totals add each line rounded
// on its decimal value, halves to even: 12,24 + 280,00 + 161,60 + 1,02.
TEST_F(ComputedReportsTest, TotalsRoundEachLineOnItsDecimalValue)
{
    const auto a = product("A"), b = product("B"), c = product("C"), d = product("D", "zw");
    sheetLine("BO", "0", a, 1, 12.245);
    move(b, +1, 2, 3, 10, 280);
    move(c, +1, 3, 3, 4.5, 161.595);
    move(d, +1, 4, 3, 1, 1.015);
    const Param reg{std::int32_t(1), "Główny"};
    const Param march1{vb::DateSerial(2026, 3, 1), "01.03.2026"}, march31{vb::DateSerial(2026, 3, 31), "31.03.2026"};

    const report::PageModel& net = printed("MGSTA", "rapMGSTA1", {reg, march31});
    EXPECT_EQ(textsOf(net, "sumWartosc").join(u' ').toStdString(), "454,86");
    // gross, each line rounded to the grosz: 15,06 + 344,40 + 198,76 + 1,02 (1,015 x 100 lies
    // just below 101,5 as a double)
    const report::PageModel& gross = printed("MGSTA", "rapMGSTA4", {reg, march31});
    EXPECT_EQ(textsOf(gross, "sumWartosc").join(u' ').toStdString(), "559,24");

    const report::PageModel& turnover = printed("MGOBS", "rapMGOBS2", {reg, march1, march31});
    EXPECT_EQ(textsOf(turnover, "sumWartPocz").join(u' ').toStdString(), "12,24");
    EXPECT_EQ(textsOf(turnover, "sumWartPrzych").join(u' ').toStdString(), "442,62");
    EXPECT_EQ(textsOf(turnover, "sumWartKonc").join(u' ').toStdString(), "454,86");
}

// Quantities of fuel or bulk goods, beyond seven significant digits at three places, through
// each report's own record source as the print dialog runs it: 123 456,78 on the opening
// sheet, 50 000,7 received and 12 345,678 issued in March leave 161 111,802, of which the
// stocktaking sheet counted 161 111,8: a shortage of 0,002.
TEST_F(ComputedReportsTest, LargeQuantitiesPrintExactly)
{
    const auto a = product("A");
    sheetLine("BO", "0", a, 123456.78, 246913.56);
    sheetLine("AS", "7", a, 161111.8, 322223.6);
    move(a, +1, 2, 3, 50000.7, 100001.4);
    move(a, -1, 3, 3, 12345.678, 24691.36);
    for (const char* kind : {"PZ", "WZ"})
        BaseDb().Execute("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Nazkon, Rodzaj) VALUES (1, ?, '1', ?, "
                         "'Dostawca', 1)",
                         dao::dbFailOnError, {QString::fromLatin1(kind), vb::DateSerial(2026, 3, 2)});
    const Param reg{std::int32_t(1), "Główny"};
    const Param march1{vb::DateSerial(2026, 3, 1), "01.03.2026"}, march31{vb::DateSerial(2026, 3, 31), "31.03.2026"};
    const auto shown = [](const report::PageModel& pages, std::initializer_list<const char*> names) {
        QStringList out;
        for (const char* name : names)
            out << QString::fromLatin1(name) + QLatin1Char('=') + textsOf(pages, name).join(QLatin1Char(';'));
        return out.join(QLatin1Char(' ')).replace(nbsp, QStringLiteral("_")).toStdString();
    };

    EXPECT_EQ(shown(printed("MGSTA", "rapMGSTA1", {reg, march31}), {"numIlosc", "numWartosc"}),
              "numIlosc=161111,802 numWartosc=322_223,60");
    EXPECT_EQ(shown(printed("MGOBS", "rapMGOBS2", {reg, march1, march31}),
                    {"numIloscPocz", "numIloscPrzych", "numIloscRozch", "numIloscKonc"}),
              "numIloscPocz=123456,78 numIloscPrzych=50000,7 numIloscRozch=12345,678 numIloscKonc=161111,802");
    EXPECT_EQ(shown(printed("MGRIN", "rapMGRIN1",
                            {{vb::Variant(QStringLiteral("1#7")), "Arkusz 7"}, march31, {vb::Variant(), "Nie"},
                             {vb::Variant(), "Tak"}}),
                    {"numIloscMag", "numIloscArk", "numRoznica"}),
              "numIloscMag=161111,802 numIloscArk=161111,8 numRoznica=-0,002")
        << "a shortage of 0,002 prints among the shortages";
    EXPECT_EQ(shown(printed("MGPRO", "rapMGPRO1", {reg, march1, march31}),
                    {"numIloscPocz", "numIlosc", "sumIloscGrupa1", "numIloscKonc"}),
              "numIloscPocz=123_456,780 numIlosc=50000,7;-12345,678 sumIloscGrupa1=37_655,022 "
              "numIloscKonc=161_111,802");

    // Every layout prints such figures and its headings whole, the portrait turnover's eight
    // figure columns squeezed onto the page among them.
    for (const char* name : {"rapMGSTA1", "rapMGSTA3", "rapMGSTA4"})
        EXPECT_EQ(report::testing::cutTexts(printed("MGSTA", name, {reg, march31})), "") << name;
    for (const char* name : {"rapMGOBS1", "rapMGOBS2"})
        EXPECT_EQ(report::testing::cutTexts(printed("MGOBS", name, {reg, march1, march31})), "") << name;
    EXPECT_EQ(report::testing::cutTexts(printed("MGPRO", "rapMGPRO1", {reg, march1, march31})), "");
}

TEST_F(ComputedReportsTest, ParametersTheQueriesCannotUseAreRefused)
{
    const QString badDate = QStringLiteral("Wprowadź poprawną datę w parametrach raportu.");
    const QString noRegister = QStringLiteral("Wybierz magazyn w parametrach raportu.");
    const vb::Variant reg(std::int32_t(1));
    const struct {
        const char* name;
        std::vector<Param> params;
        QString message;
    } cases[] = {
        {"rapMGSTA1", {{reg, "Główny"}, {vb::Variant(), "01.03.2026"}}, QString()},
        {"rapMGSTA3", {{reg, "Główny"}, {vb::Variant(), ""}}, badDate},
        {"rapMGSTA4", {{reg, "Główny"}, {vb::Variant(), "31.02.2026"}}, badDate},
        {"rapMGSTA1", {{vb::Variant::null(), ""}, {vb::Variant(), "01.03.2026"}}, noRegister},
        {"rapMGRIN1", {{vb::Variant::null(), ""}, {vb::Variant(), "01.03.2026"}}, QString()},
        {"rapMGRIN1", {{vb::Variant("1#7"), "7"}, {vb::Variant(), "x"}}, badDate},
        {"rapMGOBS1", {{reg, "Główny"}, {vb::Variant(), ""}, {vb::Variant(), ""}}, QString()},
        {"rapMGOBS2", {{reg, "Główny"}, {vb::Variant(), "1.3.2026"}, {vb::Variant(), "jutro"}}, badDate},
        {"rapMGOBS2", {{vb::Variant(), ""}, {vb::Variant(), ""}, {vb::Variant(), ""}}, noRegister},
        {"rapMGPRO1", {{reg, "Główny"}, {vb::Variant(), ""}}, QString()},
        {"rapMGPRO1", {{vb::Variant::null(), ""}, {vb::Variant(), "01.03.2026"}}, noRegister},
        {"rapMGDOK1", {}, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        parameters(c.params);
        EXPECT_EQ(computedReportRefusal(QString::fromLatin1(c.name)), c.message);
    }
}

} // namespace
} // namespace zz::testing
