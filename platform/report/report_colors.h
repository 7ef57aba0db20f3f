// Colours as the report definitions and the report style hold them: 32-bit numbers with red
// in the low byte, then green, then blue; 1 means "keep the colour the definition was
// designed with"; numbers with the high bit set name a system colour.
#pragma once
#include <cstdint>
#include <QColor>

namespace report {

// The colour value that a style writes to mean "leave the designed colour".
constexpr std::int32_t keepDesignedColour = 1;

// System colour codes the program stores (the high bit set, the index in the low byte).
constexpr std::int32_t systemWindowFrame = static_cast<std::int32_t>(0x80000006u);
constexpr std::int32_t systemWindowText = static_cast<std::int32_t>(0x80000008u);
constexpr std::int32_t systemWindow = static_cast<std::int32_t>(0x80000005u);
constexpr std::int32_t systemButtonFace = static_cast<std::int32_t>(0x8000000Fu);

// The colour to paint for `value`: a system code maps to the fixed colour a report prints
// with (frames and text black, windows white, button faces light grey); any other number is
// read as red | green << 8 | blue << 16.
QColor paintColour(std::int32_t value);

// The number of a colour, red in the low byte.
std::int32_t colourValue(const QColor& colour);

} // namespace report
