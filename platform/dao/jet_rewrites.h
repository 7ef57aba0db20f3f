// The rewrite passes of the Jet dialect adapter, in the order toSqlite() runs them. Each
// works on one level of the token tree and descends into its groups. Internal to dao.
#pragma once
#include <vector>
#include <QLatin1String>

#include "platform/dao/jet_lexer.h"

namespace dao::jet {
class ColumnTypes;
}

namespace dao::jet {

// Appended to text that must sort, group and compare as the text columns do.
inline constexpr QLatin1String kCollatePl(" COLLATE PL");

// Words that are never the start of an operand (SELECT, AND, LIKE, ...).
bool isKeyword(const Node& n);
// Functions whose result is text (CStr, Left, IIf, ...): their calls carry COLLATE PL.
bool isTextFunction(QString name);

// COLLATE PL on the left operand of a comparison (=, <>, <, >, <=, >=, IN, BETWEEN) of one
// level when neither operand is a column or a number, so that texts from literals,
// parameters and functions compare without case as Jet compares them (a column brings its
// own collation). Part of rewriteExpressions, before the level's runs become text.
void addComparisonCollations(std::vector<Node>& items);

// "text" -> 'text', [name] -> "name", #date# -> 'ISO date', True/False -> -1/0,
// DISTINCTROW dropped, Left( and Right( quoted (SQLite reads LEFT/RIGHT as join words).
void rewriteLiterals(std::vector<Node>& items);
// DELETE * FROM t and DELETE t.* FROM t -> DELETE FROM t.
void rewriteDeleteStar(std::vector<Node>& items);
// "&", "\", Mod, "/" and "+" with VB's precedence; COLLATE PL on lone text-function calls.
// With the statement's column types (may be null): Currency sums, differences and
// products computed exactly (jet_cadd, jet_csub, jet_cmul, jet_cur_sum, jet_cur_avg), and
// dates turned into text as the regional short date (jet_datetext) in "&" and CStr.
void rewriteExpressions(std::vector<Node>& items, const ColumnTypes* types = nullptr);
// SELECT TOP n ... -> SELECT ... LIMIT n (a UNION member becomes a subquery).
void rewriteTop(std::vector<Node>& items);
// COLLATE PL on ORDER BY and GROUP BY terms; a UNION with an ORDER BY becomes a select
// over the union, since SQLite cannot collate the ORDER BY of a union of groups.
void addCollations(std::vector<Node>& items);

} // namespace dao::jet
