// Deleting a stored warehouse document with the rules that guard it, in their fixed order:
// rights, closed month, only the last number, the automatic MP pair, a receipt already
// issued from, the user's confirmation, then one transaction that undoes the stock and
// removes the document. Works without windows on the current database and register; the
// document card file only hands over its current row and refreshes the lists afterwards.
#pragma once
#include <QDate>
#include <QString>

#include "platform/dao/database.h"

namespace documents {

// The document of the list row to be deleted.
struct UsuwanyDokument {
    int registerId = 0; // Indrmg
    QString kind;       // Inddok as the row shows it
    QString number;     // Numer
    QDate date;         // Data
    bool closed = false; // Wskzam: its month is closed
};

enum class WynikUsuwania {
    Usuniety,  // deleted and committed
    Przerwany, // a rule, an answer, the engine or an error stopped it; nothing was written
    Popraw,    // not the last number: the user asked to correct the document instead
};

// The texts of the rules.
QString zamknietyMiesiacKomunikat();
QString tylkoOstatniKomunikat();
QString edycjaNumeracjiKomunikat();
QString autoMPUsunKomunikat();
QString rozchodowanyKomunikat(const QString& productName);
QString usunPotwierdzenie(const QString& number);

// Deletes `row` from `db` (the current database, its transactions on BaseWs) after the rules:
// a user who may only read the register stops it without a word; a closed month warns; a
// number that is not the last of its kind asks to correct instead (Popraw on Yes) or, under
// editable numbering, whether to go on; an MP or MR under the automatic MP option asks; a
// receipt whose lots were issued from names the product; then the confirmation. Inside the
// transaction the header is read again: a document gone meanwhile stops it silently, one
// whose month was closed meanwhile gets the closed-month warning after the roll-back. The
// engine (MagazynUsunDok, given the kind upper-cased) reports its own refusals and errors;
// other errors are reported as "Dokumenty magazynowe:UsunDokument". The paired document of
// an MP or MR is never touched.
WynikUsuwania UsunDokument(dao::Database& db, const UsuwanyDokument& row);

} // namespace documents
