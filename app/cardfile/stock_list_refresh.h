// After a warehouse document or a stocktaking line changed, the stock-card list must show the
// new stock. The list lives above this library, so it is reached by its window name.
#pragma once

namespace zz {

// When the stock-card list "karMGKAR" is loaded, reloads it keeping its saved filter
// (KarRefresh(True)); nothing when it is not loaded. Its errors are its own.
void OdswiezKarMGKAR();

} // namespace zz
