// What the registered-database routines need of the database picker: rows of value (the
// file's path) and text (the name shown), one selected row, and selection without the
// change event. The main window adapts its picker to this; BasePickerRows keeps the rows as
// plain data before there is a main window and in tests.
#pragma once
#include <QString>

namespace zz {

class BasePicker {
public:
    virtual ~BasePicker() = default;
    // True when a row's value equals `value`.
    virtual bool Exists(const QString& value) const = 0;
    // Appends a row; the selection does not change.
    virtual void AddEntry(const QString& value, const QString& text) = 0;
    // Value and text of the selected row; empty when none is selected.
    virtual QString Value() const = 0;
    virtual QString Text() const = 0;
    // Select the first row with exactly this value / text, else row 0; nothing happens on
    // an empty picker.
    virtual void setValue(const QString& value) = 0;
    virtual void setText(const QString& text) = 0;
    // Index of the selected row, -1 when none.
    virtual int ListIndex() const = 0;
    virtual int ListCount() const = 0;
    // Value and text of row `index` (0 <= index < ListCount()).
    virtual QString ItemValue(int index) const = 0;
    virtual QString ItemText(int index) const = 0;
    // Removes every row.
    virtual void Clear() = 0;
    // While true, selecting a row raises no change event.
    virtual void setBlockClick(bool block) = 0;
};

} // namespace zz
