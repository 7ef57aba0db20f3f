// The window the filter chooser, the filter editor and the grid search act on: a picker on
// the screen takes precedence over the active card file, since the commands are given while
// the picker waits for a choice.
#pragma once

class QWidget;

namespace zz {

// The first loaded window (in load order) whose name begins "daj" (exact case) and that is
// visible; when there is none, the active window as the main window's commands see it
// (OknoKar). nullptr when there is neither.
QWidget* filterTargetWindow();

} // namespace zz
