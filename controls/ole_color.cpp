// System colour indices mapped onto the nearest Qt palette roles.
#include "controls/ole_color.h"

namespace zan {
namespace {

QPalette::ColorRole roleOf(int index)
{
    switch (index) {
    case 5: return QPalette::Base;              // window
    case 8: return QPalette::Text;              // window text
    case 15: return QPalette::Button;           // button face
    case 18: return QPalette::ButtonText;       // button text
    case 13: return QPalette::Highlight;        // highlight
    case 14: return QPalette::HighlightedText;  // highlight text
    case 17: return QPalette::PlaceholderText;  // grey text
    case 20: return QPalette::Light;            // 3D highlight
    case 16: return QPalette::Mid;              // button shadow
    case 21: return QPalette::Dark;             // 3D dark shadow
    case 23: return QPalette::ToolTipText;      // tooltip text
    case 24: return QPalette::ToolTipBase;      // tooltip background
    case 12: return QPalette::Window;           // application workspace
    default: return QPalette::Window;
    }
}

} // namespace

QColor toQColor(OleColor color, const QPalette& palette)
{
    if (color & 0x80000000u)
        return palette.color(roleOf(int(color & 0xFFu)));
    return QColor(int(color & 0xFFu), int((color >> 8) & 0xFFu), int((color >> 16) & 0xFFu));
}

void applyColors(QPalette& palette, OleColor back, OleColor fore, const QPalette& system)
{
    const QColor b = toQColor(back, system);
    const QColor f = toQColor(fore, system);
    palette.setColor(QPalette::Base, b);
    palette.setColor(QPalette::Window, b);
    palette.setColor(QPalette::Button, b);
    palette.setColor(QPalette::Text, f);
    palette.setColor(QPalette::WindowText, f);
    palette.setColor(QPalette::ButtonText, f);
}

} // namespace zan
