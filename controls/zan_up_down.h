// ZanUpDown: a small box for a whole number with up/down arrows at its right edge, used for
// refresh intervals, page ranges, margins and numbers of copies. The number lives in the
// spinner; the box shows it and lets the user type it (any key), and is corrected to the
// spinner's limits when the focus leaves it.
#pragma once
#include "controls/zan_control.h"

class QLineEdit;

namespace zan {

class UpDownSpinner;

class ZanUpDown : public ZanControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(qint32 Value READ Value WRITE setValue)
    Q_PROPERTY(qint32 Max READ Max WRITE setMax)
    Q_PROPERTY(qint32 Min READ Min WRITE setMin)
    Q_PROPERTY(qint32 Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(qint32 MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit ZanUpDown(QWidget* parent = nullptr);
    ~ZanUpDown() override;

    // The box's; setting it switches the box and the spinner.
    void setControlEnabled(bool enabled) override;
    // The surface: 0 transparent, 1 opaque.
    qint16 BackStyle() const { return m_backStyle; }
    void setBackStyle(qint16 style);
    // The box's frame: 0 none, 1 single.
    qint16 BorderStyle() const;
    void setBorderStyle(qint16 style);
    // Repaints the box.
    void Refresh() override;
    // The box's text; setting it runs the text-change rule (the spinner follows, Change).
    QString Text() const;
    void setText(const QString& text);
    // The spinner's value. The let puts 0 for a value of 0 or less; a value the spinner
    // refuses (outside Min..Max) raises ControlError 380.
    qint32 Value() const;
    void setValue(qint32 value);
    qint32 Max() const;
    void setMax(qint32 max);
    // 0: no limit.
    qint32 MaxLength() const;
    void setMaxLength(qint32 length);
    qint32 Min() const;
    void setMin(qint32 min);
    qint32 Increment() const;
    void setIncrement(qint32 step);

    // Nothing of its own: the box and the spinner keep their initial settings.
    void InitProperties() override;
    // Reads BackColor, ForeColor, Enabled (box), Enabled (spinner), Font, BackStyle,
    // BorderStyle, Max, Min, Text, Value, Increment, MaxLength, skipping any value refused;
    // then raises MaxLength to the length of Max written out.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    QLineEdit* textBox() const { return m_box; }
    UpDownSpinner* spinner() const { return m_spinner; }

Q_SIGNALS:
    void Change();
    void Click();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void textChanged();
    void boxLostFocus();
    void layOut();

    QLineEdit* m_box;
    UpDownSpinner* m_spinner;
    qint16 m_backStyle = 1;
};

} // namespace zan
