// The headers of the stocktaking sheets of a register (mgrea) as the sheet wizard reads,
// proposes, saves and deletes them, and the texts of its check page. No widgets: the wizard
// window fills its fields from here and calls the save and the delete.
#pragma once
#include <array>
#include <optional>
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/workspace.h"
#include "platform/vb/variant.h"

namespace stock {

// A sheet header as the wizard's fields hold it. Dates are Null when empty.
struct SheetHeader {
    QString numer;
    QString nazwa;
    QString sposob;
    vb::Variant data, dataod, datado;
    std::array<QString, 4> komisja;
    QString uwagi;
};

// The number proposed for a new sheet: the first of 1 ... 99 under which register
// `registerId` has no sheet, else "100". Database errors propagate.
QString ProponowanyNumerArkusza(dao::Database& db, int registerId);

// The header of sheet `numer` of the register (Null columns as empty texts and Null dates),
// or nothing when there is none. Database errors propagate.
std::optional<SheetHeader> OdczytArkusza(dao::Database& db, int registerId, const QString& numer);

// The fields of a new sheet: the proposed number, no name, "Spis z natury", `today` in the
// three dates, no remarks; the commission is taken from `current` (the fields keep it).
SheetHeader NowyArkusz(dao::Database& db, int registerId, const vb::Date& today, const SheetHeader& current);

// Why the save of `header` on the new path (newSheet) or the modify path is refused, or
// nothing: a user who may only read the register; on the new path the number "0" or a
// number another sheet of the register has (letter case ignored). Database errors propagate.
std::optional<QString> ZapiszArkuszOdmowa(dao::Database& db, int registerId, const SheetHeader& header,
                                          bool newSheet);

// Saves the header in one transaction of `ws`: a new sheet gets kind "AS"; an existing one
// keeps its register, kind and number. Empty texts are stored as empty texts. For sheet "0"
// the sheet's date also goes into every line of sheet "0", every opening-balance lot and the
// source date of every issue line drawn on such a lot, in the same transaction. A refusal of
// ZapiszArkuszOdmowa is shown (information icon); an error is reported as `caption` +
// ":Zapisz arkusz". True when saved.
bool ZapiszArkusz(dao::Workspace& ws, dao::Database& db, int registerId, const SheetHeader& header, bool newSheet,
                  const QString& caption);

// Deletes count sheet `numer` with its lines in one transaction of `ws`. Sheet "0" is
// refused with its message; a user who may only read is refused too; an error is reported
// as "UsunArkusz". True when done (a sheet that no longer exists deletes nothing).
bool UsunArkusz(dao::Workspace& ws, dao::Database& db, int registerId, const QString& numer);

// The check page before a save: six lines joined by CR LF; `dates` are the texts the three
// date fields show (sheet date, start, end).
QString PokazParametry(const SheetHeader& header, bool newSheet, const std::array<QString, 3>& dates);

// The check page before a delete of the sheet named `name`.
QString PokazUsuniecie(const QString& name);

} // namespace stock
