// Rewriting Jet SQL text into SQLite text (see jet_dialect.h).
//
// The text is read into a token tree (jet_lexer.h) and rewritten pass by pass
// (jet_rewrites.h), innermost parentheses first:
//  - literals: "text" becomes 'text', [name] becomes "name", #m/d/yyyy# becomes the ISO text
//    the database stores dates as, True/False become -1/0;
//  - statements: DISTINCTROW is dropped (rows of keyed tables are distinct already),
//    DELETE * FROM loses its "*", TOP n becomes LIMIT n;
//  - expressions, with VB's operator precedence: "&" becomes jet_concat(...), "\" and Mod
//    become jet_intdiv() and jet_mod(), "/" divides as real numbers; Left( and Right( are
//    quoted because SQLite reads LEFT and RIGHT as join keywords;
//  - text order: ORDER BY and GROUP BY terms, "&" results and the text functions carry
//    COLLATE PL, so that computed text sorts, groups and compares as column text does.
// Everything else, including parameters ("?"), is left as written.
#include "platform/dao/jet_dialect.h"

#include <optional>
#include <QCache>
#include <QMutex>
#include <QMutexLocker>

#include "platform/dao/jet_rewrites.h"
#include "platform/dao/jet_types.h"

namespace dao {

namespace {

QString rewrite(const QString& jetSql, const Schema* schema)
{
    std::vector<jet::Node> items = jet::parse(jetSql);
    std::optional<jet::ColumnTypes> types;
    if (schema)
        types.emplace(*schema, items);
    jet::rewriteLiterals(items);
    jet::rewriteDeleteStar(items);
    jet::rewriteExpressions(items, types ? &*types : nullptr);
    jet::rewriteTop(items);
    jet::addCollations(items);
    return jet::render(items);
}

} // namespace

QString toSqlite(const QString& jetSql)
{
    static QMutex mutex;
    static QCache<QString, QString> cache(2000);
    QMutexLocker lock(&mutex);
    if (const QString* hit = cache.object(jetSql))
        return *hit;
    const QString result = rewrite(jetSql, nullptr);
    cache.insert(jetSql, new QString(result));
    return result;
}

QString toSqlite(const QString& jetSql, const Schema& schema)
{
    return rewrite(jetSql, &schema);
}

} // namespace dao
