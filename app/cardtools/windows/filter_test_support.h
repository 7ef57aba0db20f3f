// Shared pieces of the filter windows' tests: conditions written in one line, and their
// text in test failures.
#pragma once
#include <ostream>
#include <QStringList>

#include "app/cardtools/saved_filter.h"

namespace zz {
inline void PrintTo(const WarunekFiltra& w, std::ostream* os)
{
    *os << QStringList{w.Kolumna, w.Pole, w.OperatorPorownania, w.OperatorOpisowy, w.Wartosc, w.OperatorLogiczny}
               .join(QLatin1Char('|')).toStdString();
}
} // namespace zz

namespace zz::testing {
// A condition on `kolumna` (field `pole`), its display operator derived from `op`.
inline WarunekFiltra w(const QString& kolumna, const QString& pole, const QString& op, const QString& wartosc,
                       const QString& logiczny = QStringLiteral("And"))
{
    return {kolumna, pole, op, OperatorOpisowy(op), wartosc, logiczny};
}
} // namespace zz::testing
