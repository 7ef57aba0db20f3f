// Questions about a register's documents that the numbering and the register windows ask:
// is a month closed for the register, and does the register hold any document at all.
// Month closing marks documents, not periods, so a month without documents is open.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/vb/variant.h"

namespace stock {

// True when month/year is closed for the register in `documentTable` ("mgdok", register
// table "swrmg"): a Null register id counts as closed; a month without any document of the
// register is open; otherwise closed when one of its documents is marked closed (Wskzam).
// An error is reported through ErrorShow as "ZamknietyRejestr:<doc>" and counts as closed,
// unless the month had already been found empty.
bool ZamknietyRejestr(dao::Database& db, const QString& documentTable, const vb::Variant& registerTable,
                      const vb::Variant& registerId, int month, int year);

// True when the register has no document in `documentTable`; `count` then stays as it was,
// else it receives the number of documents. A Null register id counts as empty. An error is
// reported through ErrorShow as "ModPrgFun:PustaKartoteka:<doc>" and answers false.
bool PustaKartoteka(dao::Database& db, const QString& documentTable, const vb::Variant& registerTable,
                    const vb::Variant& registerId, long& count);

} // namespace stock
