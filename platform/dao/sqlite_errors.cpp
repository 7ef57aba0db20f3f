// The mapping of SQLite result codes and constraint messages onto Jet error numbers.
#include "platform/dao/sqlite_errors.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include "platform/dao/dao_error.h"
#include "platform/dao/schema.h"

namespace dao {

namespace {

// "T.col" from "NOT NULL constraint failed: T.col".
QString afterColon(const QString& message)
{
    // The last ": " marks where the name starts. A message without one gives an empty string.
    const qsizetype colon = message.lastIndexOf(QLatin1String(": "));
    return colon < 0 ? QString() : message.mid(colon + 2).trimmed();
}

// The table that the relation refused: the parent for a missing related record, the
// child for related records that still exist.
QString relatedTable(const Schema* schema, const QString& table, bool parentWanted)
{
    // Without a schema, the table named in the error is the one the statement wrote.
    if (!schema)
        return table;
    // The first relation in schema order that involves the table decides. For parentWanted, the
    // table is the referring one and its referenced table is returned; otherwise the reverse.
    for (const RelationDef& r : schema->relations()) {
        if (parentWanted && r.foreignTable.compare(table, Qt::CaseInsensitive) == 0)
            return r.table;
        if (!parentWanted && r.table.compare(table, Qt::CaseInsensitive) == 0)
            return r.foreignTable;
    }
    return table;
}

bool isParent(const Schema* schema, const QString& table)
{
    // True when some relation refers to this table, that is, other rows depend on it.
    if (schema)
        for (const RelationDef& r : schema->relations())
            if (r.table.compare(table, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool isChild(const Schema* schema, const QString& table)
{
    // True when this table refers to another through some relation.
    if (schema)
        for (const RelationDef& r : schema->relations())
            if (r.foreignTable.compare(table, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

} // namespace

StatementKind statementKind(const QString& sql)
{
    // Leading spaces and opening parentheses are skipped, so "(SELECT ...)" counts as Select. Text
    // that does not start with a word gives an empty capture and so Other.
    static const QRegularExpression first(QStringLiteral("^[\\s(]*(\\w+)"));
    const QString word = first.match(sql).captured(1).toUpper();
    if (word == QLatin1String("SELECT") || word == QLatin1String("WITH") || word == QLatin1String("PRAGMA"))
        return StatementKind::Select;
    if (word == QLatin1String("INSERT") || word == QLatin1String("REPLACE"))
        return StatementKind::Insert;
    if (word == QLatin1String("UPDATE"))
        return StatementKind::Update;
    if (word == QLatin1String("DELETE"))
        return StatementKind::Delete;
    return StatementKind::Other;
}

QString writtenTable(const QString& sql)
{
    // The optional "OR word" covers forms like INSERT OR REPLACE INTO, and "DELETE * FROM" is
    // accepted. The name may be double-quoted, bracketed, back-quoted or bare. For example,
    // "UPDATE [Pozycje] SET ..." gives "Pozycje".
    static const QRegularExpression target(
        QStringLiteral("^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|REPLACE\\s+INTO|UPDATE(?:\\s+OR\\s+\\w+)?|DELETE\\s+(?:\\*\\s+)?FROM)\\s+"
                       "(?:\"([^\"]+)\"|\\[([^\\]]+)\\]|`([^`]+)`|([\\w$]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = target.match(sql);
    // Only one of the four alternatives can match, so the first non-empty capture is the name. No
    // match gives an empty string.
    for (int i = 1; i <= 4; ++i)
        if (!m.captured(i).isEmpty())
            return m.captured(i);
    return {};
}

void raiseSqlite(sqlite3* db, int rc, const ErrorContext& context, const Schema* schema)
{
    // With no connection the message is empty, and only the code decides.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const QString& src = context.source;
    switch (rc) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        raise(err::DuplicateKey, src);
    case SQLITE_CONSTRAINT_NOTNULL: {
        // "NOT NULL constraint failed: swkon.Nazwa" gives table swkon and column Nazwa. Without a
        // dot, dot is -1: mid(0) keeps the whole name and the table comes from the context.
        const QString qualified = afterColon(message);
        const qsizetype dot = qualified.indexOf(QLatin1Char('.'));
        const QString table = dot < 0 ? context.table : qualified.left(dot);
        const QString column = qualified.mid(dot + 1);
        if (schema && schema->isKeyField(table, column))
            raise(err::NullInKey, src);
        const TableDef* t = schema ? schema->table(table) : nullptr;
        const FieldDef* f = t ? t->field(column) : nullptr;
        // The schema's spelling of the table and field replaces the message's when both are
        // defined.
        raise(err::RequiredField, src, {(t ? t->name : table) + QLatin1Char('.') + (f ? f->name : column)});
    }
    case SQLITE_CONSTRAINT_CHECK: {
        const QString name = afterColon(message);
        // mid(5) strips the five-character prefix zz_w_ or zz_z_ that structure.cpp gives its
        // CHECK constraints, so zz_z_Nazwa gives Nazwa.
        const QString column = name.mid(5);
        const QString qualified = context.table.isEmpty() ? column : context.table + QLatin1Char('.') + column;
        if (name.startsWith(QLatin1String("zz_w_")))
            raise(err::FieldTooSmall, src);
        if (name.startsWith(QLatin1String("zz_z_")))
            raise(err::ZeroLength, src, {qualified});
        // Any other CHECK is reported under its constraint name.
        raise(err::ValidationRule, src, {name});
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY: {
        // A delete, or an update of a table that only others refer to, leaves orphans;
        // an insert, or an update of a table that refers to another, lacks its parent.
        const bool missingParent = context.kind == StatementKind::Insert
                                   || (context.kind == StatementKind::Update && isChild(schema, context.table)
                                       && !isParent(schema, context.table));
        if (missingParent)
            raise(err::RelatedRecordRequired, src, {relatedTable(schema, context.table, true)});
        raise(err::RelatedRecordsExist, src, {relatedTable(schema, context.table, false)});
    }
    default:
        break;
    }
    // The low byte is the primary result code. An extended code such as an I/O write error falls
    // under SQLITE_IOERR, and a constraint kind not handled above falls under SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // "baza" is reported as the locked object when the written table is unknown.
        raise(err::TableLocked, src, {context.table.isEmpty() ? QStringLiteral("baza") : context.table});
    case SQLITE_READONLY:
        raise(err::ReadOnly, src);
    case SQLITE_NOTADB:
        raise(err::UnrecognizedFormat, src, {QString()});
    case SQLITE_CORRUPT:
        raise(err::CannotOpen, src, {QString()});
    case SQLITE_IOERR:
    case SQLITE_FULL:
        raise(err::DiskError, src);
    case SQLITE_CONSTRAINT:
        raise(err::ValidationRule, src, {afterColon(message)});
    default:
        break;
    }
    if (message.startsWith(QLatin1String("no such table: ")))
        raise(err::TableNotFound, src, {message.mid(15)});
    if (message.startsWith(QLatin1String("no such column: ")))
        raise(err::TooFewParameters, src, {QStringLiteral("1")});
    // Anything not recognised is reported as an expression error carrying SQLite's message.
    raise(err::SyntaxInExpression, src, {message});
}

} // namespace dao
