// `UtworzFiltr`: a saved filter turned into what a list's KarRefresh takes. The stored texts
// never reach SQL as they stand: each condition is parsed into the framework's KarCondition
// (its column one of the section's registered columns, its operator one of the thirteen,
// its value one of the literal forms the editor stores, its join And or Or) and the SQL is
// written again by renderConditions. A filter with any other text is refused whole.
#pragma once
#include <QList>
#include <QString>

#include "app/cardfile/kar_condition.h"
#include "app/cardtools/saved_filter.h"

namespace zz {

struct BuiltFilter {
    KarConditions where;  // the WHERE group (conditions whose Pole does not hold "sum(")
    KarConditions having; // the HAVING group (conditions on "sum(" columns)
    QString query;        // where as renderConditions writes it: " And ( ... )" or empty
    QString queryHaving;  // having the same way
    QString opisFiltr;    // "Kolumna operator wartość; " per condition, WHERE ones first
};

// Builds the filter from its stored conditions against the columns `fields` of its section.
// Raises vb::VbError (13, with the offending text) for a condition it does not accept, and
// the renderer's errors (3070, 13, 3075); nothing is built then. The description holds
// Kolumna, the display operator and Wartosc as stored, with " True"/" False" read
// " Tak"/" Nie".
BuiltFilter buildFilter(const WarunkiFiltra& conditions, const QList<KarField>& fields);

// `UtworzFiltr` over the registry: the stored filter `name` of `section` built against the
// section's registered columns. False, with `built` empty, when the filter has no condition
// (or is missing); raises as buildFilter.
bool UtworzFiltr(const QString& section, const QString& name, BuiltFilter& built);

} // namespace zz
