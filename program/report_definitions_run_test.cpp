// Every template of the catalogue printed as the user prints it: a populated warehouse (two
// registers, an opening balance, contractors and products whose documents interleave over
// March and April 2025, a transfer with its automatic MP, a stocktaking sheet), the real
// list windows, and the print dialog opened for each list, each report command and the
// document editor, its sheet read back with its default values, each template run through
// RepPrint onto PDF printers. No handler may fail, every group prints once, and the figures
// the user relies on (group sums, totals, opening and closing balances, stock on a date,
// stocktaking differences, the note's sums, the envelope's address) equal what SQL computes
// from the same tables. A few printouts are read back from their PDF files.
#include <map>
#include <set>
#include <QApplication>
#include <gtest/gtest.h>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/card_file_window.h"
#include "app/cardfile/kar_grid.h"
#include "app/database/base_connection.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "documents/document_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/report/report_errors.h"
#include "platform/report/sample_report_test_support.h"
#include "platform/vb/format.h"
#include "program/print_commands.h"
#include "program/printing_program_test_support.h"
#include "reports/catalogue/computed_report_layout.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/catalogue/report_factory.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_run_test_support.h"
#include "reports/engine/windows/rap_par_sheet.h"
#include "reports/engine/windows/rap_print.h"
#include "stock/working_context.h"
#include "stocktaking/opening_balance.h"
#include "stocktaking/windows/kar_mgrem.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace documents::testing {
namespace {

constexpr int Glue = 3;    // "Klej", group "Chemia"
constexpr int Alfa = 21;   // contractor "Alfa Sp. z o.o.", group "Odbiorcy"
constexpr int Beta = 22;   // contractor "Beta", group "Dostawcy"

// One printout: its pages, the PDF its print job wrote, and the groups its definition has.
struct Printout {
    report::PageModel pages;
    QString pdf;
    int groups = 0;
};

class ReportDefinitionsRunTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        fill();
        months.setSQL(zz::MonthPickerSql);
        months.setCanBeNull(true);
        zz::RegParProgSave(QStringLiteral("Miesiac"), QStringLiteral("4"));
        zz::RegParProgSave(QStringLiteral("Rok"), QStringLiteral("2025"));
        zz::setContextPickers(&registers, &months);
        zz::UstawKontekstBazy();
        ASSERT_EQ(zz::AktMiesiac(), 4);
        ASSERT_EQ(zz::RejestrId(), Main);
        printing = std::make_unique<zz::testing::PrintingProgram>(dir.path());
    }
    void TearDown() override
    {
        printing.reset();
        DocumentTest::TearDown();
    }

    // The warehouse: register 1 opens with 10 screws at 4,00; its documents interleave
    // contractors and products over March and April; 2 screws go to register 2 by an MR
    // whose MP is made automatically; sheet "1" counts screws and nuts at the end of April.
    void fill()
    {
        for (const char* sql : {
                 "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Chemia', 'Towary')",
                 "INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Klej', 'K1', 1, 'szt', '23')",
                 "UPDATE swpro SET Indgpr = 2 WHERE Indpro = 2",
                 "INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')",
                 "INSERT INTO swkon (Indkon, Indgko, Symbol, Nazwa, Kod, Miejscowosc, Ulica, NrDomu) VALUES (21, 2, "
                 "'ALFA', 'Alfa Sp. z o.o.', '90-001', 'Łódź', 'Piotrkowska', '12a')",
                 "INSERT INTO swkon (Indkon, Indgko, Symbol, Nazwa, Kod, Miejscowosc, Ulica, NrDomu) VALUES (22, 1, "
                 "'BETA', 'Beta', '30-002', 'Kraków', 'Długa', '3')",
                 "INSERT INTO swsdm (Indsdm, Nazwa, Tresc) VALUES (1, 'Stopka', 'Dziękujemy')",
                 "INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'Klasyfikacja')",
                 "INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '25.1', 'Wyroby metalowe')",
                 "INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Data) VALUES (1, 'BO', '0', 'Bilans otwarcia', "
                 "#2025-01-01#)",
                 "INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Nazwa, Indjed, Ilosc) VALUES (1, 'BO', "
                 "'0', 1, 1, 'Śruba M8', 'szt', 0)",
             })
            exec(QString::fromUtf8(sql));
        stock::SheetLineEdit opening;
        opening.registerId = Main;
        opening.sheet = stock::ArkuszBO;
        opening.position = 1;
        opening.productId = Screw;
        opening.quantity = stock::Quantity::fromThousandths(10000);
        opening.price = money(4);
        opening.date = vb::Date::fromQDate(QDate(2025, 1, 1));
        ASSERT_TRUE(stock::WpiszBO(zz::BaseWs(), db(), opening));
        setAutoMP(true);

        saved(of(Alfa, document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 5, 5), line(Nut, 4, 2)})));
        saved(of(Beta, document(QStringLiteral("PZ"), QDate(2025, 3, 4), {glue(2, 10), line(Screw, 3, 6)})));
        saved(of(Alfa, document(QStringLiteral("WZ"), QDate(2025, 3, 5), {line(Screw, 6, 0)})));
        saved(document(QStringLiteral("RW"), QDate(2025, 3, 10), {line(Nut, 1, 0)}));
        saved(of(Alfa, document(QStringLiteral("PZ"), QDate(2025, 3, 12), {line(Nut, 3, 2)})));
        DokumentMagazynowy transfer = document(QStringLiteral("MR"), QDate(2025, 3, 15), {line(Screw, 2, 0)});
        transfer.autoMP = true;
        saved(transfer);
        saved(of(Beta, document(QStringLiteral("PZ"), QDate(2025, 4, 2), {line(Nut, 10, 2.5)})));
        saved(of(Beta, document(QStringLiteral("WZ"), QDate(2025, 4, 3), {glue(1, 0)})));
        saved(of(Alfa, document(QStringLiteral("PZ"), QDate(2025, 4, 4), {line(Screw, 1, 7)})));
        saved(document(QStringLiteral("RW"), QDate(2025, 4, 8), {line(Nut, 2, 0)}));
        useRegister(Second);
        saved(document(QStringLiteral("WZ"), QDate(2025, 4, 9), {line(Screw, 1, 0)}));
        useRegister(Main);
        ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Inddok = 'MP' And Indrmg = 2")), 1);

        exec(QStringLiteral("INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Data, Sposob) VALUES (1, 'AS', '1', "
                            "'Roczny', #2025-04-30#, 'Spis z natury')"));
        exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Symbol, Nazwa, Indjed, Ilosc, "
                            "Cenazak, WartNetto) VALUES (1, 'AS', '1', 1, 1, 'S8', 'Śruba M8', 'szt', 8, 5, 40)"));
        exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Indpro, Symbol, Nazwa, Indjed, Ilosc, "
                            "Cenazak, WartNetto) VALUES (1, 'AS', '1', 2, 2, 'N8', 'Nakrętka M8', 'szt', 14, 2, 28)"));
    }
    static DokumentMagazynowy of(int contractor, DokumentMagazynowy doc)
    {
        doc.counterpartyId = contractor;
        doc.counterpartyName = contractor == Alfa ? QStringLiteral("Alfa Sp. z o.o.") : QStringLiteral("Beta");
        return doc;
    }
    static LiniaDokumentu glue(double quantity, double price)
    {
        LiniaDokumentu l = line(Glue, quantity, price);
        l.productName = QStringLiteral("Klej");
        return l;
    }
    // Saves the document with the footer every document of this warehouse carries.
    void saved(DokumentMagazynowy doc)
    {
        doc.indsdm = vb::Variant(std::int32_t(1));
        DocumentTest::saved(std::move(doc));
    }

    // Contractors, departments and registers whose keys coincide: Hurtownia Bolt, department
    // "Produkcja" and register "Magazyn główny" are all 1, Gamma, department "Montaż" and
    // register "Magazyn 2" all 2, and department "Serwis" is 9, where no contractor is. In
    // April register 1 gets Bolt's PZ and WZ, Gamma's PZ and WZ, an issue to and a return
    // from department 2, a return from department 1 and an issue to department 9; it already
    // holds department 1's two issues and the MR to register 2, whose MP in register 2 names
    // register 1.
    void coincidingKeys()
    {
        exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;RW;ZW;MP;MR;PL;' WHERE Indrmg = 1"));
        exec(QStringLiteral("INSERT INTO swkon (Indkon, Indgko, Symbol, Nazwa) VALUES (2, 1, 'GAMMA', 'Gamma')"));
        exec(QStringLiteral("UPDATE swkon SET Aktywny = True"));
        exec(QStringLiteral("INSERT INTO swkom (Indkom, Nazwa) VALUES (2, 'Montaż')"));
        exec(QStringLiteral("INSERT INTO swkom (Indkom, Nazwa) VALUES (9, 'Serwis')"));
        ASSERT_EQ(rows(QStringLiteral("SELECT Indkom FROM swkom WHERE Nazwa = 'Produkcja'")), QStringList{"1"});
        const auto to = [](int key, const QString& name, DokumentMagazynowy doc) {
            doc.counterpartyId = key;
            doc.counterpartyName = name;
            return doc;
        };
        saved(document(QStringLiteral("PZ"), QDate(2025, 4, 10), {line(Screw, 4, 5)})); // Hurtownia Bolt's
        saved(document(QStringLiteral("WZ"), QDate(2025, 4, 11), {line(Screw, 1, 0)}));
        saved(to(2, QStringLiteral("Gamma"), document(QStringLiteral("PZ"), QDate(2025, 4, 12), {line(Nut, 5, 3)})));
        saved(to(2, QStringLiteral("Gamma"), document(QStringLiteral("WZ"), QDate(2025, 4, 13), {line(Nut, 1, 0)})));
        saved(to(2, QStringLiteral("Montaż"), document(QStringLiteral("RW"), QDate(2025, 4, 14), {line(Nut, 1, 0)})));
        saved(to(9, QStringLiteral("Serwis"), document(QStringLiteral("RW"), QDate(2025, 4, 15), {line(Nut, 1, 0)})));
        saved(to(2, QStringLiteral("Montaż"), document(QStringLiteral("ZW"), QDate(2025, 4, 16), {line(Nut, 1, 4)})));
        saved(to(1, QStringLiteral("Produkcja"), document(QStringLiteral("ZW"), QDate(2025, 4, 17), {line(Screw, 1, 6)})));
        for (const char* kind : {"PZ", "WZ", "RW", "ZW", "MR"})
            ASSERT_GT(count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Indrmg = 1 And Inddok = ? And Indkon In (1, 2)"),
                            {QString::fromLatin1(kind)}),
                      0)
                << kind << " under a key that is a contractor's";
        ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Indrmg = 2 And Inddok = 'MP' And Indkon = 1")), 1);
    }

    template <class W = QWidget>
    W* openList(const char* name)
    {
        auto* w = qobject_cast<W*>(zz::loadWindow(QString::fromLatin1(name)));
        if (w)
            w->show();
        return w;
    }

    // Opens the print dialog as `request` asks and runs every template of its groups.
    void printAll(const zz::PrintRequest& request)
    {
        SCOPED_TRACE(request.caption.toStdString());
        zz::ReportPrint(&printing->mainWindow, request.documentGroup, request.reportGroup, request.caption, request.parameters,
                        true);
        zz::rapPrint* d = zz::rapPrint::instance();
        ASSERT_NE(d, nullptr);
        if (!request.documentGroup.isEmpty()) {
            d->UstawPrintSzablony(QStringLiteral("Dokument"));
            runListed(d);
        }
        if (!request.reportGroup.isEmpty()) {
            d->UstawPrintSzablony(QStringLiteral("Raport"));
            runListed(d);
        }
        d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void runListed(zz::rapPrint* d)
    {
        const QString group = d->MasSzab();
        for (const vb::Variant& key : d->lstSzablon->keys()) {
            d->lstSzablon->setValue(key);
            // As the print command reads the sheet back; a group without rows has none.
            if (zz::RapParExists())
                zz::RapParRead(*d->parParam);
            run(d, group, key.toString());
        }
    }
    // One run of `name` with the parameter table as it stands.
    void run(zz::rapPrint* d, const QString& group, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        bool again = false;
        const qsizetype jobs = printing->printers.files.size();
        ASSERT_TRUE(d->RepPrint(QStringLiteral("Drukuj"), name, again)) << reportedLabels().join(',').toStdString();
        ASSERT_NE(d->objReport, nullptr);
        ASSERT_EQ(printing->printers.files.size(), jobs + 1);
        Printout& p = printed[group + QLatin1Char('/') + name];
        p.pages = d->objReport->pages();
        p.pdf = printing->printers.files.back();
        p.groups = d->objReport->groupCount();
    }
    const Printout& of(const char* groupAndName) const
    {
        static const Printout none;
        const auto it = printed.find(QString::fromLatin1(groupAndName));
        EXPECT_NE(it, printed.end()) << groupAndName;
        return it == printed.end() ? none : it->second;
    }

    // The texts of the items named `name`, in placing order.
    static QStringList texts(const Printout& p, const char* name)
    {
        QStringList out;
        for (const report::ReportPage& page : p.pages.pages)
            out << page.textsOf(QString::fromLatin1(name));
        return out;
    }
    // The rows of `sql`, each its columns as `column` formats them, joined by "|".
    static QStringList figures(const QString& sql, const std::function<QString(int, const vb::Variant&)>& column)
    {
        QStringList out;
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.FieldsCount(); ++i)
                cells << column(i, rs[i].Value());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static QString moneyOf(vb::Currency c) { return zz::moneyText(c); }
    static QString moneyOf(const vb::Variant& v) { return zz::moneyText(v.isNull() ? vb::Currency() : v.toCurrency()); }
    static QString quantityOf(const vb::Variant& v)
    {
        return zz::quantityText(stock::Quantity::ofValue(v.isNull() ? vb::Variant(0.0) : v));
    }
    static QString textOf(const vb::Variant& v) { return v.isNull() ? QString() : v.toString(); }
    // The texts of `names` per row of `p`, each row joined by "|".
    static QStringList columns(const Printout& p, std::initializer_list<const char*> names)
    {
        std::vector<QStringList> cols;
        for (const char* n : names)
            cols.push_back(texts(p, n));
        QStringList out;
        for (qsizetype r = 0; r < cols.front().size(); ++r) {
            QStringList cells;
            for (const QStringList& c : cols)
                cells << (r < c.size() ? c[r] : QStringLiteral("?"));
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    static vb::Currency sum(const QString& sql)
    {
        dao::Recordset rs = db().OpenRecordset(sql, dao::RecordsetType::Snapshot);
        const vb::Variant v = rs[0].Value();
        return v.isNull() ? vb::Currency() : v.toCurrency();
    }

    zan::ZanCombo months;
    std::unique_ptr<zz::testing::PrintingProgram> printing;
    std::map<QString, Printout> printed;
};

TEST_F(ReportDefinitionsRunTest, EveryDefinitionPrintsItsRealRecordSourceAndTheFiguresAreTheDatabases)
{
    // The lists the card-file reports print from, each on a current row.
    auto* lines = openList("karMGPOZ");
    auto* lots = openList("karMGKAR");
    auto* contractors = openList<zz::KarCardFile>("karSWKON");
    auto* products = openList<zz::KarCardFile>("karSWPRO");
    auto* classes = openList("karSWKLA");
    auto* documentsList = openList("karMGDOK");
    auto* sheets = openList<zz::karMGREM>("karMGREM");
    for (QWidget* w : {lines, lots, static_cast<QWidget*>(contractors), static_cast<QWidget*>(products), classes,
                       documentsList, static_cast<QWidget*>(sheets)})
        ASSERT_NE(w, nullptr);
    sheets->cmbArkusz->setValue(vb::Variant(QStringLiteral("1")));
    ASSERT_EQ(sheets->chosenSheet(), QStringLiteral("1"));
    contractors->grid()->setCurrentRow(0);
    products->grid()->setCurrentRow(0);
    dynamic_cast<zz::KarListContract*>(documentsList)->grid()->setCurrentRow(0);

    for (QWidget* list : {documentsList, lines, lots, static_cast<QWidget*>(contractors),
                          static_cast<QWidget*>(products), classes, static_cast<QWidget*>(sheets)}) {
        const std::optional<zz::PrintRequest> request = zz::cardFilePrintRequest(list);
        ASSERT_TRUE(request.has_value()) << list->windowTitle().toStdString();
        printAll(*request);
    }
    for (const zz::ReportCommand& c : zz::reportCommands())
        printAll({QString(), c.reportGroup, c.caption});
    // The document editor's print of PZ 1/2025.
    zz::PrintRequest editor{QStringLiteral("DOKMG"), QString(), QStringLiteral("Drukuj - Dokument magazynowy")};
    editor.parameters[0] = vb::Variant(std::int32_t(Main));
    editor.parameters[1] = vb::Variant(QStringLiteral("PZ"));
    editor.parameters[2] = vb::Variant(QStringLiteral("1/2025"));
    editor.parameters[3] = vb::Variant(std::int32_t(1));
    editor.parameters[4] = vb::Variant(vb::Currency::fromInt(33));
    printAll(editor);

    // Every template of the catalogue was printed, and no handler failed.
    std::set<QString> names;
    for (const auto& [key, p] : printed)
        names.insert(key.section(QLatin1Char('/'), 1));
    for (const QString& name : zz::reportTemplateNames())
        EXPECT_TRUE(names.count(name)) << name.toStdString();
    EXPECT_EQ(printed.size(), 47u + 3u) << "the document list's three layouts print also as the menu report";
    EXPECT_TRUE(printing->failures.isEmpty()) << printing->failures.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(',')).toStdString();

    // Each group prints once: no heading of a group level repeats in any grouped report.
    for (const auto& [key, p] : printed) {
        if (p.groups == 0)
            continue;
        QStringList headings;
        int instance = -1;
        for (const report::ReportPage& page : p.pages.pages)
            for (const report::PageItem& item : page.items)
                if (item.section == QLatin1String("Section6") && item.kind == report::PageItem::Kind::Text
                    && item.instance != instance) {
                    instance = item.instance;
                    headings << item.text;
                }
        EXPECT_EQ(QSet<QString>(headings.begin(), headings.end()).size(), headings.size())
            << key.toStdString() << ": " << headings.join(QLatin1Char(',')).toStdString();
    }

    // Turnover by contractor: one group a contractor, its own documents' whole value. The
    // department's issues carry key 1, Hurtownia Bolt's key, and are no contractor's.
    const auto moneyColumn = [](int, const vb::Variant& v) { return moneyOf(v); };
    EXPECT_EQ(texts(of("MGKON/rapMGKON1"), "sumWartoscGrupa1"),
              (QStringList{QStringLiteral("70,00"), QStringLiteral("73,00")}))
        << "Alfa and Beta; the department's RW documents in no contractor's group";
    EXPECT_EQ(texts(of("MGKON/rapMGKON1"), "sumWartoscGrupa1"),
              figures(QStringLiteral("SELECT sum(mgdok.WartNetto) FROM mgdok, swkon WHERE mgdok.Indkon = swkon.Indkon "
                                     "And mgdok.Inddok In ('PZ', 'WZ') And mgdok.Indrmg = 1 GROUP BY swkon.Nazwa, "
                                     "mgdok.Indkon ORDER BY swkon.Nazwa, mgdok.Indkon"),
                      moneyColumn));
    EXPECT_EQ(texts(of("MGKON/rapMGKON1"), "sumWartosc"),
              QStringList{moneyOf(sum(QStringLiteral("SELECT sum(WartNetto) FROM mgdok WHERE Inddok In ('PZ', 'WZ') "
                                                   "And Indrmg = 1")))});

    // The document list from the menu: the register's documents and their total.
    EXPECT_EQ(texts(of("RPDOK/rapMGDOK1"), "txtNumer").size(),
              count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Indrmg = 1")));
    EXPECT_EQ(texts(of("RPDOK/rapMGDOK1"), "sumWartosc"),
              QStringList{moneyOf(sum(QStringLiteral("SELECT sum(WartNetto) FROM mgdok WHERE Indrmg = 1")))});

    // Receipts and issues by product: each product once, opening at its opening balance
    // (no start date: the opening sheet), closing after all its lines.
    const QString perProduct = QStringLiteral(
        "SELECT swpro.Nazwa, (SELECT sum(ilosc) FROM mgrem WHERE mgrem.Inddok = 'BO' And mgrem.Indrmg = 1 And "
        "mgrem.Indpro = swpro.Indpro), (SELECT sum(wartnetto) FROM mgrem WHERE mgrem.Inddok = 'BO' And mgrem.Indrmg = 1 "
        "And mgrem.Indpro = swpro.Indpro), sum(mgpoz.Rodzaj * mgpoz.Ilosc), sum(mgpoz.Rodzaj * mgpoz.WartNetto) FROM "
        "mgpoz, swpro WHERE mgpoz.Indpro = swpro.Indpro And mgpoz.Indrmg = 1 GROUP BY swpro.Nazwa, swpro.Indpro ORDER "
        "BY swpro.Nazwa");
    QStringList expected;
    {
        dao::Recordset rs = db().OpenRecordset(perProduct, dao::RecordsetType::Snapshot);
        const QString mask = QStringLiteral("#,###,##0.000");
        for (; !rs.Eof(); rs.MoveNext()) {
            const double q0 = rs[1].Value().isNull() ? 0 : rs[1].Value().toDouble();
            const vb::Currency v0 = rs[2].Value().isNull() ? vb::Currency() : rs[2].Value().toCurrency();
            expected << rs[0].Value().toString() + QLatin1Char('|') + vb::formatNumber(q0, mask) + QLatin1Char('|')
                    + zz::moneyText(v0) + QLatin1Char('|') + vb::formatNumber(q0 + rs[3].Value().toDouble(), mask)
                    + QLatin1Char('|') + zz::moneyText(v0 + rs[4].Value().toCurrency());
        }
    }
    ASSERT_EQ(expected.size(), 3);
    EXPECT_EQ(columns(of("MGPRO/rapMGPRO1"), {"txtGrupa1", "numIloscPocz", "numWartPocz", "numIloscKonc", "numWartKonc"}),
              expected);

    // Stock on today: the lots' remaining quantities and values, product by product.
    const QStringList stock = figures(
        QStringLiteral("SELECT swpro.Nazwa, sum(mgkar.Ilosc), sum(mgkar.Ilosc * mgkar.Cenazak) FROM mgkar, swpro WHERE "
                       "mgkar.Indpro = swpro.Indpro And mgkar.Indrmg = 1 GROUP BY swpro.Nazwa HAVING sum(mgkar.Ilosc) <> "
                       "0 ORDER BY swpro.Nazwa"),
        [](int i, const vb::Variant& v) { return i == 0 ? textOf(v) : i == 1 ? quantityOf(v) : moneyOf(v); });
    ASSERT_EQ(stock.size(), 3);
    QStringList stockQuantities;
    for (const QString& row : stock)
        stockQuantities << row.section(QLatin1Char('|'), 0, 1);
    EXPECT_EQ(columns(of("MGSTA/rapMGSTA3"), {"txtNazwa", "numIlosc"}), stockQuantities);
    EXPECT_EQ(columns(of("MGSTA/rapMGSTA1"), {"txtNazwa", "numIlosc", "numWartosc"}), stock);
    EXPECT_EQ(texts(of("MGSTA/rapMGSTA1"), "sumWartosc"),
              QStringList{moneyOf(sum(QStringLiteral("SELECT sum(Ilosc * Cenazak) FROM mgkar WHERE Indrmg = 1")))});
    EXPECT_EQ(texts(of("MGSTA/rapMGSTA4"), "numIlosc"), texts(of("MGSTA/rapMGSTA3"), "numIlosc"));

    // Turnover of the whole time: opening, receipts, issues and closing per product and for
    // the register.
    const QStringList turnover = figures(
        QStringLiteral("SELECT swpro.Nazwa, sum(iif(mgpoz.Rodzaj > 0, mgpoz.Ilosc, 0)), sum(iif(mgpoz.Rodzaj > 0, 0, "
                       "mgpoz.Ilosc)) FROM mgpoz, swpro WHERE mgpoz.Indpro = swpro.Indpro And mgpoz.Indrmg = 1 GROUP BY "
                       "swpro.Nazwa ORDER BY swpro.Nazwa"),
        [](int i, const vb::Variant& v) { return i == 0 ? textOf(v) : quantityOf(v); });
    ASSERT_EQ(turnover.size(), 3);
    EXPECT_EQ(columns(of("MGOBS/rapMGOBS2"), {"txtNazwa", "numIloscPrzych", "numIloscRozch"}), turnover);
    const vb::Currency opening = sum(QStringLiteral("SELECT sum(WartNetto) FROM mgrem WHERE Inddok = 'BO' And Indrmg = 1"));
    const vb::Currency receipts = sum(QStringLiteral("SELECT sum(WartNetto) FROM mgpoz WHERE Rodzaj > 0 And Indrmg = 1"));
    const vb::Currency issues = sum(QStringLiteral("SELECT sum(WartNetto) FROM mgpoz WHERE Rodzaj < 0 And Indrmg = 1"));
    EXPECT_EQ(columns(of("MGOBS/rapMGOBS1"), {"sumWartPocz", "sumWartPrzych", "sumWartRozch", "sumWartKonc"}),
              QStringList{moneyOf(opening) + QLatin1Char('|') + moneyOf(receipts) + QLatin1Char('|') + moneyOf(issues)
                          + QLatin1Char('|') + moneyOf(opening + receipts - issues)});
    EXPECT_EQ(texts(of("MGOBS/rapMGOBS1"), "sumWartKonc"),
              QStringList{moneyOf(sum(QStringLiteral("SELECT sum(Ilosc * Cenazak) FROM mgkar WHERE Indrmg = 1")))})
        << "the closing value is what the lots hold";

    // Internal movements by department: the department's signed value.
    EXPECT_EQ(texts(of("MGDZI/rapMGDZI1"), "sumWartoscGrupa1"), QStringList{QStringLiteral("-6,00")});
    EXPECT_EQ(texts(of("MGDZI/rapMGDZI1"), "sumWartoscGrupa1"),
              figures(QStringLiteral("SELECT sum(mgpoz.Rodzaj * mgpoz.WartNetto) FROM mgpoz, mgdok WHERE mgpoz.Indrmg = "
                                     "mgdok.Indrmg And mgpoz.Inddok = mgdok.Inddok And mgpoz.Numer = mgdok.Numer And "
                                     "mgpoz.Inddok In ('RW', 'ZW', 'PW') And mgpoz.Indrmg = 1 GROUP BY mgdok.Nazkon, "
                                     "mgdok.Indkon ORDER BY mgdok.Nazkon"),
                      moneyColumn));

    // The accounting note of April: the balances of the register around the month.
    const vb::Currency before =
        opening
        + sum(QStringLiteral("SELECT sum(iif(Rodzaj > 0, WartNetto, -WartNetto)) FROM mgdok WHERE Indrmg = 1 And Data < "
                             "#2025-04-01#"));
    const vb::Currency in =
        sum(QStringLiteral("SELECT sum(WartNetto) FROM mgdok WHERE Indrmg = 1 And Rodzaj > 0 And Rok = 2025 And Miesiac = 4"));
    const vb::Currency out =
        sum(QStringLiteral("SELECT sum(WartNetto) FROM mgdok WHERE Indrmg = 1 And Rodzaj < 0 And Rok = 2025 And Miesiac = 4"));
    const auto note = [](vb::Currency v) { return vb::formatText(vb::Variant(v), QStringLiteral("# ##0.00")); };
    EXPECT_EQ(note(before + in - out).trimmed(), QStringLiteral("101,00"));
    EXPECT_EQ(columns(of("MGNOT/rapMGNOT1"), {"sumStanpocz", "numPrzychody", "numRozchody", "sumStankonc"}),
              QStringList{note(before) + QLatin1Char('|') + note(in) + QLatin1Char('|') + note(out) + QLatin1Char('|')
                          + note(before + in - out)});

    // The envelope: the current contractor's name and address from the contractor list.
    const vb::Variant key = contractors->DataSource()->value(0, 0);
    const QStringList address = figures(
        QStringLiteral("SELECT Nazwa, Ulica & ' ' & NrDomu, Kod & ' ' & Miejscowosc FROM swkon WHERE Indkon = ")
            + QString::number(key.toLong()),
        [](int, const vb::Variant& v) { return textOf(v); });
    ASSERT_EQ(address.size(), 1);
    EXPECT_EQ(texts(of("WIKON/rapKOKON1"), "adrAdres"), QStringList{address.front().split(QLatin1Char('|')).join('\n')});

    // Read back from paper: the contractor groups once each with their sums, the stock total,
    // the envelope's address.
    const QString kon = report::testing::pdfText(of("MGKON/rapMGKON1").pdf);
    for (const QString& sumText : texts(of("MGKON/rapMGKON1"), "sumWartoscGrupa1"))
        EXPECT_TRUE(kon.contains(sumText)) << sumText.toStdString();
    EXPECT_EQ(kon.count(QStringLiteral("Beta")), 1) << kon.toStdString();
    EXPECT_TRUE(report::testing::pdfText(of("MGSTA/rapMGSTA1").pdf)
                    .contains(texts(of("MGSTA/rapMGSTA1"), "sumWartosc").value(0, QStringLiteral("?"))));
    // The envelope's address line under line.
    const QString envelope = report::testing::pdfText(of("WIKON/rapKOKON1").pdf);
    qsizetype previous = -1;
    for (const QString& part : address.front().split(QLatin1Char('|'))) {
        qsizetype at = -1;
        const QStringList paper = envelope.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < paper.size() && at < 0; ++i)
            if (paper[i].trimmed() == part)
                at = i;
        EXPECT_GT(at, previous) << part.toStdString() << '\n' << envelope.toStdString();
        previous = at;
    }
}

// One printout read back as the reader sees it: each group's heading, its rows ("kind
// number", in text order: the order within a group is the user's choice) and its sum, the
// groups in printing order. A report without group levels reads as one group with neither
// heading nor sum.
struct PrintedGroup {
    QString heading;
    QStringList rows;
    QString sum;
    bool operator==(const PrintedGroup&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PrintedGroup& g)
{
    return out << g.heading.toStdString() << " [" << g.rows.join(QLatin1String(", ")).toStdString() << "] "
               << g.sum.toStdString();
}

std::vector<PrintedGroup> printedGroups(const report::PageModel& pages)
{
    std::vector<PrintedGroup> groups;
    std::map<int, QStringList> row; // the details instance's kind and number
    for (const report::ReportPage& page : pages.pages)
        for (const report::PageItem& item : page.items) {
            if (item.name == QLatin1String("txtGrupa1"))
                groups.push_back({item.text, {}, {}});
            else if (!groups.empty() && item.name == QLatin1String("sumWartoscGrupa1"))
                groups.back().sum = item.text;
            else if (item.section == QLatin1String("Section3")
                     && (item.name == QLatin1String("txtDokument") || item.name == QLatin1String("txtNumer"))) {
                if (groups.empty())
                    groups.push_back({});
                QStringList& cells = row[item.instance];
                cells << item.text;
                if (cells.size() == 2)
                    groups.back().rows << cells.join(QLatin1Char(' '));
            }
        }
    for (PrintedGroup& g : groups)
        g.rows.sort();
    return groups;
}

// On keys that coincide (coincidingKeys), the turnover by contractor prints the contractors'
// own documents (PZ, WZ) under each contractor's name, its total theirs alone, and no
// department's issue or return nor a transfer; a contractor chosen as the filter brings its
// own documents and lines only, there and in the receipts and issues by product.
TEST_F(ReportDefinitionsRunTest, TheTurnoverByContractorHoldsTheContractorsOwnDocumentsOnly)
{
    ASSERT_NO_FATAL_FAILURE(coincidingKeys());
    // Register 1 now also holds department 1's two RWs and an MR to register 2 (key 2).
    ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Indrmg = 1 And Inddok = 'MR' And Indkon = 2")), 1);
    ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Indrmg = 1 And Inddok = 'RW' And Indkon = 1")), 2);
    ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM mgdok WHERE Indrmg = 1 And Inddok = 'ZW' And Indkon In (1, 2)")), 2);

    // Each contractor's documents of register 1 as the database holds them.
    const auto expectedGroups = [](const QString& onlyContractor) {
        std::vector<PrintedGroup> out;
        dao::Recordset contractors = db().OpenRecordset(
            QStringLiteral("SELECT Indkon, Nazwa FROM swkon WHERE ") + onlyContractor + QStringLiteral(" ORDER BY Nazwa"),
            dao::RecordsetType::Snapshot);
        for (; !contractors.Eof(); contractors.MoveNext()) {
            const vb::Variant key = contractors[0].Value();
            QStringList documents =
                DocumentTest::rows(QStringLiteral("SELECT Inddok & ' ' & Numer FROM mgdok WHERE Indrmg = 1 And Indkon = ? "
                                                  "And Inddok In ('PZ', 'WZ') ORDER BY Rok, Miesiac, Val(Numer)"),
                                   {key});
            if (documents.isEmpty())
                continue;
            documents.sort();
            out.push_back({contractors[1].Value().toString(), documents,
                           moneyOf(sum(QStringLiteral("SELECT sum(WartNetto) FROM mgdok WHERE Indrmg = 1 And Indkon = ")
                                       + QString::number(key.toLong())
                                       + QStringLiteral(" And Inddok In ('PZ', 'WZ')")))});
        }
        return out;
    };

    zz::ReportPrint(&printing->mainWindow, QString(), QStringLiteral("MGKON"), QStringLiteral("Raport - Obroty wg kontrahentów"),
                    zz::noReportParameters(), true);
    zz::rapPrint* d = zz::rapPrint::instance();
    ASSERT_NE(d, nullptr);
    zz::RapParRead(*d->parParam);
    run(d, QStringLiteral("MGKON"), QStringLiteral("rapMGKON1"));
    const std::vector<PrintedGroup> printedAll = printedGroups(of("MGKON/rapMGKON1").pages);
    QStringList headings;
    for (const PrintedGroup& g : printedAll)
        headings << g.heading;
    EXPECT_EQ(headings.join(QLatin1Char('|')).toStdString(), "Alfa Sp. z o.o.|Beta|Gamma|Hurtownia Bolt")
        << "no group of a department's or a register's name";
    EXPECT_EQ(printedAll, expectedGroups(QStringLiteral("True")));
    for (const PrintedGroup& g : printedAll)
        for (const QString& r : g.rows)
            EXPECT_TRUE(r.startsWith(QLatin1String("PZ ")) || r.startsWith(QLatin1String("WZ "))) << g;
    EXPECT_EQ(texts(of("MGKON/rapMGKON1"), "sumWartosc"),
              QStringList{moneyOf(sum(QStringLiteral("SELECT sum(WartNetto) FROM mgdok WHERE Indrmg = 1 And Inddok In "
                                                   "('PZ', 'WZ')")))})
        << "Razem: the contractors' documents, no transfer, no department's issue";

    // Gamma (2) chosen: its PZ and WZ alone, not the MR to register 2 nor department 2's RW and ZW.
    zz::RapPar& contractor = zz::RapParList()[6];
    ASSERT_EQ(contractor.nazwa, QStringLiteral("Kontrahent"));
    contractor.Value = vb::Variant(std::int32_t(2));
    contractor.ValueText = QStringLiteral("Gamma");
    printed.erase(QStringLiteral("MGKON/rapMGKON1"));
    run(d, QStringLiteral("MGKON"), QStringLiteral("rapMGKON1"));
    EXPECT_EQ(printedGroups(of("MGKON/rapMGKON1").pages), expectedGroups(QStringLiteral("Indkon = 2")));
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The receipts and issues by product for Gamma: the lines of its PZ and WZ alone.
    zz::ReportPrint(&printing->mainWindow, QString(), QStringLiteral("MGPRO"),
                    QStringLiteral("Raport - Przychody i rozchody w okresie"), zz::noReportParameters(), true);
    d = zz::rapPrint::instance();
    ASSERT_NE(d, nullptr);
    zz::RapParRead(*d->parParam);
    zz::RapPar& lineContractor = zz::RapParList()[7];
    ASSERT_EQ(lineContractor.nazwa, QStringLiteral("Kontrahent"));
    lineContractor.Value = vb::Variant(std::int32_t(2));
    lineContractor.ValueText = QStringLiteral("Gamma");
    run(d, QStringLiteral("MGPRO"), QStringLiteral("rapMGPRO1"));
    const Printout& lines = of("MGPRO/rapMGPRO1");
    QStringList printedLines;
    const QStringList kinds = texts(lines, "txtDokument"), numbers = texts(lines, "txtNumer");
    for (qsizetype i = 0; i < kinds.size() && i < numbers.size(); ++i)
        printedLines << kinds[i] + QLatin1Char(' ') + numbers[i];
    const QStringList gammasLines =
        rows(QStringLiteral("SELECT mgpoz.Inddok & ' ' & mgpoz.Numer FROM mgpoz, mgdok WHERE mgpoz.Indrmg = "
                            "mgdok.Indrmg And mgpoz.Inddok = mgdok.Inddok And mgpoz.Numer = mgdok.Numer And mgdok.Indrmg "
                            "= 1 And mgdok.Indkon = 2 And mgdok.Inddok In ('PZ', 'WZ')"));
    EXPECT_EQ(printedLines.join(QLatin1Char('|')).toStdString(), gammasLines.join(QLatin1Char('|')).toStdString())
        << "not the MR to register 2 nor department 2's RW and ZW";
    EXPECT_EQ(gammasLines.size(), 2);
    EXPECT_TRUE(printing->failures.isEmpty()) << printing->failures.join(QLatin1Char(',')).toStdString();
}

// What a printout filtered on one contractor shows, read from the database: the template's
// rows ("kind number") from `from`, grouped under `heading` (none for a list without group
// levels) and summed by `value`, of the contractor's own documents: its receipts and issues
// from outside (PZ, WZ), whatever else carries the same key.
struct ContractorPrintout {
    const char* name;
    const char* heading;
    const char* from; // the tables and their joins, up to the WHERE's last "And"
    const char* row;
    const char* value;
    bool groupSums;
};

const ContractorPrintout ContractorPrintouts[] = {
    {"rapMGDOK1", "''", "mgdok WHERE", "mgdok.Inddok & ' ' & mgdok.Numer", "mgdok.WartNetto", false},
    {"rapMGDOK2", "''", "mgdok WHERE", "mgdok.Inddok & ' ' & mgdok.Numer", "mgdok.WartNetto", false},
    {"rapMGDOK3", "''", "mgdok WHERE", "mgdok.Inddok & ' ' & mgdok.Numer", "mgdok.WartNetto", false},
    {"rapMGKON1", "swkon.Nazwa", "mgdok, swkon WHERE swkon.Indkon = mgdok.Indkon And",
     "mgdok.Inddok & ' ' & mgdok.Numer", "mgdok.WartNetto", true},
    {"rapMGPRO1", "swpro.Nazwa",
     "mgpoz, mgdok, swpro WHERE mgpoz.Indrmg = mgdok.Indrmg And mgpoz.Inddok = mgdok.Inddok And mgpoz.Numer = "
     "mgdok.Numer And mgpoz.Indpro = swpro.Indpro And",
     "mgpoz.Inddok & ' ' & mgpoz.Numer", "mgpoz.Rodzaj * mgpoz.WartNetto", true},
};

const ContractorPrintout* contractorPrintout(const QString& name)
{
    for (const ContractorPrintout& p : ContractorPrintouts)
        if (name == QLatin1String(p.name))
            return &p;
    return nullptr;
}

// Printout `p` filtered on `contractor` (in register `reg`, or in all) as the database holds
// it: its groups in heading order, each with its rows and (where it prints one) its sum, and
// its total.
struct ContractorsOwn {
    std::vector<PrintedGroup> groups;
    QString total;
};

ContractorsOwn contractorsOwn(const ContractorPrintout& p, int contractor, std::optional<int> reg)
{
    ContractorsOwn own;
    std::vector<vb::Currency> sums;
    vb::Currency total;
    dao::Recordset rs = zz::BaseDb().OpenRecordset(
        QStringLiteral("SELECT %1, %2, %3 FROM %4 mgdok.Indkon = ? And mgdok.Inddok In ('PZ', 'WZ')")
                .arg(QLatin1String(p.heading), QLatin1String(p.row), QLatin1String(p.value), QLatin1String(p.from))
            + (reg ? QStringLiteral(" And mgdok.Indrmg = ") + QString::number(*reg) : QString())
            + QStringLiteral(" ORDER BY 1"),
        dao::RecordsetType::Snapshot, 0, {contractor});
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString heading = rs[0].Value().toString();
        if (own.groups.empty() || own.groups.back().heading != heading) {
            own.groups.push_back({heading, {}, {}});
            sums.emplace_back();
        }
        own.groups.back().rows << rs[1].Value().toString();
        sums.back() += rs[2].Value().toCurrency();
        total += rs[2].Value().toCurrency();
    }
    for (std::size_t g = 0; g < own.groups.size(); ++g) {
        own.groups[g].rows.sort();
        if (p.groupSums)
            own.groups[g].sum = zz::moneyText(sums[g]);
    }
    own.total = zz::moneyText(total);
    return own;
}

// Every report with a "Kontrahent" filter, printed through the print dialog as the user
// prints it, the contractor chosen in the picker, on keys that coincide (coincidingKeys):
// filtered on Hurtownia Bolt (1) or Gamma (2), in register 1 and, where the register row
// offers it, in all registers, each template prints the contractor's own documents and
// lines, its headings and sums, and its "Razem", and nothing of department 1 or 2, of
// register 2 or of the transfers between the registers.
TEST_F(ReportDefinitionsRunTest, EveryContractorFilterPrintsThatContractorsOwnDocumentsOnly)
{
    ASSERT_NO_FATAL_FAILURE(coincidingKeys());
    const struct {
        int key;
        const char* name;
    } contractors[] = {{Supplier, "Hurtownia Bolt"}, {2, "Gamma"}};

    std::set<QString> filtered;
    for (const zz::ReportCommand& command : zz::reportCommands()) {
        zz::ReportPrint(&printing->mainWindow, QString(), command.reportGroup, command.caption,
                        zz::noReportParameters(), true);
        zz::rapPrint* d = zz::rapPrint::instance();
        ASSERT_NE(d, nullptr);
        int position = 0;
        for (std::size_t i = 1; i < zz::RapParList().size(); ++i)
            if (zz::RapParList()[i].nazwa == QLatin1String("Kontrahent"))
                position = int(i);
        const bool allRegisters = position > 0 && !zz::RapParList()[1].ComboNullValue.isEmpty();
        for (const auto& contractor : contractors) {
            for (const std::optional<int> reg : {std::optional<int>(Main), std::optional<int>()}) {
                if (position == 0 || (!reg && !allRegisters))
                    continue;
                SCOPED_TRACE(command.reportGroup.toStdString() + ", " + contractor.name + ", "
                             + (reg ? "register 1" : "all registers"));
                d->parParam->setRow(1);
                d->parParam->setParValue(reg ? vb::Variant(std::int32_t(*reg)) : vb::Variant::null());
                d->parParam->setRow(position);
                Q_EMIT d->parParam->ClickClick(QStringLiteral("WHERE"));
                auto* picker = qobject_cast<zz::dajSWKON*>(zz::findLoadedWindow(QStringLiteral("dajSWKON")));
                ASSERT_NE(picker, nullptr);
                picker->KarSetRow(contractor.key);
                picker->cmdWpisz_Click();
                zz::RapParRead(*d->parParam);
                ASSERT_EQ(zz::RapParList()[position].Value.toLong(), contractor.key);
                ASSERT_EQ(zz::RapParList()[1].Value.isNull(), !reg);

                for (const vb::Variant& key : d->lstSzablon->keys()) {
                    const QString name = key.toString();
                    const ContractorPrintout* expected = contractorPrintout(name);
                    if (!expected) {
                        ADD_FAILURE() << name.toStdString() << " has a contractor filter and no expectation here";
                        continue;
                    }
                    d->lstSzablon->setValue(key);
                    zz::RapParRead(*d->parParam);
                    ASSERT_EQ(zz::RapParList()[position].Value.toLong(), contractor.key);

                    const ContractorsOwn own = contractorsOwn(*expected, contractor.key, reg);
                    ASSERT_FALSE(own.groups.empty()) << name.toStdString() << ": the contractor has documents here";

                    run(d, command.reportGroup, name);
                    const Printout& p = of((command.reportGroup + QLatin1Char('/') + name).toLatin1().constData());
                    EXPECT_EQ(printedGroups(p.pages), own.groups) << name.toStdString();
                    EXPECT_EQ(texts(p, "sumWartosc").join(QLatin1Char('|')).toStdString(), own.total.toStdString())
                        << name.toStdString() << ": Razem";
                }
            }
        }
        if (position > 0)
            filtered.insert(command.reportGroup);
        d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(filtered, (std::set<QString>{QStringLiteral("MGKON"), QStringLiteral("MGPRO"), QStringLiteral("RPDOK")}))
        << "the reports with a contractor filter";
    EXPECT_TRUE(printing->failures.isEmpty()) << printing->failures.join(QLatin1Char(',')).toStdString();
}

// The stocktaking differences of sheet "1": the book quantity on today, the counted one and
// their difference, for every product of the register's list.
TEST_F(ReportDefinitionsRunTest, TheStocktakingDifferencesOfAChosenSheet)
{
    zz::ReportPrint(&printing->mainWindow, QString(), QStringLiteral("MGRIN"), QStringLiteral("Raport - Różnice inwentaryzacyjne"),
                    zz::noReportParameters(), true);
    zz::rapPrint* d = zz::rapPrint::instance();
    ASSERT_NE(d, nullptr);
    zz::RapParRead(*d->parParam);
    zz::RapPar& sheet = zz::RapParList()[1];
    sheet.Value = vb::Variant(QStringLiteral("1#1"));
    sheet.ValueText = QStringLiteral("Roczny (1/Magazyn główny)");
    run(d, QStringLiteral("MGRIN"), QStringLiteral("rapMGRIN1"));
    const QStringList book = figures(
        QStringLiteral("SELECT swpro.Nazwa, (SELECT sum(Ilosc) FROM mgkar WHERE mgkar.Indrmg = 1 And mgkar.Indpro = "
                       "swpro.Indpro), (SELECT sum(Ilosc) FROM mgrem WHERE mgrem.Indrmg = 1 And mgrem.Inddok = 'AS' And "
                       "mgrem.Numer = '1' And mgrem.Indpro = swpro.Indpro) FROM swpro ORDER BY swpro.Nazwa"),
        [](int i, const vb::Variant& v) { return i == 0 ? textOf(v) : v.isNull() ? QString() : quantityOf(v); });
    QStringList expected;
    for (const QString& row : book) {
        const QStringList c = row.split(QLatin1Char('|'));
        const QString difference =
            c[2].isEmpty() ? QString() : zz::quantityText(stock::Quantity::ofDecimal(c[2].toDouble() - c[1].toDouble()));
        expected << c[0] + QLatin1Char('|') + c[1] + QLatin1Char('|') + c[2] + QLatin1Char('|') + difference;
    }
    EXPECT_EQ(expected, (QStringList{"Klej|1||", "Nakrętka M8|14|14|0", "Śruba M8|11|8|-3"}));
    const Printout& p = of("MGRIN/rapMGRIN1");
    // Rows without a sheet line print no sheet quantity and no difference: read them by row.
    QStringList shown;
    for (const report::ReportPage& page : p.pages.pages) {
        std::map<int, std::map<QString, QString>> rows;
        for (const report::PageItem& item : page.items)
            if (item.section == QLatin1String("Section3"))
                rows[item.instance][item.name] = item.text;
        for (auto& [instance, row] : rows)
            shown << row[QStringLiteral("txtNazwa")] + QLatin1Char('|') + row[QStringLiteral("numIloscMag")]
                    + QLatin1Char('|') + row[QStringLiteral("numIloscArk")] + QLatin1Char('|')
                    + row[QStringLiteral("numRoznica")];
    }
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(printing->failures.isEmpty()) << printing->failures.join(QLatin1Char(',')).toStdString();
    const QString paper = report::testing::pdfText(p.pdf);
    EXPECT_TRUE(paper.contains(QStringLiteral("-3"))) << paper.toStdString();
}

} // namespace
} // namespace documents::testing
