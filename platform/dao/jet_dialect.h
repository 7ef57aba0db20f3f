// The program's queries are written in Jet SQL, the dialect of the original database
// engine. SQLite runs most of it as it stands; this adapter rewrites the text where the
// two differ, so that callers keep the queries exactly as the program wrote them.
#pragma once
#include <QString>

namespace dao {

// Rewrites one Jet SQL statement into SQLite text with the same meaning. Only the places
// where the dialects differ are changed; string literals, parameters ("?") and the layout
// of everything else are kept. The result expects a connection prepared by
// registerJetExtensions(). Results are cached per statement text (bounded cache); call
// from one thread only.
QString toSqlite(const QString& jetSql);

class Schema;
// The same with the column types of the open file's `schema`, where Jet's types change the
// result: Currency sums, differences and products are exact, and dates turned into text
// in "&" and CStr give the regional short date. Not cached: the caller keeps the result
// while the structure stays the same.
QString toSqlite(const QString& jetSql, const Schema& schema);

} // namespace dao
