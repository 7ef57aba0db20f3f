// The source text of an issue line: the key of the stock lot it draws from as one string,
// register id, kind, number and position joined by "•" (U+2022). The line editor's delivery
// list, the document grid and the engine pass lots around in this form.
#pragma once
#include <optional>
#include <QString>

#include "stock/lot_key.h"

namespace stock {

// The separator of the parts of a source text.
inline constexpr QChar SourceSeparator = QChar(0x2022);

// Part 1 to 4 of a source text: part 1 is the text before the first "•", part 2 and 3 the
// texts between the first and second and the second and third, part 4 everything after the
// third. A text without any "•", and any other part number, give an empty text; missing
// later parts of a text with fewer than three separators are empty.
QString ZrodloCzesc(const QString& sourceText, int part);

// The lot a source text names, or std::nullopt unless it has all four parts with a whole
// number as register id and as position and a kind and number that are not empty (a
// number that itself holds "•" cannot be named).
// Never throws.
std::optional<LotKey> parseSourceText(const QString& sourceText);

// The source text of a lot: the inverse of parseSourceText.
QString sourceText(const LotKey& lot);

} // namespace stock
