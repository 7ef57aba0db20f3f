// Without an installed hook an error is written to the log, so a layout never stops for it.
#include "platform/report/report_errors.h"

#include <exception>
#include <QDebug>

namespace report {

namespace {
ReportErrorHook& hook()
{
    static ReportErrorHook h;
    return h;
}
} // namespace

ReportErrorHook setReportErrorHook(ReportErrorHook newHook)
{
    ReportErrorHook previous = std::move(hook());
    hook() = std::move(newHook);
    return previous;
}

void reportCurrentError(const QString& label)
{
    if (hook()) {
        hook()(label);
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        qWarning().noquote() << label << e.what();
    } catch (...) {
        qWarning().noquote() << label;
    }
}

} // namespace report
