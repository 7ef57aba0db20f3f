// Register keys come from the table itself and are written back as the numbers they are;
// the table and key column names are the program's own constants.
#include "app/users/register_access_rows.h"

#include "app/database/database_parameters.h"
#include "app/database/recordset_closer.h"
#include "app/users/users_table.h"
#include "platform/dao/database.h"
#include "platform/dao/workspace.h"

namespace zz {

// ByRights maps to the empty text, and accessFromValue maps that back to ByRights, so every value
// survives the round trip through the sheet.
QString accessValue(RegisterAccess access)
{
    switch (access) {
    case RegisterAccess::Edit: return QStringLiteral("e");
    case RegisterAccess::View: return QStringLiteral("p");
    case RegisterAccess::Hidden: return QStringLiteral("x");
    case RegisterAccess::ByRights: break;
    }
    return QString();
}

// Any text other than the three lowercase letters counts as ByRights, including "E" or " e".
RegisterAccess accessFromValue(const QString& value)
{
    if (value == QLatin1String("e"))
        return RegisterAccess::Edit;
    if (value == QLatin1String("p"))
        return RegisterAccess::View;
    if (value == QLatin1String("x"))
        return RegisterAccess::Hidden;
    return RegisterAccess::ByRights;
}

// Both lists are read once, before the table. Each register's access is then worked out from them
// by its key text.
std::vector<AccessRow> readAccessRows(dao::Database& db, const QString& user, const QString& caption,
                                      const QString& table, const QString& keyColumn)
{
    const QString upr = BaseParRead(db, uprKey(user, table), QString());
    const QString wyk = BaseParRead(db, wykKey(user, table), QString());
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT ") + keyColumn + QStringLiteral(", Nazwa FROM ") + table
                                             + QStringLiteral(" ORDER BY Nazwa"),
                                         dao::RecordsetType::Snapshot);
    RecordsetCloser closer(rs);
    std::vector<AccessRow> rows;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString id = rs.Fields(0).Value().toString();
        const vb::Variant name = rs.Fields(1).Value();
        // A Null Nazwa leaves just the caption and " / ". For example, caption "Magazyny" and name
        // "A" give "Magazyny / A".
        rows.push_back({caption + QStringLiteral(" / ") + (name.isNull() ? QString() : name.toString()), id,
                        accessValue(registerAccess(upr, wyk, id)), table});
    }
    return rows;
}

// A new group starts whenever a row's table differs from the previous row's table, so the rows of
// one table must sit together, as readAccessRows returns them. `registers` runs parallel to `out`,
// index by index.
std::vector<TableAccessLists> collectAccessLists(const std::vector<AccessRow>& rows)
{
    std::vector<TableAccessLists> out;
    std::vector<std::vector<std::pair<QString, RegisterAccess>>> registers;
    for (const AccessRow& row : rows) {
        if (out.empty() || out.back().table != row.table) {
            out.push_back({row.table, {}});
            registers.emplace_back();
        }
        registers.back().emplace_back(row.symbol, accessFromValue(row.value));
    }
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].lists = accessLists(registers[i]);
    return out;
}

// Saving stops at the first table that fails; the tables stored before it are not undone.
bool saveAccessRows(dao::Workspace ws, dao::Database& db, const QString& user, const std::vector<AccessRow>& rows)
{
    if (!usersAdminAllowed())
        return false;
    for (const TableAccessLists& t : collectAccessLists(rows))
        if (!saveRegisterAccess(ws, db, user, t.table, t.lists.upr, t.lists.wyk))
            return false;
    return true;
}

} // namespace zz
