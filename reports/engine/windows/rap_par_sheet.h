// The report parameter table on the print dialog's parameter sheet: shown with the values
// remembered under the dialog's caption, read back before a command uses them, and
// remembered again on the user's request.
#pragma once
#include <QString>

namespace zan { class ZanParam; }

namespace zz {

// Adds every row of RapParList to `sheet`. A flagged row takes the value remembered under
// `caption` (value name: its caption) when that text is not empty: a "NUMBER" row as a
// number read with a decimal point or comma, a "DATE" row only when the text reads as a
// date, any other as the text. Each step ignores its own error.
void RapParShow(zan::ZanParam& sheet, const QString& caption);

// Copies each sheet row's value and shown text into the table's Value and ValueText; the
// sheet ends with no current row.
void RapParRead(zan::ZanParam& sheet);

// RapParRead, and stores the value of every flagged row under `caption` as text (empty for
// no value).
void RapParSave(const QString& caption, zan::ZanParam& sheet);

} // namespace zz
