// A section owns its objects; their order is the order ReportObjects lists them in.
#include "platform/report/report_section.h"

namespace report {

ReportSection::ReportSection(int number, SectionKind kind, int groupLevel)
    : m_number(number), m_kind(kind), m_groupLevel(groupLevel)
{
}

ReportObject& ReportSection::add(const QString& name, ObjectKind kind, double left, double top, double width,
                                 double height)
{
    // The section owns each object through a unique_ptr in m_objects. The returned reference
    // therefore stays valid while the section lives, even after later adds make the vector
    // reallocate.
    auto object = std::make_unique<ReportObject>(name, kind);
    object->setGeometry(left, top, width, height);
    m_objects.push_back(std::move(object));
    return *m_objects.back();
}

ReportObject* ReportSection::Item(int index) const
{
    // Item is 1-based: index 1 maps to m_objects[0]. Zero, negatives and anything past Count give
    // nullptr.
    if (index < 1 || index > Count())
        return nullptr;
    return m_objects[std::size_t(index - 1)].get();
}

ReportObject* ReportSection::object(const QString& name) const
{
    // Linear scan in insertion order; the first object whose name matches exactly is returned.
    for (const auto& o : m_objects)
        if (o->Name() == name)
            return o.get();
    return nullptr;
}

} // namespace report
