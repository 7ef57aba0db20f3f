// A register's numbering settings: whether numbers are proposed, whether the user may change
// them, whether the running number restarts every month or every year, and the template
// ("Numer", up to two date parts, an optional "/" and a short fixed text).
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace stock {

struct NumeracjaRejestru {
    bool NumAuto = false;       // numbers are proposed automatically
    bool NumEdycja = false;     // the user may change a proposed number
    bool NumMiesieczna = false; // the running number restarts every month (else every year)
    QString NumSzablon;         // the template
};

// Reads the numbering settings of register `registerId` from `registerTable` ("swrmg").
// A Null id: false, nothing read. No such register: the template becomes "Numer", the flags
// stay, false. Otherwise the row's template (Null: empty) and flags (Null: off); true when
// the template is not empty. An error is reported through ErrorShow as
// "NumerSzablonOdczyt:<table>" and answers false.
bool NumerSzablonOdczyt(dao::Database& db, const QString& registerTable, const vb::Variant& registerId,
                        NumeracjaRejestru& settings);

} // namespace stock
