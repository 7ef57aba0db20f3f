// ZanColor's list: the default entry, sixteen named colours and "Inny kolor...", each with
// its colour number (red in the low byte). The default entry's number is 1.
#pragma once
#include <array>

#include "controls/ole_color.h"

namespace zan {

struct PaletteEntry {
    const char16_t* caption;
    OleColor color;
};

inline constexpr OleColor DefaultColorEntry = 1;
inline constexpr int OtherColorIndex = 17;

// Entries 0 to 17 in list order; entry 17's number is 0 until another colour is set.
const std::array<PaletteEntry, 18>& colorPalette();

// Whether the platform takes `color` as a colour: an RGB number, or a system colour index.
bool isValidOleColor(OleColor color);

// The OLE number of a Qt colour (red in the low byte).
OleColor oleColorOf(const QColor& color);

} // namespace zan
