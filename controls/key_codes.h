// VB key codes and shift masks for the controls' key events, translated from and back to
// Qt's key events, so a host handler sees and may change the codes it expects.
#pragma once
#include <QKeyEvent>

namespace zan {

inline constexpr qint16 vbKeyInsert = 45;
inline constexpr qint16 vbKeyA = 65;
inline constexpr qint16 vbKeyF5 = 116;
inline constexpr qint16 vbKeyLeft = 37;
inline constexpr qint16 vbKeyUp = 38;
inline constexpr qint16 vbKeyRight = 39;
inline constexpr qint16 vbKeyDown = 40;
inline constexpr qint16 vbShiftMask = 1;
inline constexpr qint16 vbCtrlMask = 2;
inline constexpr qint16 vbAltMask = 4;

// The VB KeyCode of a Qt key (0 for keys VB has no code for).
qint16 keyCodeFromQt(int qtKey);
// The Qt key of a VB KeyCode (0 when unknown).
int qtKeyFromKeyCode(qint16 keyCode);
// VB's Shift argument: 1 Shift, 2 Ctrl, 4 Alt, added.
qint16 shiftFromQt(Qt::KeyboardModifiers modifiers);

} // namespace zan
