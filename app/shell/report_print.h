// The report engine's print dialog as the main window's commands reach it. The engine lives
// in another part of the program and installs itself here; until one is installed the print
// and report commands stay unavailable. Tests install a recorder.
#pragma once
#include <array>
#include <QString>

#include "platform/vb/variant.h"

class QWidget;

namespace zz {

// The eight report parameters; a parameter left out is Missing.
using ReportParameters = std::array<vb::Variant, 8>;

// Eight parameters, all left out.
ReportParameters noReportParameters();

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    // Opens the print dialog with `caption`, the document-template group `documentGroup`
    // (empty: no document template may be chosen), the report-template group `reportGroup`
    // and `parameters`; `hidden` keeps the dialog hidden. Nothing is returned.
    virtual void ReportPrint(QWidget* owner, const QString& documentGroup, const QString& reportGroup,
                             const QString& caption, const ReportParameters& parameters, bool hidden) = 0;
};

// The installed print dialog; nullptr when none is.
ReportPrinter* reportPrinter();
// Installs `printer` (not owned; nullptr removes it) and returns the previous one.
ReportPrinter* setReportPrinter(ReportPrinter* printer);

} // namespace zz
