// Colours as the controls' hosts give them: 32-bit OLE colour numbers, red in the low byte,
// a set top bit naming a system colour by its index in the low byte. The number is what a
// control keeps and reports; it becomes a Qt colour only when a widget is painted.
#pragma once
#include <cstdint>
#include <QColor>
#include <QPalette>

namespace zan {

using OleColor = std::uint32_t;

inline constexpr OleColor SysWindow = 0x80000005u;      // window background
inline constexpr OleColor SysWindowText = 0x80000008u;  // window text
inline constexpr OleColor SysButtonFace = 0x8000000Fu;  // button face
inline constexpr OleColor SysButtonText = 0x80000012u;  // button text

// The colour to paint for `color`, system colours taken from `palette`.
QColor toQColor(OleColor color, const QPalette& palette);

// Sets the background and text roles of `palette` from the two OLE colours.
void applyColors(QPalette& palette, OleColor back, OleColor fore, const QPalette& system);

} // namespace zan
