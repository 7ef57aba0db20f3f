// The reporter of the running program: shows each error in the modal error window. There
// is one error window: an error reported while it is open (a failure of something started
// from it) replaces what the open window shows, and no second window appears.
#pragma once
#include <QPointer>

#include "app/shell/dlg_error.h"
#include "app/shell/error_show.h"

namespace zz {

class ErrorWindowReporter : public ErrorReporter {
public:
    // Shows the error window modally and returns when it is closed; while a window is open,
    // fills the open one and returns at once.
    void report(const ErrorReport& error) override;
    // The window on screen, nullptr when none.
    dlgError* openWindow() const { return m_window; }

private:
    QPointer<dlgError> m_window;
};

// Makes the error window the reporter of ErrorShow for the rest of the run (start-up).
void installErrorWindow();

} // namespace zz
