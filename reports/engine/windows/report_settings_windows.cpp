#include "reports/engine/windows/report_settings_windows.h"

#include "app/shell/window_factory.h"
#include "reports/engine/windows/rap_par_margin.h"

namespace zz {

void registerReportSettingsWindows()
{
    registerWindowMaker(QStringLiteral("rapParMargin"), [] { return new rapParMargin; });
}

} // namespace zz
