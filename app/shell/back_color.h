// The background colour of input controls the user may not change (setting "Kolor tla"):
// a colour reference in decimal text, either a system colour (top bit set, the system
// colour's index in the low byte) or a plain colour 0x00BBGGRR.
#pragma once
#include <QColor>
#include <QPalette>
#include <QString>

namespace zz {

// The setting's text as BackColorRead read it; empty before.
QString KolorTla();
// Reads "Kolor tla" of the program key into KolorTla, default "-2147483624" (0x80000018,
// the system colour of tooltip backgrounds).
void BackColorRead();
// The colour a reference names: system colours are taken from the matching role of
// `palette`; a text that is no number counts as the default reference.
QColor colorFromReference(const QString& reference, const QPalette& palette);
// KolorTla's colour in the application's palette.
QColor backColor();

} // namespace zz
