// The report run of the print dialog, step by step with its progress values.
#include "reports/engine/rep_print.h"

#include <QCoreApplication>

#include "app/database/base_connection.h"
#include "app/shell/error_show.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/report/export_options.h"
#include "platform/report/report_definition.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"
#include "reports/engine/rap_export.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_identifiers.h"
#include "reports/engine/report_style_step.h"
#include "reports/engine/report_templates.h"

namespace zz {

namespace {

// A negative index or one past the end gives an empty text. A current entry beyond the RapOpis or
// RapPapier lists therefore yields an empty description or paper instead of throwing.
QString entryOf(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list[index] : QString();
}

// Swallows every exception, so it can run on the error path and after a failed open. The isOpen
// check skips Close on a recordset that never opened.
void closeQuietly(dao::Recordset& rs)
{
    try {
        if (rs.isOpen())
            rs.Close();
    } catch (...) {
    }
}

} // namespace

// Clears the host's pointer before handing the old definition to the unload hook. If the hook
// throws, the host no longer holds a definition that was given back. Nothing is unloaded when
// there is no previous definition or no hook is installed.
void unloadLastReport(ReportRunHost& host)
{
    report::ReportDefinition*& last = host.lastReport();
    report::ReportDefinition* previous = last;
    last = nullptr;
    if (previous)
        if (const auto& unload = reportCatalogueHooks().reportUnload)
            unload(previous);
}

bool RepPrint(ReportRunHost& host, const QString& opcja, const QString& szablon, bool& powtorz, bool bezlogo,
              int liczba_kopii, bool sortuj, int od_strony, int do_strony)
{
    // The wait cursor lasts the whole run. busy.restore() is called before each message box and
    // before the preview, so those show with the normal cursor.
    ui::WaitCursor busy;
    dao::Recordset rs;
    try {
        const ReportCatalogueHooks& hooks = reportCatalogueHooks();
        host.setProgress(1);
        // The optional read step runs first, between progress values 1 and 5.
        if (const auto& read = reportStyleStep().readWhenEmpty)
            read();
        host.setProgress(5);
        // Parameters the computed reports cannot use are refused before any query runs.
        if (const QString refusal = hooks.runRefusal ? hooks.runRefusal(szablon) : QString(); !refusal.isEmpty()) {
            busy.restore();
            host.setProgress(0);
            ui::MsgBox(refusal, ui::vbExclamation);
            return false;
        }

        QStringList header;
        QString filter;
        // recordSource also fills header and filter, which the style step receives later. A
        // missing hook gives an empty text and so the no-query message.
        const QString sql = hooks.recordSource ? hooks.recordSource(host, szablon, header, filter) : QString();
        if (sql.isEmpty()) {
            busy.restore();
            host.setProgress(0);
            ui::MsgBox(NoQueryMessage + szablon, ui::vbInformation);
            return false;
        }

        host.setProgress(10);
        // An export hands its pages over one by one and keeps none, so the record source is the
        // most it holds: its repeated texts are kept once. A preview or a printout keeps every
        // page anyway, and shows sooner without the look-ups.
        const int options = opcja == QLatin1String("Export") ? dao::dbShareTexts : 0;
        rs = BaseDb().OpenRecordset(sql, dao::RecordsetType::Dynaset, options);
        // Eof right after opening means no rows. Returning here, before unloadLastReport, keeps
        // the previous run's definition loaded.
        if (rs.Eof()) {
            busy.restore();
            host.setProgress(0);
            ui::MsgBox(NoDataMessage, ui::vbInformation, NoDataTitle);
            closeQuietly(rs);
            return false;
        }

        host.setProgress(20);
        const QString identifier = RapIdentRead(host.currentTemplate());
        host.setProgress(30);

        // The previous definition is given back only now, once this run has data to use.
        unloadLastReport(host);
        // The new definition is stored in the host before the null check, so a missing definition
        // leaves lastReport at nullptr. This path neither resets the bar (it stays at 30) nor
        // restores the cursor.
        host.lastReport() = hooks.reportByName ? hooks.reportByName(szablon) : nullptr;
        report::ReportDefinition* report = host.lastReport();
        if (!report) {
            ui::MsgBox(NoDefinitionMessage, ui::vbExclamation);
            closeQuietly(rs);
            return false;
        }

        host.setProgress(50);
        host.setProgress(55);
        report->SetDataSource(rs, 3);
        host.setProgress(60);

        // The style step gets the header lines and filter from recordSource, the description and
        // paper at the list's current index, the identifier read at 20, and the no-logo flag.
        if (const auto& style = reportStyleStep().apply) {
            const int index = host.currentTemplateIndex();
            style(*report, {header, filter, entryOf(RapOpis(), index), entryOf(RapPapier(), index), identifier, bezlogo});
        }
        host.setProgress(80);
        // Texts are set after the style so that objects both of them write keep the template's
        // text.
        if (hooks.textsSet)
            hooks.textsSet(host, *report, szablon, opcja, powtorz);
        host.setProgress(100);

        if (opcja == QLatin1String("Podglad")) {
            host.setProgress(0);
            busy.restore();
            host.showPreview(*report);
        } else if (opcja == QLatin1String("Drukuj")) {
            host.setProgress(0);
            report->DisplayProgressDialog = false;
            // Zero or a negative count takes the copies box value. od_strony zero or less prints
            // every page; otherwise od_strony..do_strony is printed.
            if (liczba_kopii <= 0)
                liczba_kopii = host.copiesBoxValue();
            if (od_strony <= 0)
                report->PrintOut(false, liczba_kopii, sortuj);
            else
                report->PrintOut(false, liczba_kopii, sortuj, od_strony, do_strony);
        } else if (opcja == QLatin1String("Export")) {
            host.setProgress(0);
            // The destination is set to disk here; UstawExportOpcje then copies the option
            // record's fields.
            report->ExportOptions.DestinationType = report::exportToDisk;
            report->DisplayProgressDialog = false;
            UstawExportOpcje(*report);
            report->Export(false);
        }
        // Any other option reaches this point too: the report is made and nothing is done with it.
        closeQuietly(rs);
        return true;
    } catch (...) {
        host.setProgress(0);
        ErrorShow(QStringLiteral("RepPrint:") + opcja);
        closeQuietly(rs);
        // The unload runs in its own try so a throwing hook cannot escape the catch block, and
        // false is still returned.
        try {
            unloadLastReport(host);
        } catch (...) {
        }
        return false;
    }
}

} // namespace zz
