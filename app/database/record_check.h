// The test a record editor runs before it stores a record: every field that the table
// requires holds a value, and no text is empty where the table does not allow it. The user
// is told which field is missing, in the program's own words.
#pragma once
#include <optional>
#include <QString>

namespace dao {
class Database;
class Recordset;
}

namespace zz {

// True when the current record of `rs` (its edit buffer during AddNew or Edit) may be
// stored in table `table` of `db`. Otherwise shows the message of the first failing field
// (information icon, OK, the program's title) and returns False. Errors (a field the table
// does not have, a table that does not exist) are reported with ErrorShow("RstCheck") and
// give False.
bool RstCheck(dao::Database& db, const dao::Recordset& rs, const QString& table);

// The same test without any window, for callers that check many records: the message
// RstCheck would show, or nullopt when the record may be stored. Errors are raised
// (dao::DaoError) for the caller to handle.
std::optional<QString> rstCheckMessage(dao::Database& db, const dao::Recordset& rs, const QString& table);

} // namespace zz
