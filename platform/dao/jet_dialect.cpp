// Rewriting Jet SQL text into SQLite text.
#include "platform/dao/jet_dialect.h"

namespace dao {

QString toSqlite(const QString& jetSql)
{
    return jetSql;
}

} // namespace dao
