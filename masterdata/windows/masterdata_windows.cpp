#include "masterdata/windows/masterdata_windows.h"

#include "app/cardfile/list_window_makers.h"
#include "masterdata/classification_record.h"
#include "masterdata/contractor_list.h"
#include "masterdata/product_list.h"
#include "masterdata/windows/daj_swkla.h"
#include "masterdata/windows/daj_swkon.h"
#include "masterdata/windows/daj_swpro.h"
#include "masterdata/windows/kar_swkla.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/kar_swpro.h"

namespace zz {

void registerMasterdataWindows()
{
    // The section's filter columns go with the makers, so that a filter saved in the card
    // file works in the picker before the card file was opened.
    registerListWindow(QStringLiteral("karSWKON"), contractorFilterFields(), [] { return new karSWKON; });
    // Without a parent: the window that receives the pick may close while the picker lives.
    registerListWindow(QStringLiteral("dajSWKON"), contractorFilterFields(), [] { return new dajSWKON; });
    registerListWindow(QStringLiteral("karSWPRO"), productFilterFields(), [] { return new karSWPRO; });
    registerListWindow(QStringLiteral("dajSWPRO"), productFilterFields(), [] { return new dajSWPRO; });
    registerListWindow(QStringLiteral("karSWKLA"), classificationFilterFields(), [] { return new karSWKLA; });
    registerListWindow(QStringLiteral("dajSWKLA"), classificationFilterFields(), [] { return new dajSWKLA; });
}

} // namespace zz
