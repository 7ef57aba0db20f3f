// Start-up: hands the catalogue's group load, pickers, record sources, report definitions and
// print range to the print dialog.
#pragma once

namespace zz {

// Installs RapGroupLoad, WybierzParSlownik, RapZrodloSQL, ReportByName, ReportUnload,
// RapLiczbaDok and RapWybierzDok as the engine's catalogue hooks.
void registerReportCatalogue();

} // namespace zz
