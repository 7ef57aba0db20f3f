// The length check of the text-template editor's save: the plain text against the limit
// the caller set.
#pragma once
#include <optional>
#include <QString>

class QTextDocument;

namespace zz {

// The length of the document's plain text as the caller stores it: its characters with
// each paragraph break counted as the two characters of a line end (CR LF).
int plainTextLength(const QTextDocument& document);

// The message refusing a text of `length` characters under the limit `limit`, or nothing
// when the text may be saved (a limit of 0 or less means none).
std::optional<QString> textLengthRefusal(int limit, int length);

} // namespace zz
