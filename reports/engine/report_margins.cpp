// The rule for stored printer margins.
#include "reports/engine/report_margins.h"

namespace zz {

// The left margin is checked first, so a set that breaks both rules reports Left. On A4 (16838
// twips), 148 + 149 = 297 mm gives 16839.9 twips, which is at least the page height, so TopBottom.
MarginsFault marginsFault(int top, int bottom, int left, double pageHeight)
{
    if (left < 0 || left > MarginWidthMm)
        return MarginsFault::Left;
    if (top < 0 || bottom < 0 || (top + bottom) * TwipsPerMm >= pageHeight)
        return MarginsFault::TopBottom;
    return MarginsFault::None;
}

bool marginsUsable(int top, int bottom, int left, double pageHeight)
{
    return marginsFault(top, bottom, left, pageHeight) == MarginsFault::None;
}

} // namespace zz
