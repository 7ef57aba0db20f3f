// Fixture data for the report definitions' tests: a table of the given rows in the test's
// database, opened as the recordset a definition prints (columns in the rows' order, named
// c1, c2, ...), and the texts of the laid-out pages. Included by *_test.cpp files only.
#pragma once
#include <vector>
#include <QStringList>

#include <QDir>

#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/report/report_definition.h"

namespace zz::testing {

using FixtureRow = std::vector<vb::Variant>;

// The column type of a fixture column: from its first value that is not Null.
inline dao::DataType fixtureType(const std::vector<FixtureRow>& rows, std::size_t column)
{
    for (const FixtureRow& r : rows) {
        const vb::Variant& v = r[column];
        if (v.isNull())
            continue;
        if (v.holds<bool>())
            return dao::DataType::Boolean;
        if (v.holds<std::int32_t>() || v.holds<std::int16_t>() || v.holds<std::uint8_t>())
            return dao::DataType::Long;
        if (v.holds<float>())
            return dao::DataType::Single;
        if (v.holds<double>())
            return dao::DataType::Double;
        if (v.holds<vb::Currency>())
            return dao::DataType::Currency;
        if (v.holds<vb::Date>())
            return dao::DataType::Date;
        return dao::DataType::Text;
    }
    return dao::DataType::Text;
}

// Makes table `table` of the rows (every row as long as the first) in a database of its own
// in `folder` (apart from the current database, whose structure stays the creator's) and
// opens it in row order.
inline dao::Recordset fixtureRecordset(const QString& folder, const QString& table, const std::vector<FixtureRow>& rows)
{
    dao::Workspace ws = dao::dbEngine().defaultWorkspace();
    dao::Database db = ws.CreateDatabase(QDir(folder).filePath(table + QStringLiteral(".mdb")));
    dao::TableDef def{table, {{QStringLiteral("lp"), dao::DataType::Long}}, {}};
    const std::size_t n = rows.front().size();
    for (std::size_t i = 0; i < n; ++i) {
        const dao::DataType t = fixtureType(rows, i);
        def.fields.push_back({QStringLiteral("c%1").arg(i + 1), t, t == dao::DataType::Text ? 255 : 0, false, false, true});
    }
    db.createTable(def);
    QStringList names, marks;
    for (std::size_t i = 0; i < n; ++i) {
        names << QStringLiteral("c%1").arg(i + 1);
        marks << QStringLiteral("?");
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (lp, %2) VALUES (?, %3)")
                               .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    std::int32_t lp = 0;
    for (const FixtureRow& r : rows) {
        dao::Parameters values{vb::Variant(++lp)};
        for (const vb::Variant& v : r)
            values.push_back(v);
        db.Execute(insert, dao::dbFailOnError, values);
    }
    return db.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 ORDER BY lp").arg(names.join(QStringLiteral(", ")), table),
                            dao::RecordsetType::Snapshot);
}

// Every text of every page laid out last, in order.
inline QStringList allTexts(const report::PageModel& pages)
{
    QStringList t;
    for (const report::ReportPage& p : pages.pages)
        t << p.texts();
    return t;
}

// The texts of the items named `name` on every page.
inline QStringList textsOf(const report::PageModel& pages, const QString& name)
{
    QStringList t;
    for (const report::ReportPage& p : pages.pages)
        t << p.textsOf(name);
    return t;
}

} // namespace zz::testing
