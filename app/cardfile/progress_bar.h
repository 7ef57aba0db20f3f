// The main window's progress bar "Probar" as long loops drive it. Without a main window (or
// its bar) the routines do nothing; they never report.
#pragma once
#include <QtGlobal>

namespace zz {

// Prepares the bar for the range `min` to `max`.
void ProgressStart(qint16 min, qint16 max);
// Shows the current position, then moves it on by one (the first step shows `min`).
void ProgressStep();
// Returns the bar to its minimum.
void ProgressReset();

} // namespace zz
