// A warehouse document printed from the print dialog with the real catalogue: the original and
// copy marks reach paper through the print command's repeat loop, "Oryginał+Kopia" as two
// jobs (the original, then the copy), "Oryginał/Kopia" and "(brak)" as one.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_style_step.h"
#include "reports/engine/report_run_test_support.h"
#include "reports/engine/windows/rap_print.h"

namespace zz::testing {
namespace {

// Builds one warehouse document and its lookup rows, sends every print job to a PDF file in the
// test folder and installs the real catalogue. Each print job is then read back as text to see
// which marks it carries.
class RapPrintMarksTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        // Each row feeds the one "PZ" document: its line points at product 1, the product at group
        // 1, unit "szt" and rate "23", and the header at footer row 1. The page check later looks
        // for the product name "Alfa".
        for (const char* sql : {
                 "INSERT INTO swrmg (Indrmg, Nazwa) VALUES (1, 'Magazyn')",
                 "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)",
                 "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')",
                 "INSERT INTO swgpr (Indgpr, Nazwa, Rodzaj) VALUES (1, 'Towary', 'Towary')",
                 "INSERT INTO swpro (Indpro, Symbol, Nazwa, Indgpr, Indjed, Indvat, Cenanet) "
                 "VALUES (1, 'A1', 'Alfa', 1, 'szt', '23', 10)",
                 "INSERT INTO swsdm (Indsdm, Nazwa, Tresc) VALUES (1, 'Stopka', 'Towar odebrano')",
                 "INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Nazkon, Rodzaj, WartNetto, Indsdm, Miesiac, Rok) "
                 "VALUES (1, 'PZ', '1/2026', #2026-03-02#, 'Kowalski', 1, 20, 1, 3, 2026)",
                 "INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, WartNetto, "
                 "Miesiac, Rok) VALUES (1, 'PZ', '1/2026', 1, 1, #2026-03-02#, 1, 2, 10, 20, 3, 2026)",
             })
            BaseDb().Execute(QString::fromUtf8(sql), dao::dbFailOnError);
        // Each job the dialog prints becomes one file appended to printers->files, so the number
        // of new files counts the jobs of a click.
        printers = std::make_unique<PdfPrinters>(dir.path());
        // The real catalogue supplies the "DOKMG" templates and their marks parameter; TearDown
        // clears the hooks and the style step this installs.
        registerReportCatalogue();
        main = std::make_unique<QWidget>();
        main->setObjectName(QStringLiteral("mdiMenu"));
    }
    void TearDown() override
    {
        // The dialog is closed and its deferred delete flushed before the parent widget goes, so
        // the catalogue hooks are cleared only once no dialog can reach them.
        if (rapPrint* d = rapPrint::instance())
            d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        setReportCatalogueHooks({});
        setReportStyleStep({}); // installed with the catalogue
        printers.reset();
        DatabaseTest::TearDown();
    }

    // The print dialog on the document as its editor opens it, kept open after printing.
    rapPrint* open()
    {
        // These hold the same store, kind, number, type and net value as the inserted document
        // row, so the template finds that document.
        ReportParameters p = noReportParameters();
        p[0] = vb::Variant(std::int32_t(1));
        p[1] = vb::Variant(QStringLiteral("PZ"));
        p[2] = vb::Variant(QStringLiteral("1/2026"));
        p[3] = vb::Variant(std::int32_t(1));
        p[4] = vb::Variant(20.0);
        // The print command reads this eighth parameter back and closes the dialog unless it
        // equals this string, so the dialog survives all three cases.
        p[7] = vb::Variant(QStringLiteral("Nie zamykaj okna"));
        ReportPrint(main.get(), QStringLiteral("DOKMG"), QString(), QStringLiteral("Drukuj - Dokument magazynowy"), p,
                    false);
        // The dialog is a single instance; null here means ReportPrint opened nothing.
        return rapPrint::instance();
    }

    std::unique_ptr<PdfPrinters> printers;
    std::unique_ptr<QWidget> main;
};

TEST_F(RapPrintMarksTest, TheMarksChoosePassesAndWhatEachPageSays)
{
    const struct {
        const char* key;
        // Marks are collected in a fixed order, "O" before "K", so a page that carries both reads
        // "OK" wherever they stand on it.
        QStringList marksPerJob; // "O" original, "K" copy, per print job
    } cases[] = {
        {"ory+kop", {QStringLiteral("O"), QStringLiteral("K")}},
        {"orykop", {QStringLiteral("OK")}},
        {"brak", {QString()}},
    };
    rapPrint* d = open();
    ASSERT_NE(d, nullptr);
    // The document group opens on the first "DOKMG" template, which is the one these marks belong
    // to.
    ASSERT_EQ(d->lstSzablon->Value(), vb::Variant("rapDOKMG1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        d->parParam->setRow(4);
        // Guards the row number: if the sheet's order changes, the test stops here instead of
        // setting the wrong parameter.
        ASSERT_EQ(d->parParam->ParName(), QStringLiteral("Oryginał, Kopia"));
        d->parParam->setParValue(vb::Variant(QString::fromLatin1(c.key)));
        // Only files added by this click are examined, since the loop prints three times into the
        // same list.
        const qsizetype before = printers->files.size();
        d->cmdDrukuj->click();
        // A close from the print command takes effect only once deferred deletes run, so they are
        // flushed before checking that the dialog still exists.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(rapPrint::instance(), d);
        const QStringList jobs = printers->files.mid(before);
        // "ory+kop" gives two jobs because the template's texts ask for another pass after the
        // original; the print command's loop runs the report again and the copy clears the
        // request.
        ASSERT_EQ(jobs.size(), c.marksPerJob.size());
        for (qsizetype i = 0; i < jobs.size(); ++i) {
            const QString page = report::testing::pdfText(jobs[i]);
            ASSERT_TRUE(page.contains(QStringLiteral("Alfa"))) << page.toStdString();
            QString marks;
            if (page.contains(QStringLiteral("ORYGINAŁ")))
                marks += QLatin1Char('O');
            if (page.contains(QStringLiteral("KOPIA")))
                marks += QLatin1Char('K');
            EXPECT_EQ(marks, c.marksPerJob[i]) << "job " << i + 1;
        }
    }
    // The print command disables the dialog while it runs and enables it again afterwards.
    EXPECT_TRUE(d->isEnabled());
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
} // namespace zz::testing
