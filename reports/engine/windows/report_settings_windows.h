// The report settings windows' makers: the report style window and the margins window,
// opened by name from the main window's commands and from the print dialog's menu.
#pragma once

namespace zz {

// Registers the makers of rapParStyl and rapParMargin with the window factory.
void registerReportSettingsWindows();

} // namespace zz
