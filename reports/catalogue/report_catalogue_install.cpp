// The catalogue's installation into the engine.
#include "reports/catalogue/report_catalogue_install.h"

#include "reports/catalogue/parameter_pickers.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/catalogue/report_definitions.h"
#include "reports/engine/report_catalogue_hooks.h"

namespace zz {

void registerReportCatalogue()
{
    ReportCatalogueHooks hooks;
    hooks.groupLoad = [](RapPrintState& dialog) { RapGroupLoad(dialog); };
    hooks.pickerOpen = [](const QString& group, const QString& caption, QWidget* dialog) {
        WybierzParSlownik(group, caption, dialog);
    };
    setReportCatalogueHooks(std::move(hooks));
    registerReportDefinitions();
}

} // namespace zz
