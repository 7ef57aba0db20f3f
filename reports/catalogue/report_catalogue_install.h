// Start-up: hands the catalogue's group load, pickers and record sources to the print dialog.
#pragma once

namespace zz {

// Installs RapGroupLoad, WybierzParSlownik and RapZrodloSQL as the engine's catalogue hooks.
void registerReportCatalogue();

} // namespace zz
