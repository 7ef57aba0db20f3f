/*
 * Registers the two report settings windows with the window factory under their class names; each
 * maker returns a new window with no parent.
 */
#include "reports/engine/windows/report_settings_windows.h"

#include "app/shell/window_factory.h"
#include "reports/engine/windows/rap_par_margin.h"
#include "reports/engine/windows/rap_par_styl.h"

namespace zz {

void registerReportSettingsWindows()
{
    registerWindowMaker(QStringLiteral("rapParStyl"), [] { return new rapParStyl; });
    registerWindowMaker(QStringLiteral("rapParMargin"), [] { return new rapParMargin; });
}

} // namespace zz
