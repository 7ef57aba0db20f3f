// The program's open database as the row source of the list controls. A list's query runs
// as a forward-only, read-only recordset; a text holding more than one statement, or one
// that does not read, is refused before anything runs.
#pragma once
#include "controls/row_source.h"
#include "platform/dao/database.h"

namespace zz {

class DaoRowSource : public zan::RowSource {
public:
    // Shares `database`; the caller keeps owning and closing it.
    explicit DaoRowSource(dao::Database database);

    // Opens `sql` (Jet SQL) forward-only. Raises dao::DaoError 3142 when text follows the
    // first statement, 3219 when the statement is not a SELECT, and the database's own
    // errors for a query that cannot run.
    std::unique_ptr<zan::RowCursor> open(const QString& sql) override;

private:
    dao::Database m_database;
};

} // namespace zz
