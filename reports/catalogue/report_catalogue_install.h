// Start-up: hands the catalogue's group load, pickers, record sources, report definitions and
// print range to the print dialog.
#pragma once

namespace zz {

// Installs RapGroupLoad, WybierzParSlownik, RapZrodloSQL, ReportByName, ReportUnload, the
// texts, the run refusal, RapLiczbaDok and RapWybierzDok as the engine's catalogue hooks,
// registers the report definitions and fills the run's style step.
void registerReportCatalogue();

} // namespace zz
