// The up/down arrows of ZanUpDown: a whole number with a minimum, a maximum and a step,
// moved by the arrows within its limits (no wrap), and written into its buddy box whenever
// it changes.
#pragma once
#include <functional>
#include <QWidget>

class QToolButton;

namespace zan {

class UpDownSpinner : public QWidget {
    Q_OBJECT

public:
    explicit UpDownSpinner(QWidget* parent = nullptr);

    qint32 Value() const { return m_value; }
    // A value outside Min..Max is refused with ControlError 380. A new value is written into
    // the buddy.
    void setValue(qint32 value);
    qint32 Min() const { return m_min; }
    void setMin(qint32 min);
    qint32 Max() const { return m_max; }
    void setMax(qint32 max);
    qint32 Increment() const { return m_increment; }
    void setIncrement(qint32 step);

    // Receives the value as text after every change.
    std::function<void(const QString&)> writeBuddy;

    // One arrow click: up adds Increment, down subtracts it, stopping at the limits.
    void step(bool up);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    qint32 m_value = 0;
    qint32 m_min = 0;
    qint32 m_max = 10;
    qint32 m_increment = 1;
};

} // namespace zan
