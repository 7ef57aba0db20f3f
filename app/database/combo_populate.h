// Fills a plain combo box with the first column of a query, keeping the text the caller
// wants shown even when the query does not offer it.
#pragma once
#include <QString>

class QComboBox;

namespace dao { class Database; }

namespace zz {

// Clears `box`, adds the first column of every row of `query` (read from `db`) as text in
// the query's order, then shows `text`; a text the list does not hold is added to it first.
// Errors are reported with ErrorShow("ComboPopulate") and the box keeps what was added.
void ComboPopulate(dao::Database& db, QComboBox& box, const QString& query, const QString& text);

} // namespace zz
