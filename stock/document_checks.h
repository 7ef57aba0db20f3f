// The checks that run before a stored warehouse document may be deleted or changed: goods
// received may already have been issued, and goods issued came from lots that may since
// have changed. They read the database only and run before the caller opens a transaction.
// What blocks a change is shown through the prompt service (ui::MsgBox) and errors reported
// through zz::ErrorShow, so a caller without windows installs both first (ui::setPrompt,
// zz::setErrorReporter).
#pragma once
#include <vector>
#include <QString>

#include "platform/dao/database.h"
#include "stock/edited_line.h"

namespace stock {

// Whether receipt `kind` `number` may be deleted: not when any of its lines has been issued
// from, that is when its lot holds less than was received, an issue line names the line as
// its source, or the lot is gone while the line's quantity is above 0. Then `productName`
// receives the name of the first such product and the answer is false. Issue documents
// always pass. An error answers false without a message (the name then stays empty).
bool MagazynMoznaUsunacDokP(dao::Database& db, int registerId, const QString& kind, const QString& number,
                            QString& productName);

// Whether stored receipt `kind` `number` may be saved with the edited `lines`. For each
// stored line the quantity now wanted is the sum of the edited quantities of its product
// (rounded to 3 places after each addition); refused, with a warning naming the product and
// the quantities, when its used-up lot would shrink, when a product partly issued would be
// taken out, or when the line would shrink by more than its lot still holds. An error is
// reported through ErrorShow as "MagazynMoznaPoprawicDokP" and answers false.
bool MagazynMoznaPoprawicDokP(dao::Database& db, int registerId, const QString& kind, const QString& number,
                              const std::vector<EditedLine>& lines);

// Whether stored issue `kind` `number` may be saved with the edited `lines`: for each line,
// the quantity of its product (of its delivery when it names one) less what the stored
// document issued of the product may not exceed the stock left in the register's lots (in
// that delivery); refused with a warning naming the largest quantity. An error is reported
// through ErrorShow as "MagazynMoznaPoprawicDokR" and answers false.
bool MagazynMoznaPoprawicDokR(dao::Database& db, int registerId, const QString& kind, const QString& number,
                              const std::vector<EditedLine>& lines);

} // namespace stock
