// Selection follows the database picker's rules: by exact value or text, the first row when
// nothing matches.
#include "app/login/base_picker_rows.h"

namespace zz {

// Stops at the first row whose value matches exactly, so duplicate values count once and an empty
// picker answers false.
bool BasePickerRows::Exists(const QString& value) const
{
    for (const Row& r : m_rows)
        if (r.value == value)
            return true;
    return false;
}

void BasePickerRows::AddEntry(const QString& value, const QString& text)
{
    m_rows.append({value, text});
}

QString BasePickerRows::Value() const
{
    return m_index >= 0 ? m_rows[m_index].value : QString();
}

QString BasePickerRows::Text() const
{
    return m_index >= 0 ? m_rows[m_index].text : QString();
}

void BasePickerRows::setValue(const QString& value)
{
    // Starting at 0 makes a value that no row has select the first row; on an empty picker
    // select() returns before anything changes.
    int found = 0;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].value == value) {
            found = i;
            break;
        }
    select(found);
}

void BasePickerRows::setText(const QString& text)
{
    int found = 0;
    for (int i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].text == text) {
            found = i;
            break;
        }
    select(found);
}

void BasePickerRows::Clear()
{
    m_rows.clear();
    // Resetting to -1 stops Value() and Text() from indexing a removed row; they return empty
    // until a row is selected again.
    m_index = -1;
}

void BasePickerRows::select(int index)
{
    // An empty picker keeps its index and raises no change event, even when BlockClick is off.
    if (m_rows.isEmpty())
        return;
    m_index = index;
    // BlockClick suppresses only the event; the selection still changes, and an unset onClick is
    // skipped.
    if (!m_blockClick && onClick)
        onClick();
}

} // namespace zz
