// Which recipients may be handed to a mail program. A recipient travels as the address of
// a mailto link or as the last argument of xdg-email, where anything beyond one plain
// address (a second address, link parameters, an option) would change what the user's mail
// program does; such recipients are refused instead.
#pragma once
#include <QString>

namespace mail {

// True for the empty text (no recipient) and for one bare address: no whitespace or
// control characters, none of "?", "&", ",", "%", no leading "-" and no "mailto:" prefix.
bool isBareAddress(const QString& recipient);

} // namespace mail
