// The rule for stored margins at its edges: the left margin from 0 to 25 mm, the top and
// bottom margins not below 0 and together shorter than the page.
#include <gtest/gtest.h>

#include "reports/engine/report_margins.h"

namespace zz {
namespace {

TEST(ReportMargins, FaultAtTheEdges)
{
    const double a4 = 16838; // 16838 / 56.7 = 296.97 mm
    const struct {
        int top, bottom, left;
        double height;
        MarginsFault fault;
    } cases[] = {
        {15, 15, 0, a4, MarginsFault::None},
        {15, 15, 25, a4, MarginsFault::None},
        {15, 15, -1, a4, MarginsFault::Left},
        {15, 15, 26, a4, MarginsFault::Left},
        {500, 500, 26, a4, MarginsFault::Left}, // the left margin is named first
        {-1, 15, 10, a4, MarginsFault::TopBottom},
        {15, -1, 10, a4, MarginsFault::TopBottom},
        {148, 148, 10, a4, MarginsFault::None},      // 296 mm
        {148, 149, 10, a4, MarginsFault::TopBottom}, // 297 mm
        {100, 100, 10, 11906, MarginsFault::None},   // 200 mm of 209.98 (landscape)
        {105, 105, 10, 11906, MarginsFault::TopBottom},
        {0, 0, 10, 567, MarginsFault::None},
        {5, 5, 10, 567, MarginsFault::TopBottom}, // exactly the page: no room left
    };
    for (const auto& c : cases) {
        EXPECT_EQ(marginsFault(c.top, c.bottom, c.left, c.height), c.fault)
            << c.top << ' ' << c.bottom << ' ' << c.left << ' ' << c.height;
        EXPECT_EQ(marginsUsable(c.top, c.bottom, c.left, c.height), c.fault == MarginsFault::None);
    }
}

} // namespace
} // namespace zz
