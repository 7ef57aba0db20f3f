// ZanCombo: the drop-down list of keyed entries that the program's windows place for
// choices from a dictionary table or a literal list.
#pragma once
#include "controls/zan_list_base.h"

class QComboBox;

namespace zan {

class ZanCombo : public ZanListBase {
    Q_OBJECT

public:
    explicit ZanCombo(QWidget* parent = nullptr);
    ~ZanCombo() override;

    void InitProperties() override;
    // Keys: BackColor, ForeColor, Enabled, HelpText, Font, SQL, Slownik, CanBeNull,
    // NullString, ToolTipText, Enabled, BlockUpDown, BlockClick.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

    // The constituent combo box (for the host's layout and for tests).
    QComboBox* comboBox() const { return m_combo; }

    // The box's own size: one line high and wide enough for its longest entry, so that a
    // layout neither cuts the entries nor lays anything over the box.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    int itemCount() const override;
    QString itemText(int index) const override;
    void appendItem(const QString& text) override;
    void clearItems() override;
    int selectedItem() const override;
    void selectItem(int index) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The key handling; true when the key must not reach the combo box.
    bool handleKey(QKeyEvent* event);

    QComboBox* m_combo;
};

} // namespace zan
