// Works out once per statement text what a query yields: its columns with their Jet types
// and rules (also for computed columns and aggregates of Currency), and whether it can be
// a keyed, updatable dynaset over one table.
#pragma once
#include <memory>
#include <QString>
#include <QStringList>

#include "platform/dao/dao_state.h"

namespace dao::detail {

// The shape of Jet SQL `jetSql` on `db` (cached per text until the structure changes).
// Throws the Jet error when the statement does not prepare.
std::shared_ptr<const QueryShape> queryShape(DatabaseState& db, const QString& jetSql, const QString& source);

// The items of the first select list, split at top-level commas (aliases kept).
QStringList selectItems(const QString& sql);

} // namespace dao::detail
