// The one conversion between the twips RTF measures indents in and the units of a
// QTextDocument (screen pixels at 96 dots per inch), fixed rather than read from the screen
// so that a text read and written again keeps its indents to the twip on any display.
#pragma once
#include <cmath>

namespace richtext {

inline constexpr double TwipsPerDocumentUnit = 15.0;
// The indentation that goes with bullets: the bullet hangs this far left of the text.
inline constexpr int BulletIndentTwips = 200;

// Twips to document units; exact, so documentToTwips gives the same twips back.
inline double twipsToDocument(int twips) { return twips / TwipsPerDocumentUnit; }
// Document units to whole twips, rounded to the nearest.
inline int documentToTwips(double units) { return int(std::lround(units * TwipsPerDocumentUnit)); }

} // namespace richtext
