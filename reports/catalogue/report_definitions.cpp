// The one registration of the definitions, called once at start-up by the catalogue.
#include "reports/catalogue/report_definitions.h"

#include "reports/catalogue/rap_mgdzi1.h"
#include "reports/catalogue/report_definitions_lists.h"
#include "reports/catalogue/report_factory.h"

namespace zz {

void registerReportDefinitions()
{
    registerListReportDefinitions();
    registerReportMaker(QStringLiteral("rapMGDZI1"), [] { return std::make_unique<RapMGDZI1>(); });
}

} // namespace zz
