// The older structure is the program's schema less what version 2.4 added, so the copy
// keeps up with every other change of the schema.
#include "creator/testdb/older_structure.h"

#include <algorithm>

#include "app/schema/schema.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/recordset.h"
#include "platform/dao/workspace.h"

namespace zz::testing {

namespace {

// Matches the two added columns by exact, case-sensitive name; every other column of every table
// is kept.
bool addedInVersion24(const QString& column)
{
    return column == QLatin1String("Kolejnosc") || column == QLatin1String("ZKolejnosc");
}

} // namespace

// Builds each table from the schema of MG rather than from `from`, fills it with its rows, and
// adds the relations only after every table holds its rows.
void writeOlderStructureCopy(dao::Database& from, const QString& path, const QString& password)
{
    dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
    dao::Database to = ws.CreateDatabase(path, password);
    for (dao::TableDef t : schemaTables({QStringLiteral("MG")})) {
        // Dropping the columns first means the SELECT and INSERT below name only columns the 2.3
        // structure has.
        std::erase_if(t.fields, [](const dao::FieldDef& f) { return addedInVersion24(f.name); });
        // The index Produkt loses only the added column and keeps its remaining fields.
        for (dao::IndexDef& ix : t.indexes)
            if (ix.name == QLatin1String("Produkt"))
                ix.fields.removeIf(addedInVersion24);
        // This runs after the Produkt trim, so Produkt survives, while any other index that still
        // names an added column is dropped whole.
        std::erase_if(t.indexes, [](const dao::IndexDef& ix) {
            return std::any_of(ix.fields.begin(), ix.fields.end(), addedInVersion24);
        });
        to.createTable(t);
        QStringList columns;
        for (const dao::FieldDef& f : t.fields)
            columns << f.name;
        dao::Recordset rs = from.OpenRecordset(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                                   + QStringLiteral(" FROM ") + t.name,
                                               dao::RecordsetType::Snapshot);
        // There is one placeholder per column; three columns give "?, ?, ?".
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(t.name, columns.join(QStringLiteral(", ")),
                                        QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (; !rs.Eof(); rs.MoveNext()) {
            dao::Parameters values;
            // Values are taken by position, which matches the INSERT because both statements list
            // `columns` in the same order.
            for (int i = 0; i < rs.FieldsCount(); ++i)
                values.push_back(rs[i].Value());
            to.Execute(insert, dao::dbFailOnError, values);
        }
        rs.Close();
    }
    for (const dao::RelationDef& r : schemaRelations({QStringLiteral("MG")}))
        to.createRelation(r);
    // This marks the copy as structure version 2.3 in its dbprg row for MG.
    to.Execute(QStringLiteral("UPDATE dbprg SET VerMajor = 2, VerMinor = 3 WHERE Indprg = 'MG'"));
    to.Close();
    ws.Close();
}

} // namespace zz::testing
