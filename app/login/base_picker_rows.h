// The database picker's rows as plain data: used at start-up before the main window's
// picker exists and by tests.
#pragma once
#include <functional>
#include <QList>

#include "app/login/base_picker.h"

namespace zz {

class BasePickerRows : public BasePicker {
public:
    bool Exists(const QString& value) const override;
    void AddEntry(const QString& value, const QString& text) override;
    QString Value() const override;
    QString Text() const override;
    void setValue(const QString& value) override;
    void setText(const QString& text) override;
    int ListIndex() const override { return m_index; }
    int ListCount() const override { return int(m_rows.size()); }
    QString ItemValue(int index) const override { return m_rows.at(index).value; }
    QString ItemText(int index) const override { return m_rows.at(index).text; }
    void Clear() override;
    void setBlockClick(bool block) override { m_blockClick = block; }

    // Called after every selection made while BlockClick is off (the change event).
    std::function<void()> onClick;

private:
    struct Row {
        QString value;
        QString text;
    };
    void select(int index);

    QList<Row> m_rows;
    int m_index = -1;
    bool m_blockClick = false;
};

} // namespace zz
