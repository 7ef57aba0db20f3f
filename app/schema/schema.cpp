// Assembles the schema from its table groups and holds the relations between tables.
//
// Relations exist only where every writer stores Null for "none" and no delete runs in an
// order a relation would refuse. Hence none between the warehouse tables themselves (a
// register and its documents are deleted statement by statement, and document numbers are
// rewritten in place), none on columns whose meaning depends on the row (mgdok.Indkon) and
// none on the accounting markers, discount groups, tax offices, units copied into sheet
// lines or the users' stamps. Rights rows stay when a user is deleted, so dbupr has none.
#include "app/schema/schema.h"

#include "app/schema/schema_fields.h"
#include "app/schema/schema_tables.h"
#include "app/shell/program_info.h"

#include <algorithm>

namespace zz {

const StructureVersion SchemaVersion{VersionMajor, VersionMinor};
const StructureVersion DecimalQuantitiesVersion{2, 5};

namespace {

bool containsCode(const QStringList& programs, const QString& code)
{
    return programs.contains(code, Qt::CaseInsensitive);
}

bool hasTable(const std::vector<dao::TableDef>& tables, const QString& name)
{
    return std::any_of(tables.begin(), tables.end(), [&](const dao::TableDef& t) {
        return t.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

dao::RelationDef relation(const QString& table, const QString& field, const QString& foreignTable,
                          bool cascadeDelete = false)
{
    return dao::RelationDef{table + foreignTable, table, {field}, foreignTable, {field}, cascadeDelete};
}

const std::vector<dao::RelationDef>& allRelations()
{
    static const std::vector<dao::RelationDef> relations = {
        // contact persons go with their contractor
        relation("swkon", "Indkon", "swpko", true),
        relation("swgko", "Indgko", "swkon"),
        relation("swfpl", "Indfpl", "swkon"),
        relation("swgpr", "Indgpr", "swpro"),
        relation("swjed", "Indjed", "swpro"),
        relation("swvat", "Indvat", "swpro"),
        relation("swksp", "Indksp", "swpro"),
        relation("swksp", "Indksp", "swkla"),
        relation("swkom", "Indkom", "dboso"),
        relation("swsdm", "Indsdm", "mgdok"),
        // a product in use by documents, lots or sheets cannot be deleted
        relation("swpro", "Indpro", "mgpoz"),
        relation("swpro", "Indpro", "mgkar"),
        relation("swpro", "Indpro", "mgrem"),
    };
    return relations;
}

} // namespace

namespace schema {

dao::TableDef table(const QString& name, std::vector<dao::FieldDef> fields,
                    std::vector<dao::IndexDef> indexes)
{
    for (const dao::IndexDef& index : indexes) {
        if (!index.primary)
            continue;
        for (dao::FieldDef& f : fields) {
            if (index.fields.contains(f.name, Qt::CaseInsensitive) && !f.autoIncrement)
                f = required(f);
        }
    }
    return dao::TableDef{name, std::move(fields), std::move(indexes)};
}

} // namespace schema

const std::vector<SchemaProgram>& schemaPrograms()
{
    static const std::vector<SchemaProgram> programs = {
        {QStringLiteral("MG"), productName(), SchemaVersion},
        {QStringLiteral("FA"), QStringLiteral("Fakturowanie"), SchemaVersion},
        {QStringLiteral("SP"), QStringLiteral("Sprzedaż"), SchemaVersion},
        {QStringLiteral("ZM"), QStringLiteral("Zamówienia"), SchemaVersion},
    };
    return programs;
}

const SchemaProgram* schemaProgram(const QString& code)
{
    for (const SchemaProgram& p : schemaPrograms()) {
        if (p.code.compare(code, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

std::vector<dao::TableDef> schemaTables(const QStringList& programs)
{
    std::vector<dao::TableDef> tables = schema::commonTables();
    auto append = [&](std::vector<dao::TableDef> more) {
        for (dao::TableDef& t : more)
            tables.push_back(std::move(t));
    };
    if (containsCode(programs, "MG"))
        append(schema::warehouseTables());
    if (containsCode(programs, "FA") || containsCode(programs, "SP"))
        append(schema::salesTables());
    if (containsCode(programs, "ZM"))
        append(schema::orderTables());
    return tables;
}

const std::vector<dao::TableDef>& allSchemaTables()
{
    static const std::vector<dao::TableDef> all = [] {
        QStringList codes;
        for (const SchemaProgram& p : schemaPrograms())
            codes << p.code;
        return schemaTables(codes);
    }();
    return all;
}

const dao::TableDef* schemaTable(const QString& name)
{
    for (const dao::TableDef& t : allSchemaTables()) {
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}

const std::vector<ColumnFill>& schemaColumnFills()
{
    static const std::vector<ColumnFill> fills = schema::warehouseColumnFills();
    return fills;
}

const std::vector<SchemaColumn>& schemaQuantityColumns()
{
    static const std::vector<SchemaColumn> columns = schema::warehouseQuantityColumns();
    return columns;
}

std::vector<dao::RelationDef> schemaRelations(const QStringList& programs)
{
    const std::vector<dao::TableDef> tables = schemaTables(programs);
    std::vector<dao::RelationDef> result;
    for (const dao::RelationDef& r : allRelations()) {
        if (hasTable(tables, r.table) && hasTable(tables, r.foreignTable))
            result.push_back(r);
    }
    return result;
}

} // namespace zz
