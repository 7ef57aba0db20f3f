// The one rule for stored printer margins: the margins window refuses what breaks it and
// the report style step uses stored margins only when they keep it, so a report is never
// given a negative right margin or a page with no room between its top and bottom margins.
#pragma once

namespace zz {

// Margins are kept in whole millimetres and given to reports at this many twips each.
inline constexpr double TwipsPerMm = 56.7;
// The left and right margins of a report always make this many millimetres together, so
// the left one may take at most all of it.
inline constexpr int MarginWidthMm = 25;

// What is wrong with a set of margins, if anything.
enum class MarginsFault {
    None,
    Left,      // the left margin is below 0 or above MarginWidthMm
    TopBottom, // the top or bottom margin is below 0, or both together fill the page height
};

// Checks top, bottom and left margins (millimetres) against a page `pageHeight` twips high
// (the page as the report prints it, turned for landscape). The left margin is checked first.
MarginsFault marginsFault(int top, int bottom, int left, double pageHeight);

// True when marginsFault finds nothing wrong.
bool marginsUsable(int top, int bottom, int left, double pageHeight);

} // namespace zz
