// The windows the program can load, by window name. Each window's subsystem registers its
// maker once at start-up; the main window's commands open windows through it and stay
// disabled for a window nobody registered.
#pragma once
#include <functional>
#include <QString>
#include <QStringList>

class QWidget;

namespace zz {

// Makes a new, not yet shown window whose objectName is its window name.
using WindowMaker = std::function<QWidget*()>;

// Registers (or replaces) the maker of window `name`; an empty maker removes it.
void registerWindowMaker(const QString& name, WindowMaker maker);
// True when a maker of window `name` is registered.
bool hasWindowMaker(const QString& name);
// The names of the windows whose makers are registered, sorted.
QStringList windowMakerNames();
// A new window of that name, registered in the window registry; nullptr when no maker is
// registered or the maker failed. The window is deleted when it closes.
QWidget* loadWindow(const QString& name);

// Shows `window` modal, owned by `owner` (nullptr: no owner): a dialog runs its own loop and
// is unloaded when it ends; any other window is shown application-modal and returns at once.
void showWindowModal(QWidget* window, QWidget* owner);
// The wait cursor while window `name` loads, then showWindowModal over `owner`. False when
// no maker is registered or the maker failed.
bool openWindowModal(const QString& name, QWidget* owner);

// Forgets every maker (tests).
void resetWindowMakers();

} // namespace zz
