// Short-hands for writing the schema tables: one call per column in the Jet type the table
// lists use, so that the table definitions read like the tables themselves. Only the
// schema's own sources include this header.
#pragma once
#include "platform/dao/table_def.h"

namespace zz::schema {

using dao::DataType;

inline dao::FieldDef column(const QString& name, DataType type, int size = 0)
{
    dao::FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    // Text columns accept the empty text: several writers store it (imports of text files,
    // picture paths, stocktaking committee members) and Null stays the usual "nothing".
    f.allowZeroLength = type == DataType::Text || type == DataType::Memo;
    return f;
}

// text(n); a text whose width the program does not rely on is 255 wide.
inline dao::FieldDef text(const QString& name, int size = 255) { return column(name, DataType::Text, size); }
inline dao::FieldDef memo(const QString& name) { return column(name, DataType::Memo); }
inline dao::FieldDef byteCol(const QString& name) { return column(name, DataType::Byte); }
inline dao::FieldDef integer(const QString& name) { return column(name, DataType::Integer); }
inline dao::FieldDef longCol(const QString& name) { return column(name, DataType::Long); }
inline dao::FieldDef doubleCol(const QString& name) { return column(name, DataType::Double); }
inline dao::FieldDef currency(const QString& name) { return column(name, DataType::Currency); }
inline dao::FieldDef date(const QString& name) { return column(name, DataType::Date); }
inline dao::FieldDef longBinary(const QString& name) { return column(name, DataType::LongBinary); }

// A database-assigned Long key. Like Jet, it does not report itself as required: the value
// exists only once the row is stored, so a record check of a new row must not ask for it.
inline dao::FieldDef autoNumber(const QString& name)
{
    dao::FieldDef f = column(name, DataType::Long);
    f.autoIncrement = true;
    return f;
}

// Yes/No never holds Null: a new row starts as No.
inline dao::FieldDef yesNo(const QString& name)
{
    dao::FieldDef f = column(name, DataType::Boolean);
    f.defaultValue = QStringLiteral("0");
    return f;
}

// A column that must hold a value (and, for text, a non-empty one).
inline dao::FieldDef required(dao::FieldDef f)
{
    f.required = true;
    f.allowZeroLength = false;
    return f;
}

inline dao::IndexDef primaryKey(const QStringList& fields)
{
    return dao::IndexDef{QStringLiteral("PrimaryKey"), fields, true, true};
}

inline dao::IndexDef index(const QString& name, const QStringList& fields)
{
    return dao::IndexDef{name, fields, false, false};
}

// An index of the rows for which `where` holds, for the one statement with that condition.
inline dao::IndexDef partialIndex(const QString& name, const QStringList& fields, const QString& where)
{
    return dao::IndexDef{name, fields, false, false, where};
}

// A table whose key columns are made required (AutoNumber keys excepted, see autoNumber).
dao::TableDef table(const QString& name, std::vector<dao::FieldDef> fields,
                    std::vector<dao::IndexDef> indexes);

} // namespace zz::schema
