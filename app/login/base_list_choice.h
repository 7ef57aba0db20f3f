// Which database the start-up opens, decided over the picker's rows and the remembered
// value "Baza" (the text of the row selected when the program last ended).
#pragma once
#include <QString>
#include <QStringList>

namespace zz {

// The row to select: with `baza` empty, `selectedRow` (the row added last); else the first
// row whose text equals `baza` exactly, and row 0 when none does. -1 when there are no rows.
int BaseChoice(const QStringList& rowTexts, int selectedRow, const QString& baza);

} // namespace zz
