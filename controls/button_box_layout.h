// The layout shared by the controls made of a framing panel, a one-line box and a small
// button at its right end (ZanDate, ZanClick, ZanMultiText): the panel fills the control and
// draws its border, the button keeps its design width of 215 twips and sits flush right,
// the box ends where the button begins; the control is never smaller than the button plus
// five border units wide and two border units plus 150 twips high.
#pragma once

class QFrame;
class QWidget;

namespace zan {

struct ButtonBox {
    QWidget* control;
    QFrame* panel;
    QWidget* box;
    QWidget* button;
    // With a border, the box's height is the panel's inner height less this many border
    // units (ZanDate 1, ZanClick and ZanMultiText 2).
    int boxHeightBorders = 2;
};

// The button's width in pixels (215 twips).
int buttonBoxButtonWidth();
// The smallest width and height of such a control, in pixels.
int buttonBoxMinimumWidth();
int buttonBoxMinimumHeight();

// Lays the parts out for the control's current size and the panel's border (a panel with a
// frame is FixedSingle). A control below the minimum size is enlarged instead; the resize
// this causes lays it out again.
void layOutButtonBox(const ButtonBox& parts);

} // namespace zan
