// Storing the parameters of an existing register, as the register parameters window saves
// them, and the database-wide choice "MGAUTOMP".
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "stock/register_record.h"

namespace stock {

// The register parameters window's caption; its error labels begin with it.
inline const QString ParametryRejestruCaption = QStringLiteral("Parametry rejestru magazynowego");

// The message of monthly numbering without a month in the template.
inline const QString NumeracjaBezMiesiacaKomunikat = QStringLiteral(
    "Jeżeli ustawiona jest miesięczna numeracja dokumentów wymagane jest aby w numerze dokumentu zawarty był "
    "numer miesiąca. Zmień sposób numeracji i spróbuj ponownie.");

// The message when the numbering of a register with documents was to change.
inline const QString NumeracjaZDokumentamiKomunikat = QStringLiteral(
    "Rejestr zawiera dokumenty. Sposobu numeracji nie można już zmienić.");

// The register wizard's message for a register without a name; the parameters window's
// save refuses an empty name with it too.
inline const QString BrakNazwyRejestruKomunikat = QStringLiteral("Wprowadź nazwę magazynu i spróbuj ponownie.");

enum class ZapisRejestru {
    Zapisano,            // the row was stored
    NieZapisano,         // refused (a message was shown) or failed (reported)
    BrakMiesiaca,        // monthly numbering without "/Miesiąc": nothing stored, message shown
    BrakNazwy,           // an empty name: the row not stored, message shown
};

// Stores `r` into register `id` and "MGAUTOMP" ("Tak" for `autoMP`, else "Nie").
// Refused, with a message and nothing stored: monthly numbering whose template lacks
// "/Miesiąc"; a user who may not change the register. Then, when the row exists: refused
// for an empty name (BrakNazwy, BrakNazwyRejestruKomunikat shown), when another register
// already has the name (without case), or when the register has
// documents (asked again now) and its template or continuity would change, other than by
// clearing a cut text (ucietyTekstSzablonu); RstCheck(..., "SWRMG") may refuse it too. An
// empty StartDok is stored as Null. "MGAUTOMP" is stored whatever became of the row.
// Errors are reported as "Parametry rejestru magazynowego:Zapisz" and count as not stored.
ZapisRejestru ZapiszParametryRejestru(dao::Database& db, long id, const RejestrMg& r, bool autoMP);

} // namespace stock
