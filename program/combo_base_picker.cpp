/*
 * Adapts a ZanCombo to the BasePicker interface by forwarding every call to the combo held in
 * m_combo. QString values go in as vb::Variant and come back out through text(). Each method
 * checks the pointer first, so with no combo, reads return an empty string, -1 or 0 and writes do
 * nothing.
 */
#include "program/combo_base_picker.h"

#include <QComboBox>

#include "platform/vb/functions.h"

namespace zz {

namespace {

// A missing Variant reads as an empty string; any other value goes through vb::Nz before toString.
QString text(const vb::Variant& v)
{
    return v.isMissing() ? QString() : vb::Nz(v).toString();
}

} // namespace

bool ComboBasePicker::Exists(const QString& value) const
{
    return m_combo && m_combo->Exists(vb::Variant(value));
}

void ComboBasePicker::AddEntry(const QString& value, const QString& shown)
{
    if (m_combo)
        m_combo->AddEntry(vb::Variant(value), shown);
}

QString ComboBasePicker::Value() const
{
    return m_combo ? text(m_combo->Value()) : QString();
}

QString ComboBasePicker::Text() const
{
    return m_combo ? m_combo->Text() : QString();
}

void ComboBasePicker::setValue(const QString& value)
{
    if (m_combo)
        m_combo->setValue(vb::Variant(value));
}

void ComboBasePicker::setText(const QString& shown)
{
    if (m_combo)
        m_combo->setText(shown);
}

int ComboBasePicker::ListIndex() const
{
    return m_combo ? m_combo->ListIndex() : -1;
}

int ComboBasePicker::ListCount() const
{
    return m_combo ? m_combo->ListCount() : 0;
}

QString ComboBasePicker::ItemValue(int index) const
{
    // keys().value(index) does not index out of range, so a bad index reaches text() with a
    // default Variant instead of failing.
    return m_combo ? text(m_combo->keys().value(index)) : QString();
}

QString ComboBasePicker::ItemText(int index) const
{
    // The item text comes from the underlying QComboBox, while ItemValue reads the combo's key
    // list at the same index.
    return m_combo ? m_combo->comboBox()->itemText(index) : QString();
}

void ComboBasePicker::Clear()
{
    if (m_combo)
        m_combo->Clear();
}

void ComboBasePicker::setBlockClick(bool block)
{
    if (m_combo)
        m_combo->setBlockClick(block);
}

} // namespace zz
