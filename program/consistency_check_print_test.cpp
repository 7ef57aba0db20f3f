// A ledger of three-decimal quantities written through the document save, checked by the
// consistency test's check run as "Sprawdź" runs it: the run leaves every table of the file as
// it found it (the document lines keep the values the save gave them, to the grosz), and the
// issue printed afterwards from the document list shows lines, "Razem netto" and "Słownie"
// that agree.
#include <QApplication>
#include <gtest/gtest.h>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "documents/document_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/report/report_errors.h"
#include "program/print_commands.h"
#include "program/printing_program_test_support.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/catalogue/report_factory.h"
#include "reports/engine/amount_to_words.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_run_test_support.h"
#include "reports/engine/windows/rap_par_sheet.h"
#include "reports/engine/windows/rap_print.h"
#include "stock/working_context.h"
#include "stocktaking/consistency_run.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace documents::testing {
namespace {

// of() compares against this to name the washer lines, so it must match the id that the SetUp
// insert receives.
constexpr int Washer = 3; // "Podkładka", added by the test

// Adds the washer, builds the working context for March 2025 and creates a printing program whose
// main window and failures list the print path uses.
class CheckRunPrintTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Podkładka', 'P8', 1, "
                            "'szt', '23')"));
        // The month picker's SQL and the saved Miesiac and Rok are set before setContextPickers
        // and UstawKontekstBazy build the context from them.
        monthPicker.setSQL(zz::MonthPickerSql);
        monthPicker.setCanBeNull(true);
        zz::RegParProgSave(QStringLiteral("Miesiac"), QStringLiteral("3"));
        zz::RegParProgSave(QStringLiteral("Rok"), QStringLiteral("2025"));
        zz::setContextPickers(&registers, &monthPicker);
        zz::UstawKontekstBazy();
        // Created last, once the context exists.
        printing = std::make_unique<zz::testing::PrintingProgram>(dir.path());
    }
    void TearDown() override
    {
        // The printing program goes first, before the document fixture tears the database down.
        printing.reset();
        DocumentTest::TearDown();
    }

    // Washer lines get their name set here; other products keep whatever line() puts in.
    static LiniaDokumentu of(int product, double quantity, double price)
    {
        LiniaDokumentu l = line(product, quantity, price);
        if (product == Washer)
            l.productName = QStringLiteral("Podkładka");
        return l;
    }

    // Every row of every table of the file, each table in its stored order.
    static QStringList everyTable()
    {
        QStringList all;
        for (const QString& table : db().tableNames()) {
            dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table),
                                                   dao::RecordsetType::Snapshot, dao::dbReadOnly);
            for (; !rs.Eof(); rs.MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs.FieldsCount(); ++i) {
                    const vb::Variant v = rs[i].Value();
                    // Null is written out as the word Null, so a Null cell and an empty string
                    // stay distinguishable in the before/after comparison.
                    cells << (v.isNull() ? QStringLiteral("Null") : v.toString());
                }
                // The table-name prefix keeps identical rows of different tables apart.
                all << table + QLatin1Char(':') + cells.join(QLatin1Char('|'));
            }
        }
        return all;
    }

    // Runs the standard consistency steps on the Main register. Each finding row with a non-empty
    // lp becomes a test failure that shows its nazwa, kartoteka and zrodlo, and the outcome is
    // returned.
    stock::RunOutcome checkRun()
    {
        stock::ConsistencyFindings findings;
        stock::ConsistencyProgress progress;
        stock::ConsistencyContext ctx{zz::BaseWs(), db(), Main, findings, progress};
        const stock::RunOutcome outcome = stock::WykonajTest(ctx, stock::ConsistencySteps::standard());
        for (const stock::ConsistencyRow& r : findings.rows())
            if (!r.lp.isEmpty())
                ADD_FAILURE() << r.nazwa.toStdString() << ' ' << r.kartoteka.toStdString() << ' ' << r.zrodlo.toStdString();
        return outcome;
    }

    // The issue `number` printed from the document list with the layout that shows the
    // values, "Razem netto" and the amount in words; its page model.
    report::PageModel printedFromTheList(const QString& number)
    {
        // The cast yields null when karMGDOK is not a KarListContract, and the print then ends
        // with an empty page model.
        auto* list = dynamic_cast<zz::KarListContract*>(zz::loadWindow(QStringLiteral("karMGDOK")));
        if (!list) {
            ADD_FAILURE() << "no document list";
            return {};
        }
        dynamic_cast<QWidget*>(list)->show();
        zz::KarDataSource* rows = list->grid()->dataSource();
        int row = -1;
        // The loop keeps the last WZ row with the number. row stays -1 when none matches; the
        // EXPECT records this, but the print still goes on.
        for (long r = 0; r < rows->RecordCount(); ++r)
            if (rows->value(r, rows->fieldIndex(QStringLiteral("Inddok"))).toString() == QLatin1String("WZ")
                && rows->value(r, rows->fieldIndex(QStringLiteral("Numer"))).toString() == number)
                row = int(r);
        EXPECT_GE(row, 0) << "the issue is not listed";
        list->grid()->setCurrentRow(row);
        const std::optional<zz::PrintRequest> request = zz::cardFilePrintRequest(dynamic_cast<QWidget*>(list));
        EXPECT_TRUE(request.has_value());
        if (!request)
            return {};
        zz::ReportPrint(&printing->mainWindow, request->documentGroup, request->reportGroup, request->caption,
                        request->parameters, true);
        zz::rapPrint* d = zz::rapPrint::instance();
        EXPECT_NE(d, nullptr);
        if (!d)
            return {};
        // The template is chosen only after ReportPrint has opened the rapPrint dialog: "Dokument"
        // fills its template list, and rapDOKMG3 is then selected from it.
        d->UstawPrintSzablony(QStringLiteral("Dokument"));
        d->lstSzablon->setValue(vb::Variant(QStringLiteral("rapDOKMG3")));
        // Saved report parameters are read into the dialog only when they exist.
        if (zz::RapParExists())
            zz::RapParRead(*d->parParam);
        bool again = false;
        EXPECT_TRUE(d->RepPrint(QStringLiteral("Drukuj"), QStringLiteral("rapDOKMG3"), again));
        // The pages are taken before close(). The deferred deletes are then flushed so the dialog
        // is gone once this returns.
        report::PageModel pages = d->objReport ? d->objReport->pages() : report::PageModel{};
        d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pages;
    }
    // Collects every text printed by the named report field, page by page in order.
    static QStringList texts(const report::PageModel& pages, const char* name)
    {
        QStringList out;
        for (const report::ReportPage& page : pages.pages)
            out << page.textsOf(QString::fromLatin1(name));
        return out;
    }

    zan::ZanCombo monthPicker;
    std::unique_ptr<zz::testing::PrintingProgram> printing;
};

TEST_F(CheckRunPrintTest, ACheckRunLeavesASoundLedgerAsItWasAndThePrintedTotalMatchesItsWords)
{
    // Receipts whose values the line editor shows to the grosz exactly.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3),
                   {of(Screw, 10, 7.41), of(Nut, 1500, 3.3333), of(Washer, 4, 1)}));
    // Three lines of 0,333 at 7,41 (2,46753 each, 2,47 to the grosz), a quantity of four
    // digits before the point (1234,5 at 3,3333 = 4114,95885), and a half grosz (0,125 at
    // 1,00), which the save takes to the even 0,12.
    const QString issue = saved(document(QStringLiteral("WZ"), QDate(2025, 3, 5),
                                         {of(Screw, 0.333, 0), of(Screw, 0.333, 0), of(Screw, 0.333, 0)}));
    saved(document(QStringLiteral("WZ"), QDate(2025, 3, 6), {of(Nut, 1234.5, 0), of(Washer, 0.125, 0)}));
    // The issue lines were given price 0, yet they store 7.41 and 3.3333, the receipts' prices, so
    // the save prices issues from the stock taken.
    ASSERT_EQ(rows(QStringLiteral("SELECT Ilosc, Cenazak, WartNetto FROM mgpoz WHERE Inddok = 'WZ' ORDER BY Numer, "
                                  "Pozycja")).join(u' ').toStdString(),
              "0.333|7.41|2.47 0.333|7.41|2.47 0.333|7.41|2.47 1234.5|3.3333|4114.96 0.125|1|0.12");
    // The headers sum the rounded lines, not the raw products: 3 × 2.47 = 7.41, and 4114.96 + 0.12
    // = 4115.08.
    ASSERT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE Inddok = 'WZ' ORDER BY Numer")).join(u' ').toStdString(),
              "7.41 4115.08");

    // The snapshot is taken after all the saves, so only the check run can account for any
    // difference.
    const QStringList before = everyTable();
    EXPECT_EQ(checkRun(), stock::RunOutcome::NoFindings);
    EXPECT_TRUE(reportedLabels().isEmpty()) << reportedLabels().join(QLatin1Char(',')).toStdString();
    const QStringList after = everyTable();
    EXPECT_EQ(after.join(u'\n').toStdString(), before.join(u'\n').toStdString()) << "the check run changed the file";

    const report::PageModel printed = printedFromTheList(issue);
    EXPECT_TRUE(printing->failures.isEmpty()) << printing->failures.join(QLatin1Char(',')).toStdString();
    // The printed values use the decimal comma, so each stored 2.47 prints as 2,47.
    EXPECT_EQ(texts(printed, "numWartosc").join(u' ').toStdString(), "2,47 2,47 2,47");
    const QStringList total = texts(printed, "sumWartosc");
    ASSERT_EQ(total.join(u' ').toStdString(), "7,41");
    // The printed total is turned back from its comma form into a Currency (7,41 becomes 7.41);
    // this is the amount the words must spell.
    const vb::Currency amount = vb::Currency::fromDouble(QString(total.front()).replace(u',', u'.').toDouble());
    EXPECT_EQ(texts(printed, "txtSlownie").join(u' ').toStdString(),
              QString(QStringLiteral("Słownie: ") + zz::AmountToWords(amount)).toStdString())
        << "the total in words is the printed total";
}

} // namespace
} // namespace documents::testing
