// What the database layer knows about the structure of an open file: every table with its
// Jet fields and indexes, and the relations, read from the metadata the layer keeps inside
// the file (falling back on SQLite's own declarations for tables made without it).
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/dao/table_def.h"

namespace dao {

class Connection;

// Names of the metadata tables; TableDefs never list them.
namespace meta {
inline const QString Fields = QStringLiteral("zz_meta_fields");
inline const QString Indexes = QStringLiteral("zz_meta_indexes");
inline const QString Relations = QStringLiteral("zz_meta_relations");
inline const QString Properties = QStringLiteral("zz_meta_props");
} // namespace meta

class Schema {
public:
    // Reads the structure of the file. Throws DaoError when the file cannot be read.
    void load(Connection& connection);

    QStringList tableNames() const;
    const TableDef* table(const QString& name) const;
    const FieldDef* field(const QString& table, const QString& field) const;
    // True when `field` belongs to the primary key of `table`.
    bool isKeyField(const QString& table, const QString& field) const;
    const std::vector<RelationDef>& relations() const { return m_relations; }

private:
    std::vector<TableDef> m_tables;
    QHash<QString, qsizetype> m_byName; // lower-case name -> index in m_tables
    std::vector<RelationDef> m_relations;
};

// A name quoted as an SQL identifier.
QString quoteIdentifier(const QString& name);

// True when the file's index metadata has the column of index conditions (files made before
// it have not; the structure changes add it).
bool indexConditionStored(Connection& c);

} // namespace dao
