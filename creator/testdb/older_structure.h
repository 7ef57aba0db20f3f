// Test helper: a database file in the structure files had at version 2.3, before the lots
// of one day kept their places (no mgkar.Kolejnosc, no mgpoz.ZKolejnosc, nor their indexes;
// the lots of a product indexed by date alone), as a firm still has it in an old backup
// copy or before the creator brings it up to date.
#pragma once
#include <QString>

namespace dao { class Database; }

namespace zz::testing {

// Writes at `path` (which must not exist) a copy of the open database `from` in that older
// structure, at structure version 2.3, with every row of the program's tables (the users
// with their passwords), protected by `password` (empty: none). Throws dao::DaoError.
void writeOlderStructureCopy(dao::Database& from, const QString& path, const QString& password = QString());

} // namespace zz::testing
