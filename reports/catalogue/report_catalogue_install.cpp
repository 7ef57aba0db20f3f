// The catalogue's installation into the engine.
#include "reports/catalogue/report_catalogue_install.h"

#include "reports/catalogue/computed_report_parameters.h"
#include "reports/catalogue/parameter_pickers.h"
#include "reports/catalogue/print_range.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/catalogue/report_factory.h"
#include "reports/catalogue/report_texts.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_style.h"

namespace zz {

// Forwards each of the engine's catalogue hooks to the catalogue function with the same role. It
// then hands the filled set to the engine, registers the report definitions and installs the
// report style, in that order.
void registerReportCatalogue()
{
    // The hook set is filled one field at a time and then moved into setReportCatalogueHooks, so
    // it must not be read after that call.
    ReportCatalogueHooks hooks;
    hooks.groupLoad = [](RapPrintState& dialog) { RapGroupLoad(dialog); };
    hooks.pickerOpen = [](const QString& group, const QString& caption, QWidget* dialog) {
        WybierzParSlownik(group, caption, dialog);
    };
    // The record source hook passes headerLines and description through by reference, so
    // RapZrodloSQL fills the caller's own lists, and the hook returns RapZrodloSQL's result
    // unchanged.
    hooks.recordSource = [](const RapPrintState& dialog, const QString& name, QStringList& headerLines,
                            QString& description) { return RapZrodloSQL(dialog, name, headerLines, description); };
    hooks.reportByName = [](const QString& name) { return ReportByName(name); };
    hooks.reportUnload = [](report::ReportDefinition* definition) { ReportUnload(definition); };
    // The repeat flag is a reference, so RapUstawTeksty can set it for the engine to read after
    // the call.
    hooks.textsSet = [](RapPrintState& dialog, report::ReportDefinition& report, const QString& name,
                        const QString& option, bool& repeat) {
        RapUstawTeksty(dialog, report, name, option, repeat);
    };
    // The engine asks computedReportRefusal about a report by name alone, with no dialog state.
    hooks.runRefusal = [](const QString& name) { return computedReportRefusal(name); };
    // The two print range hooks work as a pair: one returns how many runs a mode needs, and the
    // other prepares the dialog for one numbered run.
    hooks.printRunCount = [](RapPrintState& dialog, const QString& mode) { return RapLiczbaDok(dialog, mode); };
    hooks.printRunSelect = [](RapPrintState& dialog, int run) { return RapWybierzDok(dialog, run); };
    setReportCatalogueHooks(std::move(hooks));
    registerReportDefinitions();
    installReportStyle();
}

} // namespace zz
