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

// Makes `window` a modeless window owned by `owner`: the window manager keeps it above its
// owner (a click on the owner does not send it behind), gives it no task-bar entry of its
// own, and it goes with its owner. Its frame keeps its border and title-bar buttons. Does
// nothing without an owner.
void setWindowOwner(QWidget* window, QWidget* owner);
// Shows `window` in the normal state and brings it to the front as the active window: a
// window opened, or opened again while it is loaded, is never left behind another. A window
// minimised by minimizeWindow is owned again.
void showInFront(QWidget* window);
// Minimises `window`. An owned window is let go of by its owner while it is minimised: window
// managers minimise an owned window together with its owner, which would minimise the whole
// program with an editor.
void minimizeWindow(QWidget* window);

// Shows `window` modal, owned by `owner` (nullptr: no owner): a dialog runs its own loop and
// is unloaded when it ends; any other window is shown application-modal and returns at once.
void showWindowModal(QWidget* window, QWidget* owner);
// The wait cursor while window `name` loads, then showWindowModal over `owner`. False when
// no maker is registered or the maker failed.
bool openWindowModal(const QString& name, QWidget* owner);

// Forgets every maker (tests).
void resetWindowMakers();

} // namespace zz
