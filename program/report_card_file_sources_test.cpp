// The card-file reports over the real list windows, each made by the maker its module
// registers and reached by the report catalogue by window name only: the report prints the
// rows the list shows, with a saved filter and a quick search applied, and the list's filter
// line; a quick search for the keywords of the query never moves the report's cuts.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "documents/stock_card_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "documents/windows/kar_mgdok.h"
#include "documents/windows/kar_mgpoz.h"
#include "masterdata/windows/kar_swkla.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/kar_swpro.h"
#include "masterdata/windows/masterdata_windows.h"
#include "reports/catalogue/catalogue_test_support.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/engine/rap_par.h"
#include "stocktaking/windows/kar_mgkar.h"
#include "stocktaking/windows/kar_mgrem.h"
#include "stocktaking/windows/sheet_windows_test_fixture.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace documents::testing {
namespace {

// Builds on the stock-card fixture: adds contractors, representatives and classes for the
// master-data reports, and registers each module's window makers so windows open by name alone.
class ReportCardFileSourcesTest : public StockCardViewTest {
protected:
    void SetUp() override
    {
        StockCardViewTest::SetUp();
        // The name holds query keywords; the contractor-card test types it as the quick search to
        // show that it does not shift where the report's SQL is cut.
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa, Symbol) VALUES (1, 'Hurt WHERE ORDER BY', 'HW')"));
        exec(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')"));
        // Also matches the quick search "Hurt", but its group differs from key 1's, so a saved
        // filter on the group name has to drop it.
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa, Symbol) VALUES (2, 'Hurt Odbiorca', 'HO')"));
        // Two representatives of contractor 1: rapWIKON2 prints one card row per representative,
        // two in all.
        exec(QStringLiteral("INSERT INTO swpko (Indkon, Nazwisko) VALUES (1, 'Nowak')"));
        exec(QStringLiteral("INSERT INTO swpko (Indkon, Nazwisko) VALUES (1, 'Kowal')"));
        exec(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'Klasyfikacja')"));
        // The quick search "Wyroby metalowe" matches 25.1 and 26.1; the saved filter symksp Like
        // "25*" then leaves 25.1 alone, the single row expected.
        exec(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '25.1', 'Wyroby metalowe')"));
        exec(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '25.2', 'Wyroby inne')"));
        exec(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '26.1', 'Wyroby metalowe 2')"));
        // Cleared first so the registrations below start from an empty maker table and no maker
        // from an earlier test remains.
        zz::resetWindowMakers();
        zz::registerStocktakingWindows();
        zz::registerDocumentWindows();
        zz::registerMasterdataWindows();
    }
    void TearDown() override
    {
        // Empties the report parameter table so rows added by this test do not reach the next one.
        zz::RapParClear();
        zz::resetWindowMakers();
        StockCardViewTest::TearDown();
    }

    // Loads the window registered under `name` and shows it; null when no maker has that name or
    // the window is not a W, which callers assert against.
    template <class W>
    W* open(const char* name)
    {
        auto* w = qobject_cast<W*>(zz::loadWindow(QString::fromUtf8(name)));
        if (w)
            w->show();
        return w;
    }
    // Every row the list shows, its fields joined by "|".
    static QStringList listed(zz::KarListContract& list)
    {
        // Null fields are written as "Null", just as printed() writes them, so the two lists
        // compare row by row.
        QStringList out;
        zz::KarDataSource* source = list.DataSource();
        // Reads through the list's own data source, so the rows are those after the quick search
        // and the saved filter.
        for (long r = 0; r < source->RecordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < source->FieldsCount(); ++c) {
                const vb::Variant v = source->value(r, c);
                cells << (v.isNull() ? QStringLiteral("Null") : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QStringList printed(const QString& sql, int* fields = nullptr)
    {
        QStringList out;
        // A snapshot of the report's SQL; when `fields` is given, it receives the column count for
        // checks such as the card's 23.
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot);
        if (fields)
            *fields = rs.FieldsCount();
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldsCount(); ++i) {
                const vb::Variant v = rs[i].Value();
                cells << (v.isNull() ? QStringLiteral("Null") : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Applies a saved filter of one condition with the quick search already typed.
    static void filter(zz::KarListContract& list, const QString& field, zz::KarOperator op, const QString& value)
    {
        // One condition group holding one condition; the description "Filtr zapisany" is what
        // expectSameRows later finds in the filter line.
        const zz::KarConditions where = {{{field, op, value}}};
        // Passing true keeps the quick-search text typed before the call, so the list shows both
        // restrictions together.
        ASSERT_TRUE(list.KarRefresh(true, where, {}, QStringLiteral("Filtr zapisany"), QStringLiteral("F1")));
    }
    // The report of `name` for `group`: it shows the list's rows, and its filter line is the list's.
    void expectSameRows(const char* name, const char* group, zz::KarListContract& list, long expectedRows)
    {
        SCOPED_TRACE(name);
        // The group picks which catalogue rows RapZrodloSQL reads; the template name alone does
        // not choose it.
        dialog.group = QString::fromUtf8(group);
        // Cleared before each report so no parameter row of an earlier group shapes this SQL.
        zz::RapParClear();
        QStringList header;
        QString description;
        const QString sql = zz::RapZrodloSQL(dialog, QString::fromUtf8(name), header, description);
        const QStringList shown = listed(list);
        EXPECT_EQ(shown.size(), expectedRows);
        EXPECT_EQ(printed(sql), shown);
        // Only the card-file contract has FiltrOpis; the list contract alone cannot give the
        // filter line.
        auto* card = dynamic_cast<zz::KarCardFileContract*>(&list);
        ASSERT_NE(card, nullptr);
        // Card-file reports prefix the list's filter line with one space; the contractor card
        // below gets it with no space.
        EXPECT_EQ(description, QLatin1Char(' ') + card->FiltrOpis());
        EXPECT_TRUE(card->FiltrOpis().contains(QStringLiteral("Filtr zapisany")));
    }

    // The print state handed to RapZrodloSQL; each test sets its group and, where needed, its
    // parameters.
    zz::testing::PlainPrintState dialog;
};

TEST_F(ReportCardFileSourcesTest, DocumentAndLineReportsShowTheListsRows)
{
    auto* documentsList = open<zz::karMGDOK>("karMGDOK");
    ASSERT_NE(documentsList, nullptr);
    documentsList->txtNumer->setText(QStringLiteral("1"));
    // Quick search on number "1" plus kind PZ leaves one document.
    filter(*documentsList, QStringLiteral("mgdok.Inddok"), zz::KarOperator::Equal, QStringLiteral("PZ"));
    expectSameRows("rapMGDOK1", "MGDOK", *documentsList, 1); // PZ 1/2025 of register 1

    auto* lines = open<zz::karMGPOZ>("karMGPOZ");
    ASSERT_NE(lines, nullptr);
    lines->txtNumer->setText(QStringLiteral("2"));
    filter(*lines, QStringLiteral("swpro.Symbol"), zz::KarOperator::Equal, QStringLiteral("S8"));
    expectSameRows("rapMGPOZ2", "MGPOZ", *lines, 3); // PZ 2/2025 and both lines of WZ 2/2025
}

TEST_F(ReportCardFileSourcesTest, StockLotReportsShowTheListsRowsAlsoGrouped)
{
    auto* lots = open<zz::karMGKAR>("karMGKAR");
    ASSERT_NE(lots, nullptr);
    lots->txtSymbol->setText(QStringLiteral("S"));
    filter(*lots, QStringLiteral("swpro.Symbol"), zz::KarOperator::Equal, QStringLiteral("S8"));
    expectSameRows("rapMGKAR1", "MGKAR", *lots, 2); // the two screw lots of register 1
    // Switching to grouped rows changes the list's query, so the saved filter is applied again
    // before comparing with the grouped template rapMGKAR5.
    lots->cbgrupuj->click();
    filter(*lots, QStringLiteral("swpro.Symbol"), zz::KarOperator::Equal, QStringLiteral("S8"));
    expectSameRows("rapMGKAR5", "MGKAR", *lots, 1); // the product's grouped row
}

TEST_F(ReportCardFileSourcesTest, MasterDataReportsShowTheListsRows)
{
    auto* contractors = open<zz::karSWKON>("karSWKON");
    ASSERT_NE(contractors, nullptr);
    contractors->txtNazwa->setText(QStringLiteral("Hurt"));
    filter(*contractors, QStringLiteral("swgko.nazwa"), zz::KarOperator::Equal, QStringLiteral("Dostawcy"));
    expectSameRows("rapSWKON2", "SWKON", *contractors, 2);

    auto* products = open<zz::karSWPRO>("karSWPRO");
    ASSERT_NE(products, nullptr);
    products->txtNazwa->setText(QStringLiteral("Śr"));
    // Like takes the "*" wildcard: groups whose name starts with "Tow", together with the quick
    // search "Śr", leave one product.
    filter(*products, QStringLiteral("swgpr.nazwa"), zz::KarOperator::Like, QStringLiteral("Tow*"));
    expectSameRows("rapSWPRO1", "SWPRO", *products, 1);

    auto* classes = open<zz::karSWKLA>("karSWKLA");
    ASSERT_NE(classes, nullptr);
    classes->txtNazwa->setText(QStringLiteral("Wyroby metalowe"));
    filter(*classes, QStringLiteral("symksp"), zz::KarOperator::Like, QStringLiteral("25*"));
    expectSameRows("rapSWKLA1", "SWKLA", *classes, 1);
}

TEST_F(ReportCardFileSourcesTest, TheContractorCardAndEnvelopeKeepTheQuickSearchAndTheRow)
{
    auto* contractors = open<zz::karSWKON>("karSWKON");
    ASSERT_NE(contractors, nullptr);
    contractors->txtNazwa->setText(QStringLiteral("Hurt WHERE ORDER BY"));
    filter(*contractors, QStringLiteral("swgko.nazwa"), zz::KarOperator::Equal, QStringLiteral("Dostawcy"));
    ASSERT_EQ(contractors->DataSource()->RecordCount(), 1);
    // Column 0 of the only row is the contractor's key; it becomes parameter 0, the row the card
    // prints.
    const vb::Variant key = contractors->DataSource()->value(0, 0);

    dialog.group = QStringLiteral("WIKON");
    dialog.parameters[0] = key;
    zz::RapParClear();
    // Adds the group's parameter rows to the table, so that RapParList()[1] below exists.
    for (zz::RapPar& r : zz::reportGroupRows(dialog.group, dialog))
        zz::RapParAdd(r);
    QStringList header;
    QString description;
    for (const char* range : {"Z", "W"}) {
        SCOPED_TRACE(range);
        // Both values of parameter row 1 must give the same single card row and leave the envelope
        // unchanged.
        zz::RapParList()[1].Value = QString::fromUtf8(range);
        const QString card = zz::RapZrodloSQL(dialog, QStringLiteral("rapWIKON1"), header, description);
        int fields = 0;
        EXPECT_EQ(printed(card, &fields).size(), 1);
        EXPECT_EQ(fields, 23);
        // The card takes the list's filter line as it is, with no leading space.
        EXPECT_EQ(description, contractors->FiltrOpis());
        // Preset so the next check proves that the envelope leaves the description untouched.
        description = QStringLiteral("(z wywołania)");
        const QString envelope = zz::RapZrodloSQL(dialog, QStringLiteral("rapKOKON1"), header, description);
        EXPECT_EQ(printed(envelope), listed(*contractors));
        EXPECT_EQ(description, QStringLiteral("(z wywołania)"));
    }

    // The first contractor has two representatives: two rows of the card.
    contractors->txtNazwa->setText(QStringLiteral("Hurtownia"));
    filter(*contractors, QStringLiteral("swgko.nazwa"), zz::KarOperator::Equal, QStringLiteral("Dostawcy"));
    // Key 1 is the contractor with two representatives, so rapWIKON2 gives two rows.
    dialog.parameters[0] = 1;
    zz::RapParList()[1].Value = QStringLiteral("Z");
    EXPECT_EQ(printed(zz::RapZrodloSQL(dialog, QStringLiteral("rapWIKON2"), header, description)).size(), 2);
}

TEST_F(ReportCardFileSourcesTest, TheEnvelopeReadsTheContractorListsColumns)
{
    auto* contractors = open<zz::karSWKON>("karSWKON");
    ASSERT_NE(contractors, nullptr);
    // Refreshed so the list holds its rows before the envelope reads its columns.
    ASSERT_TRUE(contractors->KarRefresh(false));
    dialog.group = QStringLiteral("WIKON");
    dialog.parameters[0] = 1;
    zz::RapParClear();
    for (zz::RapPar& r : zz::reportGroupRows(dialog.group, dialog))
        zz::RapParAdd(r);
    zz::RapParList()[1].Value = QStringLiteral("Z");
    QStringList header;
    QString description;
    const QString envelope = zz::RapZrodloSQL(dialog, QStringLiteral("rapKOKON1"), header, description);
    dao::Recordset rs = db().OpenRecordset(envelope, dao::RecordsetType::Snapshot);
    // The address block of the envelope binds the first fifteen fields by position.
    const QStringList envelopeFields = {"indkon", "Aktywny", "nazwa", "SymIde", "NumIde", "Symbol", "Nazwa", "Kod",
                                        "Miejscowosc", "Ulica", "NrDomu", "Telefon", "Faks", "Email", "Www"};
    ASSERT_GE(rs.FieldsCount(), envelopeFields.size());
    for (int i = 0; i < envelopeFields.size(); ++i)
        EXPECT_EQ(rs[i].Name().section(QLatin1Char('.'), -1).toLower(), envelopeFields[i].toLower()) << i;
    EXPECT_EQ(rs.RecordCount(), 1);
}

// The stocktaking sheet's report: the list of the chosen sheet with its quick search and
// saved filter, joined with the sheet's header, restricted to counted lines on request and
// ordered by the sort chosen on the sheet.
class SheetReportSourceTest : public stock::testing::SheetWindowsTest {
protected:
    // The sheet report fills the global parameter table, which must not outlive the test.
    void TearDown() override
    {
        zz::RapParClear();
        SheetWindowsTest::TearDown();
    }
};

TEST_F(SheetReportSourceTest, TheSheetReportPrintsTheListsLinesUnderTheSheetsHeader)
{
    sheet(QStringLiteral("7"), QStringLiteral("Roczna"));
    line(QStringLiteral("7"), 1, 1, 0, 5.0);
    line(QStringLiteral("7"), 2, 2, 4, 1.0, QStringLiteral("Gwóźdź"));
    line(QStringLiteral("7"), 3, 1, 2, 5.0);
    line(QStringLiteral("7"), 4, 1, 9, 5.0);
    auto* w = qobject_cast<zz::karMGREM*>(zz::loadWindow(QStringLiteral("karMGREM")));
    ASSERT_NE(w, nullptr);
    w->show();
    w->cmbArkusz->setValue(vb::Variant(QStringLiteral("7")));
    // The report reads the sheet chosen in the window, so the combo must really have taken "7".
    ASSERT_EQ(w->chosenSheet(), QStringLiteral("7"));
    w->txtNazwa->setText(QStringLiteral("Śr"));
    const zz::KarConditions where = {{{QStringLiteral("mgrem.Pozycja"), zz::KarOperator::Less, QStringLiteral("4")}}};
    ASSERT_TRUE(w->KarRefresh(true, where, {}, QStringLiteral("Pozycja < 4"), QStringLiteral("F")));
    ASSERT_EQ(w->DataSource()->RecordCount(), 2); // lines 1 and 3

    zz::testing::PlainPrintState dialog;
    dialog.group = QStringLiteral("MGASP");
    zz::RapParClear();
    for (zz::RapPar& r : zz::reportGroupRows(dialog.group, dialog))
        zz::RapParAdd(r);
    // Row 2 set to "Nie": not restricted to counted lines, so both listed lines print.
    zz::RapParList()[2].Value = QStringLiteral("Nie");
    zz::RapParList()[2].ValueText = QStringLiteral("Nie");
    zz::RapParList()[3].Value = QStringLiteral("14");
    zz::RapParList()[4].Value = QStringLiteral("DESC");
    QStringList header;
    // Preset to "x" to show that the sheet report clears the description rather than keeping it.
    QString description = QStringLiteral("x");
    QString sql = zz::RapZrodloSQL(dialog, QStringLiteral("rapMGASP1"), header, description);
    EXPECT_EQ(description, QString());
    const auto positions = [](const QString& text) {
        QStringList out;
        dao::Recordset rs = zz::BaseDb().OpenRecordset(text, dao::RecordsetType::Snapshot);
        EXPECT_EQ(rs.FieldsCount(), 23);
        for (; !rs.Eof(); rs.MoveNext())
            out << rs[2].Value().toString() + QLatin1Char('/') + rs[3].Value().toString() + QLatin1Char('/')
                    + rs[13].Value().toString();
        return out;
    };
    EXPECT_EQ(positions(sql), (QStringList{"7/Roczna/3", "7/Roczna/1"})) << sql.toStdString();

    zz::RapParList()[2].ValueText = QStringLiteral("Tak");
    sql = zz::RapZrodloSQL(dialog, QStringLiteral("rapMGASP3"), header, description);
    EXPECT_EQ(positions(sql), QStringList{"7/Roczna/3"}) << "only counted lines";
}

} // namespace
} // namespace documents::testing
