#include "documents/windows/documents_windows.h"

#include "app/shell/window_factory.h"
#include "documents/windows/dok_mgkar.h"

namespace zz {

void registerDocumentWindows()
{
    registerWindowMaker(QStringLiteral("dokMGKAR"), [] { return new dokMGKAR; });
}

} // namespace zz
