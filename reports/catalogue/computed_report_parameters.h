// The report parameters the computing reports read, by their position in the group: the
// register (the row's value), a date (read once from the row's displayed text, a Polish
// short date) and a yes/no choice (its displayed text). And the check that refuses a run
// of a computing report before its layout when a parameter its queries need is missing.
#pragma once
#include <cstdint>
#include <optional>
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

// The register of parameter `position`: its value as a whole number; nullopt when the row
// is missing or its value is empty, Null or not a number.
std::optional<std::int32_t> reportRegister(int position);
// The date of parameter `position` from its displayed text; nullopt when the row is missing,
// the text empty or not a date.
std::optional<vb::Date> reportDate(int position);
// The displayed text of parameter `position`; empty when the row is missing.
QString reportParameterText(int position);
// The value of parameter `position`; Null when the row is missing.
vb::Variant reportParameterValue(int position);

// Why a run of template `templateName` cannot compute its figures, as the message shown to
// the user, or an empty text when it can (and for every template that computes nothing):
// "Wprowadź poprawną datę w parametrach raportu." for a date that is empty (stock on a date,
// stocktaking differences) or not a date (those and the two period reports, whose empty
// dates mean an open period), "Wybierz magazyn w parametrach raportu." for a missing
// register (stock on a date, turnover, receipts and issues in a period).
QString computedReportRefusal(const QString& templateName);

} // namespace zz
