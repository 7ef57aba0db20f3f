#include "reports/engine/windows/report_settings_windows.h"

#include "app/shell/window_factory.h"

namespace zz {

void registerReportSettingsWindows()
{
}

} // namespace zz
