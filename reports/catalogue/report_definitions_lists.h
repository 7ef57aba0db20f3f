// The list reports of the catalogue as data: each one's title, paper, columns (by the field
// order its record source delivers) and group levels. The registration makes a ListReport
// from each entry.
#pragma once
#include <vector>

#include "reports/catalogue/list_report.h"

namespace zz {

// Every list report, in catalogue order. The computed reports are not among them.
const std::vector<ListReportSpec>& listReportSpecs();

// The entry named `name`, or nullptr.
const ListReportSpec* listReportSpec(const QString& name);

// Registers a maker for every entry of listReportSpecs().
void registerListReportDefinitions();

} // namespace zz
