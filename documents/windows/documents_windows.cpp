#include "documents/windows/documents_windows.h"

#include "app/shell/window_factory.h"

namespace zz {

void registerDocumentWindows()
{
}

} // namespace zz
