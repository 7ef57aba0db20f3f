// The accounting periods (table dboko): months the database knows, keyed by month and year
// and named in lists "3.2024". Here is what the window sloDBOKO needs beyond the template:
// its description, the Polish month names, the proposal of the period after the newest one
// and the check of a typed period before it is stored.
#pragma once
#include <optional>
#include <QString>

#include "dictionaries/dictionary_definition.h"
#include "platform/vb/variant.h"

namespace dao { class Database; }

namespace zz {

// The description of sloDBOKO: a typed key of two numbers (Miesiac, then Rok), the name
// field, the list newest first. The window builds the month and year boxes itself.
const DictionaryDefinition& accountingPeriodsDictionary();

// The Polish name of month `month` ("Styczeń" for 1); the empty text outside 1..12.
QString NazwaMiesiaca(int month);

// A period as month and year.
struct Period {
    int month = 0;
    int year = 0;
};

// The list key of a period: the month unpadded, a point and the year ("3.2024").
QString periodListKey(int month, int year);

// The period after the newest one in dboko (by year, then month): the next month of the
// same year, or January of the next year after December. Nothing when the table is empty,
// when the newest month is not above 0, or when the table cannot be read (no message).
std::optional<Period> NastepnyOkres(dao::Database& db);

// Whether a typed period may be stored: a month outside 1..12 or a year outside 1900..9999
// is refused with a message titled `caption`, naming the allowed range. An empty box passes,
// for the check of required fields to name it.
bool periodAccepted(const vb::Variant& month, const vb::Variant& year, const QString& caption);

} // namespace zz
