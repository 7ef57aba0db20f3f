// The installed style steps of the report run.
#include "reports/engine/report_style_step.h"

namespace zz {

namespace {
ReportStyleStep& installedStyleStep()
{
    static ReportStyleStep step;
    return step;
}
} // namespace

void setReportStyleStep(ReportStyleStep step)
{
    installedStyleStep() = std::move(step);
}

const ReportStyleStep& reportStyleStep()
{
    return installedStyleStep();
}

} // namespace zz
