// Border units are one window-border pixel, as the platform's SM_CXBORDER and SM_CYBORDER.
#include "controls/button_box_layout.h"

#include <algorithm>
#include <QFrame>

#include "platform/ui/twips.h"

namespace zan {
namespace {
constexpr int b = 1; // one border unit, in pixels
}

// The button keeps its 215-twip design width, converted to pixels on each call.
int buttonBoxButtonWidth() { return ui::twipsToPixelsX(215); }
// With b = 1 this is the button's pixel width plus 5. These are the four border units the framed
// layout leaves beside the button and the one before the box.
int buttonBoxMinimumWidth() { return buttonBoxButtonWidth() + 5 * b; }
int buttonBoxMinimumHeight() { return 2 * b + ui::twipsToPixelsY(150); }

void layOutButtonBox(const ButtonBox& parts)
{
    QWidget* control = parts.control;
    const int minW = buttonBoxMinimumWidth();
    const int minH = buttonBoxMinimumHeight();
    // Only the dimension that is too small grows; the other keeps its value. The resize lays the
    // control out again.
    if (control->width() < minW || control->height() < minH) {
        control->resize(std::max(control->width(), minW), std::max(control->height(), minH));
        // If the resize could not reach the minimum, laying out here would give negative box or
        // button sizes, so the parts are left as they are.
        if (control->width() < minW || control->height() < minH)
            return;
    }
    parts.panel->setGeometry(0, 0, control->width(), control->height());
    const int W = parts.panel->width();
    const int H = parts.panel->height();
    const int btn = buttonBoxButtonWidth();
    if (parts.panel->frameShape() != QFrame::NoFrame) {
        // Child positions are in the panel's inner coordinates, inside its frame.
        const QRect inner = parts.panel->contentsRect();
        const int ox = inner.x();
        const int oy = inner.y();
        // The box starts one border unit inside the frame. Its width W - btn - 5b ends exactly
        // where the button begins.
        parts.box->setGeometry(ox + b, oy + b, W - btn - 5 * b, inner.height() - parts.boxHeightBorders * b);
        // Example: W = 100, btn = 14, ox = 1. The button starts at 1 + 100 - 14 - 4 = 83, and the
        // box runs from 2 for 81 pixels to 83.
        parts.button->setGeometry(ox + W - btn - 4 * b, oy, btn, H - 4 * b);
    } else {
        // Without a frame the box starts at x = 0, one unit down, and takes every pixel left of
        // the button.
        parts.box->setGeometry(0, b, W - btn, H - 3 * b);
        // The button follows directly after the box's actual width and spans the full height.
        parts.button->setGeometry(parts.box->width(), 0, btn, H);
    }
}

} // namespace zan
