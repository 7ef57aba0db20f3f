// The record sources of the reports cut and rewrite stored queries at keywords ("WHERE",
// "ORDER", placeholders). Text typed into a quick search sits inside string literals of those
// queries, so these searches read the query through the dialect's tokenizer and look only at
// the text outside literals and bracketed names: a searched-for "WHERE" can never move a cut.
#pragma once
#include <QString>

namespace zz {

// The position of the first occurrence of `word` (case-sensitive) at or after `from` that lies
// wholly outside string literals, bracketed names and date literals of `sql`; -1 when none.
qsizetype sqlIndexOf(const QString& sql, const QString& word, qsizetype from = 0);

// `sql` with every occurrence of `word` (case-sensitive, from the first character) outside
// literals replaced by `with`; the literals stay exactly as they were.
QString sqlReplace(const QString& sql, const QString& word, const QString& with);

} // namespace zz
