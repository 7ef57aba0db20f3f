// The paper codes and descriptions of the templates the print dialog lists, indexed like the
// dialog's template list (0 = first entry). The report run takes both by the list's current
// index; the dialog empties them when it closes.
#pragma once
#include <QStringList>

namespace zz {

QStringList& RapPapier();
QStringList& RapOpis();
// Stores `paper` and `description` at `index`, growing both lists as needed (an entry of an
// earlier group at that index is overwritten).
void RapSzablonStore(int index, const QString& paper, const QString& description);
// Empties both lists.
void RapSzablonArraysClear();

} // namespace zz
