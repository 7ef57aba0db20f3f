// Colour numbers as the definitions and the style hold them, to the colours painted.
#include <gtest/gtest.h>

#include "platform/report/report_colors.h"

namespace report {
namespace {

TEST(ReportColours, NumbersAndSystemCodesPaintAsExpected)
{
    struct Case {
        std::int32_t value;
        QColor colour;
    } cases[] = {
        {0, QColor(0, 0, 0)},
        {255, QColor(255, 0, 0)},         // red in the low byte
        {0xFF0000, QColor(0, 0, 255)},    // blue in the high byte
        {16777215, QColor(255, 255, 255)},
        {0x336699, QColor(0x99, 0x66, 0x33)},
        {systemWindowFrame, QColor(0, 0, 0)},
        {-2147483642, QColor(0, 0, 0)},   // the window-frame code as the style stores it
        {systemWindow, QColor(255, 255, 255)},
        {systemButtonFace, QColor(240, 240, 240)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paintColour(c.value), c.colour) << c.value;
    EXPECT_EQ(colourValue(QColor(0x99, 0x66, 0x33)), 0x336699);
    EXPECT_EQ(keepDesignedColour, 1);
}

} // namespace
} // namespace report
