// Saved filters of the card-file lists as the registry keeps them, per user and apart from
// any database: under the suite key's "Filtry", one key per filter section, below it one
// key per filter, below that one key per condition ("1" to "n") holding six texts. The
// filter editor writes them, the chooser lists, deletes and applies them; both read and
// write only through these routines, so a stored filter always holds exactly "1" to "n".
#pragma once
#include <vector>
#include <QString>
#include <QStringList>

namespace zz {

// One stored condition, `WarunekFiltra`: the six texts of a condition key.
struct WarunekFiltra {
    QString Kolumna;            // the grid column's caption when the condition was defined
    QString Pole;               // that column's expression in the select list ("swkon.nazwa")
    QString OperatorPorownania; // one of the thirteen SQL operators ("LIKE", "> Date()")
    QString OperatorOpisowy;    // its display text ("podobna do"); derived when written
    QString Wartosc;            // the value as an SQL literal, empty for operators without one
    QString OperatorLogiczny;   // "And" or "Or": the join to the conditions before it
    friend bool operator==(const WarunekFiltra&, const WarunekFiltra&) = default;
};
using WarunkiFiltra = std::vector<WarunekFiltra>;

// "SOFTWARE\Zanto Software\Brenvo\Filtry\" + section: the key of a section's filters.
QString filterSectionKey(const QString& section);

// The names of the section's saved filters in text order without regard to letter case;
// empty for an empty section or an empty `section` (a window without filters).
QStringList savedFilterNames(const QString& section);

// True when the section holds a filter of that name (compared without case).
bool savedFilterExists(const QString& section, const QString& name);

// The conditions of a filter in the numeric order of their keys ("1", "2", ..., "10"). A
// missing filter or one without condition keys gives none; a missing value reads as empty
// (and is stored empty, as the registry routine does).
WarunkiFiltra readSavedFilter(const QString& section, const QString& name);

// Writes `conditions` as the filter `name` of the section, replacing it whole: the k-th
// condition into key "k" with its display operator derived from its SQL operator, then
// every other condition key of that filter is removed. Only after that is the filter
// `oldName` (the name the editor opened; empty for a new filter) removed when it differs
// from `name` other than in letter case. Writes nothing for an empty `conditions` list or a
// refused name. False when something written does not read back as written; the filter
// under `oldName` is then left as it was.
bool writeSavedFilter(const QString& section, const QString& oldName, const QString& name,
                      const WarunkiFiltra& conditions);

// Removes a filter with its conditions; true when it is gone.
bool deleteSavedFilter(const QString& section, const QString& name);

// A filter name the registry can hold as one key: not empty, without "\" (which would make
// it a path of keys) and without control characters. "/" is an ordinary character.
bool filterNameAccepted(const QString& name);

// `OperatorOpisowy`: the display text of an SQL operator ("Is Null" -> "pusta", "LIKE" ->
// "podobna do", "> Date()" -> "> dzisiaj", ...); any other text is its own display text.
QString OperatorOpisowy(const QString& sqlOperator);

// `WartoscOpisowa`: the display text of a stored value: "True" -> "Tak", "False" -> "Nie",
// DateValue('06.09.2000') -> 06.09.2000, a wrapped pattern '*abc*' -> 'abc'; the rest as
// stored.
QString WartoscOpisowa(const QString& wartosc);

} // namespace zz
