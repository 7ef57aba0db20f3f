// The record sources of the templates: each family's text, its rows on a small warehouse
// with documents in March and April 2010, the columns the report definitions bind by
// position, the descriptions, and the card-file families read through the card-file
// contract from list windows found by name.
#include <QWidget>
#include <gtest/gtest.h>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/database/database_test_support.h"
#include "platform/dao/database.h"
#include "platform/dao/field.h"
#include "platform/vb/dates.h"
#include "reports/catalogue/catalogue_test_support.h"
#include "reports/catalogue/rap_header_read.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/engine/rap_par.h"

namespace zz::testing {
namespace {

// A list window as the reports see it: a name, a record source and a filter description.
class ListStub : public QWidget, public KarListContract, public KarCardFileContract {
public:
    // Takes the name the report code looks the window up by: `setObjectName` and `registerWindow`
    // make it findable that way, as `findLoadedWindow` shows in the card-file test. The select and
    // order become the list's record source, read back whole through `DataSource()`.
    ListStub(const QString& name, const QString& select, const QString& order, const QString& filtr)
        : m_filtr(filtr)
    {
        setObjectName(name);
        // The card-file test expects the text read back from `RecordSource()` to hold " ORDER BY "
        // followed by this order, since it splices "3, " in after that phrase for the grouped
        // layouts.
        m_source.setRecordSource(select, order);
        registerWindow(this);
    }
    // The section is the window's own name, so each stub answers with the name it was registered
    // under.
    QString RegSection() const override { return objectName(); }
    // No grid: the reports read only the data source and the filter description through the
    // contracts.
    KarGrid* grid() const override { return nullptr; }
    KarDataSource* DataSource() const override { return &m_source; }
    // Refreshing succeeds and changes nothing, so the record source stays exactly as constructed,
    // whatever conditions are passed.
    bool KarRefresh(bool, const KarConditions&, const KarConditions&, const QString&, const QString&) override
    {
        return true;
    }
    void KarRefreshRow(const QString&, const QVariant&) override {}
    void KarSaveParam(const QString&) override {}
    void GridRefresh() override {}
    void BaseChange() override {}
    // Returned as given. Most card-file families copy it into the description with a space before
    // it (" D" for "D"), while rapWIKON1 takes it without one.
    QString FiltrOpis() const override { return m_filtr; }

private:
    // Mutable because `DataSource()` is const yet hands out a non-const pointer to it.
    mutable KarDataSource m_source;
    QString m_filtr;
};

// The third column is the contractor group, the column rapSWKON4 puts first in its order. The join
// condition right after WHERE is where the one-row contractor reports put the row key.
const QString ContractorList = QStringLiteral(
    "SELECT swkon.indkon, swkon.Aktywny, swgko.Nazwa, swkon.Symbol, swkon.Nazwa FROM swkon, swgko WHERE "
    "swkon.indgko = swgko.indgko");
// Three columns, the shape rapWIPRO1's single-row expectation "3|C3|Gamma" relies on.
const QString ProductList = QStringLiteral(
    "SELECT swpro.indpro, swpro.Symbol, swpro.Nazwa FROM swpro, swgpr WHERE swpro.Indgpr = swgpr.Indgpr");
// Already restricted to register 1 and sheet number '7'. rapMGASP joins the mgrea header in front
// of the `1=1` and keeps these conditions after it.
const QString SheetList = QStringLiteral(
    "SELECT mgrem.Pozycja, mgrem.indpro, mgrem.Symbol, mgrem.Numkat, mgrem.Nazwa, mgrem.Ilosc, mgrem.Indjed, "
    "mgrem.cenazak, mgrem.WartNetto, mgrem.uwagi FROM mgrem WHERE 1=1  AND mgrem.indrmg = 1 AND mgrem.Numer = '7'");

// Each test starts from a freshly opened fixture database. `TearDown` empties the report parameter
// table, because it outlives a test.
class RecordSourceTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openDatabase();
        // Two registers and three products in two groups with two units. Contractor 2's name holds
        // the words WHERE and ORDER BY for the cut test. Contractor 1 has three rows in swpko, and
        // contractor 2 has none. Footer text 1 is the one every document points to through Indsdm.
        for (const char* sql : {
                 "DELETE FROM dbfir",
                 "INSERT INTO dbfir (Nazwa, Naglowek1, Naglowek2) VALUES ('Firma', 'Hurtownia Alfa', 'ul. Polna 1')",
                 "INSERT INTO swrmg (Indrmg, Nazwa) VALUES (1, 'Magazyn')",
                 "INSERT INTO swrmg (Indrmg, Nazwa) VALUES (2, 'Drugi')",
                 "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)",
                 "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')",
                 "INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')",
                 "INSERT INTO swgpr (Indgpr, Nazwa, Rodzaj) VALUES (1, 'Towary', 'Towary')",
                 "INSERT INTO swgpr (Indgpr, Nazwa, Rodzaj) VALUES (2, 'Surowce', 'Towary')",
                 "INSERT INTO swpro (Indpro, Symbol, Nazwa, Indgpr, Indjed, Indvat, Cenanet) "
                 "VALUES (1, 'A1', 'Alfa', 1, 'szt', '23', 10)",
                 "INSERT INTO swpro (Indpro, Symbol, Nazwa, Indgpr, Indjed, Indvat, Cenanet) "
                 "VALUES (2, 'B2', 'Beta', 2, 'kg', '23', 20)",
                 "INSERT INTO swpro (Indpro, Symbol, Nazwa, Indgpr, Indjed, Indvat, Cenanet) "
                 "VALUES (3, 'C3', 'Gamma', 2, 'szt', '23', 30)",
                 "INSERT INTO swgko (Indgko, Nazwa) VALUES (1, 'Odbiorcy')",
                 "INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko) VALUES (1, 'K1', 'Kowalski', 1)",
                 "INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko) VALUES (2, 'N2', 'Nowak WHERE ORDER BY', 1)",
                 "INSERT INTO swpko (Indkon, Nazwisko) VALUES (1, 'Pierwszy')",
                 "INSERT INTO swpko (Indkon, Nazwisko) VALUES (1, 'Drugi')",
                 "INSERT INTO swpko (Indkon, Nazwisko) VALUES (1, 'Trzeci')",
                 "INSERT INTO swsdm (Indsdm, Nazwa, Tresc) VALUES (1, 'Stopka', 'Dziękujemy')",
                 "INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (3, 2010, 'Marzec 2010')",
                 "INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (4, 2010, 'Kwiecień 2010')",
             })
            BaseDb().Execute(QString::fromUtf8(sql));
        document(1, "PZ", "1'A/2010", 1, 3, 1, "Kowalski", 70,
                 {{1, 2, 10, ""}, {1, 3, 12, ""}, {1, 1, 14, "inna"}});
        document(1, "WZ", "1/2010", 2, 3, -1, "Nowak", 30, {{1, 3, 10, ""}});
        // Key 5 belongs to a department, not a contractor. Only the department movements (MGDZI,
        // MGNOW) print this document.
        document(1, "RW", "1/2010", 5, 3, -1, "Dział A", 11, {{2, 1, 11, ""}});
        // The counterpart key 2 here is register 2. Contractor 2 has the same key, which is why
        // reports by contractor must also limit the document kinds.
        document(1, "MR", "1/2010", 2, 3, -1, "Drugi", 7, {{1, 1, 7, ""}});
        // Stored in register 2, so register-1 filters (the notes, the document list) leave it out.
        document(2, "MP", "1/2010", 1, 3, 1, "Magazyn", 7, {{1, 1, 7, ""}});
        // A second receipt, in month 4. The document list sorts it ahead of the first one when
        // DESC is chosen.
        document(1, "PZ", "2/2010", 1, 4, 1, "Kowalski", 100, {{2, 5, 20, ""}});
    }
    void TearDown() override
    {
        RapParClear();
        DatabaseTest::TearDown();
    }

    // One document line. Its stored value is `quantity` × `price`.
    struct Line {
        int product;
        double quantity;
        double price;
        const char* remark;
    };
    // A document with its lines (values quantity times price), in `month` of 2010.
    void document(int reg, const char* kind, const char* number, int contractor, int month, int direction,
                  const char* name, double value, const std::vector<Line>& lines)
    {
        // Every document falls on the 10th of its month, which the ISO dates in the document list
        // expectation show.
        const vb::Variant date(vb::DateSerial(2010, month, 10));
        // Indsdm is always 1, so the left join to swsdm finds the footer text for every document.
        BaseDb().Execute(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Indkon, Nazkon, Rodzaj, "
                                        "WartNetto, Indsdm, Miesiac, Rok) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 2010)"),
                         dao::dbFailOnError,
                         dao::Parameters{reg, QString::fromUtf8(kind), QString::fromUtf8(number), date, contractor,
                          QString::fromUtf8(name), direction, value, month});
        // Positions count from 1 within each document, in the order the lines are given.
        int position = 0;
        for (const Line& l : lines) {
            const QString remark = QString::fromUtf8(l.remark);
            // An empty remark is stored as null. Two merged lines then agree on a null remark, and
            // the merged row shows "-" for it.
            BaseDb().Execute(
                QStringLiteral("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, "
                               "Cenazak, WartNetto, Uwagi, Miesiac, Rok) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                               "2010)"),
                dao::dbFailOnError,
                dao::Parameters{reg, QString::fromUtf8(kind), QString::fromUtf8(number), ++position, direction, date,
                 l.product, l.quantity, l.price, l.quantity * l.price,
                 remark.isEmpty() ? vb::Variant::null() : vb::Variant(remark), month});
        }
    }

    // Loads the rows of `group` as the print dialog would.
    void loadRows(const QString& group)
    {
        // Same steps as the dialog: name the group, empty the parameter table, then add the
        // group's rows. The table is then addressed from position 1 up to `RapParCount()`.
        dialog.group = group;
        RapParClear();
        for (RapPar& r : reportGroupRows(group, dialog))
            RapParAdd(r);
    }
    // The shown text is the one given, if any. Otherwise it is empty for a null or missing value,
    // and the value's own text for anything else.
    void setRow(int position, const vb::Variant& value, const QString& shown = {})
    {
        RapParList()[std::size_t(position)].Value = value;
        RapParList()[std::size_t(position)].ValueText =
            !shown.isEmpty() || value.isNull() || value.isMissing() ? shown : value.toString();
    }
    // Preset sentinels ("x" and "(przed)") make it visible whether `RapZrodloSQL` filled the
    // header lines or touched the description.
    QString source(const QString& name)
    {
        lines = QStringList{QStringLiteral("x")};
        description = QStringLiteral("(przed)");
        return RapZrodloSQL(dialog, name, lines, description);
    }
    // The rows of `sql` on the fixture database, each as its fields joined by "|".
    QStringList rows(const QString& sql, int* fields = nullptr)
    {
        QStringList out;
        dao::Recordset rs = BaseDb().OpenRecordset(sql, dao::RecordsetType::Snapshot);
        if (fields)
            *fields = rs.FieldsCount();
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList f;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                const vb::Variant v = rs.Fields(i).Value();
                f << (v.isNull() ? QStringLiteral("-") : v.isDate() ? vb::toIsoText(v.toDate()) : v.toString());
            }
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
    int fieldCount(const QString& sql)
    {
        int n = 0;
        rows(sql, &n);
        return n;
    }

    // Caller parameters are indexed from 0, unlike the report parameter table.
    PlainPrintState dialog;
    QStringList lines;
    QString description;
};

// 35 columns bound by position. Ilosc is rounded to three decimals, and the FROM clause ends in a
// space the WHERE is appended to.
const QString DocumentText = QStringLiteral(
    "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, mgdok.Nazkon, "
    "mgdok.Adrkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, mgdok.Rok, "
    "mgdok.Indoso, mgdok.Wskzam, mgpoz.Pozycja, mgpoz.Indpro, swpro.Symbol, swpro.Numkat, swpro.Nazwa, "
    "swpro.Indvat, Round(mgpoz.Ilosc*1000,0)/1000 As [Ilosc], swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, "
    "mgpoz.Uwagi, mgpoz.Indwks, mgpoz.ZInddok, mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData, swsdm.Tresc, "
    "swpro.cenanet, swvat.wartosc FROM swvat INNER JOIN (swpro INNER JOIN ( mgpoz INNER JOIN ( mgdok LEFT JOIN "
    "swsdm ON mgdok.Indsdm = swsdm.Indsdm ) ON mgpoz.indrmg = mgdok.indrmg And mgpoz.Inddok = mgdok.Inddok And "
    "mgpoz.numer = mgdok.numer ) ON swpro.Indpro = mgpoz.Indpro ) ON swvat.Indvat = swpro.Indvat ");

TEST_F(RecordSourceTest, TheDocumentQuerySelectsOneDocumentAndMergesLikeLines)
{
    loadRows(QStringLiteral("DOKMG"));
    // Register, kind and number of the one document to print, in that order.
    dialog.parameters[0] = 1;
    dialog.parameters[1] = QStringLiteral("PZ");
    dialog.parameters[2] = QStringLiteral("1'A/2010");
    const QString plain = source(QStringLiteral("rapDOKMG1"));
    // The apostrophe in the number comes out doubled as `'1''A/2010'`. The same text then serves
    // both as SQL and as the expected string.
    EXPECT_EQ(plain, DocumentText
                         + "WHERE mgdok.indrmg = 1 And mgdok.Inddok = 'PZ' And mgdok.numer = '1''A/2010' "
                           " ORDER BY mgpoz.Pozycja ");
    EXPECT_EQ(description, QString());
    // Two lines come from the company record, and the third is empty.
    EXPECT_EQ(lines, (QStringList{"Hurtownia Alfa", "ul. Polna 1", ""}));
    int fields = 0;
    QStringList r = rows(plain, &fields);
    EXPECT_EQ(fields, 35);
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[0].startsWith("1|1|PZ|1'A/2010|")) << r[0].toStdString();
    EXPECT_TRUE(r[2].endsWith("|Dziękujemy|10|23")) << r[2].toStdString();

    // Position 7 set to "Tak" switches the grouped layout on. rapDOKMG3 reads it and merges lines
    // with equal product and remark.
    setRow(7, QStringLiteral("Tak"));
    const QString grouped = source(QStringLiteral("rapDOKMG3"));
    r = rows(grouped, &fields);
    EXPECT_EQ(fields, 35) << "the grouped query binds like the plain one";
    ASSERT_EQ(r.size(), 2) << r.join('\n').toStdString();
    // Lines 1 and 2 (one product, no remark) merge; line 3 has its own remark.
    const QStringList merged = r[0].split('|');
    ASSERT_EQ(merged.size(), 35);
    // The merged row has no single position, so Pozycja is null.
    EXPECT_EQ(merged[16], "-");     // Pozycja
    EXPECT_EQ(merged[22], "5");     // Ilosc 2 + 3
    // The average of the two prices, (10 + 12) / 2 = 11, not value over quantity (56 / 5 = 11.2).
    EXPECT_EQ(merged[24], "11");    // average purchase price
    EXPECT_EQ(merged[25], "56");    // 20 + 36
    EXPECT_EQ(merged[26], "-");     // no remark
    EXPECT_EQ(merged[32], "-");     // no footer text in a merged document
    EXPECT_EQ(merged[33], "10");    // cenanet
    EXPECT_EQ(merged[34], "23");    // wartosc
    // The line with a remark keeps it and stays a row of its own.
    EXPECT_EQ(r[1].split('|')[26], "inna");
    EXPECT_TRUE(grouped.contains("GROUP BY mgdok.Indrmg,"));
    EXPECT_TRUE(grouped.contains("ORDER BY mgdok.Indrmg,")) << "SQLite promises no group order";
}

TEST_F(RecordSourceTest, AnUnknownTemplateTouchesNothing)
{
    // The lowercase name fails because names compare exactly. rapMGDOK4 and rapMGSTA2 have known
    // family prefixes but are not templates, and so give nothing as well.
    for (const char* name : {"rapXYZ1", "rapdokmg1", "rapMGDOK4", "rapMGSTA2", ""}) {
        EXPECT_EQ(source(QString::fromUtf8(name)), QString()) << name;
        // The header lines are untouched: for an unknown name the header is not even read.
        EXPECT_EQ(lines, QStringList{"x"}) << name;
        EXPECT_EQ(description, "(przed)") << name;
    }
}

TEST_F(RecordSourceTest, CardFilesPrintTheirListWithTheirFilterLine)
{
    const QString order = QStringLiteral("swkon.Nazwa");
    // Created on the heap and registered by name. The report code finds each window by its name,
    // not through a pointer held here.
    new ListStub("karSWKON", ContractorList, order, "Symbol = K; ");
    new ListStub("karSWPRO", ProductList, "swpro.Nazwa", "");
    new ListStub("karMGDOK", "SELECT mgdok.Numer FROM mgdok WHERE 1 = 1  AND mgdok.Indrmg = 1", "mgdok.Numer", "D");
    new ListStub("karMGPOZ", "SELECT mgpoz.Numer FROM mgpoz WHERE 1 = 1 ", "mgpoz.Numer", "P");
    new ListStub("karMGKAR", "SELECT mgpoz.Numer FROM mgpoz WHERE 1 = 1 ", "1", "K");
    new ListStub("karSWKLA", "SELECT lp, indksp, symksp, nazwa, uwagi FROM swkla WHERE 1 = 1 ", "symksp", "S");
    const struct {
        const char* name;
        const char* group;
        const char* window;
        const char* description;
    } cases[] = {
        {"rapMGDOK1", "MGDOK", "karMGDOK", " D"}, {"rapMGDOK3", "MGDOK", "karMGDOK", " D"},
        {"rapMGPOZ2", "MGPOZ", "karMGPOZ", " P"}, {"rapMGKAR5", "MGKAR", "karMGKAR", " K"},
        {"rapSWKON4", "SWKON", "karSWKON", " Symbol = K; "}, {"rapSWPRO3", "SWPRO", "karSWPRO", " "},
        {"rapSWKLA1", "SWKLA", "karSWKLA", " S"},
    };
    // The group decides which family branch runs, for example MGDOK for the document list windows.
    for (const auto& c : cases) {
        dialog.group = QString::fromUtf8(c.group);
        auto* list = dynamic_cast<KarListContract*>(findLoadedWindow(QString::fromUtf8(c.window)));
        ASSERT_NE(list, nullptr);
        // The layouts under group headings take the list's rows group by group (the group
        // is the third column), in the list's order within a group.
        QString expected = list->DataSource()->RecordSource();
        // Only these two grouped layouts change the list's text. They put "3, " after ORDER BY and
        // end with a space, and every other case is the list's text unchanged.
        if (QByteArray(c.name) == "rapSWKON4" || QByteArray(c.name) == "rapSWPRO3")
            expected.replace(QStringLiteral(" ORDER BY "), QStringLiteral(" ORDER BY 3, ")).append(QLatin1Char(' '));
        EXPECT_EQ(source(QString::fromUtf8(c.name)), expected) << c.name;
        EXPECT_EQ(description, QString::fromUtf8(c.description)) << c.name;
        EXPECT_EQ(lines.size(), 3) << c.name;
    }
    // rapMGDOK with neither group: nothing, after the header lines.
    dialog.group = QStringLiteral("MGKAR");
    EXPECT_EQ(source(QStringLiteral("rapMGDOK2")), QString());
    EXPECT_EQ(lines.size(), 3);
}

TEST_F(RecordSourceTest, TheOneRowReportsKeepToTheIndicatedRow)
{
    // Only the filter text differs between the contractor and product lists. It shows up in the
    // description of the families that copy it.
    new ListStub("karSWKON", ContractorList, "swkon.Nazwa", "Grupa = Odbiorcy; ");
    new ListStub("karSWPRO", ProductList, "swpro.Nazwa", "Nazwa = A; ");
    loadRows(QStringLiteral("WIKON"));
    // The caller's row key: contractor 2.
    dialog.parameters[0] = 2;

    // "W" prints the whole list: both contractors.
    setRow(1, QStringLiteral("W"));
    EXPECT_EQ(rows(source(QStringLiteral("rapKOKON1"))).size(), 2);
    EXPECT_EQ(description, "(przed)") << "the envelope keeps the caller's description";
    // "Z" restricts the list to the indicated row.
    setRow(1, QStringLiteral("Z"));
    const QString one = source(QStringLiteral("rapKOKON1"));
    // The key goes in right after WHERE, ahead of the list's own join condition. The list's ORDER
    // BY is kept as it was.
    EXPECT_EQ(one, ContractorList.left(ContractorList.indexOf("WHERE"))
                       + "WHERE swkon.indkon = 2 And  swkon.indgko = swgko.indgko ORDER BY swkon.Nazwa");
    EXPECT_EQ(rows(one).size(), 1);

    const QString card = source(QStringLiteral("rapWIKON1"));
    // rapWIKON1 cuts the other way. The key is added after the list's conditions, and swkon.indkon
    // is added to the order so rows of one contractor stay together.
    EXPECT_TRUE(card.endsWith("WHERE  swkon.indgko = swgko.indgko  And swkon.indkon = 2 ORDER BY swkon.Nazwa, "
                              "swkon.indkon"))
        << card.toStdString();
    EXPECT_EQ(description, "Grupa = Odbiorcy; ");
    int fields = 0;
    // Contractor 2 has no rows in swpko, yet still prints once.
    EXPECT_EQ(rows(card, &fields).size(), 1) << "a contractor without representatives is one row";
    EXPECT_EQ(fields, 23);
    dialog.parameters[0] = 1;
    // Contractor 1 has three swpko rows, so its card prints three times.
    const QStringList three = rows(source(QStringLiteral("rapWIKON2")));
    ASSERT_EQ(three.size(), 3) << "one row per representative";

    // No current row: nothing to print rather than the whole list or a broken text.
    dialog.parameters[0] = vb::Variant::null();
    // Without a key these families give an empty text instead of dropping the restriction.
    for (const char* name : {"rapKOKON1", "rapWIKON1", "rapWIKON2"})
        EXPECT_EQ(source(QString::fromUtf8(name)), QString()) << name;

    loadRows(QStringLiteral("WIPRO"));
    setRow(1, QStringLiteral("Z"));
    dialog.parameters[0] = vb::Variant::null();
    EXPECT_EQ(source(QStringLiteral("rapWIPRO1")), QString());
    // The key may arrive as text. It still selects product 3 alone.
    dialog.parameters[0] = QStringLiteral("3");
    const QString product = source(QStringLiteral("rapWIPRO1"));
    EXPECT_EQ(description, " Nazwa = A; ");
    EXPECT_EQ(rows(product), QStringList{"3|C3|Gamma"});
    // Back to the whole list: all three products, and the filter description does not restrict
    // them.
    setRow(1, QStringLiteral("W"));
    EXPECT_EQ(rows(source(QStringLiteral("rapWIPRO1"))).size(), 3);
}

TEST_F(RecordSourceTest, AQuickSearchForWhereAndOrderByNeverMovesTheCut)
{
    // The list as a quick search for "Nowak WHERE ORDER BY" leaves it.
    new ListStub("karSWKON", ContractorList + " AND swkon.Nazwa Like 'Nowak WHERE ORDER BY*'", "swkon.Nazwa", "");
    loadRows(QStringLiteral("WIKON"));
    setRow(1, QStringLiteral("Z"));
    dialog.parameters[0] = 2;
    const QString card = source(QStringLiteral("rapWIKON1"));
    // The key follows the quoted search and comes before the list's real ORDER BY, so the literal
    // stays intact.
    EXPECT_TRUE(card.endsWith("WHERE  swkon.indgko = swgko.indgko AND swkon.Nazwa Like 'Nowak WHERE ORDER BY*'  "
                              "And swkon.indkon = 2 ORDER BY swkon.Nazwa, swkon.indkon"))
        << card.toStdString();
    EXPECT_EQ(rows(card).size(), 1);
    const QString envelope = source(QStringLiteral("rapKOKON1"));
    // The key appears once: it was not added a second time at a keyword inside the literal.
    EXPECT_EQ(envelope.count("swkon.indkon = 2"), 1);
    EXPECT_TRUE(envelope.contains("'Nowak WHERE ORDER BY*'"));
    EXPECT_EQ(rows(envelope).size(), 1);
    dialog.parameters[0] = 1;
    // Contractor 1 does not match the search, so restricting to it yields no rows at all.
    EXPECT_TRUE(rows(source(QStringLiteral("rapKOKON1"))).isEmpty()) << "the search stays in force";
}

TEST_F(RecordSourceTest, TheStocktakingSheetJoinsItsHeaderAndTakesTheChosenSort)
{
    BaseDb().Execute(QStringLiteral("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa) VALUES (1, 'AS', '7', 'Roczna')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Symbol, Nazwa, Ilosc) "
                                    "VALUES (1, 'AS', '7', 1, 1, 'A1', 'Alfa', 0)"));
    BaseDb().Execute(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Symbol, Nazwa, Ilosc) "
                                    "VALUES (1, 'AS', '7', 2, 2, 'B2', 'Beta', 4)"));
    new ListStub("karMGREM", SheetList, "5, 7", "");
    loadRows(QStringLiteral("MGASP"));
    // "Nie" keeps every sheet line, including the one counted as 0.
    setRow(2, QStringLiteral("Nie"));
    // Sort by column 16, descending.
    setRow(3, QStringLiteral("16"));
    setRow(4, QStringLiteral("DESC"));
    QString sheet = source(QStringLiteral("rapMGASP1"));
    EXPECT_TRUE(sheet.startsWith("SELECT mgrea.Indrmg, mgrea.Inddok,"));
    EXPECT_TRUE(sheet.contains("FROM mgrea, mgrem WHERE mgrea.Indrmg = mgrem.Indrmg And mgrea.Inddok = mgrem.Inddok "
                               "And mgrea.Numer = mgrem.Numer And 1=1  AND mgrem.indrmg = 1"))
        << sheet.toStdString();
    // The sheet's chosen order replaces the list's order "5, 7".
    EXPECT_TRUE(sheet.endsWith("ORDER BY 16 DESC")) << sheet.toStdString();
    EXPECT_EQ(description, QString());
    int fields = 0;
    QStringList r = rows(sheet, &fields);
    EXPECT_EQ(fields, 23);
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].startsWith("1|AS|7|Roczna|")) << r[0].toStdString();
    // Column 16 is the product symbol here. Descending, B2 comes before A1.
    EXPECT_EQ(r[0].split('|')[15], "B2");

    // "Tak" adds `mgrem.ilosc > 0`, so A1 (quantity 0) drops out and B2 (quantity 4) is left.
    setRow(2, QStringLiteral("Tak"));
    sheet = source(QStringLiteral("rapMGASP2"));
    EXPECT_TRUE(sheet.contains("mgrea.Numer = mgrem.Numer And  mgrem.ilosc > 0 And 1=1"));
    EXPECT_EQ(rows(sheet).size(), 1);
}

TEST_F(RecordSourceTest, TheDocumentListAndTheMovementsTakeTheirOrderMappings)
{
    dialog.group = QStringLiteral("RPDOK");
    // No report parameters at all: the list falls back to year, month and document number order.
    RapParClear();
    const QString list = source(QStringLiteral("rapMGDOK2"));
    EXPECT_EQ(list, "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, "
                    "mgdok.Nazkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, "
                    "mgdok.Rok, mgdok.Indoso, mgdok.Wskzam FROM mgdok WHERE 1 = 1 ORDER BY mgdok.rok, "
                    "mgdok.miesiac, Val(mgdok.numer)");
    EXPECT_EQ(description, QString());

    loadRows(QStringLiteral("RPDOK"));
    // Register 1, kind PZ, descending. Only the two receipts of register 1 remain, the one from
    // month 4 first.
    setRow(1, 1);
    setRow(4, QStringLiteral("PZ"));
    setRow(7, QStringLiteral("DESC"));
    int fields = 0;
    const QString chosen = source(QStringLiteral("rapMGDOK1"));
    EXPECT_TRUE(chosen.endsWith("ORDER BY mgdok.rok DESC, mgdok.miesiac DESC, Val(mgdok.numer) DESC"));
    EXPECT_EQ(rows(chosen, &fields).join('/').toStdString(),
              "1|1|PZ|2/2010|2010-04-10|1|Kowalski|100|-|-|1|4|2010|-|False/"
              "1|1|PZ|1'A/2010|2010-03-10|1|Kowalski|70|-|-|1|3|2010|-|False")
        << chosen.toStdString();
    EXPECT_EQ(fields, 15);
    // Chosen parameters are named in the filter line, so it is no longer empty.
    EXPECT_FALSE(description.isEmpty());

    // Each row sets one ORDER/SORT pair and checks the end of the text and the column count. The
    // group keys always lead, and the chosen order follows them.
    const struct {
        const char* group;
        const char* name;
        const char* order;
        const char* sort;
        const char* tail;
        int fields;
    } orders[] = {
        {"MGKON", "rapMGKON1", "3", "ASC", "ORDER BY swkon.Nazwa, mgdok.Indkon, mgdok.rok, mgdok.miesiac, Val(mgdok.numer) ",
         17},
        {"MGKON", "rapMGKON1", "3", "DESC",
         "ORDER BY swkon.Nazwa, mgdok.Indkon, mgdok.rok DESC, mgdok.miesiac DESC, Val(mgdok.numer) DESC ", 17},
        {"MGKON", "rapMGKON1", "7", "ASC", "ORDER BY swkon.Nazwa, mgdok.Indkon, 7 ASC ", 17},
        {"MGDZI", "rapMGDZI1", "4", "ASC", "ORDER BY mgdok.nazkon, mgdok.indkon, swpro.nazwa, mgpoz.Indpro , 4 ASC", 19},
        {"MGDZI", "rapMGDZI1", "2", "DESC",
         "ORDER BY mgdok.nazkon, mgdok.indkon, swpro.nazwa, mgpoz.Indpro , 2 DESC, mgpoz.Rok DESC, mgpoz.Miesiac DESC, "
         "Val(mgpoz.Numer) DESC, "
         "mgpoz.Pozycja DESC ",
         19},
        {"MGPRO", "rapMGPRO1", "2", "ASC",
         "ORDER BY swpro.Nazwa, mgpoz.Indpro, mgpoz.Rok, mgpoz.Miesiac, Val(mgpoz.Numer), mgpoz.Pozycja ", 18},
        {"MGPRO", "rapMGPRO1", "4", "ASC", "ORDER BY swpro.Nazwa, mgpoz.Indpro, mgpoz.data, mgpoz.Rodzaj DESC ", 18},
        {"MGPRO", "rapMGPRO1", "11", "DESC", "ORDER BY swpro.Nazwa, mgpoz.Indpro, 11 DESC ", 18},
        {"MGNAR", "rapMGNAR1", "", "", "GROUP BY mgdok.Miesiac, mgdok.Rok, dboko.Nazwa ORDER BY mgdok.Rok, mgdok.Miesiac", 6},
        {"GRPRO", "rapGRPRO1", "", "", "GROUP BY swpro.Symbol, swpro.Nazwa, swpro.Indjed ORDER BY swpro.Nazwa, swpro.Indjed ", 7},
        {"GRKON", "rapGRKON1", "", "", "GROUP BY swkon.Symbol, swkon.Nazwa ORDER BY swkon.Nazwa", 4},
        {"MGMGM", "rapMGMGM1", "", "", " ORDER BY 2,3,4,5 ", 8},
    };
    // Every row other than ORDER and SORT is nulled, so no filter condition enters the text.
    for (const auto& o : orders) {
        loadRows(QString::fromUtf8(o.group));
        for (int p = 1; p <= RapParCount(); ++p) {
            RapPar& row = RapParList()[std::size_t(p)];
            if (row.Symbol == QLatin1String("ORDER"))
                row.Value = *o.order ? vb::Variant(QString::fromUtf8(o.order)) : vb::Variant::null();
            else if (row.Symbol == QLatin1String("SORT"))
                row.Value = *o.sort ? vb::Variant(QString::fromUtf8(o.sort)) : vb::Variant::null();
            else
                row.Value = vb::Variant::null();
        }
        const QString text = source(QString::fromUtf8(o.name));
        EXPECT_TRUE(text.endsWith(QString::fromUtf8(o.tail))) << o.name << ' ' << o.order << ' ' << text.toStdString();
        EXPECT_EQ(fieldCount(text), o.fields) << o.name;
    }
}

// Whether the rows sharing a value of field `field` (from 1) stand together, as the layout
// needs them to print each group once.
bool groupedBy(const QStringList& rows, int field)
{
    QStringList seen;
    QString last;
    for (const QString& row : rows) {
        const QString value = row.section(QLatin1Char('|'), field - 1, field - 1);
        // Repeats within the current run are skipped before the membership check, which would
        // otherwise reject them.
        if (!seen.isEmpty() && value == last)
            continue;
        if (seen.contains(value))
            return false;
        seen << value;
        last = value;
    }
    return true;
}

// The grouped reports get their rows group by group, whatever order the user chose within
// the groups and whatever order the card file lists them in.
TEST_F(RecordSourceTest, GroupedReportsGetTheirRowsGroupByGroup)
{
    const struct {
        const char* group;
        const char* name;
        const char* order;
        int field; // the group's column
    } cases[] = {
        {"MGPRO", "rapMGPRO1", "4", 6},  {"MGPRO", "rapMGPRO1", "2", 6}, {"MGPRO", "rapMGPRO1", "12", 6},
        {"MGKON", "rapMGKON1", "3", 6},  {"MGKON", "rapMGKON1", "5", 6}, {"MGDZI", "rapMGDZI1", "4", 5},
    };
    for (const auto& c : cases) {
        loadRows(QString::fromUtf8(c.group));
        for (int p = 1; p <= RapParCount(); ++p) {
            RapPar& row = RapParList()[std::size_t(p)];
            // SORT keeps the value `loadRows` gave it, and every condition row is nulled.
            row.Value = row.Symbol == QLatin1String("ORDER") ? vb::Variant(QString::fromUtf8(c.order))
                                                             : row.Symbol == QLatin1String("SORT") ? row.Value
                                                                                                    : vb::Variant::null();
        }
        const QStringList printed = rows(source(QString::fromUtf8(c.name)));
        EXPECT_FALSE(printed.isEmpty()) << c.name;
        EXPECT_TRUE(groupedBy(printed, c.field)) << c.name << ' ' << c.order << '\n'
                                                 << printed.join(QLatin1Char('\n')).toStdString();
    }

    // The contractor and product lists in their default order, newest first.
    BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Indgko, Nazwa) VALUES (2, 'Dostawcy')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko) VALUES (3, 'D3', 'Dostawca', 2)"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko) VALUES (4, 'O4', 'Odbiorca', 1)"));
    // Newest key first interleaves the groups. Keys 4, 3, 2 and 1 belong to groups 1, 2, 1 and 1,
    // so only the report's own group-first order can keep group rows together.
    new ListStub("karSWKON", ContractorList, "1 DESC", "");
    BaseDb().Execute(QStringLiteral("INSERT INTO swpro (Indpro, Symbol, Nazwa, Indgpr, Indjed, Indvat, Cenanet) "
                                    "VALUES (4, 'D4', 'Delta', 1, 'szt', '23', 40)"));
    // This list puts the product group in column 3. Keys 4, 3, 2 and 1 fall in groups 1, 2, 2 and
    // 1, which interleave under "1 DESC".
    new ListStub("karSWPRO",
                 "SELECT swpro.indpro, swpro.Symbol, swgpr.Nazwa, swpro.Nazwa FROM swpro, swgpr WHERE swpro.Indgpr = "
                 "swgpr.Indgpr",
                 "1 DESC", "");
    for (const char* name : {"rapSWKON3", "rapSWKON4"}) {
        const QStringList printed = rows(source(QString::fromUtf8(name)));
        EXPECT_EQ(printed.size(), 4) << name;
        EXPECT_TRUE(groupedBy(printed, 3)) << name << '\n' << printed.join(QLatin1Char('\n')).toStdString();
    }
    const QStringList printedProducts = rows(source(QStringLiteral("rapSWPRO3")));
    EXPECT_EQ(printedProducts.size(), 4);
    EXPECT_TRUE(groupedBy(printedProducts, 3)) << printedProducts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(RecordSourceTest, TheRowsOfTheMenuReportsOnTheFixture)
{
    loadRows(QStringLiteral("MGNAR"));
    setRow(1, vb::Variant::null());
    setRow(2, vb::Variant::null());
    // Month 3: receipts PZ 70 + MP 7 = 77, issues WZ 30 + RW 11 + MR 7 = 48, and 77 − 48 = 29.
    // Month 4 has only the receipt of 100.
    EXPECT_EQ(rows(source(QStringLiteral("rapMGNAR2"))),
              (QStringList{"2010|3|Marzec 2010|77|48|29", "2010|4|Kwiecień 2010|100|0|100"}));

    loadRows(QStringLiteral("MGMGM"));
    // Only the movements between registers appear, MP as a receipt and MR as an issue, each worth
    // 7.
    EXPECT_EQ(rows(source(QStringLiteral("rapMGMGM1"))),
              (QStringList{"MP|1|Magazyn|2|Drugi|1|7|0", "MR|1|Magazyn|2|Drugi|1|0|7"}));
    EXPECT_EQ(description, QString());

    loadRows(QStringLiteral("GRPRO"));
    for (int p = 1; p <= RapParCount(); ++p)
        setRow(p, vb::Variant::null());
    // Only the PZ lines count. Product 1 has three lines: quantity 2+3+1 = 6, mean price 12, value
    // 70. Product 2 has one line, 5 × 20 = 100.
    EXPECT_EQ(rows(source(QStringLiteral("rapGRPRO1"))), (QStringList{"3|A1|Alfa|6|szt|12|70", "1|B2|Beta|5|kg|20|100"}));
    loadRows(QStringLiteral("GRKON"));
    for (int p = 1; p <= RapParCount(); ++p)
        setRow(p, vb::Variant::null());
    // Contractor 1's four PZ lines, 70 + 100 = 170. The WZ of contractor 2 does not appear.
    EXPECT_EQ(rows(source(QStringLiteral("rapGRKON1"))), QStringList{"4|K1|Kowalski|170"});

    loadRows(QStringLiteral("MGDZI"));
    for (int p = 1; p <= RapParCount(); ++p)
        setRow(p, vb::Variant::null());
    // The RW document to department 5 is the only one printed, with its line valued at −1 × 11.
    EXPECT_EQ(rows(source(QStringLiteral("rapMGDZI1"))),
              QStringList{"RW|1/2010|1|2010-03-10|5|Dział A|2|B2|Beta|-1|kg|11|-11|-|-|-|-|-|-"});
}

TEST_F(RecordSourceTest, TheProductListsFilterByGroupAndUnit)
{
    // The group and unit conditions sit at different parameter positions in each family, so each
    // case names its own.
    const struct {
        const char* group;
        const char* name;
        int groupAt;
        int unitAt;
        int fields;
    } lists[] = {
        {"MGSTA", "rapMGSTA1", 3, 4, 8}, {"MGSTA", "rapMGSTA4", 3, 4, 8},
        {"MGRIN", "rapMGRIN1", 5, 6, 7}, {"MGOBS", "rapMGOBS2", 4, 5, 7},
    };
    for (const auto& l : lists) {
        loadRows(QString::fromUtf8(l.group));
        for (int p = 1; p <= RapParCount(); ++p)
            setRow(p, vb::Variant::null());
        int fields = 0;
        const QString all = source(QString::fromUtf8(l.name));
        EXPECT_EQ(rows(all, &fields).size(), 3) << l.name << ": all products of all groups";
        EXPECT_EQ(fields, l.fields) << l.name;
        EXPECT_TRUE(all.endsWith("WHERE swpro.Indgpr = swgpr.Indgpr ORDER BY swpro.Nazwa, swpro.Indjed ")) << l.name;
        // Group 2 is given with its shown name, and the condition uses the key.
        setRow(l.groupAt, 2, QStringLiteral("Surowce"));
        setRow(l.unitAt, QStringLiteral("szt"), QStringLiteral("szt"));
        const QString chosen = source(QString::fromUtf8(l.name));
        EXPECT_TRUE(chosen.contains("WHERE swpro.Indgpr = swgpr.Indgpr  And swpro.Indgpr = 2  And swpro.Indjed = 'szt' "))
            << chosen.toStdString();
        const QStringList r = rows(chosen);
        ASSERT_EQ(r.size(), 1) << l.name;
        // Only product 3 is in group 2 and counted in szt. Its row begins with key, group, symbol.
        EXPECT_TRUE(r[0].startsWith("3|2|C3|")) << l.name;
    }
}

TEST_F(RecordSourceTest, TheNotesForMarch2010)
{
    for (const char* group : {"MGNOT", "MGNOW"}) {
        loadRows(QString::fromUtf8(group));
        setRow(1, 1, QStringLiteral("Magazyn"));
        // Month and year are given as one text, which becomes separate Miesiac and Rok conditions.
        setRow(2, QStringLiteral("3.2010"));
        const QString name = QStringLiteral("rap%1%2").arg(QString::fromUtf8(group)).arg(1);
        const QString text = source(name);
        // Neither marker text may be left in the assembled query.
        EXPECT_FALSE(text.contains("WARWHERE") || text.contains("POZWHERE")) << group;
        EXPECT_TRUE(text.endsWith("ORDER BY 1, 2, 3")) << group;
        EXPECT_EQ(description, "Zedezaz = Magazyn") << group;
        if (QLatin1String(group) == QLatin1String("MGNOT")) {
            // Four sections read the documents and two read their lines, each restricted by
            // register 1 and month 3. Register 2's MP appears nowhere, and section 6 holds only
            // the MR to register 2.
            EXPECT_EQ(text.count(" And mgdok.Indrmg = 1  And mgdok.Miesiac = 3 And mgdok.Rok = 2010 GROUP BY"), 4);
            EXPECT_EQ(text.count(" And mgpoz.Indrmg = 1  And mgpoz.Miesiac = 3 And mgpoz.Rok = 2010 GROUP BY"), 2);
            EXPECT_EQ(rows(text),
                      (QStringList{"1. Przychody wg dokumentów|PZ|Przyjęcie z zewnątrz|70",
                                   "2. Rozchody wg dokumentów|MR|Rozchód do innego magazynu|7",
                                   "2. Rozchody wg dokumentów|RW|Rozchód wewnętrzny|11",
                                   "2. Rozchody wg dokumentów|WZ|Wydanie na zewnątrz|30",
                                   "3. Przychody wg dokumentów, wyróżników|PZ|-|70",
                                   "4. Rozchody wg dokumentów, wyróżników|MR|-|7",
                                   "4. Rozchody wg dokumentów, wyróżników|RW|-|11",
                                   "4. Rozchody wg dokumentów, wyróżników|WZ|-|30",
                                   "6. Rozchody do innych magazynów|MR|Drugi|7"}));
        } else {
            EXPECT_EQ(text.count(" And mgpoz.Indrmg = 1  And mgpoz.Miesiac = 3 And mgpoz.Rok = 2010 GROUP BY"), 1);
            // A single row: the RW line, −11, under its department.
            EXPECT_EQ(rows(text), QStringList{"Dział A|RW|-|-|-11|1"});
        }
        // Without a month the notes cover the whole year's register.
        setRow(2, vb::Variant::null());
        const QString all = source(name);
        EXPECT_FALSE(all.contains("Miesiac =")) << group;
        EXPECT_TRUE(all.contains("Indrmg = 1")) << group;
    }
}

TEST_F(RecordSourceTest, AParameterThatDoesNotReadIsNamedInTheFilterLine)
{
    loadRows(QStringLiteral("RPDOK"));
    setRow(1, 1, QStringLiteral("Magazyn"));
    // Position 5 expects a number. Text that does not read as one is named in the filter line.
    setRow(5, QStringLiteral("abc")); // "Kontrahent", a number
    const QString text = source(QStringLiteral("rapMGDOK1"));
    EXPECT_EQ(description, QStringLiteral("błąd parametru: Kontrahent"));
    // The failed condition is left out rather than written half-built, so all six documents of
    // both registers print.
    EXPECT_TRUE(text.contains("WHERE 1 = 1 ORDER BY")) << "no condition of a failed builder";
    EXPECT_EQ(rows(text).size(), 6);
}

TEST_F(RecordSourceTest, TheHeaderLinesComeFromTheCompanyRecord)
{
    // The entry already in the list is replaced, not kept: afterwards the list holds exactly three
    // entries.
    QStringList header{"stare"};
    RapHeaderRead(BaseDb(), header);
    EXPECT_EQ(header, (QStringList{"Hurtownia Alfa", "ul. Polna 1", ""}));
    BaseDb().Execute(QStringLiteral("DELETE FROM dbfir"));
    // With no company record, the three lines are still there, each empty.
    RapHeaderRead(BaseDb(), header);
    EXPECT_EQ(header, (QStringList{"", "", ""}));
}

} // namespace
} // namespace zz::testing
