// The print dialog offscreen with the real catalogue: the toolbar and command states per
// request, the remembered template, option and parameters, the printer choice put back on
// closing, the mail source of each print, the contractor picker's round trip, the
// identifiers window, and the margins and style windows opened by name.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/cardfile/kar_contract.h"
#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "platform/ui/flex_grid.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/daj_swpro.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/dao/database.h"
#include "platform/dao/sql_quote.h"
#include "platform/vb/dates.h"
#include "stock/working_context.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_setup.h"
#include "platform/ui/prompt_constants.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/rap_par_to_sql.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_style_step.h"
#include "reports/engine/report_identifiers.h"
#include "reports/engine/report_mail_source.h"
#include "reports/engine/windows/rap_ident.h"
#include "reports/engine/windows/rap_par_sheet.h"
#include "reports/engine/windows/rap_print.h"

namespace zz::testing {
namespace {

const QString Remember = QStringLiteral("Wybrany szablon oraz ustawione parametry zostaną zapamiętane jako ustawienia "
                                        "początkowe okna. Zapamiętać ustawienia?");

// Builds a printer with only a device name and an A4 page size; that is all the list printer
// source needs to offer it in the dialog's printer combo.
report::PrinterInfo printer(const char* name)
{
    report::PrinterInfo p;
    p.deviceName = QString::fromLatin1(name);
    p.pageSize = report::a4PageTwips();
    return p;
}

// Each test gets its own database, a private registry, an admin user, two printers with "Biuro" as
// the default, and the report catalogue. TearDown undoes these in reverse order so the next test
// starts clean.
class RapPrintTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Settings remembered by one test are written to this private registry, so they cannot
        // leak into another test's dialog.
        usePrivateRegistry();
        // qRegisterMetaType lets dao::Recordset values travel through QVariant and queued signal
        // connections.
        qRegisterMetaType<dao::Recordset>();
        openDatabase();
        setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
        // The source in place before is kept so TearDown can put it back; the dialog takes its
        // printer list from this source.
        previousSource = report::setPrinterSource(&printers);
        registerReportCatalogue();
        // Parent of every print. The tests check that it is disabled while the dialog is loaded
        // and enabled again once the dialog is gone.
        main = std::make_unique<QWidget>();
        main->setObjectName(QStringLiteral("mdiMenu"));
    }
    void TearDown() override
    {
        // The dialog is a single instance that can outlive a test body; closing it here runs its
        // own close path while the parent widget still exists.
        if (rapPrint* d = rapPrint::instance())
            d->close();
        // Runs the closed dialog's deferred deletion, so the dialog is really destroyed before its
        // parent widget is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main.reset();
        // The hooks and the style step set by registerReportCatalogue are cleared, so the next
        // SetUp installs them fresh.
        setReportCatalogueHooks({});
        setReportStyleStep({}); // installed with the catalogue
        report::setPrinterSource(previousSource);
        RapEmailSourceClear();
        resetWindowMakers();
        DatabaseTest::TearDown();
    }
    // Calls ReportPrint and returns the single dialog instance. A second call while the dialog is
    // open gets the same object back with the new caption and group, as
    // ReportCaptionsKeepTheReportButton checks.
    rapPrint* open(const QString& dok, const QString& rap, const QString& caption,
                   ReportParameters parameters = noReportParameters())
    {
        ReportPrint(main.get(), dok, rap, caption, parameters, false);
        return rapPrint::instance();
    }
    // Returns the template keys in list order, so comparisons depend on order; for example MGSTA
    // lists rapMGSTA3, rapMGSTA1 and rapMGSTA4, in that order.
    static QStringList listed(rapPrint* d)
    {
        QStringList n;
        for (const vb::Variant& k : d->lstSzablon->keys())
            n << k.toString();
        return n;
    }
    // Print and preview follow the template list; the export dialog is not part of the
    // program yet; "&Wyślij" is left as designed, enabled.
    static bool commandsOn(rapPrint* d)
    {
        return d->cmdDrukuj->isEnabled() && d->cmdPodglad->isEnabled() && d->cmdExport->isEnabled()
               && d->cmdWyslij->isEnabled();
    }
    // The opposite state: the three template-bound commands are disabled while "&Wyślij" stays
    // enabled. This is what an unknown group with an empty template list gives.
    static bool commandsOff(rapPrint* d)
    {
        return !d->cmdDrukuj->isEnabled() && !d->cmdPodglad->isEnabled() && !d->cmdExport->isEnabled()
               && d->cmdWyslij->isEnabled();
    }

    // Two printers with "Biuro" as the default. Tests that change the current printer expect
    // "Biuro" back once the dialog closes.
    report::ListPrinterSource printers{{printer("Biuro"), printer("Magazyn")}, QStringLiteral("Biuro")};
    report::PrinterSource* previousSource = nullptr;
    std::unique_ptr<QWidget> main;
};

// A document print (DOKMG with no report group) given three parameters. Only the first toolbar
// button is usable and it is checked.
TEST_F(RapPrintTest, DocumentPrintOfTheEditor)
{
    ReportParameters p = noReportParameters();
    p[0] = vb::Variant(std::int32_t(1));
    p[1] = vb::Variant("PZ");
    p[2] = vb::Variant("1/2025");
    rapPrint* d = open(QStringLiteral("DOKMG"), QString(), QStringLiteral("Drukuj - Dokument magazynowy"), p);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Drukuj - Dokument magazynowy"));
    EXPECT_EQ(d->MasSzab(), QStringLiteral("DOKMG"));
    EXPECT_TRUE(d->toolRap[0]->isEnabled());
    EXPECT_TRUE(d->toolRap[0]->isChecked());
    EXPECT_FALSE(d->toolRap[1]->isEnabled());
    EXPECT_FALSE(d->toolRap[2]->isEnabled());
    EXPECT_FALSE(d->toolButtonShown(2)) << "no \"Raport \" in the caption";
    EXPECT_TRUE(d->toolButtonShown(3));
    // DOKMG has six templates. With nothing remembered, the first one is selected.
    EXPECT_EQ(listed(d).size(), 6);
    EXPECT_EQ(d->lstSzablon->Value(), vb::Variant("rapDOKMG1")) << "nothing remembered: the first template";
    EXPECT_TRUE(d->tabPrint->isTabVisible(1));
    EXPECT_EQ(RapParCount(), 7);
    // The sheet has one row more than there are parameters, because the first parameter sits on
    // row 1; the other tests also use setRow starting from 1.
    EXPECT_EQ(d->parParam->Rows(), 8);
    EXPECT_TRUE(commandsOn(d));
    EXPECT_TRUE(d->mnuUstawIdent->isEnabled());
    EXPECT_FALSE(main->isEnabled()) << "the main window is disabled while the dialog is loaded";
    EXPECT_TRUE(d->isEnabled());
    d->close();
    // Closing the dialog and then running deferred deletes destroys it. The checks that follow
    // show this re-enables the parent and drops the parameter table.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rapPrint::instance(), nullptr);
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(RapParExists());
    EXPECT_TRUE(errors.reports().empty());
}

// A report-only call under a "Raport" caption. The report button is shown and checked, and button
// 3 is hidden.
TEST_F(RapPrintTest, ReportCaptionsKeepTheReportButton)
{
    rapPrint* d = open(QString(), QStringLiteral("MGSTA"), QStringLiteral("Raport - Stan magazynu w dniu"));
    EXPECT_FALSE(d->toolRap[0]->isEnabled());
    EXPECT_TRUE(d->toolButtonShown(2));
    EXPECT_FALSE(d->toolButtonShown(3));
    EXPECT_TRUE(d->toolRap[1]->isChecked());
    EXPECT_EQ(listed(d), (QStringList{QStringLiteral("rapMGSTA3"), QStringLiteral("rapMGSTA1"), QStringLiteral("rapMGSTA4")}));
    EXPECT_TRUE(d->tabPrint->isTabVisible(1));

    // A second print reuses the dialog with its new caption and group.
    rapPrint* again = open(QString(), QStringLiteral("MGMGM"), QStringLiteral("Raport - Operacje międzymagazynowe"));
    EXPECT_EQ(again, d);
    EXPECT_EQ(listed(d), QStringList{QStringLiteral("rapMGMGM1")});
    EXPECT_FALSE(d->tabPrint->isTabVisible(1)) << "a group without parameters";
    EXPECT_FALSE(RapParExists());

    // An unknown group leaves the template list empty. The identifiers entry and the
    // template-bound commands follow it and are disabled.
    open(QString(), QStringLiteral("XXXXX"), QStringLiteral("Raport - nieznany"));
    EXPECT_FALSE(d->lstSzablon->HasValues());
    EXPECT_FALSE(d->mnuUstawIdent->isEnabled());
    EXPECT_TRUE(commandsOff(d));
}

// Remembering works per caption. The chosen toolbar option and template are stored under the
// caption and restored on the next print with the same caption.
TEST_F(RapPrintTest, RememberedOptionAndTemplate)
{
    const QString caption = QStringLiteral("Wydruk - Kontrahenci");
    ReportParameters p = noReportParameters();
    p[0] = vb::Variant("5");
    rapPrint* d = open(QStringLiteral("WIKON"), QStringLiteral("SWKON"), caption, p);
    EXPECT_EQ(d->MasSzab(), QStringLiteral("WIKON"));
    EXPECT_TRUE(d->toolRap[1]->isEnabled());
    // The user lists the card-file templates, picks the third and remembers it.
    d->toolRap[2]->click();
    EXPECT_EQ(d->MasSzab(), QStringLiteral("SWKON"));
    EXPECT_FALSE(d->tabPrint->isTabVisible(1));
    d->lstSzablon->setValue(vb::Variant("rapSWKON3"));
    // The answer given is Yes. The flags expect a Yes/No question whose default is the second
    // button, so the default choice declines.
    prompts.expectMessage(Remember, ui::vbYes, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    d->mnuUstawPamietaj->trigger();
    // The option is stored as "Kartoteka" because the card-file button (toolRap[2]) was the one
    // chosen.
    EXPECT_EQ(RegReportKeyRead(caption, QStringLiteral("Opcja")), QStringLiteral("Kartoteka"));
    EXPECT_EQ(RegReportKeyRead(caption, QStringLiteral("Szablon")), QStringLiteral("rapSWKON3"));
    d->close();

    // Reopening with the same caption reads both keys back. The card-file button is checked again
    // and the third template is selected.
    d = open(QStringLiteral("WIKON"), QStringLiteral("SWKON"), caption, p);
    EXPECT_EQ(d->MasSzab(), QStringLiteral("SWKON")) << "the remembered option lists the card-file templates";
    EXPECT_TRUE(d->toolRap[2]->isChecked());
    EXPECT_EQ(d->lstSzablon->Value(), vb::Variant("rapSWKON3"));
    d->close();

    // "Raport" switches only where the report button is shown.
    RepReportKeySave(caption, QStringLiteral("Opcja"), QStringLiteral("Raport"));
    // A template key that no group lists, so the fallback to the first template is used.
    RepReportKeySave(caption, QStringLiteral("Szablon"), QStringLiteral("rapNIEMA"));
    d = open(QStringLiteral("WIKON"), QStringLiteral("SWKON"), caption, p);
    EXPECT_EQ(d->MasSzab(), QStringLiteral("WIKON"));
    EXPECT_EQ(d->lstSzablon->Value(), vb::Variant("rapWIKON1")) << "an unknown template selects the first";
    d->close();

    const QString report = QStringLiteral("Raport - Obroty wg dokumentów");
    RepReportKeySave(report, QStringLiteral("Opcja"), QStringLiteral("Kartoteka"));
    // A "Kartoteka" option remembered under a report caption cannot be applied, so the report
    // button and the report's own group stay in force.
    d = open(QString(), QStringLiteral("RPDOK"), report);
    EXPECT_TRUE(d->toolRap[1]->isChecked()) << "no card-file button under a report caption";
    EXPECT_EQ(d->MasSzab(), QStringLiteral("RPDOK"));
}

TEST_F(RapPrintTest, DeclinedRememberingStoresNothing)
{
    rapPrint* d = open(QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa"));
    // With No as the answer, the template key is never written and reads back as an empty string.
    prompts.expectMessage(Remember, ui::vbNo);
    d->mnuUstawPamietaj->trigger();
    EXPECT_EQ(RegReportKeyRead(QStringLiteral("Wydruk - Kartoteka magazynowa"), QStringLiteral("Szablon")), QString());
}

// Parameter values are remembered under the caption, one key per parameter name; row 1 is left
// out, and the defaults apply when a stored text is empty or does not parse.
TEST_F(RapPrintTest, RememberedParametersRoundTrip)
{
    const QString caption = QStringLiteral("Raport - Obroty miesięcznie");
    rapPrint* d = open(QString(), QStringLiteral("MGNAR"), caption);
    ASSERT_EQ(RapParCount(), 2);
    // Row 2 is given a year and row 1 another value; after saving, only the row-2 key appears in
    // the registry.
    d->parParam->setRow(2);
    d->parParam->setParValue(vb::Variant(std::int32_t(2024)));
    d->parParam->setRow(1);
    d->parParam->setParValue(vb::Variant(std::int32_t(7)));
    prompts.expectMessage(Remember, ui::vbYes);
    d->mnuUstawPamietaj->trigger();
    EXPECT_EQ(RegReportKeyRead(caption, QStringLiteral("Rok")), QStringLiteral("2024"));
    EXPECT_EQ(RegReportKeyRead(caption, QStringLiteral("Zedezaz")), QString()) << "the register is not remembered";
    d->close();

    // A value stored with a decimal comma is parsed as a number. So "2023,0" reads back as the
    // double 2023.0, not as text.
    RepReportKeySave(caption, QStringLiteral("Rok"), QStringLiteral("2023,0"));
    d = open(QString(), QStringLiteral("MGNAR"), caption);
    EXPECT_EQ(RapParList()[2].Value, vb::Variant(2023.0)) << "a decimal comma reads back as the same number";
    // Row 1 takes its value from RejestrId() each time the dialog opens, not from the registry.
    EXPECT_EQ(RapParList()[1].Value, vb::Variant(std::int32_t(RejestrId())));
    d->close();

    // An empty remembered text leaves the default; a date that does not read too.
    RepReportKeySave(QStringLiteral("Raport - Stan magazynu w dniu"), QStringLiteral("Stan w dniu"),
                     QStringLiteral("32.13.2024"));
    RepReportKeySave(QStringLiteral("Raport - Stan magazynu w dniu"), QStringLiteral("Sortuj wg kolumny"), QString());
    d = open(QString(), QStringLiteral("MGSTA"), QStringLiteral("Raport - Stan magazynu w dniu"));
    // The stored date is invalid, so the parameter keeps its default of today's date.
    EXPECT_EQ(RapParList()[2].Value, vb::Variant(vb::dateToString(vb::today())));
    // An empty stored text also keeps the default, which is "6" for the sort column.
    EXPECT_EQ(RapParList()[5].Value, vb::Variant("6"));
    // Reading the sheet back and turning it into SQL shows the defaults reach the query. The order
    // clause becomes "ORDER BY 6 ASC" and the condition filters mgpoz.data from today.
    RapParRead(*d->parParam);
    QString c, o, t;
    EXPECT_TRUE(RapParToSql(c, o, t));
    EXPECT_EQ(o, QStringLiteral("ORDER BY 6 ASC"));
    EXPECT_TRUE(c.contains(QStringLiteral("mgpoz.data >= ") + dao::sqlDate(vb::today()))) << c.toStdString();
}

TEST_F(RapPrintTest, PrinterChosenInTheDialogAppliesOnlyWhileItIsOpen)
{
    rapPrint* d = open(QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa"));
    ASSERT_EQ(d->cmbPrinter->count(), 2);
    EXPECT_EQ(d->cmbPrinter->currentText(), QStringLiteral("Biuro"));
    d->cmbPrinter->setCurrentIndex(1);
    // The click handler is called directly after the index change, as a user's pick in the combo
    // would trigger it; this makes "Magazyn" the current printer.
    d->cmbPrinter_Click();
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Magazyn"));

    // The set-up dialog chooses "Biuro", but the printer named in the list stays the one used.
    ui::PrintDialogAnswer chosen;
    chosen.printerName = QStringLiteral("Biuro");
    // The set-up dialog is expected by its title and answers "Biuro". The application printer
    // still stays "Magazyn", the printer picked in the combo.
    prompts.expectPrinter(report::printerSetupTitle, chosen);
    d->mnuUstawDruk->trigger();
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Magazyn"));
    d->close();
    // On closing, the printer that was current before the dialog opened is put back.
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Biuro"));
}

// Switching the toolbar between the card's and the list's templates, or a second print
// reusing the dialog, lists the group's parameters row for row again: each row of the sheet
// reads back into its own row of the table.
TEST_F(RapPrintTest, SwitchingGroupsKeepsEachParameterOnItsRow)
{
    ReportParameters p = noReportParameters();
    p[0] = vb::Variant("5");
    rapPrint* d = open(QStringLiteral("WIKON"), QStringLiteral("SWKON"), QStringLiteral("Wydruk - Kontrahenci"), p);
    // Going to the card-file group and back makes the WIKON parameters be listed again.
    d->toolRap[2]->click();
    d->toolRap[0]->click();
    ASSERT_EQ(d->MasSzab(), QStringLiteral("WIKON"));
    // WIKON has six parameters and so seven sheet rows. Each value read back must land on the row
    // of its own name.
    ASSERT_EQ(RapParCount(), 6);
    EXPECT_EQ(d->parParam->Rows(), 7);
    RapParRead(*d->parParam);
    EXPECT_EQ(RapParList()[1].nazwa, QStringLiteral("Zakres drukowania"));
    EXPECT_EQ(RapParList()[1].Value, vb::Variant("Z"));
    EXPECT_EQ(RapParList()[2].Value, vb::Variant("#10"));
    EXPECT_EQ(RapParList()[6].Value.toDouble(), 0.0);

    // A second print reuses the same dialog. MGSTA also has six parameters, and its defaults must
    // come back on rows 1, 5 and 6.
    open(QString(), QStringLiteral("MGSTA"), QStringLiteral("Raport - Stan magazynu w dniu"));
    ASSERT_EQ(RapParCount(), 6);
    EXPECT_EQ(d->parParam->Rows(), 7);
    RapParRead(*d->parParam);
    EXPECT_EQ(RapParList()[1].Value.toLong(), RejestrId());
    EXPECT_EQ(RapParList()[5].Value, vb::Variant("6"));
    EXPECT_EQ(RapParList()[6].Value, vb::Variant("ASC"));
    d->close();
}

TEST_F(RapPrintTest, EscapeEndsTheDialogAsClosingItDoes)
{
    rapPrint* d = open(QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa"));
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(main->isEnabled()) << "the program waits for the dialog";
    // A printer is picked first, so the check after Escape also proves the default printer was put
    // back.
    d->cmbPrinter->setCurrentIndex(1);
    d->cmbPrinter_Click();
    // Escape must take the same path as close: the parent is enabled again, the instance is gone
    // and the printer is restored.
    QTest::keyClick(d, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->isEnabled()) << "after Escape the program answers again";
    EXPECT_EQ(rapPrint::instance(), nullptr);
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Biuro"));
}

TEST_F(RapPrintTest, NoPrinterInstalled)
{
    // An empty printer source with no default name.
    report::ListPrinterSource none{{}, QString()};
    report::setPrinterSource(&none);
    rapPrint* d = open(QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa"));
    // The one entry prints into a PDF file; the commands follow the template list.
    ASSERT_EQ(d->cmbPrinter->count(), 1);
    EXPECT_EQ(d->cmbPrinter->currentText(), report::pdfFilePrinter().deviceName);
    EXPECT_TRUE(d->lstSzablon->HasValues());
    EXPECT_TRUE(commandsOn(d));
    d->close();
    // The source points back at the fixture's list before the local empty list goes out of scope.
    report::setPrinterSource(&printers);
}

TEST_F(RapPrintTest, MailSourceBelongsToOnePrint)
{
    // A contractor with key 5 exists, so the card print given "5" has a record to name as its mail
    // source.
    BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko, Aktywny) VALUES (5, 'K5', 'Kowal', 1, True)"));
    ReportParameters p = noReportParameters();
    p[0] = vb::Variant("5");
    open(QStringLiteral("WIKON"), QStringLiteral("SWKON"), QStringLiteral("Wydruk - Kontrahenci"), p);
    // The card print takes its mail table and key from the first parameter, "5".
    EXPECT_EQ(RapMailTabela(), QStringLiteral("swkon"));
    EXPECT_EQ(RapMailKlucz(), 5);
    // Any new print resets the mail source, even if the new print sets none of its own.
    open(QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa"));
    EXPECT_EQ(RapMailTabela(), QString()) << "nothing is carried over to another print";
    EXPECT_EQ(RapMailKlucz(), 0);
}

TEST_F(RapPrintTest, ContractorPickerFillsTheParameterRow)
{
    // The picker windows must be registered before findLoadedWindow can find one that the sheet's
    // click opened.
    registerMasterdataWindows();
    BaseDb().Execute(QStringLiteral("INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko, Aktywny) VALUES (5, 'K5', 'Kowal', 1, True)"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swkon (Indkon, Symbol, Nazwa, Indgko, Aktywny) VALUES (6, 'K6', 'Nowak', 1, True)"));
    rapPrint* d = open(QString(), QStringLiteral("RPDOK"), QStringLiteral("Raport - Obroty wg dokumentów"));
    // Row 5 of RPDOK is the contractor row. Emitting ClickClick stands for the user's click on
    // that row of the sheet.
    d->parParam->setRow(5);
    ASSERT_EQ(d->parParam->ParName(), QStringLiteral("Kontrahent"));
    Q_EMIT d->parParam->ClickClick(QStringLiteral("WHERE"));
    auto* picker = qobject_cast<dajSWKON*>(findLoadedWindow(QStringLiteral("dajSWKON")));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    // The picker's parent window is the dialog, and that is where the chosen contractor's answer
    // returns.
    EXPECT_EQ(picker->oknoParent(), d);
    // Choosing key 6 and confirming sends the symbol "K6" back into row 5 of the sheet.
    picker->KarSetRow(6);
    picker->cmdWpisz_Click();
    EXPECT_FALSE(picker->isVisible()) << "the picker hides and stays loaded";
    RapParRead(*d->parParam);
    EXPECT_EQ(RapParList()[5].ValueText, QStringLiteral("K6"));
    QString c, o, t;
    RapParToSql(c, o, t);
    // The expected condition text ends in a space, so the check also pins the spacing between the
    // joined conditions.
    EXPECT_TRUE(c.contains(QStringLiteral("mgdok.indkon = 6 "))) << c.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Kontrahent = K6"))) << t.toStdString();

    // Asked again, the same picker comes back in normal state.
    picker->showMinimized();
    d->parParam->setRow(5);
    Q_EMIT d->parParam->ClickClick(QStringLiteral("WHERE"));
    EXPECT_EQ(findLoadedWindow(QStringLiteral("dajSWKON")), picker);
    EXPECT_FALSE(picker->windowState() & Qt::WindowMinimized);

    // Other captions open nothing.
    d->parParam->setRow(1);
    picker->hide();
    Q_EMIT d->parParam->ClickClick(QStringLiteral("WHERE"));
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RapPrintTest, ProductPickerFillsTheParameterRow)
{
    registerMasterdataWindows();
    BaseDb().Execute(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Artykuły', 'Towary')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')"));
    BaseDb().Execute(QStringLiteral("INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)"));
    // The symbol holds an apostrophe, doubled in the SQL literal. The read-back must show the
    // single character, "T'8".
    BaseDb().Execute(QStringLiteral("INSERT INTO swpro (Indpro, Symbol, Aktywny, Indgpr, Nazwa, Indjed, Indvat) "
                                    "VALUES (8, 'T''8', True, 1, 'Śruba', 'szt', '23')"));
    rapPrint* d = open(QString(), QStringLiteral("MGPRO"), QStringLiteral("Raport - Obroty wg towarów - analitycznie"));
    d->parParam->setRow(6);
    ASSERT_EQ(d->parParam->ParName(), QStringLiteral("Produkt"));
    Q_EMIT d->parParam->ClickClick(QStringLiteral("WHERE"));
    auto* picker = qobject_cast<dajSWPRO*>(findLoadedWindow(QStringLiteral("dajSWPRO")));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->oknoParent(), d);
    picker->KarSetRow(8);
    picker->cmdWpisz_Click();
    RapParRead(*d->parParam);
    EXPECT_EQ(RapParList()[6].ValueText, QStringLiteral("T'8"));
    QString c, o, t;
    RapParToSql(c, o, t);
    // The product is matched by its key, 8, not by the quoted symbol.
    EXPECT_TRUE(c.contains(QStringLiteral("mgpoz.indpro = 8 "))) << c.toStdString();
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(RapPrintTest, IdentifiersOfTheListedTemplates)
{
    rapPrint* d = open(QString(), QStringLiteral("MGOBS"), QStringLiteral("Raport - Obroty wg towarów - syntetycznie"));
    // The second template is selected before the identifiers window opens, and that selection must
    // survive the window.
    d->lstSzablon->setListIndex(1);
    d->mnuUstawIdent->trigger();
    auto* w = d->findChild<rapIdent*>();
    ASSERT_NE(w, nullptr);
    // The identifiers grid has three rows, and row 1 holds rapMGOBS2 with its template
    // description.
    ASSERT_EQ(w->gridIdent->Rows(), 3);
    w->gridIdent->setRow(1);
    EXPECT_EQ(w->gridIdent->ParName(), QStringLiteral("Symbol, Nazwa towaru, Jm, Stany ilościowe, wartościowe"));
    EXPECT_EQ(w->gridIdent->ParSymbol(), QStringLiteral("rapMGOBS2"));
    EXPECT_EQ(d->lstSzablon->ListIndex(), 1) << "the current entry is kept";
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapMGOBS1")), QString()) << "a row was added on reading";
    // The cell is written directly, as a user's typing would leave it. Only that row's identifier
    // is then saved.
    w->gridIdent->grid()->setTextMatrix(1, zan::ZanParam::ColText, QStringLiteral("OBS-2")); // as typed
    w->cmdZapisz->click();
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapMGOBS2")), QStringLiteral("OBS-2"));
    EXPECT_EQ(RapIdentRead(QStringLiteral("rapMGOBS1")), QString());
}

// "Ustaw marginesy..." and "Styl raportu..." are offered once their windows are registered and
// open them by name, modal over the dialog; after the margins window the printer list shows
// the printer that window left as the application printer.
TEST_F(RapPrintTest, MarginsAndStyleWindowsOpenByNameOverTheDialog)
{
    rapPrint* d = open(QString(), QStringLiteral("MGKAR"), QStringLiteral("Wydruk - Kartoteka magazynowa"));
    // The menu is shown and closed at once, and only then are the entries' enabled states read.
    // Before any maker is registered, both entries are disabled.
    Q_EMIT d->cmdUstawMenu->clicked();
    d->mnuUstaw->close();
    EXPECT_FALSE(d->mnuUstawMarg->isEnabled());
    EXPECT_FALSE(d->mnuUstawStyl->isEnabled());

    QStringList opened;
    // Builds a window maker that returns a QDialog. A zero-delay timer records the dialog's parent
    // and modality, can set the application printer, and rejects the dialog.
    auto fake = [&opened, d](const QString& name, const QString& printerChosen) {
        return [&opened, d, name, printerChosen]() -> QWidget* {
            auto* w = new QDialog;
            w->setObjectName(name);
            // The timer fires only once the dialog's event loop is running. Its reject is what
            // ends the modal wait; without it, trigger would not return.
            QTimer::singleShot(0, w, [&opened, d, w, printerChosen] {
                opened << w->objectName() + (w->parentWidget() == d ? QStringLiteral(" over the dialog") : QString())
                              + (w->isModal() ? QStringLiteral(", modal") : QString());
                if (!printerChosen.isEmpty())
                    report::setCurrentPrinter(printerChosen);
                w->reject();
            });
            return w;
        };
    };
    // The margins maker leaves "Magazyn" as the application printer. The style maker changes no
    // printer.
    registerWindowMaker(QStringLiteral("rapParMargin"), fake(QStringLiteral("rapParMargin"), QStringLiteral("Magazyn")));
    registerWindowMaker(QStringLiteral("rapParStyl"), fake(QStringLiteral("rapParStyl"), QString()));
    Q_EMIT d->cmdUstawMenu->clicked();
    d->mnuUstaw->close();
    ASSERT_TRUE(d->mnuUstawMarg->isEnabled());
    ASSERT_TRUE(d->mnuUstawStyl->isEnabled());

    // Before the margins window runs, the combo still shows the default printer.
    EXPECT_EQ(d->cmbPrinter->currentText(), QStringLiteral("Biuro"));
    d->mnuUstawMarg->trigger();
    d->mnuUstawStyl->trigger();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("rapParMargin over the dialog, modal"),
                                   QStringLiteral("rapParStyl over the dialog, modal")}));
    // After the margins window closes, the combo shows the printer that window set as the
    // application printer.
    EXPECT_EQ(d->cmbPrinter->currentText(), QStringLiteral("Magazyn"));
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Magazyn"));
    EXPECT_EQ(d->findChild<QDialog*>(QStringLiteral("rapParStyl")), nullptr) << "unloaded after closing";
}

} // namespace
} // namespace zz::testing
