// How the contractor editor turns what the user typed into the stored payment term, the way
// the term is counted and the short name for bank transfers. Kept apart from the window so
// that the rules are tested on their own.
#pragma once
#include <QString>

namespace zz {

// The payment term in days from the typed "Termin": the leading number of the text, blanks
// ignored ("30" 30, " 14 dni" 14, "1 4" 14); 0 when the text holds no leading number. Never
// Null. A fraction is rounded as the Long column takes it (halves to even).
qint32 contractorTerDni(const QString& typed);

// The stored way of counting the term: the first 30 characters of the typed text. An empty
// text stays empty (never Null).
QString contractorTerPlat(const QString& typed);

// The short name filled from the name: its first 60 characters.
QString contractorSkrot(const QString& name);

// What a new contractor's way of counting the term starts as.
inline const QString ContractorTerPlatDefault = QStringLiteral("[data]");

} // namespace zz
