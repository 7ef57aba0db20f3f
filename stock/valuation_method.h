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

// The ORDER BY terms that put lots (rows of mgkar) in the order `method` takes them: by
// their date, and the lots of one date in the order their receipts were entered, which is
// the order of their row ids (a lot made again takes its place back: addLotInItsPlace), so
// that the newest first is the exact reverse of the oldest first. `qualifier` (for example
// "mgkar.") goes before each column. Plain columns, so that the lots' product-and-date
// index, which holds the row id after the date, yields the order.
QString lotOrder(MetodaWyceny method, const QString& qualifier = QString());

// The refusal of an issue from a register whose stored method is none of the two (it ends
// " Zapis zabroniony.").
QString nieznanaMetodaWycenyKomunikat();

} // namespace stock
