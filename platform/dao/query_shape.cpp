// Reading a statement's columns from SQLite's metadata and the file's Jet metadata.
#include "platform/dao/query_shape.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/jet_dialect.h"
#include "platform/dao/jet_lexer.h"
#include "platform/dao/jet_rewrites.h"
#include "platform/dao/jet_types.h"
#include "platform/dao/value_codec.h"

namespace dao::detail {

namespace {

QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// "SELECT <row id>, ..." for a dynaset over `table`, or empty when the text does not allow it.
QString keyStatement(const QString& sql, const QString& table)
{
    // Only a plain SELECT gets a key statement: one starting with DISTINCT or ALL, or containing
    // GROUP BY, UNION, INTERSECT or EXCEPT anywhere in its text, yields an empty string.
    static const QRegularExpression head(QStringLiteral("^\\s*SELECT\\s+(?!DISTINCT\\b)(?!ALL\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grouped(QStringLiteral("\\b(GROUP\\s+BY|UNION|INTERSECT|EXCEPT)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto m = head.match(sql);
    if (!m.hasMatch() || grouped.match(sql).hasMatch())
        return {};
    // A table named twice (a self-join) has no one row behind each record.
    const QRegularExpression named(QStringLiteral("(?<![\\w$.])\"?%1\"?(?![\\w$])").arg(QRegularExpression::escape(table)),
                                   QRegularExpression::CaseInsensitiveOption);
    auto it = named.globalMatch(sql);
    int mentions = 0;
    while (it.hasNext()) {
        it.next();
        ++mentions;
    }
    if (mentions > 1)
        return {};
    // The table may carry an alias in the FROM clause.
    const QRegularExpression alias(QStringLiteral("\\bFROM\\s+(?:\"%1\"|\\[%1\\]|%1)\\s+(?:AS\\s+)?(?!WHERE\\b|ORDER\\b|INNER\\b|LEFT\\b|RIGHT\\b|JOIN\\b|LIMIT\\b|GROUP\\b)(\\w+)")
                                       .arg(QRegularExpression::escape(table)),
                                   QRegularExpression::CaseInsensitiveOption);
    const QString owner = alias.match(sql).captured(1);
    const QString qualifier = owner.isEmpty() ? quoteIdentifier(table) : owner;
    // The row id goes in right after "SELECT " so it becomes column 0 and the statement's own
    // columns follow it.
    return sql.left(m.capturedEnd()) + qualifier + QStringLiteral(".rowid, ") + sql.mid(m.capturedEnd());
}

// What one select item says about its column's name.
struct ItemName {
    QString alias;      // AS name
    QString qualifier;  // t of a plain column reference t.column
    QString column;     // column of a plain column reference
};

QString unbracketed(const jet::Node& n)
{
    // Name tokens and double-quoted strings lose their first and last characters. Every other
    // token keeps its text as it is.
    if (n.kind == jet::Node::Kind::Name || (n.kind == jet::Node::Kind::String && n.text.startsWith(u'"')))
        return n.text.mid(1, n.text.size() - 2);
    return n.text;
}

ItemName itemName(const QString& item)
{
    using Kind = jet::Node::Kind;
    // Space tokens are dropped so that the positions below count only tokens that carry meaning.
    std::vector<jet::Node> tokens;
    for (jet::Node& n : jet::parse(item))
        if (!n.isSpace())
            tokens.push_back(std::move(n));
    ItemName result;
    const size_t n = tokens.size();
    // For example, "Sum(Cena) AS Razem" ends in the tokens AS and Razem, so the alias is "Razem".
    // At least one token must come before AS.
    if (n >= 3 && tokens[n - 2].isWord(QLatin1String("AS"))) {
        result.alias = unbracketed(tokens[n - 1]);
        return result;
    }
    // "expression name", the alias without AS that SQLite also reads
    if (n >= 2 && (tokens[n - 1].kind == Kind::Name || (tokens[n - 1].kind == Kind::Word && !jet::isKeyword(tokens[n - 1])))
        && (tokens[n - 2].kind == Kind::Group || tokens[n - 2].kind == Kind::Word || tokens[n - 2].kind == Kind::Name
            || tokens[n - 2].kind == Kind::String || tokens[n - 2].kind == Kind::Number)) {
        result.alias = unbracketed(tokens[n - 1]);
        return result;
    }
    // [qualifier.]column: names at even places, dots between them
    if (n % 2 == 0)
        return result;
    for (size_t i = 0; i < n; ++i) {
        const bool name = tokens[i].kind == Kind::Name || (tokens[i].kind == Kind::Word && !jet::isKeyword(tokens[i]));
        if (i % 2 == 0 ? !name : !tokens[i].isSymbol(QLatin1String(".")))
            return result;
    }
    result.column = unbracketed(tokens[n - 1]);
    if (n >= 3)
        result.qualifier = unbracketed(tokens[n - 3]);
    return result;
}

// Names the columns as Jet does: an alias as given; a column by its name when no other
// column of the list has that name, else "table.column" (the alias where the table has
// one); an unnamed expression Expr1000 plus its place (the first column Expr1000, the third
// Expr1002). SQLite's own names differ for columns of nested joins ("Numer:1") and for
// expressions (their text).
void nameColumnsAsJet(std::vector<ColumnInfo>& columns, const QStringList& items)
{
    // When the counts differ, the list held a star that SQLite expanded. Columns with a table are
    // named by their origin, qualified only when the same origin occurs twice. For example, Numer
    // from both Faktury and Klienci becomes "Faktury.Numer" and "Klienci.Numer". Computed columns
    // keep SQLite's name.
    if (qsizetype(columns.size()) != items.size()) {
        // "*" and "t.*": the columns of the tables, by their names as the file has them
        QHash<QString, int> uses;
        for (const ColumnInfo& c : columns)
            if (!c.table.isEmpty())
                ++uses[c.origin.toLower()];
        for (ColumnInfo& c : columns)
            if (!c.table.isEmpty())
                c.name = uses.value(c.origin.toLower()) > 1 ? c.table + u'.' + c.origin : c.origin;
        return;
    }
    std::vector<ItemName> names;
    // Counts plain column names case-insensitively across the whole list. A duplicate is qualified
    // only where its item itself carried a qualifier.
    QHash<QString, int> uses;
    for (const QString& item : items) {
        names.push_back(itemName(item));
        if (!names.back().column.isEmpty())
            ++uses[names.back().column.toLower()];
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const ItemName& n = names[i];
        ColumnInfo& c = columns[i];
        if (!n.alias.isEmpty()) {
            c.name = n.alias;
        } else if (!n.column.isEmpty()) {
            c.qualifier = n.qualifier;
            c.name = uses.value(n.column.toLower()) > 1 && !n.qualifier.isEmpty()
                         ? n.qualifier + u'.' + n.column : n.column;
        } else {
            // The number comes from the position in the list, so the third column, i = 2, is
            // "Expr1002" even when it is the only expression.
            c.name = QStringLiteral("Expr%1").arg(1000 + int(i)); // numbered by position
        }
    }
}

} // namespace

QStringList selectItems(const QString& sql)
{
    // Skips DISTINCTROW, DISTINCT or ALL, and TOP n [PERCENT], so they do not become part of the
    // first item. Only the first SELECT in the text is matched.
    static const QRegularExpression start(QStringLiteral("\\bSELECT\\s+(?:(?:DISTINCTROW|DISTINCT|ALL)\\s+)?(?:TOP\\s+\\d+(?:\\s+PERCENT)?\\s+)?"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto m = start.match(sql);
    if (!m.hasMatch())
        return {};
    QStringList items;
    QString current;
    int depth = 0;
    QChar quote;
    // Inside a quote every character is copied until the closing character: the same quote, or `]`
    // for a bracket. Commas and parentheses there are therefore ignored.
    for (qsizetype i = m.capturedEnd(); i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('[')) {
            quote = QLatin1Char(']');
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && c == QLatin1Char(',')) {
            items << current.trimmed();
            current.clear();
            continue;
        } else if (depth == 0 && (c.isSpace() || c == QLatin1Char(')'))
                   && sql.mid(i + 1, 4).compare(QLatin1String("FROM"), Qt::CaseInsensitive) == 0
                   && (i + 5 >= sql.size() || !sql.at(i + 5).isLetterOrNumber())) {
            break;
        }
        current += c;
    }
    // The last item is added only when it is not blank, so "SELECT  FROM t" gives an empty list.
    if (!current.trimmed().isEmpty())
        items << current.trimmed();
    return items;
}

std::shared_ptr<const QueryShape> queryShape(DatabaseState& db, const QString& jetSql, const QString& source)
{
    // The cache is keyed by the Jet text, so callers with the same text share one shape object.
    if (auto cached = db.shapes.value(jetSql))
        return cached;
    auto shape = std::make_shared<QueryShape>();
    shape->sqliteSql = db.sqliteText(jetSql);
    const StatementKind kind = statementKind(shape->sqliteSql);
    const ErrorContext context{source, kind, writtenTable(shape->sqliteSql)};
    // The statement kind and the written table are worked out from the SQLite text and only feed
    // the error context. Per the header, a statement that does not prepare throws the Jet error.
    sqlite3_stmt* stmt = db.prepare(shape->sqliteSql, context);
    shape->parameterCount = sqlite3_bind_parameter_count(stmt);
    const int count = sqlite3_column_count(stmt);
    // Items come from the Jet text, so they line up with the columns only when the list has no
    // star.
    const QStringList items = selectItems(jetSql);
    const jet::ColumnTypes types(db.schema, jet::parse(jetSql));
    QString table;
    // oneTable starts true only when there are columns. Any column without a table, or with a
    // table other than the previous column's (case-insensitive), clears it.
    bool oneTable = count > 0;
    for (int i = 0; i < count; ++i) {
        ColumnInfo c;
        c.name = utf8(sqlite3_column_name(stmt, i));
        c.table = utf8(sqlite3_column_table_name(stmt, i));
        c.origin = utf8(sqlite3_column_origin_name(stmt, i));
        const FieldDef* f = c.table.isEmpty() ? nullptr : db.schema.field(c.table, c.origin);
        if (f) {
            // The table and origin take the schema's spelling, which later feeds keyStatement,
            // rowSql and Fields lookups.
            c.table = db.schema.table(c.table)->name;
            c.origin = f->name;
            c.type = f->type;
            c.size = f->size;
            c.required = f->required;
            c.allowZeroLength = f->allowZeroLength;
            c.validationText = f->validationText;
        } else {
            // SQLite gives no declared type for an expression, so such a column stays Text unless
            // its declared type contains INT, REAL or DOUB.
            c.computed = true;
            c.table.clear();
            c.type = DataType::Text;
            const QString declared = utf8(sqlite3_column_decltype(stmt, i)).toUpper();
            if (declared.contains(QLatin1String("INT")))
                c.type = DataType::Long;
            else if (declared.contains(QLatin1String("REAL")) || declared.contains(QLatin1String("DOUB")))
                c.type = DataType::Double;
            // Jet types a computed date or Currency (Max(Data), Sum(WartNetto), IIf(..., Data, Null))
            if (items.size() == count) {
                const std::vector<jet::Node> item = jet::parse(items.at(i));
                const jet::ValueType yields = jet::typeOf(item, 0, qsizetype(item.size()), &types);
                if (yields == jet::ValueType::Date || yields == jet::ValueType::Currency) {
                    c.computed = false;
                    c.type = yields == jet::ValueType::Date ? DataType::Date : DataType::Currency;
                }
            }
        }
        c.size = sizeOfType(c.type, c.size);
        if (c.table.isEmpty() || (!table.isEmpty() && table.compare(c.table, Qt::CaseInsensitive) != 0))
            oneTable = false;
        table = c.table;
        shape->columns.push_back(c);
    }
    // Naming runs after the loop because it needs every column and item at once.
    nameColumnsAsJet(shape->columns, items);
    // A dynaset needs one table, a SELECT, and a key statement that prepares on the connection.
    // Otherwise baseTable, keySql and rowSql stay empty.
    if (oneTable && kind == StatementKind::Select) {
        const QString keySql = keyStatement(shape->sqliteSql, table);
        int rc = 0;
        if (!keySql.isEmpty() && db.connection->prepare(keySql, &rc)) {
            QStringList names;
            for (const ColumnInfo& c : shape->columns)
                names << quoteIdentifier(c.origin);
            shape->baseTable = table;
            shape->keySql = keySql;
            // Reads one record by row id, with the columns by their origin names in the shape's
            // order. currentRow binds parameter 1 and reads the columns at the same indexes.
            shape->rowSql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                            + quoteIdentifier(table) + QStringLiteral(" WHERE rowid = ?1");
        }
    }
    // Past 512 entries the whole cache is dropped before the insert. Shapes still held through
    // shared_ptr stay valid.
    if (db.shapes.size() > 512)
        db.shapes.clear();
    db.shapes.insert(jetSql, shape);
    return shape;
}

} // namespace dao::detail
