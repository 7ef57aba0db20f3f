// Start-up: hands the catalogue's group load, pickers, report definitions and print range to
// the print dialog.
#pragma once

namespace zz {

// Installs RapGroupLoad, WybierzParSlownik, ReportByName, ReportUnload, RapLiczbaDok and
// RapWybierzDok as the engine's catalogue hooks.
void registerReportCatalogue();

} // namespace zz
