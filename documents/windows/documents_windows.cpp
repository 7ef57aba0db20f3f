#include "documents/windows/documents_windows.h"

#include "app/cardfile/list_window_makers.h"
#include "app/shell/window_factory.h"
#include "documents/document_lists.h"
#include "documents/windows/daj_fadok.h"
#include "documents/windows/daj_mgdok.h"
#include "documents/windows/daj_mgkar.h"
#include "documents/windows/daj_zmdok.h"
#include "documents/windows/dok_mgdok.h"
#include "documents/windows/dok_mgpoz.h"
#include "documents/windows/kar_mgdok.h"
#include "documents/windows/kar_mgpoz.h"
#include "documents/windows/dok_mgkar.h"

namespace zz {

void registerDocumentWindows()
{
    registerListWindow(QStringLiteral("karMGDOK"), documents::dokumentyFiltrPola(), [] { return new karMGDOK; });
    registerListWindow(QStringLiteral("karMGPOZ"), documents::pozycjeFiltrPola(), [] { return new karMGPOZ; });
    // The document editor and its line editor; the line editor is owned by the editor that
    // opens it (DokParent), so it is made without a parent here.
    registerWindowMaker(QStringLiteral("dokMGDOK"), [] { return new dokMGDOK; });
    registerWindowMaker(QStringLiteral("dokMGPOZ"), [] { return new dokMGPOZ; });
    registerListWindow(QStringLiteral("dajMGKAR"), dajMGKAR::filterFields(), [] { return new dajMGKAR; });
    registerWindowMaker(QStringLiteral("dokMGKAR"), [] { return new dokMGKAR; });
    // The pickers the document editor copies from.
    registerListWindow(QStringLiteral("dajMGDOK"), {}, [] { return new dajMGDOK; });
    registerListWindow(QStringLiteral("dajFADOK"), dajFADOK::filterFields(), [] { return new dajFADOK; });
    registerListWindow(QStringLiteral("dajZMDOK"), dajZMDOK::filterFields(), [] { return new dajZMDOK; });
}

} // namespace zz
