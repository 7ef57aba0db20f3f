// How a subsystem makes its card files and pickers known at start-up: with the window's
// maker it registers the columns the saved filters of the window's section may name, so a
// filter works in a picker before the card file of that section was ever opened.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"
#include "app/shell/window_factory.h"

namespace zz {

// Registers `maker` as the maker of list window `windowName` and `filterFields` as columns
// of its filter section (regSectionOf); a window without a section registers no columns.
void registerListWindow(const QString& windowName, const QList<KarField>& filterFields, WindowMaker maker);
// The names of the list windows registered so far, in the order they were registered.
QStringList registeredListWindows();

} // namespace zz
