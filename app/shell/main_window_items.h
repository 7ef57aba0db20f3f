// How the shared routines reach the main window's commands: menu items by their name
// (objectName of the QAction, "mnuKarSumuj"), toolbar buttons by their tool tip ("Sumuj"),
// the active list window, and the progress bar "Probar". A missing item is passed over.
#pragma once
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace zz {

// The main window's item `name`, or nullptr.
QAction* mainMenuItem(const QString& name);
// The main window's toolbar buttons whose tool tip is `toolTip`, left to right.
QList<QAction*> toolButtons(const QString& toolTip);
// The active window as the commands see it: the main window's active child when the main
// window is the active window (or none is), else the active window.
QWidget* OknoKar();

} // namespace zz
