#include "app/cardfile/list_window_makers.h"

#include "app/cardfile/kar_sections.h"

namespace zz {

void registerListWindow(const QString& windowName, const QList<KarField>& filterFields, WindowMaker maker)
{
    const QString section = regSectionOf(windowName);
    if (!section.isEmpty())
        registerSectionFields(section, filterFields);
    registerWindowMaker(windowName, std::move(maker));
}

} // namespace zz
