// Report objects: binding and the printed text of fields through the program's Format.
#include "platform/report/report_object.h"

#include "platform/vb/format.h"

namespace report {

void ReportObject::setGeometry(double left, double top, double width, double height)
{
    m_props.Left = left;
    m_props.Top = top;
    m_props.Width = width;
    m_props.Height = height;
}

void ReportObject::SetText(const QString& text)
{
    m_props.text = text;
    // The flag makes printedText show this text even for a field, in place of its value.
    m_props.textSet = true;
}

void ReportObject::bindColumn(int position, const QString& mask)
{
    m_source = FieldSource::Column;
    m_position = position;
    m_props.mask = mask;
}

void ReportObject::bindRecordNumber()
{
    // Only the source changes; a position and mask set by an earlier bind stay as they were.
    m_source = FieldSource::RecordNumber;
}

void ReportObject::bindSum(int position, const QString& mask)
{
    m_source = FieldSource::Sum;
    m_position = position;
    m_props.mask = mask;
}

void ReportObject::bindCount()
{
    m_source = FieldSource::Count;
}

void ReportObject::bindPageNumber()
{
    m_source = FieldSource::PageNumber;
}

QString ReportObject::printedText() const
{
    // Non-field objects, and fields given text through SetText, print their stored text.
    if (m_kind != ObjectKind::Field || m_props.textSet)
        return m_props.text;
    // Otherwise the value set by the layout is formatted with the field's mask.
    return vb::formatText(m_value, m_props.mask);
}

} // namespace report
