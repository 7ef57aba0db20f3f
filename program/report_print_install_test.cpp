// The print dialog as the program installs it: the "&Raport" rows and the print commands are
// available, and the dialog opens offscreen for every card-file print request, every report
// command and the document editor's print, on the right group with the right buttons.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include "app/cardfile/kar_test_support.h"
#include "app/shell/report_print.h"
#include "controls/zan_list.h"
#include "platform/report/application_printer.h"
#include "program/main_commands.h"
#include "program/mdi_menu.h"
#include "program/print_commands.h"
#include "program/program_test_support.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/windows/rap_print.h"

namespace zz {
namespace {

// The query aliases tkon's columns as Indkon, Inddok, Numer, Indsdm and WartNetto, so the same
// card, given only a new caption, serves every caption in the card-file test.
class PrintableCard : public KarCardFile {
public:
    explicit PrintableCard(const QString& caption)
        : KarCardFile(QStringLiteral("karPRN"), caption, QStringLiteral("Druk"))
    {
        setBaseQuery(QStringLiteral("SELECT tkon.symbol AS Indkon, tkon.symbol AS Inddok, tkon.nazwa AS Numer, "
                                    "tkon.notatka AS Indsdm, tkon.kwota AS WartNetto FROM tkon WHERE 1 = 1 "));
        setColumns({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                    QStringLiteral("E")});
        setKeyField(QStringLiteral("Indkon"));
        // The combo is a child of the card, so Qt deletes it with the card and no delete is
        // needed; its single item, "Arkusz 7", is its only choice.
        auto* sheet = new QComboBox(this);
        sheet->setObjectName(QStringLiteral("cmbArkusz"));
        sheet->addItem(QStringLiteral("Arkusz 7"));
    }
};

class ReportPrintInstallTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        openDatabase();
        exec(QStringLiteral("CREATE TABLE tkon (indkon INTEGER PRIMARY KEY AUTOINCREMENT, symbol TEXT, nazwa TEXT, "
                            "kwota REAL, notatka TEXT)"));
        exec(QStringLiteral("INSERT INTO tkon (symbol, nazwa, kwota, notatka) VALUES ('12', 'PZ/1', 12.5, 'S1')"));
        addRegister(4, QStringLiteral("Alfa"), QStringLiteral("PZ"), QString());
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
        UstawKontekstBazy();
        report::PrinterInfo p;
        p.deviceName = QStringLiteral("Biuro");
        // The member's address is registered before it is filled on the next line; the previous
        // source is kept so TearDown can put it back.
        previousSource = report::setPrinterSource(&printers);
        printers = report::ListPrinterSource({p}, p.deviceName);
        // Clearing the printer first means any printer found later can only come from
        // installReportPrint.
        previousPrinter = setReportPrinter(nullptr);
        registerReportCatalogue();
        installReportPrint();
        window = new mdiMenu;
    }
    void TearDown() override
    {
        // The dialog is closed while the window still exists, then the window is deleted, then the
        // printer, hooks and source are restored in reverse order of setup.
        closeDialog();
        delete window;
        setReportPrinter(previousPrinter);
        setReportCatalogueHooks({});
        report::setPrinterSource(previousSource);
        ShellTest::TearDown();
    }
    void closeDialog()
    {
        if (rapPrint* d = rapPrint::instance())
            d->close();
        // Flushing deferred deletes runs now any deletion the dialog scheduled, so the next
        // request starts with no dialog left over.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts with no printers and no name; SetUp replaces it after its address has been handed
    // out.
    report::ListPrinterSource printers{{}, QString()};
    report::PrinterSource* previousSource = nullptr;
    ReportPrinter* previousPrinter = nullptr;
    mdiMenu* window = nullptr;
};

TEST_F(ReportPrintInstallTest, ReportRowsOpenTheirGroups)
{
    ASSERT_NE(reportPrinter(), nullptr);
    EXPECT_TRUE(reportCatalogueHooks().recordSource) << "the run reaches the record sources";
    for (const char* name : {"mnuBazaDrukuj", "mnuRSDrukuj"})
        EXPECT_TRUE(window->commandGate(QString::fromLatin1(name), mdiMenu::Gate::Available)) << name;
    // The loop below checks exactly these 13 commands; adding or removing one changes this count.
    ASSERT_EQ(reportCommands().size(), 13u);
    for (const ReportCommand& c : reportCommands()) {
        EXPECT_TRUE(window->commandGate(c.command, mdiMenu::Gate::Available)) << c.command.toStdString();
        printReport(window, c.command);
        rapPrint* d = rapPrint::instance();
        ASSERT_NE(d, nullptr) << c.command.toStdString();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->windowTitle(), c.caption);
        EXPECT_EQ(d->MasSzab(), c.reportGroup);
        EXPECT_TRUE(d->lstSzablon->HasValues()) << c.command.toStdString();
        // In report mode the document button (index 0) is disabled and the report button (index 1)
        // is checked.
        EXPECT_FALSE(d->toolRap[0]->isEnabled());
        EXPECT_TRUE(d->toolRap[1]->isChecked()) << "report captions keep the report button";
        // The main window is disabled while the dialog is open and enabled again once it closes.
        EXPECT_FALSE(window->isEnabled());
        closeDialog();
        EXPECT_TRUE(window->isEnabled());
    }
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(ReportPrintInstallTest, EveryCardFileRequestOpensTheDialog)
{
    for (const char* caption : {"Kontrahenci", "Produkty", "Kartoteka magazynowa", "Arkusze spisowe",
                                "Dokumenty magazynowe", "Pozycje dokumentów magazynowych",
                                "Symbole klasyfikacji statystycznych"}) {
        PrintableCard card(QString::fromUtf8(caption));
        card.KarLoad();
        card.grid()->setCurrentRow(0);
        // The request is built on its own first, so the dialog's title, group, button and
        // parameters can each be compared against it.
        const std::optional<PrintRequest> r = cardFilePrintRequest(&card);
        ASSERT_TRUE(r) << caption;
        printCardFile(window, &card);
        rapPrint* d = rapPrint::instance();
        ASSERT_NE(d, nullptr) << caption;
        EXPECT_EQ(d->windowTitle(), r->caption);
        // The document group wins when the request has one; an empty documentGroup falls back to
        // the report group.
        EXPECT_EQ(d->MasSzab(), r->documentGroup.isEmpty() ? r->reportGroup : r->documentGroup) << caption;
        // The document button is enabled only when the request names a document group.
        EXPECT_EQ(d->toolRap[0]->isEnabled(), !r->documentGroup.isEmpty()) << caption;
        EXPECT_TRUE(d->toolButtonShown(3)) << "card-file captions show the card-file button";
        EXPECT_FALSE(d->toolButtonShown(2));
        EXPECT_TRUE(d->lstSzablon->HasValues()) << caption;
        // ParRap counts from 1 and the request's parameters from 0, so ParRap(1) is checked
        // against parameters[0], up to ParRap(8) against parameters[7].
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(d->ParRap(i + 1), r->parameters[std::size_t(i)]) << caption;
        closeDialog();
    }
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(ReportPrintInstallTest, TheEditorsDocumentPrint)
{
    // Parameters 0 to 4 are filled in, one of them a null Variant; the rest keep the values
    // noReportParameters gives them.
    ReportParameters p = noReportParameters();
    p[0] = vb::Variant(std::int32_t(RejestrId()));
    p[1] = vb::Variant("PZ");
    p[2] = vb::Variant("1/2025");
    p[3] = vb::Variant::null();
    p[4] = vb::Variant(vb::Currency::fromInt(10));
    reportPrinter()->ReportPrint(window, QStringLiteral("DOKMG"), QString(),
                                 QStringLiteral("Drukuj - Dokument magazynowy"), p, false);
    rapPrint* d = rapPrint::instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->MasSzab(), QStringLiteral("DOKMG"));
    // The DOKMG group lists six templates, and the dialog opens on the document button with the
    // report and third buttons disabled.
    EXPECT_EQ(d->lstSzablon->ListCount(), 6);
    EXPECT_TRUE(d->toolRap[0]->isChecked());
    EXPECT_FALSE(d->toolRap[1]->isEnabled());
    EXPECT_FALSE(d->toolRap[2]->isEnabled());
    EXPECT_TRUE(d->tabPrint->isTabVisible(1));
    // The stored export file name is p[1], " Nr " and p[2]: "PZ" and "1/2025" give "PZ Nr 1/2025".
    EXPECT_EQ(BaseParRead(BaseDb(), QStringLiteral("rapADExpPlik"), QString()), QStringLiteral("PZ Nr 1/2025"));
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
} // namespace zz
