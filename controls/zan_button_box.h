// The base of the controls made of a framing panel, a one-line box and a small button at the
// box's right end (ZanClick, ZanDate, ZanMultiText). It owns the panel, lays the three parts
// out on every resize (button_box_layout.h), paints the panel with BackColor and keeps
// BorderStyle on the panel; the box and the button are the derived control's, made as
// children of panel() and handed over with setBoxAndButton.
#pragma once
#include "controls/control_enums.h"
#include "controls/zan_control.h"

class QFrame;
class QToolButton;

namespace zan {

class ZanButtonBox : public ZanControl {
    Q_OBJECT

public:
    // Paints the panel and the box; reads the box's.
    void setBackColor(OleColor color) override;
    // The panel's border; the box never has one of its own. Lays the control out again.
    BorderStyleType BorderStyle() const;
    void setBorderStyle(BorderStyleType style);

    QFrame* panel() const { return m_panel; }
    QToolButton* button() const { return m_button; }

    // In a layout the control is as high as its box and button need inside the panel's
    // border, and as wide as the box wants plus the button.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A bordered, filled panel named "picBack". With a border the box is the panel's inner
    // height less `boxHeightBorders` border units high (see ButtonBox).
    ZanButtonBox(QWidget* parent, int boxHeightBorders);
    // The parts the derived control made inside panel(); call once, in its constructor.
    void setBoxAndButton(QWidget* box, QToolButton* button);

    void resizeEvent(QResizeEvent* event) override;
    // Places the panel, the box and the button for the current size and border.
    void layOut();

private:
    QFrame* m_panel;
    QWidget* m_box = nullptr;
    QToolButton* m_button = nullptr;
    int m_boxHeightBorders;
};

} // namespace zan
