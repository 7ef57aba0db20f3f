// The print dialog "Drukuj...": the templates of one report group, the group's parameters on
// a parameter sheet, the printer and the number of copies. One dialog exists at a time; it
// is opened by ReportPrint, modeless, and stays until closed. While it is loaded the main
// window is disabled. The groups' contents come from the catalogue through the engine's
// catalogue hooks.
#pragma once
#include <array>
#include <optional>
#include <QDialog>
#include <QPointer>

#include "app/shell/report_print.h"
#include "platform/dao/recordset.h"
#include "platform/report/printer_info.h"
#include "reports/engine/rep_print.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QMenu;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace report { class ReportDefinition; }
namespace zan {
class ZanList;
class ZanParam;
class ZanUpDown;
} // namespace zan

namespace zz {

class rapPrint : public QDialog, public ReportRunHost {
    Q_OBJECT

public:
    // The load step: remembers the application printer, lists the installed printers,
    // empties the parameter table, gives the sheet the current database and disables
    // `mainWindow` (enabled again when the dialog closes). Deleted when it closes.
    explicit rapPrint(QWidget* mainWindow, QWidget* parent = nullptr);
    ~rapPrint() override;

    // The loaded dialog, or nullptr.
    static rapPrint* instance();

    // Public state read by name across the report code.
    QString MasSzabDok;
    QString MasSzabRap;
    QString MasSzabValue;
    ReportParameters ParRapValues = noReportParameters();
    report::ReportDefinition* objReport = nullptr;

    // RapPrintState
    QString MasSzab() const override { return MasSzabValue; }
    vb::Variant ParRap(int n) const override;
    QString caption() const override { return windowTitle(); }
    void RapSzablonAdd(const QString& designerName, const QString& paper, const QString& description) override;
    void RapParShow() override;

    // ReportRunHost
    void setProgress(int value) override;
    int copiesBoxValue() const override;
    QString currentTemplate() const override;
    int currentTemplateIndex() const override;
    // Loads the preview window for `report`, lets pending events run and shows it modal.
    void showPreview(report::ReportDefinition& report) override;
    report::ReportDefinition*& lastReport() override { return objReport; }

    // One run of a template (see zz::RepPrint).
    bool RepPrint(const QString& opcja, const QString& szablon, bool& powtorz, bool bezlogo = false,
                  int liczba_kopii = 0, bool sortuj = false, int od_strony = 0, int do_strony = 0);
    // "Drukuj": the sheet read back, then every run of the print range printed with the
    // copies box, not collated, all pages; a run whose text step asks for another pass runs
    // again, at most three runs a document. The dialog is disabled meanwhile and closes
    // afterwards unless the caller's eighth parameter is "Nie zamykaj okna". Errors ignored;
    // a failed run does not stop the loop.
    void cmdDrukuj_Click();
    // "Podgląd": the sheet read back, the current template previewed; the dialog stays open.
    void cmdPodglad_Click();
    // "...": the export dialog for the chosen template; its run is this dialog's report run
    // with the option "Export".
    void cmdExport_Click();
    // "&Wyślij": the sheet read back, the current template exported as "Dokument.pdf" (the
    // document group pressed) or "Raport.pdf" into a private folder of its own inside the
    // working folder, and handed to the mail channel of "Bez MAPI" with the file name as
    // subject. Nothing is sent when the run fails. Errors: ErrorShow("WyslijPDF").
    void WyslijPDF();

    // Lists the templates of the group "Dokument" (MasSzabDok) or "Raport" (MasSzabRap);
    // any other text lists nothing. Clears the list and the parameter table first.
    void UstawPrintSzablony(const QString& par_opcja);
    // Parameter tab shown exactly when the table has rows; the remembered template (or the
    // first) selected; the commands follow whether the list has entries.
    void RapSzablonRestore();
    // Empties the parameter table and the template list, and the sheet down to its title row
    // and one empty row, as it loads.
    void RapSzablonClear();
    // The pickers' callbacks: the picked contractor's or product's key and symbol into the
    // sheet's current row. Errors: ErrorShow(caption + ":WpiszSWKON" / ":WpiszSWPRO").
    Q_INVOKABLE void WpiszSWKON(const dao::Recordset& rst);
    Q_INVOKABLE void WpiszSWPRO(const dao::Recordset& rst);

    // Controls, named as the rest of the program knows them.
    QComboBox* cmbPrinter = nullptr;
    QTabWidget* tabPrint = nullptr;
    std::array<QToolButton*, 3> toolRap{};
    zan::ZanList* lstSzablon = nullptr;
    zan::ZanParam* parParam = nullptr;
    zan::ZanUpDown* upLiczbaKopi = nullptr;
    QProgressBar* barDruk = nullptr;
    QPushButton* cmdPodglad = nullptr;
    QPushButton* cmdDrukuj = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdWyslij = nullptr;
    QPushButton* cmdAnuluj = nullptr;
    QPushButton* cmdUstaw = nullptr;
    QToolButton* cmdUstawMenu = nullptr;
    QMenu* mnuUstaw = nullptr;
    QAction* mnuUstawDruk = nullptr;
    QAction* mnuUstawMarg = nullptr;
    QAction* mnuUstawStyl = nullptr;
    QAction* mnuUstawIdent = nullptr;
    QAction* mnuUstawPamietaj = nullptr;

    // Toolbar button `n` (1 ... 3) shown (not hidden), as the dialog set it.
    bool toolButtonShown(int n) const;

    // "Zapamiętaj ustawienia": asks, then remembers the template, the option and the
    // flagged parameters under the caption.
    void mnuUstawPamietaj_Click();
    // The printer list's click: the printer named there becomes the application printer.
    void cmbPrinter_Click();
    // "&Ustaw" and "Ustaw drukarkę...": the printer set-up, then the list's printer again.
    void cmdUstaw_Click();
    // "Identyfikatory raportów...": the identifiers of the listed templates.
    void mnuUstawIdent_Click();
    // The margins window, modal over the dialog; the printer list then shows the application
    // printer, which the margins window may have changed.
    void mnuUstawMarg_Click();
    // The report style window, modal over the dialog.
    void mnuUstawStyl_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape ends the dialog without a close event: it takes the closing steps all the same,
    // so that the main window answers again and the printer is put back.
    void done(int result) override;

private:
    void buildControls();
    QWidget* buildTemplateTab();
    void buildButtons(QGridLayout* grid);
    void buildMenu();
    void fillPrinters();
    void showMenu();
    void setCommandsEnabled(bool enabled);
    void pick(const dao::Recordset& rst, const char* keyField, const char* label);
    void closingSteps(bool withMainWindow);

    QPointer<QWidget> m_mainWindow;
    std::optional<report::PrinterInfo> m_printerAtLoad;
    bool m_loading = false;
    bool m_closed = false;
};

// Opens the print dialog: caption `caption`, document group `documentGroup`, report group
// `reportGroup`, the caller's parameters; shown modeless unless `hidden`. A dialog already
// loaded is reused. The mail recipient source is cleared first, so only the listed group
// can set it. Errors: ErrorShow("ReportPrint").
void ReportPrint(QWidget* owner, const QString& documentGroup, const QString& reportGroup, const QString& caption,
                 const ReportParameters& parameters, bool hidden = false);

// The installable entry of the main window's commands and the document editor.
class ReportPrintEntry : public ReportPrinter {
public:
    void ReportPrint(QWidget* owner, const QString& documentGroup, const QString& reportGroup, const QString& caption,
                     const ReportParameters& parameters, bool hidden) override;
};

// Installs the print dialog as the program's report printer (setReportPrinter), and the
// export's offer of a missing folder as the PDF file printer's (report::setMissingFolderOffer).
void installReportPrint();

} // namespace zz
