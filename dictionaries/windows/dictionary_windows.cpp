// Each maker builds the template window from its dictionary's description, or the window
// of a dictionary with rules of its own.
#include "dictionaries/windows/dictionary_windows.h"

#include "app/shell/window_factory.h"
#include "dictionaries/simple_dictionaries.h"
#include "dictionaries/windows/dictionary_window.h"
#include "dictionaries/windows/kre_vat.h"
#include "dictionaries/windows/slo_dboko.h"
#include "dictionaries/windows/slo_swgpr.h"
#include "dictionaries/windows/slo_swsdm.h"
#include "dictionaries/windows/slo_swwks.h"

namespace zz {

void registerDictionaryWindows()
{
    for (const DictionaryDefinition& def : simpleDictionaries())
        registerWindowMaker(def.window, [&def] { return new DictionaryWindow(def); });
    registerWindowMaker(QStringLiteral("sloDBOKO"), [] { return new sloDBOKO; });
    registerWindowMaker(QStringLiteral("sloSWGPR"), [] { return new sloSWGPR; });
    registerWindowMaker(QStringLiteral("sloSWWKS"), [] { return new sloSWWKS; });
    registerWindowMaker(QStringLiteral("sloSWSDM"), [] { return new sloSWSDM; });
    registerWindowMaker(QStringLiteral("kreVAT"), [] { return new kreVAT; });
}

} // namespace zz
