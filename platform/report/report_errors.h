// How the report runtime reports an error it does not let through: a format handler that
// throws, a failing export step. The program installs a hook that shows its error window;
// the hook is called inside the catch block, so the exception is still current.
#pragma once
#include <functional>
#include <QString>

namespace report {

using ReportErrorHook = std::function<void(const QString& label)>;

// Installs the hook (empty: errors are written to the log); returns the previous one.
ReportErrorHook setReportErrorHook(ReportErrorHook hook);
// Reports the current exception with `label`; call only inside a catch block.
void reportCurrentError(const QString& label);

// Error numbers of the runtime's own refusals (raised as vb::VbError with source "Report").
constexpr long errNoSuchObject = 20520;  // a named object or section the definition lacks
constexpr long errNoData = 20521;        // laid out without a data source
constexpr long errNoExportWriter = 20522; // no writer for the export format
constexpr long errNoPrinter = 20523;     // no printer installed
constexpr long errExportFile = 20524;    // the export file could not be written

} // namespace report
