// ErrorShow: turns the pending exception into an ErrorReport with its Polish explanation
// and hands it to the current reporter.
#include "app/shell/error_show.h"

#include <exception>
#include <new>
#include <stdexcept>

#include "app/shell/error_text.h"
#include "app/shell/program_info.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"

namespace zz {
namespace {
ErrorReporter* g_reporter = nullptr;

// Until the error window is installed, an error is still shown, as a plain message box.
class MessageBoxReporter : public ErrorReporter {
public:
    void report(const ErrorReport& error) override
    {
        ui::MsgBox(error.explanation + QStringLiteral("\n\nNr błędu: ") + QString::number(error.number)
                       + QStringLiteral("\nŹródło błędu: ") + error.source + QStringLiteral("\n")
                       + error.description + QStringLiteral(" [") + error.label + QLatin1Char(']'),
                   ui::vbCritical, QStringLiteral("Błąd programu"));
    }
};

// VB's "Application-defined or object-defined error": what the program raises for a
// failure that carries no number of its own.
constexpr long ApplicationDefinedError = 1004;

// Number, source and description of the pending exception.
void readPendingError(ErrorReport& error)
{
    const std::exception_ptr pending = std::current_exception();
    if (!pending)
        return;
    error.source = productName();
    try {
        std::rethrow_exception(pending);
    } catch (const vb::VbError& e) {
        error.number = e.number();
        error.source = e.source();
        error.description = e.description();
    } catch (const std::bad_alloc&) {
        error.number = 7;
        error.description = QStringLiteral("Out of memory");
    } catch (const std::out_of_range& e) {
        error.number = 9;
        error.description = QString::fromLocal8Bit(e.what());
    } catch (const std::exception& e) {
        error.number = ApplicationDefinedError;
        error.description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error.number = ApplicationDefinedError;
        error.description = QStringLiteral("Application-defined or object-defined error");
    }
}
} // namespace

ErrorReporter& errorReporter()
{
    static MessageBoxReporter fallback;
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
    readPendingError(error);
    error.explanation = ErrorTextRead(errorSection(error.source), error.number);
    errorReporter().report(error);
}

} // namespace zz
