// One warehouse document as the editor holds it between loading and saving: the header, the
// counterparty, the lines with the positions and quantities they were loaded with, and where
// it came from (register, database, stored kind and number). The save and the loader work on
// this model alone, so they run and are tested without any window.
#pragma once
#include <optional>
#include <vector>
#include <QDate>
#include <QString>

#include "platform/vb/currency.h"
#include "platform/vb/variant.h"

namespace documents {

// One line of the document, a row of the editor's line grid.
struct LiniaDokumentu {
    int lp = 0;                  // "L.p.": the line's number; for a loaded line its stored position
    int productId = 0;           // "Indpro"
    QString symbol;              // "Symbol"
    QString productName;         // "Nazwa towaru"
    QString unit;                // "J.m."
    double quantity = 0;         // "Ilość", never negative
    vb::Currency price;          // "Cena netto"
    vb::Currency value;          // "Wartość netto"
    double stan = 0;             // "Stan": the product's stock when the line was entered
    QString remarks;             // "Uwagi"
    QString marker;              // "Wyróżnik": accounting marker code, empty: none
    QString source;              // "Źródło": the delivery named, as a source text; empty: engine's choice
    std::optional<double> korekta; // "Korekta": the stored quantity of a loaded line, 0 for a line
                                   // entered in the editor, nullopt for a line copied from a sale or order
};

struct DokumentMagazynowy {
    int registerId = 0;           // the register the document belongs to (Indrmg)
    QString databaseName;         // the database it was made or loaded in (its file name)
    QString kind;                 // kind code
    QString number;               // number text
    std::optional<QDate> date;    // date of issue; nullopt: none entered
    qint32 counterpartyId = 0;    // contractor, department or other register; 0: none
    QString counterpartyName;
    QString counterpartyAddress;
    QString podstawa;             // the document it is based on
    QString uwagi;                // remarks
    vb::Variant indsdm = vb::Variant::null(); // footer text id, Null: none
    QString storedKind;           // kind under which a document under correction is stored
    QString storedNumber;         // its stored number; empty: a new document
    bool autoMP = false;          // the "Auto MP" mark is shown (an MR while the option is on)
    bool drukuj = false;          // print after saving
    std::vector<LiniaDokumentu> lines;

    // A document under correction (loaded from its stored rows).
    bool isCorrection() const { return !storedNumber.isEmpty(); }
    // The sum of the lines' values.
    vb::Currency total() const;
};

// A new, empty document of `kind` dated `date` in `registerId` of database `databaseName`.
DokumentMagazynowy nowyDokument(int registerId, const QString& databaseName, const QString& kind,
                                std::optional<QDate> date);

} // namespace documents
