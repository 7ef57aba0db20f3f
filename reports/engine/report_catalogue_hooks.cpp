// The installed catalogue services.
#include "reports/engine/report_catalogue_hooks.h"

namespace zz {

namespace {
// The single installed set is a function-local static made on first use. It exists before anything
// is installed, and setReportCatalogueHooks replaces it as a whole.
ReportCatalogueHooks& installedCatalogueHooks()
{
    static ReportCatalogueHooks hooks;
    return hooks;
}
} // namespace

void setReportCatalogueHooks(ReportCatalogueHooks hooks)
{
    installedCatalogueHooks() = std::move(hooks);
}

const ReportCatalogueHooks& reportCatalogueHooks()
{
    return installedCatalogueHooks();
}

} // namespace zz
