// Converts the Windows common dialog's filter text ("Description|*.a;*.b|...") into the
// name filters of QFileDialog ("Description (*.a *.b)").
#pragma once
#include <QString>
#include <QStringList>

namespace ui {

// One Qt name filter per description/pattern pair, in order. "*.*" (every file on Windows)
// becomes "*"; a pattern list already shown at the end of the description is not repeated.
// An empty filter gives an empty list.
QStringList qtNameFilters(const QString& windowsFilter);

} // namespace ui
