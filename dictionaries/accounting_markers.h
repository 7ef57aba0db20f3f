// The accounting markers (table swwks): short codes with a name, kept per program code in a
// table that the programs sharing the database hold together; this program's code is "MG".
// A marker's key is the pair (Indprg, Indwks). Here is the description of the window
// sloSWWKS and the queries that list the markers of one program.
#pragma once
#include <QString>

#include "dictionaries/dictionary_definition.h"

namespace zz {

// This program's code among the programs that share swwks.
inline const QString ProgramCodeMG = QStringLiteral("MG");

// The description of sloSWWKS: a typed text key Indwks within the program code Indprg
// (its second key column, which the window supplies). Its list query is set per program
// code (markerListSql).
const DictionaryDefinition& accountingMarkersDictionary();

// The markers window's list: the markers of program `programCode` in code order, each shown
// as its code, a tab and its name. The code enters the text through dao::sqlQuote.
QString markerListSql(const QString& programCode);

// A list of the markers of program `programCode` in code order, shown as code, " - ", name
// (the default marker of a product group). The code enters through dao::sqlQuote.
QString markerChoiceSql(const QString& programCode);

} // namespace zz
