// The fixed palette of ZanColor.
#include "controls/color_palette.h"

namespace zan {

const std::array<PaletteEntry, 18>& colorPalette()
{
    // This is a function-local static, so the table is built on first use and shared by every
    // caller. Index 0 carries the default number 1, and index 17 (OtherColorIndex) carries 0.
    static const std::array<PaletteEntry, 18> entries{{
        {u"...(domyślny)", 1},
        {u"Czarny", 0},
        {u"Niebieski", 8388608},
        {u"Zielony", 32768},
        {u"Błękitny", 8421376},
        {u"Czerwony", 128},
        {u"Fioletowy", 8388736},
        {u"Brązowy", 32896},
        {u"Szary", 12632256},
        {u"Ciemnoszary", 8421504},
        {u"Jasnoniebieski", 16711680},
        {u"Jasnozielony", 65280},
        {u"Turkusowy", 16776960},
        {u"Jasnoczerwony", 255},
        {u"Różowy", 16711935},
        {u"Żółty", 65535},
        {u"Biały", 16777215},
        {u"Inny kolor...", 0},
    }};
    return entries;
}

bool isValidOleColor(OleColor color)
{
    // With the high bit set, the number is a system colour index. It is accepted only when bits
    // 8–30 are clear and the index is at most 30: 0x80000005 passes, 0x8000001F (31) fails.
    if (color & 0x80000000u)
        return (color & 0x7FFFFF00u) == 0 && (color & 0xFFu) <= 30;
    // A plain RGB number must leave the top byte clear, so 0x01000000 is refused.
    return (color & 0xFF000000u) == 0;
}

OleColor oleColorOf(const QColor& color)
{
    // Red goes in the low byte and blue in the third; alpha is dropped. Pure red (255, 0, 0) gives
    // 255, the number of the palette's 255 entry.
    return OleColor(color.red()) | (OleColor(color.green()) << 8) | (OleColor(color.blue()) << 16);
}

} // namespace zan
