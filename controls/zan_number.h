// ZanNumber: the one-line number box of prices, quantities, values, margins, a year and a
// month. With the focus it shows the plain number, selected as the focus comes in (by Tab or
// by a click) so that typing replaces it, selects it again on Ctrl+A, and lets through only
// keys that make a number; without it, the number formatted by a mask, checked against a
// range. Its Value is the number, not the text.
#pragma once
#include <QPointer>

#include "controls/control_enums.h"
#include "controls/regional_values.h"
#include "controls/zan_control.h"
#include "platform/vb/variant.h"

class QLineEdit;

namespace zan {

class FocusWatch;
class KeyRouter;

class ZanNumber : public ZanControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString MaskPicture READ MaskPicture WRITE setMaskPicture)
    Q_PROPERTY(bool CheckRange READ CheckRange WRITE setCheckRange)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(bool DataChanged READ DataChanged WRITE setDataChanged)
    Q_PROPERTY(bool BlockChange READ BlockChange WRITE setBlockChange)
    Q_PROPERTY(qint32 MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit ZanNumber(QWidget* parent = nullptr);
    ~ZanNumber() override;

    // Repaints the box and clears DataChanged.
    void Refresh() override;
    // The size of its one-line box, so that layouts give it a line's height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool Locked() const;
    void setLocked(bool locked);
    // Set by every assignment of Value or Text (not by typing); host-owned; no notification.
    bool DataChanged() const { return m_dataChanged; }
    void setDataChanged(bool changed) { m_dataChanged = changed; }

    // Null for an empty box, a Double after typing, or the value last assigned.
    vb::Variant Value() const { return m_value; }
    // Missing or "" empty the box (Null). With CheckRange a number outside the range is
    // clamped silently. The box shows the number formatted (or "#" marks when it does not
    // fit) and Value becomes the number read back from that text, so it carries the mask's
    // rounding. Sets DataChanged.
    void setValue(const vb::Variant& value = vb::Variant::missing());
    // The box itself, the stand-in for its window handle.
    QWidget* hWnd() const;
    // The text as shown.
    QString Text() const;
    // A number (in any shown form) goes through setValue; anything else empties the box and
    // raises Change. Sets DataChanged.
    void setText(const QString& text);
    // 0: no limit.
    qint32 MaxLength() const;
    void setMaxLength(qint32 length);
    qint32 WhatsThisHelpID() const { return m_whatsThisHelpID; }
    void setWhatsThisHelpID(qint32 id);
    BorderStyleType BorderStyle() const;
    void setBorderStyle(BorderStyleType style);
    AlignmentType Alignment() const;
    void setAlignment(AlignmentType alignment);
    // The format mask of the shown number; setting it does not reformat the text.
    QString MaskPicture() const { return m_maskPicture; }
    void setMaskPicture(const QString& mask);
    // The range bounds, kept as Single.
    vb::Variant MaxValue() const { return vb::Variant(m_maxValue); }
    void setMaxValue(const vb::Variant& value);
    vb::Variant MinValue() const { return vb::Variant(m_minValue); }
    void setMinValue(const vb::Variant& value);
    bool CheckRange() const { return m_checkRange; }
    void setCheckRange(bool check);
    AppearanceType Appearance() const { return m_appearance; }
    void setAppearance(AppearanceType appearance);
    // While true, text changes neither update Value nor raise Change. Entering the box
    // clears it.
    bool BlockChange() const { return m_blockChange; }
    void setBlockChange(bool block);

    void InitProperties() override;
    // Keys in order: BackColor, ForeColor, Enabled, Font, Type, Locked, Value, Text,
    // MaxLength, WhatsThisHelpID, BorderStyle, Alignment, MaskPicture, MaxValue, MinValue,
    // CheckRange, Appearance, BlockChange, ToolTipText.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The "Type" design value, kept only to be saved again, and the Value field set without
    // touching the box: both for loading a design.
    vb::Variant typeField() const { return m_type; }
    void setTypeField(const vb::Variant& type) { m_type = type; }
    void setValueField(const vb::Variant& value) { m_value = value; }

    // The constituent box `txtNumber`.
    QLineEdit* textBox() const { return m_box; }
    // The regional values read when the control was created.
    const RegionalValues& regional() const { return m_regional; }

Q_SIGNALS:
    void Change();
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void textChanged();
    void boxGotFocus();
    void boxLostFocus();
    void controlLostFocus();
    void keyDown(qint16& code, qint16& shift);
    void keyPress(qint16& ascii);
    void keyUp(qint16& code, qint16& shift);
    // Whether `text` fits into the box's width, measured with the surface's font.
    bool fits(const QString& text) const;
    // Shows the held number in place of the "#" marks when it now fits the box.
    void showMarkedValue();
    QString formatted(const QString& text) const;
    bool outOfRange(const vb::Variant& value) const;

    QLineEdit* m_box;
    RegionalValues m_regional;
    QString m_maskPicture;
    vb::Variant m_value = vb::Variant::null();
    vb::Variant m_type = vb::Variant(std::int32_t(0));
    float m_maxValue = 0;
    float m_minValue = 0;
    qint32 m_whatsThisHelpID = 0;
    AppearanceType m_appearance = AppearanceType::A3D;
    bool m_checkRange = false;
    bool m_blockChange = false;
    bool m_dataChanged = false;
};

} // namespace zan
