// ZanClick: a one-line text with a lookup button at its right end. The control looks nothing
// up itself: the button, F4, Alt+Left or Alt+Down raise Click and the host fills the text
// (and, if it likes, Value, a free value kept beside the text). A locked box can only be
// picked into, or cleared with Delete.
#pragma once
#include "controls/control_enums.h"
#include "controls/zan_button_box.h"
#include "platform/vb/variant.h"

class QLineEdit;

namespace zan {

class ZanClick : public ZanButtonBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(bool DataChanged READ DataChanged WRITE setDataChanged)
    Q_PROPERTY(bool BlockUpDown READ BlockUpDown WRITE setBlockUpDown)
    Q_PROPERTY(bool EnabledClick READ EnabledClick WRITE setEnabledClick)
    Q_PROPERTY(QString ToolButText READ ToolButText WRITE setToolButText)
    Q_PROPERTY(qint32 MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit ZanClick(QWidget* parent = nullptr);
    ~ZanClick() override;

    // The box's; setting it switches the box and the button.
    void setControlEnabled(bool enabled) override;
    // Repaints the box.
    void Refresh() override;
    AppearanceType Appearance() const { return m_appearance; }
    void setAppearance(AppearanceType appearance);
    // A free value for the host; setting it changes nothing on the screen.
    vb::Variant Value() const { return m_value; }
    void setValue(const vb::Variant& value);
    // Leaves the plain and Ctrl Up and Down keys to the host.
    bool BlockUpDown() const { return m_blockUpDown; }
    void setBlockUpDown(bool block);
    // Set by every change of the text; host-owned; no notification.
    bool DataChanged() const { return m_dataChanged; }
    void setDataChanged(bool changed) { m_dataChanged = changed; }
    QString Text() const;
    void setText(const QString& text);
    bool Locked() const;
    void setLocked(bool locked);
    qint32 SelLength() const;
    void setSelLength(qint32 length);
    // Setting it replaces the selection (a text change).
    QString SelText() const;
    void setSelText(const QString& text);
    qint32 SelStart() const;
    void setSelStart(qint32 start);
    // The box, the stand-in for its window handle.
    QWidget* hWnd() const;
    // 0: no limit; a negative length raises ControlError 380.
    qint32 MaxLength() const;
    void setMaxLength(qint32 length);
    // The button's Enabled and tooltip.
    bool EnabledClick() const;
    void setEnabledClick(bool enabled);
    QString ToolButText() const;
    void setToolButText(const QString& text);

    void InitProperties() override;
    // Keys in order: BackColor (to the box only), ForeColor, Enabled, Font, BorderStyle,
    // Appearance, BlockUpDown, Text, SelLength, SelText, SelStart, LockedText, Value,
    // MaxLength, EnabledClick, ToolButText. The stored selection is restored as a start and
    // a length within the loaded text; the text itself stays as stored.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    QLineEdit* textBox() const { return m_box; }

Q_SIGNALS:
    void Change();
    void CmdLostFocus();
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyDown(qint16& code, qint16& shift);
    void buttonClicked();

    QLineEdit* m_box;
    vb::Variant m_value = vb::Variant::null();
    AppearanceType m_appearance = AppearanceType::A3D;
    bool m_blockUpDown = false;
    bool m_dataChanged = false;
};

} // namespace zan
