// Start-up: hands the catalogue's group load and pickers to the print dialog.
#pragma once

namespace zz {

// Installs RapGroupLoad and WybierzParSlownik as the engine's catalogue hooks.
void registerReportCatalogue();

} // namespace zz
