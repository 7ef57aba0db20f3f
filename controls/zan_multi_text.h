// ZanMultiText: a long, possibly multi-line text shown in a box one line high, edited in a
// larger pop-up editor (frmText) that opens below the control (above it when the screen has
// no room) at the control's width and OpenLines lines high. The button, Alt+Up, Alt+Down or
// F4 open the editor.
#pragma once
#include <QPointer>

#include "controls/control_enums.h"
#include "controls/zan_button_box.h"

class QPlainTextEdit;

namespace zan {

class frmText;

class ZanMultiText : public ZanButtonBox {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(qint16 OpenLines READ OpenLines WRITE setOpenLines)
    Q_PROPERTY(bool EnabledClick READ EnabledClick WRITE setEnabledClick)
    Q_PROPERTY(qint32 MaxLength READ MaxLength WRITE setMaxLength)

public:
    explicit ZanMultiText(QWidget* parent = nullptr);
    ~ZanMultiText() override;

    // Repaints the box.
    void Refresh() override;
    AlignmentType Alignment() const { return m_alignment; }
    void setAlignment(AlignmentType alignment);
    // Stored and saved only.
    OpenDirectionType OpenDrection() const { return m_openDirection; }
    void setOpenDrection(OpenDirectionType direction);
    bool EnabledClick() const { return m_enabledClick; }
    void setEnabledClick(bool enabled);
    // The whole text, line breaks included; the box shows its first line.
    QString Text() const;
    void setText(const QString& text);
    // 0: no limit for typing; a negative length raises ControlError 380.
    qint32 MaxLength() const { return m_maxLength; }
    void setMaxLength(qint32 length);
    // The editor's height in heights of the box, taken at its first opening.
    qint16 OpenLines() const { return m_openLines; }
    void setOpenLines(qint16 lines);
    // Changes since the box was last entered, the editor's included: reading it first takes
    // over a change made in this control's editor.
    bool DataChanged();
    void setDataChanged(bool changed);

    // Opens (or refreshes) the editor with the box's text and selection.
    void openEditor();
    // The editor, nullptr before its first opening.
    frmText* editor() const;
    // Called by this control's editor whenever its text changes.
    void setPopupTextChanged() { m_popupTextChanged = true; }

    void InitProperties() override;
    // Keys in order: BackColor (to the box only), ForeColor, Enabled, Font, BorderStyle,
    // Alignment, OpenDrection, EnabledClick, Text, MaxLength, OpenLines, DataChanged.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    QPlainTextEdit* textBox() const { return m_box; }

Q_SIGNALS:
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    void Change();

private:
    void takeOverPopupChange();
    void boxGotFocus();
    void keyDown(qint16& code, qint16& shift);
    void keyPress(qint16& ascii);

    QPlainTextEdit* m_box;
    QPointer<frmText> m_editor;
    qint32 m_maxLength = 0;
    qint16 m_openLines = 3;
    AlignmentType m_alignment = AlignmentType::Left_Justify;
    OpenDirectionType m_openDirection = OpenDirectionType::Up;
    bool m_enabledClick = true;
    bool m_dataChanged = false;
    bool m_popupTextChanged = false;
};

} // namespace zan
