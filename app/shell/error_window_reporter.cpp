// Showing errors in the error window.
#include "app/shell/error_window_reporter.h"

#include <QApplication>
#include <QWidget>

#include "app/shell/dlg_error.h"

namespace zz {
namespace {

// The main window (the top-level window tagged "mdi") when it is there, else the active
// window, else none.
QWidget* errorWindowOwner()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->property("Tag").toString() == QLatin1String("mdi"))
            return window;
    return QApplication::activeWindow();
}

} // namespace

void ErrorWindowReporter::report(const ErrorReport& error)
{
    if (m_window) {
        m_window->showError(error);
        return;
    }
    dlgError window(errorWindowOwner());
    m_window = &window;
    window.showError(error);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    window.exec();
}

void installErrorWindow()
{
    static ErrorWindowReporter reporter;
    setErrorReporter(&reporter);
}

} // namespace zz
