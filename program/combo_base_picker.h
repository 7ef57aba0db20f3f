// The main window's database picker cmbBaza (a ZanCombo) as the registered-database routines
// see it.
#pragma once
#include <QPointer>

#include "app/login/base_picker.h"
#include "controls/zan_combo.h"

namespace zz {

// Gives the registered-database routines the BasePicker view of a ZanCombo; the picker never
// deletes the combo.
class ComboBasePicker : public BasePicker {
public:
    // The combo may be null; explicit stops a bare ZanCombo pointer from converting into a picker.
    explicit ComboBasePicker(zan::ZanCombo* combo) : m_combo(combo) {}

    bool Exists(const QString& value) const override;
    void AddEntry(const QString& value, const QString& text) override;
    QString Value() const override;
    QString Text() const override;
    void setValue(const QString& value) override;
    void setText(const QString& text) override;
    int ListIndex() const override;
    int ListCount() const override;
    QString ItemValue(int index) const override;
    QString ItemText(int index) const override;
    void Clear() override;
    void setBlockClick(bool block) override;

private:
    // QPointer reads null once the combo is destroyed, which every method's null check relies on.
    QPointer<zan::ZanCombo> m_combo;
};

} // namespace zz
