// ZanColor: a colour swatch, a list of the default entry, sixteen named colours and "Inny
// kolor...", and a "..." button opening the colour dialog. Value is the chosen colour number
// (red in the low byte), or 1 for the default entry, which the program reads as "the
// setting's own default colour".
#pragma once
#include "controls/zan_control.h"

class QComboBox;
class QFrame;
class QToolButton;

namespace zan {

class ZanColor : public ZanControl {
    Q_OBJECT
    Q_PROPERTY(quint32 Value READ Value WRITE setValue)

public:
    explicit ZanColor(QWidget* parent = nullptr);
    ~ZanColor() override;

    // The list's; setting it switches the list and the button.
    void setControlEnabled(bool enabled) override;
    // Repaints the list.
    void Refresh() override;
    // The swatch's colour.
    OleColor Value() const { return m_swatch; }
    // Selects the first entry (0 to 17) with this colour number, else puts it into "Inny
    // kolor..." and selects that; either way raises Click. A number that is no colour
    // selects the default entry.
    void setValue(OleColor color);

    // The colour dialog, started at the swatch's colour; a confirmed colour becomes Value and
    // the last other colour; a cancelled dialog changes nothing.
    void chooseColor();
    // Entry 17's colour number (the last other colour).
    OleColor otherColor() const;

    // A new control in a designer: "Jasnoczerwony".
    void InitProperties() override;
    // Keys: BackColor, ForeColor, Enabled (list and button), Font, Value, ToolTipText.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    QComboBox* list() const { return m_list; }
    QToolButton* button() const { return m_button; }
    QFrame* swatch() const { return m_swatchBox; }

Q_SIGNALS:
    void Click();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    // KeyPress and KeyUp belong to the control's own surface, which hands the keyboard to
    // the list; the list's own key presses and releases are not relayed.
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Selecting an entry: the swatch takes its colour, then Click.
    void select(int index);
    void paintSwatch();
    void layOut();

    QFrame* m_swatchBox;
    QComboBox* m_list;
    QFrame* m_buttonFrame;
    QToolButton* m_button;
    OleColor m_swatch = DefaultColor;
    static constexpr OleColor DefaultColor = 1;
};

} // namespace zan
