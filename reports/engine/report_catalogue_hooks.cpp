// The installed catalogue services.
#include "reports/engine/report_catalogue_hooks.h"

namespace zz {

namespace {
ReportCatalogueHooks& installed()
{
    static ReportCatalogueHooks hooks;
    return hooks;
}
} // namespace

void setReportCatalogueHooks(ReportCatalogueHooks hooks)
{
    installed() = std::move(hooks);
}

const ReportCatalogueHooks& reportCatalogueHooks()
{
    return installed();
}

} // namespace zz
