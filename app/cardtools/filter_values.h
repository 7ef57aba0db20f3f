// The condition values of saved filters between the editor's value boxes and the stored
// SQL literal forms, the operators each column type offers, and the splitting of a list's
// select list into the field expressions conditions name. No widgets: the editor window
// only moves texts between its boxes and these routines.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "app/cardfile/kar_condition.h"
#include "platform/dao/table_def.h"

namespace zz {

// The column type a DAO field type code counts as: 1 yes/no, 8 date, 10, 12 and 18 text,
// every other code a number.
KarFieldType filterFieldType(int daoTypeCode);

// The operators a column of `type` offers, as (SQL operator, display text) in the editor's
// order: yes/no only "="; text "=", LIKE, NOT LIKE, Is Null, Is Not Null; numbers the six
// comparisons and the two Null tests; dates those and the three "Date()" comparisons.
QList<std::pair<QString, QString>> filterOperators(KarFieldType type);

// True for the operators that take no value: the Null tests and the "Date()" comparisons.
bool operatorTakesNoValue(const QString& sqlOperator);

// The stored form (Wartosc) of the value box's text `shown` for a column of `type` and the
// SQL operator `sqlOperator`:
//  - no value for the Null tests and the "Date()" comparisons: empty;
//  - yes/no: `shown` as it stands ("True" or "False", the yes/no list's key);
//  - number: the number box's text with a comma made a point, an empty box "0";
//  - date: "DateValue('" + the date box's text + "')";
//  - text: an SQL string literal (quotes doubled); with LIKE or NOT LIKE wrapped in stars
//    '*text*' unless the literal already ends with a star.
QString storedFilterValue(KarFieldType type, const QString& sqlOperator, const QString& shown);

// The value box's text for a stored value (UstawWartosc): a text literal without its quotes,
// doubled quotes made single, one leading and one trailing star removed; a date without
// "DateValue('" and "')" (empty for the "Date()" comparisons); numbers and yes/no as stored.
QString shownFilterValue(KarFieldType type, const QString& sqlOperator, const QString& wartosc);

// `WczytajPola`: the field expressions of a record source's select list by position, in
// lower case, "SELECT" removed, commas inside parentheses kept inside their item, and an
// alias in brackets ("x as [y]") cut off. A text without "FROM" gives none.
QStringList WczytajPola(const QString& recordSource);

} // namespace zz
