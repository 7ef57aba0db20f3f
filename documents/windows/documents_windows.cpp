#include "documents/windows/documents_windows.h"

#include "app/cardfile/list_window_makers.h"
#include "app/shell/window_factory.h"
#include "documents/document_lists.h"
#include "documents/windows/kar_mgdok.h"
#include "documents/windows/kar_mgpoz.h"

namespace zz {

void registerDocumentWindows()
{
    registerListWindow(QStringLiteral("karMGDOK"), documents::dokumentyFiltrPola(), [] { return new karMGDOK; });
    registerListWindow(QStringLiteral("karMGPOZ"), documents::pozycjeFiltrPola(), [] { return new karMGPOZ; });
}

} // namespace zz
