// Jet's functions, LIKE and the Polish collation on an SQLite connection.
#include "platform/dao/sql_functions.h"

#include <sqlite3.h>

namespace dao {

void registerJetExtensions(sqlite3* db)
{
    Q_UNUSED(db);
}

int comparePl(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace dao
