// ErrorShow: turns the pending exception into an ErrorReport and hands it to the reporter.
#include "app/shell/error_show.h"

namespace zz {
namespace {
ErrorReporter* g_reporter = nullptr;

class NullReporter : public ErrorReporter {
public:
    void report(const ErrorReport&) override {}
};
} // namespace

ErrorReporter& errorReporter()
{
    static NullReporter fallback;
    return g_reporter ? *g_reporter : fallback;
}

ErrorReporter* setErrorReporter(ErrorReporter* reporter)
{
    ErrorReporter* previous = g_reporter;
    g_reporter = reporter;
    return previous;
}

void ErrorShow(const QString& label, const QString&)
{
    ErrorReport error;
    error.label = label;
    errorReporter().report(error);
}

} // namespace zz
