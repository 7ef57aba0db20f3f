// A value that a list's SQL text keeps as text (a quick-search key, a remembered key):
// numbers in SQL's own form, dates as DateValue('...'), text through dao::sqlQuote.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

// `value` as a Jet literal; Null and Empty give "Null".
QString sqlValueLiteral(const vb::Variant& value);

} // namespace zz
