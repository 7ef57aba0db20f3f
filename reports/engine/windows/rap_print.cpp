// The print dialog: its controls, the group switching of its toolbar, the printer choice,
// the remembered settings, the pickers' callbacks, closing, and ReportPrint that opens it.
#include "reports/engine/windows/rap_print.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/database/base_connection.h"
#include "app/database/dao_row_source.h"
#include "app/database/record_values.h"
#include "app/shell/error_show.h"
#include "app/shell/guarded_step.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "controls/zan_list.h"
#include "controls/zan_param.h"
#include "controls/zan_up_down.h"
#include "platform/dao/field.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_setup.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "reports/engine/missing_folder.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_mail_source.h"
#include "reports/engine/report_templates.h"
#include "reports/engine/windows/rap_ident.h"
#include "reports/engine/windows/rap_par_sheet.h"

namespace zz {

namespace {

// A function-local static holds the single loaded dialog. QPointer turns null by itself when the
// dialog is destroyed, so instance() never returns a deleted dialog, and ReportPrint then builds a
// new one.
QPointer<rapPrint>& loaded()
{
    static QPointer<rapPrint> dialog;
    return dialog;
}

// The export dialog follows the template list as Podgląd and Drukuj do.
constexpr bool ExportDialogAvailable = true;
// These are window names looked up through the window factory. The margins and style menu items
// are enabled only when a maker is registered under these names.
const QString MarginsWindow = QStringLiteral("rapParMargin");
const QString StyleWindow = QStringLiteral("rapParStyl");

// The third tag is "Raport" as well, so the "Kartoteka" button lists the report group:
// UstawPrintSzablony("Raport") sets MasSzabValue to MasSzabRap, exactly as the second button does.
const QString Tags[3] = {QStringLiteral("Dokument"), QStringLiteral("Raport"), QStringLiteral("Raport")};

} // namespace

// The order matters. The printer in use at load is taken before fillPrinters, which selects it in
// the list, and closingSteps later puts it back.
rapPrint::rapPrint(QWidget* mainWindow, QWidget* parent) : QDialog(parent), m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("rapPrint"));
    setWindowTitle(QStringLiteral("Drukuj..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // This is set before the controls are built, so instance() finds this dialog even if a build
    // step throws into the catch below.
    loaded() = this;
    try {
        buildControls();
        m_printerAtLoad = report::currentPrinter();
        fillPrinters();
        // The parameter sheet gets a row source only when a connection exists; otherwise it is
        // left without one.
        if (BaseConnected())
            parParam->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        RapParClear();
        // This pops every override cursor stacked so far, including the wait cursor ReportPrint
        // pushed before creating the dialog, so the dialog does not open under a busy cursor.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        if (m_mainWindow) {
            m_mainWindow->setEnabled(false);
            // Disabling the main window reaches its child windows too; the dialog stays usable.
            setEnabled(true);
        }
    } catch (...) {
        // A failed load step is only reported under "<title>:Load". The dialog object stays alive
        // and registered as the loaded one.
        ErrorShow(windowTitle() + QStringLiteral(":Load"));
    }
}

// m_closed makes this a no-op when close or done already ran the closing steps.
rapPrint::~rapPrint()
{
    // Destroyed without being closed (with its main window): the main window is going too,
    // so only the process-wide state is put back.
    closingSteps(false);
}

rapPrint* rapPrint::instance()
{
    return loaded().data();
}

// The grid has four rows: printer list (0), tabs (1), copies and progress (2), buttons (3). The
// parameter sheet is tab index 1, which RapSzablonRestore shows or hides by that index.
void rapPrint::buildControls()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Drukarka:"), this), 0, 0);
    cmbPrinter = new QComboBox(this);
    cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    grid->addWidget(cmbPrinter, 0, 1, 1, 3);
    // activated is emitted only for a user's choice, not for setCurrentIndex, so selecting the
    // load-time printer in code does not change the application printer.
    connect(cmbPrinter, &QComboBox::activated, this, [this] { cmbPrinter_Click(); });

    tabPrint = new QTabWidget(this);
    tabPrint->setObjectName(QStringLiteral("tabPrint"));
    tabPrint->addTab(buildTemplateTab(), QStringLiteral("Szablon"));
    parParam = new zan::ZanParam(this);
    parParam->setObjectName(QStringLiteral("parParam"));
    tabPrint->addTab(parParam, QStringLiteral("Parametry"));
    grid->addWidget(tabPrint, 1, 0, 1, 4);
    // The string passed by the sheet is ignored. The picker is opened for the current group and
    // the sheet's current parameter name, and only when the catalogue hooks provide pickerOpen.
    connect(parParam, &zan::ZanParam::ClickClick, this, [this](const QString&) {
        runIgnoringErrors([this] {
            if (const auto& open = reportCatalogueHooks().pickerOpen)
                open(MasSzabValue, parParam->ParName(), this);
        });
    });
    // A button value of 2 opens the same settings menu as the arrow beside "&Ustaw".
    connect(parParam, &zan::ZanParam::MouseDown, this, [this](qint16& button, qint16&, float&, float&) {
        if (button == 2)
            showMenu();
    });

    grid->addWidget(new QLabel(QStringLiteral("Liczba kopii:"), this), 2, 0);
    upLiczbaKopi = new zan::ZanUpDown(this);
    upLiczbaKopi->setObjectName(QStringLiteral("upLiczbaKopi"));
    // The copies box accepts 1 to 100, typed with at most three characters, and starts at 1.
    upLiczbaKopi->setMin(1);
    upLiczbaKopi->setMax(100);
    upLiczbaKopi->setMaxLength(3);
    upLiczbaKopi->setValue(1);
    grid->addWidget(upLiczbaKopi, 2, 1);
    barDruk = new QProgressBar(this);
    barDruk->setObjectName(QStringLiteral("barDruk"));
    barDruk->setRange(0, 100);
    barDruk->setValue(0);
    grid->addWidget(barDruk, 2, 2, 1, 2);
    buildButtons(grid);
    buildMenu();
}

// The three toolbar buttons are exclusive, with ids 1 to 3, and each carries its tag as a
// property. The "Kartoteka" button starts hidden; ReportPrint decides whether it or the "Raport"
// button is shown.
QWidget* rapPrint::buildTemplateTab()
{
    auto* page = new QWidget(this);
    auto* box = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    auto* group = new QButtonGroup(page);
    group->setExclusive(true);
    const QString tips[3] = {QStringLiteral("Szablony dokumentów"), QStringLiteral("Szablony raportów"),
                             QStringLiteral("Szablony wydruków z kartoteki")};
    const QString texts[3] = {QStringLiteral("Dokument"), QStringLiteral("Raport"), QStringLiteral("Kartoteka")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(page);
        b->setObjectName(QStringLiteral("toolRap") + QString::number(i + 1));
        b->setText(texts[i]);
        b->setToolTip(tips[i]);
        b->setCheckable(true);
        b->setProperty("Tag", Tags[i]);
        group->addButton(b, i + 1);
        bar->addWidget(b);
        toolRap[std::size_t(i)] = b;
        // i is captured by value, so each button passes its own tag even though all three share
        // one lambda body.
        connect(b, &QToolButton::clicked, this, [this, i] { runIgnoringErrors([&] { UstawPrintSzablony(Tags[i]); }); });
    }
    // The document group's button starts pressed, matching MasSzabValue being set to the document
    // group when one is given.
    toolRap[0]->setChecked(true);
    toolRap[2]->setVisible(false);
    bar->addStretch();
    box->addLayout(bar);
    lstSzablon = new zan::ZanList(page);
    lstSzablon->setObjectName(QStringLiteral("lstSzablon"));
    box->addWidget(lstSzablon);
    connect(lstSzablon, &zan::ZanList::MouseDown, this, [this](qint16& button, qint16&, float&, float&) {
        if (button == 2)
            showMenu();
    });
    return page;
}

// autoDefault is off on every button so that only "Drukuj", marked default below, reacts to Enter.
void rapPrint::buildButtons(QGridLayout* grid)
{
    auto button = [this](const char* name, const QString& text, const QString& tip = QString()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        return b;
    };
    cmdPodglad = button("cmdPodglad", QStringLiteral("P&odgląd"));
    cmdDrukuj = button("cmdDrukuj", QStringLiteral("Drukuj"));
    cmdDrukuj->setDefault(true);
    cmdExport = button("cmdExport", QStringLiteral("..."), QStringLiteral("Zapisz do pliku, wyślij..."));
    cmdWyslij = button("cmdWyslij", QStringLiteral("&Wyślij"), QStringLiteral("Wyślij jako załącznik PDF"));
    cmdAnuluj = button("cmdAnuluj", QStringLiteral("Anuluj"));
    cmdUstaw = button("cmdUstaw", QStringLiteral("&Ustaw"));
    cmdUstawMenu = new QToolButton(this);
    cmdUstawMenu->setObjectName(QStringLiteral("cmdUstawMenu"));
    cmdUstawMenu->setArrowType(Qt::DownArrow);
    auto* row = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(cmdUstaw), static_cast<QWidget*>(cmdUstawMenu)})
        row->addWidget(w);
    row->addStretch();
    for (QPushButton* b : {cmdPodglad, cmdDrukuj, cmdExport, cmdWyslij, cmdAnuluj})
        row->addWidget(b);
    grid->addLayout(row, 3, 0, 1, 4);
    // Preview and export stay disabled until RapSzablonRestore finds templates in the list.
    cmdPodglad->setEnabled(false);
    cmdExport->setEnabled(false);
    connect(cmdAnuluj, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdDrukuj, &QPushButton::clicked, this, [this] { cmdDrukuj_Click(); });
    connect(cmdPodglad, &QPushButton::clicked, this, [this] { cmdPodglad_Click(); });
    connect(cmdWyslij, &QPushButton::clicked, this, [this] { WyslijPDF(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdUstaw, &QPushButton::clicked, this, [this] { cmdUstaw_Click(); });
    connect(cmdUstawMenu, &QToolButton::clicked, this, [this] { showMenu(); });
}

void rapPrint::buildMenu()
{
    mnuUstaw = new QMenu(this);
    mnuUstaw->setObjectName(QStringLiteral("mnuUstaw"));
    auto item = [this](const char* name, const QString& text) {
        QAction* a = mnuUstaw->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuUstawDruk = item("mnuUstawDruk", QStringLiteral("Ustaw drukarkę..."));
    mnuUstawMarg = item("mnuUstawMarg", QStringLiteral("Ustaw marginesy..."));
    mnuUstawStyl = item("mnuUstawStyl", QStringLiteral("Styl raportu..."));
    mnuUstaw->addSeparator();
    mnuUstawIdent = item("mnuUstawIdent", QStringLiteral("Identyfikatory raportów..."));
    mnuUstaw->addSeparator();
    mnuUstawPamietaj = item("mnuUstawPamietaj", QStringLiteral("Zapamiętaj ustawienia"));
    // "Ustaw drukarkę..." runs the same handler as the "&Ustaw" button.
    connect(mnuUstawDruk, &QAction::triggered, this, [this] { cmdUstaw_Click(); });
    connect(mnuUstawMarg, &QAction::triggered, this, [this] { mnuUstawMarg_Click(); });
    connect(mnuUstawStyl, &QAction::triggered, this, [this] { mnuUstawStyl_Click(); });
    connect(mnuUstawIdent, &QAction::triggered, this, [this] { mnuUstawIdent_Click(); });
    connect(mnuUstawPamietaj, &QAction::triggered, this, [this] { mnuUstawPamietaj_Click(); });
}

// m_loading keeps cmbPrinter_Click from acting while the list is filled. If there are no installed
// printers, the current (file) printer is offered instead. findText yields -1 when the load-time
// printer is not listed, which leaves no entry selected.
void rapPrint::fillPrinters()
{
    m_loading = true;
    std::vector<report::PrinterInfo> printers = report::installedPrinters();
    // Without a print queue the dialog still prints: into a PDF file, the application
    // printer then.
    if (printers.empty()) {
        if (const std::optional<report::PrinterInfo> file = report::currentPrinter())
            printers.push_back(*file);
    }
    for (const report::PrinterInfo& p : printers)
        cmbPrinter->addItem(p.deviceName);
    if (m_printerAtLoad)
        cmbPrinter->setCurrentIndex(cmbPrinter->findText(m_printerAtLoad->deviceName, Qt::MatchExactly));
    // Only a list that is empty even after the fallback disables the commands here.
    if (printers.empty())
        setCommandsEnabled(false);
    m_loading = false;
}

void rapPrint::setCommandsEnabled(bool enabled)
{
    cmdDrukuj->setEnabled(enabled);
    cmdPodglad->setEnabled(enabled);
    // Export follows the same switch as print and preview, but only while ExportDialogAvailable is
    // true.
    cmdExport->setEnabled(enabled && ExportDialogAvailable);
}

void rapPrint::showMenu()
{
    // These items are re-checked on every popup, so a window maker registered later is picked up.
    mnuUstawMarg->setEnabled(hasWindowMaker(MarginsWindow));
    mnuUstawStyl->setEnabled(hasWindowMaker(StyleWindow));
    mnuUstaw->popup(QCursor::pos());
}

// Numbers outside 1..3 return false instead of indexing past the array. isHidden reflects
// setVisible calls even before the dialog is shown, which matters when ReportPrint runs with
// hidden set.
bool rapPrint::toolButtonShown(int n) const
{
    return n >= 1 && n <= 3 && !toolRap[std::size_t(n - 1)]->isHidden();
}

// n is 1-based over eight values. For example, ParRap(8) returns ParRapValues[7], while ParRap(0)
// or ParRap(9) returns a missing variant.
vb::Variant rapPrint::ParRap(int n) const
{
    if (n < 1 || n > 8)
        return vb::Variant::missing();
    return ParRapValues[std::size_t(n - 1)];
}

void rapPrint::RapSzablonAdd(const QString& designerName, const QString& paper, const QString& description)
{
    // n is the row count before the add, so the stored paper and description share the index of
    // the row appended next. For example, with 2 rows they go to index 2, the third row. Each step
    // is guarded on its own, so one failure does not skip the rest.
    int n = 0;
    runIgnoringErrors([&] { n = lstSzablon->ListCount(); });
    runIgnoringErrors([&] { RapSzablonStore(n, paper, description); });
    runIgnoringErrors([&] { lstSzablon->AddEntry(vb::Variant(designerName), paper + QLatin1Char('\t') + description); });
}

void rapPrint::RapParShow()
{
    zz::RapParShow(*parParam, windowTitle());
}

void rapPrint::RapSzablonClear()
{
    RapParClear();
    lstSzablon->Clear();
    // Back to the sheet as it loads: its title row and one empty row, which the group's first
    // parameter takes. Left with the title row alone, the first parameter would be written
    // into the title row and every row read back one place off.
    parParam->setRows(1);
    parParam->setRows(2);
}

// Clearing comes first, so the list and parameter table never mix two groups. Any text other than
// "Dokument" or "Raport" loads nothing, but the restore step still runs and disables the commands
// on the empty list.
void rapPrint::UstawPrintSzablony(const QString& par_opcja)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RapSzablonClear();
    const auto& load = reportCatalogueHooks().groupLoad;
    if (par_opcja == QLatin1String("Dokument") || par_opcja == QLatin1String("Raport")) {
        MasSzabValue = par_opcja == QLatin1String("Dokument") ? MasSzabDok : MasSzabRap;
        if (load)
            load(*this);
    }
    RapSzablonRestore();
    QApplication::restoreOverrideCursor();
}

void rapPrint::RapSzablonRestore()
{
    // Tab 1 is the parameter sheet, shown only when the parameter table has rows.
    tabPrint->setTabVisible(1, RapParExists());
    // The template remembered under the caption by "Zapamiętaj ustawienia" is selected again.
    lstSzablon->setValue(vb::Variant(RegReportKeyRead(windowTitle(), QStringLiteral("Szablon"))));
    const bool has = lstSzablon->HasValues();
    setCommandsEnabled(has);
    mnuUstawIdent->setEnabled(has);
}

void rapPrint::cmbPrinter_Click()
{
    // Nothing happens while the list is being filled or when it is empty, since currentText would
    // then give no printer name.
    if (m_loading || cmbPrinter->count() == 0)
        return;
    runIgnoringErrors([this] { report::setCurrentPrinter(cmbPrinter->currentText()); });
}

void rapPrint::cmdUstaw_Click()
{
    report::chooseApplicationPrinter();
    // After the set-up dialog, the printer selected in the list is made the application printer
    // again.
    cmbPrinter_Click();
}

void rapPrint::mnuUstawPamietaj_Click()
{
    // The default button is the second one ("No"), so pressing Enter remembers nothing.
    const int answer =
        ui::MsgBox(QStringLiteral("Wybrany szablon oraz ustawione parametry zostaną zapamiętane jako ustawienia "
                                  "początkowe okna. Zapamiętać ustawienia?"),
                   ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    if (answer != ui::vbYes)
        return;
    const QString caption = windowTitle();
    const vb::Variant chosen = lstSzablon->Value();
    // No chosen template is saved as an empty string.
    RepReportKeySave(caption, QStringLiteral("Szablon"), chosen.isNull() ? QString() : chosen.toString());
    // The option is "Kartoteka" or "Raport" only when that button is both shown and pressed. It
    // stays empty for the document group. ReportPrint reads this key back on the next opening.
    QString option;
    if (toolButtonShown(3) && toolRap[2]->isChecked())
        option = QStringLiteral("Kartoteka");
    else if (toolButtonShown(2) && toolRap[1]->isChecked())
        option = QStringLiteral("Raport");
    RepReportKeySave(caption, QStringLiteral("Opcja"), option);
    RapParSave(caption, *parParam);
}

void rapPrint::mnuUstawMarg_Click()
{
    // When opening the margins window fails, the printer list is left as it was.
    if (!openWindowModal(MarginsWindow, this))
        return;
    if (const std::optional<report::PrinterInfo> printer = report::currentPrinter()) {
        // m_loading guards the list against cmbPrinter_Click while it shows the printer the
        // margins window may have set.
        m_loading = true;
        cmbPrinter->setCurrentIndex(cmbPrinter->findText(printer->deviceName, Qt::MatchExactly));
        m_loading = false;
    }
}

void rapPrint::mnuUstawStyl_Click()
{
    openWindowModal(StyleWindow, this);
}

void rapPrint::mnuUstawIdent_Click()
{
    runIgnoringErrors([this] { openRapIdent(*this); });
}

// The recordset is copied before its fields are read. The key field's text becomes the sheet's
// click value and the "Symbol" field its text. The catch does not rethrow, so the cursor is
// restored on both paths.
void rapPrint::pick(const dao::Recordset& rst, const char* keyField, const char* label)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        dao::Recordset rs = rst;
        parParam->setClickValue(RstToText(rs.Fields(QString::fromLatin1(keyField))));
        parParam->setClickText(rs.Fields(QStringLiteral("Symbol")).Value().toString());
    } catch (...) {
        ErrorShow(windowTitle() + QString::fromLatin1(label));
    }
    QApplication::restoreOverrideCursor();
}

void rapPrint::WpiszSWKON(const dao::Recordset& rst)
{
    pick(rst, "Indkon", ":WpiszSWKON");
}

void rapPrint::WpiszSWPRO(const dao::Recordset& rst)
{
    pick(rst, "Indpro", ":WpiszSWPRO");
}

// Both close and done run the closing steps. m_closed lets only the first call act.
void rapPrint::closeEvent(QCloseEvent* event)
{
    closingSteps(true);
    QDialog::closeEvent(event);
}

void rapPrint::done(int result)
{
    closingSteps(true);
    QDialog::done(result);
}

// withMainWindow is false only from the destructor, when the main window itself may be going. Each
// step is guarded separately, so a failing step does not stop the ones after it.
void rapPrint::closingSteps(bool withMainWindow)
{
    if (m_closed)
        return;
    m_closed = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runIgnoringErrors([&] {
        if (withMainWindow && m_mainWindow)
            m_mainWindow->setEnabled(true);
    });
    runIgnoringErrors([this] {
        // The printer in use at load is set again, or putBackPrinter is used when none was known
        // at load.
        if (m_printerAtLoad)
            report::setCurrentPrinter(m_printerAtLoad->deviceName);
        else
            report::putBackPrinter();
    });
    runIgnoringErrors([] {
        RapParClear();
        RapSzablonArraysClear();
    });
    runIgnoringErrors([this] { unloadLastReport(*this); });
    // This pointer is handed out by reference through lastReport, so clearing it here leaves no
    // pointer to the unloaded report.
    objReport = nullptr;
    // The singleton is reset only when it still points to this dialog, so a newer dialog stays
    // registered.
    if (loaded() == this)
        loaded() = nullptr;
    QApplication::restoreOverrideCursor();
    // Focus goes back after the main window was enabled above; a disabled window would not take
    // it.
    runIgnoringErrors([&] {
        if (withMainWindow && m_mainWindow)
            m_mainWindow->setFocus();
    });
}

// An existing dialog is reused after clearing its list. Otherwise a new one is built with the
// owner's top-level window as both the window it disables and its parent; the Dialog flag keeps it
// a separate window.
void ReportPrint(QWidget* owner, const QString& documentGroup, const QString& reportGroup, const QString& caption,
                 const ReportParameters& parameters, bool hidden)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RapEmailSourceClear();
        rapPrint* dialog = rapPrint::instance();
        if (dialog) {
            dialog->RapSzablonClear();
        } else {
            QWidget* main = owner ? owner->window() : nullptr;
            dialog = new rapPrint(main, main);
            dialog->setWindowFlag(Qt::Dialog, true);
        }
        dialog->setWindowTitle(caption);
        // A reused dialog may still have buttons disabled from an earlier call, so all three are
        // enabled before the rules below apply.
        dialog->toolRap[0]->setEnabled(true);
        dialog->toolRap[1]->setEnabled(true);
        dialog->toolRap[2]->setEnabled(true);
        // A caption of a report keeps "Szablony raportów"; any other shows the card-file
        // templates' button in its place.
        const bool report = caption.contains(QLatin1String("Raport "));
        dialog->toolRap[1]->setVisible(report);
        dialog->toolRap[2]->setVisible(!report);
        dialog->MasSzabDok = documentGroup;
        dialog->MasSzabRap = reportGroup;
        dialog->ParRapValues = parameters;
        const auto& load = reportCatalogueHooks().groupLoad;
        QToolButton* visibleReportButton = report ? dialog->toolRap[1] : dialog->toolRap[2];
        // Without a document group, the document button is disabled and the visible report-side
        // button pressed. The report group is then loaded instead.
        if (documentGroup.isEmpty()) {
            dialog->toolRap[0]->setEnabled(false);
            visibleReportButton->setChecked(true);
            dialog->MasSzabValue = reportGroup;
        } else {
            dialog->toolRap[0]->setChecked(true);
            dialog->MasSzabValue = documentGroup;
        }
        if (load)
            load(*dialog);
        // A document group with no report group disables both report-side buttons.
        if (!documentGroup.isEmpty() && reportGroup.isEmpty()) {
            dialog->toolRap[1]->setEnabled(false);
            dialog->toolRap[2]->setEnabled(false);
        }
        const QString option = RegReportKeyRead(caption, QStringLiteral("Opcja"));
        // The remembered option is applied only when its button is shown. It reloads the list from
        // the report group, replacing what the load above listed. "Kartoteka" also lists the
        // report group.
        if (option == QLatin1String("Raport") && dialog->toolButtonShown(2)) {
            dialog->toolRap[1]->setChecked(true);
            dialog->UstawPrintSzablony(QStringLiteral("Raport"));
        } else if (option == QLatin1String("Kartoteka") && dialog->toolButtonShown(3)) {
            dialog->toolRap[2]->setChecked(true);
            dialog->UstawPrintSzablony(QStringLiteral("Raport"));
        }
        // This runs even when no remembered option applied, to select the remembered template and
        // set the commands.
        dialog->RapSzablonRestore();
        if (!hidden) {
            dialog->show();
            dialog->lstSzablon->setFocus();
        }
    } catch (...) {
        ErrorShow(QStringLiteral("ReportPrint"));
    }
    QApplication::restoreOverrideCursor();
}

void ReportPrintEntry::ReportPrint(QWidget* owner, const QString& documentGroup, const QString& reportGroup,
                                   const QString& caption, const ReportParameters& parameters, bool hidden)
{
    // The zz:: qualifier is needed: inside this member, an unqualified ReportPrint would name the
    // member itself and recurse.
    zz::ReportPrint(owner, documentGroup, reportGroup, caption, parameters, hidden);
}

void installReportPrint()
{
    // The static entry lives until the program ends, so the pointer handed to setReportPrinter
    // stays valid.
    static ReportPrintEntry entry;
    setReportPrinter(&entry);
    report::setMissingFolderOffer(missingFolderOffer);
}

} // namespace zz
