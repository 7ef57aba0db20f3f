// The opening balance of a register is entered as the lines of its sheet "0", and each such
// line stands for a delivery issues can draw on: its opening-balance lot in mgkar (kind "BO",
// number "0", the line's number as position). These routines keep a line and its lot in
// step when the line is edited or deleted in the sheet window. A line and its lot are
// written, and deleted, in one transaction, and the quantity already issued from the lot is
// read inside it, so that no issue saved in between is missed and no lot outlives its line.
#pragma once
#include <QString>

#include "platform/dao/database.h"
#include "platform/dao/workspace.h"
#include "platform/vb/currency.h"
#include "platform/vb/variant.h"
#include "stock/stock_quantity.h"

namespace stock {

// The sheet number of the opening balance.
inline const QString ArkuszBO = QStringLiteral("0");

// One accepted edit of a sheet line: the line's key and product, and its new quantity, price
// and remarks; `date` is the sheet's date (used for the lot of a line of sheet "0").
struct SheetLineEdit {
    int registerId = 0;
    QString sheet;
    int position = 0;
    int productId = 0;
    Quantity quantity;
    vb::Currency price;
    QString remarks;
    vb::Date date;
};

// Writes the new quantity, price and remarks into the line (mgrem) with its value
// WartNetto = price × quantity. Nothing else is checked; database errors propagate.
void ZapiszPozycjeRem(dao::Database& db, const SheetLineEdit& edit);

// Brings the opening-balance lot of a line of sheet "0" in step with the edit and writes the
// line, all in one transaction of `ws` (the issued quantity is read inside it). Without a
// lot: nothing issued writes a new lot (received and remaining = the quantity); a quantity
// below the issued one is refused naming the product, its issued quantity and unit; else the
// lot is written anew with remaining = quantity − issued and received = quantity. With a
// lot: a lot of another product is refused as an integrity fault; a quantity below the
// issued one is refused; else the lot gets remaining = quantity − issued, received =
// quantity, the price, its value, the remarks and the date. When something was issued at
// another price the price question is asked first (with no transaction open; No refuses,
// Yes re-prices the issue lines and their documents in the same transaction). Every refusal
// is shown after the transaction was rolled back and answers false, leaving line, lot and
// issues as they were; an unexpected error is reported as "WpiszBO" and answers false.
bool WpiszBO(dao::Workspace& ws, dao::Database& db, const SheetLineEdit& edit);

// Whether line `position` of sheet `sheet` may be deleted: true at once for any sheet but
// "0". On sheet "0": a lot from which something was issued refuses ("częściowo"); a line
// without a lot and without any issue line drawn on it (a line never edited) may go; without
// a lot, issues equal to the line's quantity refuse ("w całości"), other issues refuse as an
// integrity fault. The refusal is shown; an unexpected error is reported as `caption` +
// ":MoznaUsunacPozRem" and answers false.
bool MoznaUsunacPozRem(dao::Database& db, int registerId, const QString& sheet, int position,
                       const QString& caption);

// Deletes line `position` of sheet `sheet` and, on sheet "0", its opening-balance lot, in
// one transaction of `ws` in which the rule of MoznaUsunacPozRem is checked again (a refusal
// is shown after the rollback and nothing is deleted). After a deletion on sheet "0" the
// stock-card list is refreshed. An unexpected error is reported as `caption` + ":UsunClick".
// True when the line was deleted.
bool UsunPozycjeRem(dao::Workspace& ws, dao::Database& db, int registerId, const QString& sheet, int position,
                    const QString& caption);

} // namespace stock
