// Report identifiers: a short text per template (by designer name) that the template prints
// in its object rapIdent. They live in the database's parameter table, so every user of the
// database prints the same identifier.
#pragma once
#include <QString>

namespace zz {

// At most this many characters.
inline constexpr int RapIdentLength = 20;

// The identifier of template `designerName`; a template without one gets an empty row
// (not on a read-only database, nor for a user who may only read). Errors: empty text.
QString RapIdentRead(const QString& designerName);

// Stores `text` (its first 20 characters) as the identifier of `designerName`. Nothing is
// written and false is returned when the current user may only read (RightsReadOnly) or
// the store fails (reported by BaseParSave).
bool RapIdentSave(const QString& designerName, const QString& text);

} // namespace zz
