// The two text forms of ZanNumber's number and the way between them: the plain form typed
// while the box has the focus (digits, a sign, the regional decimal separator) and the form
// formatted by a mask under the regional settings shown without the focus ("1 234,50").
#pragma once
#include <functional>
#include <QString>

#include "controls/regional_values.h"

namespace zan {

// Any shown form back to a number text with "." as decimal point: thousands separators,
// percent signs and the currency symbol taken out, the decimal separator made ".".
// "1 234,50 zł" (Polish) gives "1234.50".
QString unformatNumberText(const QString& text, const RegionalValues& regional);
// The plain form: unformatNumberText with "." turned back into the decimal separator.
QString plainNumberText(const QString& text, const RegionalValues& regional);
// The formatted form: the plain form formatted by `mask` when it is a number; a text with
// "#" (a number too wide to show) unchanged; anything else "".
QString formatNumberText(const QString& text, const QString& mask, const RegionalValues& regional);
// A formatted text that does not fit made to: every digit and capital letter A to P becomes
// "#", then leading characters are dropped until `fits` says yes or nothing is left.
QString fitTextToWidth(QString text, const std::function<bool(const QString&)>& fits);
// The number a box's text stands for: the leading number of its unformatted form ("" and
// "-" read as 0).
double numberOfText(const QString& text, const RegionalValues& regional);

} // namespace zan
