// The catalogue's report definitions: one call registers the maker of every definition
// built so far with the definition factory.
#pragma once

namespace zz {

// Registers the makers of the list reports, the document layouts and the computed reports.
void registerReportDefinitions();

} // namespace zz
