// The translation table between Qt keys and VB key codes.
#include "controls/key_codes.h"

#include <array>
#include <utility>

namespace zan {
namespace {

// One table serves both directions: keyCodeFromQt matches on the first field and qtKeyFromKeyCode
// on the second. Tab and Backtab both give 9, and Return and Enter both give 13, so the reverse
// lookup returns the first of each pair, Key_Tab and Key_Return.
constexpr std::array<std::pair<int, qint16>, 24> kSpecial{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
    {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
    {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
    {Qt::Key_Plus, 107}, {Qt::Key_Minus, 109}, {Qt::Key_Period, 190}, {Qt::Key_Comma, 188},
}};

} // namespace

qint16 keyCodeFromQt(int qtKey)
{
    // Letters, digits and function keys lie in contiguous runs on both sides, so an offset maps
    // them; Key_C is two past Key_A, giving 65 + 2 = 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qint16(65 + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qint16(48 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return qint16(112 + (qtKey - Qt::Key_F1));
    for (const auto& [qt, vb] : kSpecial)
        if (qt == qtKey)
            return vb;
    // A key in no run and not in the table gives 0, meaning no VB code.
    return 0;
}

int qtKeyFromKeyCode(qint16 keyCode)
{
    if (keyCode >= 65 && keyCode <= 90)
        return Qt::Key_A + (keyCode - 65);
    if (keyCode >= 48 && keyCode <= 57)
        return Qt::Key_0 + (keyCode - 48);
    // F1 to F24 map to 112 to 135, so 116 comes back as Key_F5.
    if (keyCode >= 112 && keyCode <= 135)
        return Qt::Key_F1 + (keyCode - 112);
    for (const auto& [qt, vb] : kSpecial)
        if (vb == keyCode)
            return qt;
    return 0;
}

qint16 shiftFromQt(Qt::KeyboardModifiers modifiers)
{
    qint16 shift = 0;
    // The masks are separate bits, so Ctrl+Shift gives 1 | 2 = 3.
    if (modifiers & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

} // namespace zan
