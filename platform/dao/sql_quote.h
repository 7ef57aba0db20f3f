// The one routine through which a text value enters SQL text that the program keeps as text
// (a list's record source that reports print from). Everywhere else values are bound.
#pragma once
#include <QString>

namespace dao {

// `text` as a Jet string literal: between single quotes, each single quote inside doubled.
QString sqlQuote(const QString& text);

} // namespace dao
