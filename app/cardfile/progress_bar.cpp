/*
 * Drives the main window's "Probar" bar through one position counter that is kept between calls:
 * ProgressStart sets the range and the counter, each ProgressStep shows the counter and then
 * advances it, and ProgressReset rewinds it.
 */
#include "app/cardfile/progress_bar.h"

#include <QProgressBar>

#include "app/shell/form_routines.h"
#include "app/shell/window_registry.h"

namespace zz {

namespace {

qint16 ProgressPos = 0;

QProgressBar* bar()
{
    QWidget* main = findLoadedWindow(MainWindowName);
    return main ? main->findChild<QProgressBar*>(QStringLiteral("Probar")) : nullptr;
}

} // namespace

void ProgressStart(qint16 min, qint16 max)
{
    ProgressPos = min;
    // When min is above max the counter is still set, but the bar keeps its old range.
    if (QProgressBar* b = bar(); b && min <= max) {
        b->setMinimum(min);
        b->setValue(min);
        b->setMaximum(max);
    }
}

void ProgressStep()
{
    if (QProgressBar* b = bar(); b && ProgressPos >= b->minimum() && ProgressPos <= b->maximum())
        b->setValue(ProgressPos);
    // The counter stops at the qint16 maximum so it never wraps.
    if (ProgressPos < 32767)
        ++ProgressPos;
}

void ProgressReset()
{
    if (QProgressBar* b = bar()) {
        ProgressPos = qint16(b->minimum());
        b->setValue(b->minimum());
    }
}

} // namespace zz
