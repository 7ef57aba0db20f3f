// The maker of the import dialog.
#include "dictionaries/windows/import_window.h"

#include "app/shell/window_factory.h"
#include "dictionaries/windows/dlg_import.h"

namespace zz {

void registerImportWindow()
{
    registerWindowMaker(QStringLiteral("dlgImport"), [] { return new dlgImport; });
}

} // namespace zz
