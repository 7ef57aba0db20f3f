// The one family of routines that turn a value into SQL literal text, for the few places
// where the program keeps SQL as text (a list's record source that reports print from, a
// saved filter's conditions, a quick-search key). Everywhere else values are bound. Each
// literal is written in the form the dialect adapter reads the same under every regional
// setting: numbers with a decimal point, dates as DateValue of the stored ISO text.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace dao {

// `text` as a Jet string literal: between single quotes, each single quote inside doubled
// (O'Brien -> 'O''Brien'); every other character, Polish letters included, as it stands.
QString sqlQuote(const QString& text);

// `value` in SQL's invariant number form: a decimal point, no grouping, up to 15 significant
// digits, a minus sign in front ("-2.5", "1234567.89", "1e+20").
QString sqlNumber(double value);

// The date part of `date` as the dialect's date literal: DateValue('YYYY-MM-DD'). A time of
// day goes into the text as the stored form has it ("2024-05-01 10:30:00") and DateValue
// drops it.
QString sqlDate(vb::Date date);

// A Yes/No value as Jet stores it: "-1" for true, "0" for false.
QString sqlBoolean(bool value);

// SQL's Null: "Null".
QString sqlNull();

// `value` as a literal by its type: Null and Empty give sqlNull, a Boolean sqlBoolean,
// the numeric types (Byte .. Currency) sqlNumber, a Date sqlDate, anything else its text
// through sqlQuote.
QString sqlLiteral(const vb::Variant& value);

} // namespace dao
