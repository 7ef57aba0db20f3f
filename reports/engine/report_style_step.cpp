// The installed style steps of the report run.
#include "reports/engine/report_style_step.h"

namespace zz {

namespace {
ReportStyleStep& installed()
{
    static ReportStyleStep step;
    return step;
}
} // namespace

void setReportStyleStep(ReportStyleStep step)
{
    installed() = std::move(step);
}

const ReportStyleStep& reportStyleStep()
{
    return installed();
}

} // namespace zz
