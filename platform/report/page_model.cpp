// Readers of the page model that the tests and the comparison of two layouts use.
#include "platform/report/page_model.h"

namespace report {

// Matches on the name alone, so items of every kind are included; the list is empty when no item
// has that name.
QStringList ReportPage::textsOf(const QString& name) const
{
    QStringList out;
    for (const PageItem& item : items)
        if (item.name == name)
            out << item.text;
    return out;
}

// Only Text items count, so lines, boxes and pictures never add an entry, not even an empty one.
QStringList ReportPage::texts() const
{
    QStringList out;
    for (const PageItem& item : items)
        if (item.kind == PageItem::Kind::Text)
            out << item.text;
    return out;
}

QString PageModel::describe() const
{
    QString out;
    // Page numbers count from 1: an item on the first page at (0,300), sized 1000 by 200, reads "1
    // Section2 kolA 0,300,1000,200 A".
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const PageItem& i : pages[p].items)
            out += QStringLiteral("%1 %2 %3 %4,%5,%6,%7 %8\n")
                       .arg(p + 1)
                       .arg(i.section, i.name)
                       .arg(i.rect.left())
                       .arg(i.rect.top())
                       .arg(i.rect.width())
                       .arg(i.rect.height())
                       .arg(i.text);
    return out;
}

} // namespace report
