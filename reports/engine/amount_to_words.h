// A money amount in Polish words, as printed documents show their value after "Słownie: ":
// the whole złoty in words group by group, then the grosze over 100. Every word carries one
// blank before and after it, so neighbouring words are two blanks apart.
#pragma once
#include <QString>

#include "platform/vb/currency.h"

namespace zz {

// "minus " for a negative amount, the words of the whole part ("zero" below 1 zł), the
// grosze rounded half to even without leading zeros, "/100 " and `suffix`, blanks at both
// ends removed. A group of three zeros adds no scale word; groups go up to "biliony".
// "***" on failure.
QString AmountToWords(vb::Currency amount, const QString& suffix = QString());

// The words of one digit (a one-character text, or empty) followed by `rest`; a digit with
// no word in that column gives `rest` alone.
QString UnitsToWords(const QString& digit, const QString& rest);
QString TeensToWords(const QString& digit, const QString& rest);
QString TensToWords(const QString& digit, const QString& rest);
QString HundredsToWords(const QString& digit, const QString& rest);
// One group of three digits followed by `rest`.
QString TripleToWords(const QString& units, const QString& tens, const QString& hundreds, const QString& rest);

} // namespace zz
