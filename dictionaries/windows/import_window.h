// The import dialog as the main window opens it: by window name ("dlgImport"), through the
// window factory.
#pragma once

namespace zz {

// Registers the maker of "dlgImport". Call once at start-up, beside
// registerDictionaryWindows.
void registerImportWindow();

} // namespace zz
