// The one registration of the definitions, called once at start-up by the catalogue.
#include "reports/catalogue/report_definitions.h"

#include "reports/catalogue/rap_dokmg.h"
#include "reports/catalogue/rap_kokon1.h"
#include "reports/catalogue/rap_mgdzi1.h"
#include "reports/catalogue/rap_mgobs.h"
#include "reports/catalogue/rap_mgpro1.h"
#include "reports/catalogue/rap_mgrin1.h"
#include "reports/catalogue/rap_mgsta.h"
#include "reports/catalogue/rap_swpro3.h"
#include "reports/catalogue/rap_wikon1.h"
#include "reports/catalogue/rap_wipro1.h"
#include "reports/catalogue/report_definitions_lists.h"
#include "reports/catalogue/report_factory.h"

namespace zz {

// Registers a maker under each designer name: the 28 list reports first, then 18 fixed layouts.
// Each loop lambda captures its layout by value, so "rapDOKMG3" builds RapDOKMG(3) and not the
// loop's final value.
void registerReportDefinitions()
{
    registerListReportDefinitions();
    for (int layout = 1; layout <= 6; ++layout)
        registerReportMaker(QStringLiteral("rapDOKMG%1").arg(layout), [layout] { return std::make_unique<RapDOKMG>(layout); });
    registerReportMaker(QStringLiteral("rapMGDZI1"), [] { return std::make_unique<RapMGDZI1>(); });
    // MGSTA is registered only for layouts 1, 3 and 4, and MGOBS only for layouts 1 and 2. Any
    // other number gets no maker under its name.
    for (const int layout : {1, 3, 4})
        registerReportMaker(QStringLiteral("rapMGSTA%1").arg(layout), [layout] { return std::make_unique<RapMGSTA>(layout); });
    registerReportMaker(QStringLiteral("rapMGRIN1"), [] { return std::make_unique<RapMGRIN1>(); });
    for (const int layout : {1, 2})
        registerReportMaker(QStringLiteral("rapMGOBS%1").arg(layout), [layout] { return std::make_unique<RapMGOBS>(layout); });
    registerReportMaker(QStringLiteral("rapMGPRO1"), [] { return std::make_unique<RapMGPRO1>(); });
    registerReportMaker(QStringLiteral("rapWIKON1"), [] { return std::make_unique<RapWIKON1>(); });
    registerReportMaker(QStringLiteral("rapKOKON1"), [] { return std::make_unique<RapKOKON1>(); });
    registerReportMaker(QStringLiteral("rapWIPRO1"), [] { return std::make_unique<RapWIPRO1>(); });
    registerReportMaker(QStringLiteral("rapSWPRO3"), [] { return std::make_unique<RapSWPRO3>(); });
}

} // namespace zz
