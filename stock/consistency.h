// The engine's two ways of saying no. A refusal is a text ending " Zapis zabroniony." that
// the caller shows before it rolls back; the consistency question asks the user whether to
// go on when a write would break the stock model (it points at the consistency test). The
// question goes through the prompt service, which a caller without windows installs first
// (ui::setPrompt).
#pragma once
#include <QString>

namespace stock {

// `text` + " Zapis zabroniony.": the refusal message the caller shows as a warning.
QString refusalText(const QString& text);

// Asks, through the prompt service, `description` (which ends with the product name)
// followed by the fixed tail about a lost consistency of the database; critical icon, Yes
// and No, No by default. True when the user answers Yes.
bool askConsistency(const QString& description);

} // namespace stock
