// The card-file tools' windows that the main window's commands open by name.
#pragma once

namespace zz {

// Registers the makers of "dlgFiltrUstaw" (the filter chooser) and "dlgZnajdz" (the grid
// search) with the window factory.
void registerCardToolsWindows();

} // namespace zz
