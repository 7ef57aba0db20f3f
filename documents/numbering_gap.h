// The question a correction asks when its save leaves a gap in the numbers of the month the
// stored document belonged to: a renumbered or re-dated document must not silently break the
// register's running numbers.
#pragma once
#include <optional>
#include <QString>
#include <QStringList>

#include "platform/dao/database.h"

namespace documents {

// The first number of the first neighbouring pair of `numbers` (ordered by their leading
// digits) whose second running number is not the first plus 1; nullopt without a gap.
std::optional<QString> pierwszaLukaNumeracji(QStringList numbers);

// True when the save must not go on. False at once when year × month is not above 0 (a new
// document passes "0" and "0"). Otherwise reads the numbers of `kind` in that month and year
// of the register (`table` "mgdok", `registerColumn` "indrmg"), takes `leaving` out of them and
// puts `arriving` in (each when not empty: the save asks before it rewrites the document),
// and on a gap asks "Uwaga! Po zapisie dokumentu dojdzie do utraty ciągłości numeracji ..."
// (Yes, No, Cancel; No the default): Yes answers false, No and Cancel true. An error is
// reported through ErrorShow as "BladCiagloscNumeracjiMag" and answers true.
bool BladCiagloscNumeracjiMag(dao::Database& db, const QString& table, const QString& registerColumn, int registerId,
                              const QString& kind, const QString& month, const QString& year,
                              const QString& leaving = QString(), const QString& arriving = QString());

} // namespace documents
