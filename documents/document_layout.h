// How the document editor lays out its header for each kind: the caption of the counterparty,
// where the counterparty comes from (the contractor picker, a list of the other registers or
// of the departments, or the firm itself), the firm's own text for the protocol kinds, and how
// long a number the number box must show.
// One table serves every kind, so the editor and its tests read the same rules.
#pragma once
#include <optional>
#include <QString>

#include "platform/dao/database.h"
#include "stock/numbering_settings.h"

namespace documents {

// Where a kind's counterparty is entered.
enum class ZrodloKontrahenta {
    Kontrahent, // PZ, WZ: the contractor picker, shown in the name box
    Rejestry,   // MP, MR: a list of the other registers
    Dzialy,     // RW, ZW, PW: a list of the departments
    Firma,      // PL, P+, P- and any other code: the register itself, the firm's text
};

struct UkladRodzaju {
    QString labKontrahent;     // the counterparty caption
    ZrodloKontrahenta zrodlo;
};

// The layout of `kind` (codes compare exactly; an unknown code is laid out as a protocol).
UkladRodzaju ukladRodzaju(const QString& kind);

// The counterparty list's query for the register and department kinds (the other registers
// than `registerId`, or the departments, by name); "" for the other sources.
QString listaKontrahentowSql(ZrodloKontrahenta zrodlo, int registerId);

// Whether the "Auto MP" mark is shown: an MR while the automatic MP option is on.
bool pokazAutoMP(const QString& kind, bool autoMP);

// The firm as the counterparty of a protocol kind.
struct DaneFirmy {
    QString nazwa; // "Zedezaz: " + register name + " - " + firm name
    QString adres; // code, town, street and house number joined by blanks, "/" flat when stored
};
// The firm's text from its row in dbfir; nullopt without a row. Database errors propagate.
std::optional<DaneFirmy> firmaKontrahent(dao::Database& db, const QString& registerName);

// The longest number the register's numbering gives, for the width of the number box: its
// template filled with a six-digit running number in December 2099. When the user may type
// numbers, or the register has no template, a number as long as the box takes (`maxLength`
// characters).
QString najdluzszyNumer(const stock::NumeracjaRejestru& numeracja, int maxLength);

} // namespace documents
