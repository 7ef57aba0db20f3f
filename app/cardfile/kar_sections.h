// The registry sections under "Filtry" that hold each list's saved filters. A list and its
// picker share the section for contractors, products and stock cards, so that their saved
// filters are common; the warehouse-document picker has none.
#pragma once
#include <QString>

namespace zz {

// The section of window `windowName` ("karSWKON" gives "Kontrahenci"); empty for a window
// without one.
QString regSectionOf(const QString& windowName);

} // namespace zz
