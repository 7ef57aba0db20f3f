// System colours print as fixed colours: a report must look the same on every desktop theme.
#include "platform/report/report_colors.h"

namespace report {

QColor paintColour(std::int32_t value)
{
    if (value < 0) {
        switch (value & 0xFF) {
        case 0x05: return QColor(255, 255, 255);
        case 0x0F: return QColor(240, 240, 240);
        default: return QColor(0, 0, 0);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

std::int32_t colourValue(const QColor& colour)
{
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

} // namespace report
