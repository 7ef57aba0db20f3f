// The condition builder of the report record sources: turns the rows of the report parameter
// table into a condition (without the word WHERE), a sort clause and the filter line a
// report prints, and cuts a stored query into its condition and its sort clause.
#pragma once
#include <QString>

namespace zz {

// Builds from RapParList, row by row: `condition` gets "field op value And " per "WHERE" row
// with a value (the last " And" dropped, so it ends with one blank), `order` "ORDER BY key"
// from the last "ORDER" row and " ASC"/" DESC" from a later "SORT" row, `description`
// "caption op shown-text; " per condition (the last "; " dropped). The caller passes all three
// empty. An empty operator is stored into its row as "=".
// Values enter as program-made literals: texts through dao::sqlQuote, numbers as whole
// numbers, dates parsed and written as DateValue('yyyy-mm-dd'); an ORDER value outside the
// row's own list of keys, or a SORT value other than ASC/DESC, counts as no value (the
// record source keeps its default order). A date or a number that does not read stops the
// builder: `condition` becomes empty, `description` "błąd parametru: " + the row's caption,
// `order` keeps what it had; a date is refused with a message first. False in that case.
bool RapParToSql(QString& condition, QString& order, QString& description);

// The condition part of `sql`: "WHERE" and the text after the first "WHERE" up to the first
// "ORDER" (or to the end less its last character); empty without "WHERE" or with an empty
// piece. Both words are matched in upper case only, and only outside string literals.
QString SqlWhereGet(const QString& sql);

// From the first "ORDER" (upper case, outside string literals) to the end of `sql`; empty
// when it has none.
QString SqlOrderGet(const QString& sql);

// The keys of a literal list "LIST key;text|key;text..." (empty for a query or no list).
QStringList listKeys(const QString& comboSql);

} // namespace zz
