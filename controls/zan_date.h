// ZanDate: the date box of documents, pickers, views and wizards. The user types a date with
// any separator, as six or eight bare digits or with a two-digit year; leaving the box checks
// and completes it against the display mask and shows it in the mask. Entering the box (by
// Tab or by a click) and Ctrl+A select its date, so typing replaces it. The arrow and page
// keys step the date, Insert puts today, F4 or the button opens the month calendar.
#pragma once
#include <QPointer>

#include "controls/control_enums.h"
#include "controls/regional_values.h"
#include "controls/zan_button_box.h"
#include "platform/vb/variant.h"

class QLineEdit;

namespace zan {

class frmMonth;

class ZanDate : public ZanButtonBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(QString FormatMask READ FormatMask WRITE setFormatMask)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(bool BlockUpDown READ BlockUpDown WRITE setBlockUpDown)
    Q_PROPERTY(bool EnabledClick READ EnabledClick WRITE setEnabledClick)

public:
    explicit ZanDate(QWidget* parent = nullptr);
    ~ZanDate() override;

    // Repaints the box.
    void Refresh() override;
    // The box's text. Setting it: "" makes Value Null and empties the box; a date that can
    // be understood sets Value and shows it in the mask; any other text makes Value Null and
    // stays in the box. Sets DataChanged.
    QString Text() const;
    void setText(const QString& text);
    // A stored 0, "0" or "" reads as Null (and is replaced by Null).
    vb::Variant Value();
    // Stores the value unchecked (Missing as Null) and shows it in the mask. Sets DataChanged.
    void setValue(const vb::Variant& value = vb::Variant::missing());
    qint32 WhatsThisHelpID() const { return m_whatsThisHelpID; }
    void setWhatsThisHelpID(qint32 id);
    // The box's; setting it also disables (True) or enables (False) the button.
    bool Locked() const;
    void setLocked(bool locked);
    // False when the box shows what it showed when it last got the focus and no date was
    // confirmed in the calendar since; reading it clears it in that case.
    bool DataChanged();
    void setDataChanged(bool changed) { m_dataChanged = changed; }
    // Take today's date when loaded and shown. Set only in a designer (ControlError 382 at
    // run time).
    bool CurrentDate() const { return m_currentDate; }
    void setCurrentDate(bool current);
    // Leaves the plain and Ctrl Up and Down keys to the host.
    bool BlockUpDown() const { return m_blockUpDown; }
    void setBlockUpDown(bool block);
    AppearanceType Appearance() const { return m_appearance; }
    void setAppearance(AppearanceType appearance);
    // The button's Enabled.
    bool EnabledClick() const;
    void setEnabledClick(bool enabled);
    // "Short Date" or a picture of d, M and y letters. "" empties the box; otherwise the
    // value is shown again in the new mask and the text re-read.
    QString FormatMask() const { return m_formatMask; }
    void setFormatMask(const QString& mask);

    // Opens the calendar below (or above) the control, or hides it when it is shown;
    // raises Click after opening.
    void toggleCalendar();
    // The calendar pop-up, nullptr before its first opening.
    frmMonth* popup() const;
    // A date was confirmed in this control's calendar (kept until the box loses the focus).
    void setCalendarPicked(bool picked) { m_calendarPicked = picked; }

    // A new control in a designer: today's date in the default mask.
    void InitProperties() override;
    // Keys in order: BackColor, ForeColor, Enabled, Font, BorderStyle, Text, Value,
    // WhatsThisHelpID, Locked, CurrentDate, BlockUpDown, Appearance, EnabledClick,
    // FormatMask, ToolTipText.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The fields as a design stores them, set without the lets' side effects (loading).
    const vb::Variant& valueField() const { return m_value; }
    void setValueField(const vb::Variant& value) { m_value = value; }
    void setCurrentDateField(bool current) { m_currentDate = current; }
    void setFormatMaskField(const QString& mask) { m_formatMask = mask; }

    QLineEdit* textBox() const { return m_box; }
    const RegionalValues& regional() const { return m_regional; }

Q_SIGNALS:
    void Change();
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // ParseDateText: true when the text was understood (Value and the box set), else Value
    // becomes Null and the box keeps its text.
    bool parseText(const QString& text);
    void showValue();
    void textChanged();
    void boxGotFocus();
    void boxLostFocus();
    void controlLostFocus();
    void keyDown(qint16& code, qint16& shift);
    void keyPress(qint16& ascii);
    void stepDate(int days);

    QLineEdit* m_box;
    QPointer<frmMonth> m_popup;
    RegionalValues m_regional;
    QString m_textAtFocus;
    QString m_formatMask;
    vb::Variant m_value = vb::Variant::null();
    qint32 m_whatsThisHelpID = 0;
    AppearanceType m_appearance = AppearanceType::A3D;
    bool m_blockUpDown = false;
    bool m_currentDate = false;
    bool m_dataChanged = false;
    bool m_calendarPicked = false;
};

} // namespace zan
