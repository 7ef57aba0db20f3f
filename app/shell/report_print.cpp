// Holds the installed print dialog of the report engine.
#include "app/shell/report_print.h"

namespace zz {

namespace {
ReportPrinter*& installed()
{
    static ReportPrinter* printer = nullptr;
    return printer;
}
} // namespace

ReportParameters noReportParameters()
{
    ReportParameters p;
    p.fill(vb::Variant::missing());
    return p;
}

ReportPrinter* reportPrinter()
{
    return installed();
}

ReportPrinter* setReportPrinter(ReportPrinter* printer)
{
    ReportPrinter* previous = installed();
    installed() = printer;
    return previous;
}

} // namespace zz
