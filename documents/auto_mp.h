// The MP counter-document that an MR writes into the receiving register while the database
// option "MGAUTOMP" is on: the MR's lines one for one, each a new lot of the receiving
// register. Runs inside the save's transaction and never begins, commits or rolls one back.
#pragma once
#include <optional>
#include <QString>

#include "platform/dao/database.h"

namespace documents {

// The basis text of the MP written for MR `number` of the register named `senderName`:
// "MR 7/2024 Magazyn 1"; it is also how a correction finds that MP again.
QString podstawaAutoMP(const QString& kind, const QString& number, const QString& senderName);

// Writes MP `mpNumber` into `receivingRegister` from the stored MR (`sendingRegister`, `kind`,
// `number`), read back inside the transaction: the header (Indkon the sending register, Nazkon
// `senderName`, podstawa as above, value, remarks, footer, month and year of the MR, Indoso
// `userId`), then per MR line its lot (MagazynWpisz) and its MP line referring to that lot.
// False with `message` set when the MR or its lines are missing ("Auto MP - Brak ..."), the
// engine refuses a lot ("Auto MP - Błąd wpisywania towaru do magazynu") or a row misses a
// required field (the field's message). Database errors propagate to the save.
bool WystawAutoMP(dao::Database& db, int sendingRegister, const QString& senderName, const QString& kind,
                  const QString& number, int receivingRegister, const QString& mpNumber, const QString& userId,
                  QString& message);

// The stored MP an earlier save of MR (`kind`, `number`) of `sendingRegister` wrote, found by
// what a rename of the sending register leaves alone: in the MR's stored receiving register
// `receivingRegister`, Indkon the sending register, and its podstawa opening with the MR's kind
// and number and a blank; the name after them may be the one the register had then. A podstawa
// that names another MR of the sending register whose number opens with this one and a blank
// ("MR 7 A ..." beside MR "7") is that MR's. Among several, the one whose podstawa names the
// register as `senderName` does now, then the one whose date and value are still the MR's.
// Its number, or nullopt when there is none. Database errors propagate.
std::optional<QString> znajdzAutoMP(dao::Database& db, int sendingRegister, const QString& senderName,
                                    const QString& kind, const QString& number, int receivingRegister);

} // namespace documents
