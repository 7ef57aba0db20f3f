// The product groups (table swgpr): each group's kind decides whether its products are goods
// kept in stock ("Towary") or services ("Usługi"); this program keeps only groups of goods.
// Here is the description of the window sloSWGPR and the query that limits it to goods.
#pragma once
#include <QString>

#include "dictionaries/dictionary_definition.h"

namespace zz {

// The kinds of a group, as stored in Rodzaj.
inline const QString KindGoods = QStringLiteral("Towary");
inline const QString KindServices = QStringLiteral("Usługi");

// The description of sloSWGPR: an assigned key Indgpr; the name, the kind (cmbRodzaj), the
// default marker (cmbIndwks) and the two flags of a document's edits. Its list shows every
// group until the window is limited to goods (productGroupsGoodsSql).
const DictionaryDefinition& productGroupsDictionary();

// The list of the groups of kind "Towary", by name.
QString productGroupsGoodsSql();

} // namespace zz
