// ZanList: the open list box of keyed entries used for the row lists of the dictionary
// windows and for lists of users, filters, months, registers and the like.
#pragma once
#include "controls/zan_list_base.h"

class QListWidget;

namespace zan {

enum class AppearanceType : qint16 { Flat = 0, A3D = 1 };
enum class BorderStyleType : qint16 { None = 0, FixedSingle = 1 };

class ZanList : public ZanListBase {
    Q_OBJECT
    Q_PROPERTY(qint16 Appearance READ appearanceCode WRITE setAppearanceCode)
    Q_PROPERTY(qint16 BorderStyle READ borderStyleCode WRITE setBorderStyleCode)

public:
    explicit ZanList(QWidget* parent = nullptr);
    ~ZanList() override;

    // An index the list does not have raises ControlError 380.
    void setListIndex(qint16 index) override;

    // Relayed to the list box (its frame).
    AppearanceType Appearance() const;
    void setAppearance(AppearanceType appearance);
    // Stored and saved only; draws nothing.
    BorderStyleType BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(BorderStyleType style);
    // Stored and saved only; the tooltip the user sees is the list box's own ("HelpText").
    QString ToolTipText() const override { return m_toolTipText; }
    void setToolTipText(const QString& text) override;
    // Relayed; the control re-fits itself at once.
    void setControlFont(const QFont& font) override;
    // The list box, the stand-in for its window handle.
    QWidget* hWnd() const;

    void InitProperties() override;
    // Keys: those of ZanCombo up to NullString, then BackColor again, Appearance,
    // BorderStyle, BlockUpDown, BlockClick, ToolTipText.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    QListWidget* listWidget() const { return m_list; }

    // Wide enough for the widest entry beside the scroll bar, and a few rows high, so that
    // a layout never cuts the entries' texts.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void DblClick();
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    int itemCount() const override;
    QString itemText(int index) const override;
    void appendItem(const QString& text) override;
    void clearItems() override;
    int selectedItem() const override;
    void selectItem(int index) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Mouse moves over the list box; ZanListCheck relays them.
    virtual void mouseMoved(qint16& button, qint16& shift, float& x, float& y) {}

    // Keys: ZanCombo's up to NullString with the null entry, then BackColor, Appearance,
    // BorderStyle.
    void readListHead(const PropertyBag& bag);
    void writeListHead(PropertyBag& bag) const;
    // The list box's selection signals, silenced while the control fills or selects.
    bool filling() const { return m_filling; }

private:
    qint16 appearanceCode() const { return qint16(Appearance()); }
    void setAppearanceCode(qint16 code) { setAppearance(AppearanceType(code)); }
    qint16 borderStyleCode() const { return qint16(m_borderStyle); }
    void setBorderStyleCode(qint16 code) { setBorderStyle(BorderStyleType(code)); }
    bool handleKey(QKeyEvent* event);
    void fit();

    QListWidget* m_list;
    QString m_toolTipText;
    BorderStyleType m_borderStyle = BorderStyleType::None;
    bool m_filling = false;
};

} // namespace zan
