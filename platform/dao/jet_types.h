// What the expressions of a Jet statement yield, worked out from the file's structure: the
// dialect adapter needs it where Jet's types change the result (a date turned into text,
// exact Currency arithmetic), and the recordset to type a computed column. Internal to dao.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dao/jet_lexer.h"
#include "platform/dao/table_def.h"

namespace dao {
class Schema;
}

namespace dao::jet {

// The columns a statement can name: the tables it mentions (by name or alias) in `schema`.
class ColumnTypes {
public:
    ColumnTypes(const Schema& schema, const std::vector<Node>& statement);

    // The Jet type of `column` of `qualifier` (a table or its alias); an unqualified column
    // when every table of the statement that has it gives the same type. Null when unknown.
    const FieldDef* column(const QString& qualifier, const QString& column) const;

private:
    void collect(const std::vector<Node>& items);

    const Schema& m_schema;
    QHash<QString, QString> m_tables; // lower-case name or alias -> table
    QStringList m_mentioned;          // the tables, each once
};

ValueType valueTypeOf(DataType type);

// What the tokens [from, to) of one level yield: a column, literal, call, parenthesised
// group or run of arithmetic and "&"; `types` may be null (columns unknown).
ValueType typeOf(const std::vector<Node>& items, qsizetype from, qsizetype to, const ColumnTypes* types);

// The result of `a op b` for "+", "-", "*", "/", "\", Mod and "&".
ValueType combinedType(ValueType a, const Node& op, ValueType b);

// The argument groups of a call's parentheses, split at the top-level commas.
std::vector<std::pair<qsizetype, qsizetype>> arguments(const std::vector<Node>& children);

} // namespace dao::jet
