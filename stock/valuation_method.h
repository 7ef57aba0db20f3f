// The register's valuation method of issues as a type: the stored text of swrmg.Metoda is
// turned into it once, where the register row is read, so that no caller compares texts and
// a stored value that names no method is refused instead of drawing lots in some order.
#pragma once
#include <optional>
#include <QString>

namespace stock {

// FIFO takes the oldest lot first, LIFO the newest.
enum class MetodaWyceny { FIFO, LIFO };

// The method stored as exactly "FIFO" or "LIFO" (case-sensitive, as the pickers write it);
// nullopt for any other text, Null and the empty text included.
std::optional<MetodaWyceny> metodaWycenyZTekstu(const QString& stored);

// "FIFO" or "LIFO": the stored text and the pickers' value; the empty text for nullopt.
QString tekstMetodyWyceny(std::optional<MetodaWyceny> method);

// The refusal of an issue from a register whose stored method is none of the two (it ends
// " Zapis zabroniony.").
QString nieznanaMetodaWycenyKomunikat();

} // namespace stock
