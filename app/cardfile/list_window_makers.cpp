// Registering list windows: their makers, their filter columns and their names.
#include "app/cardfile/list_window_makers.h"

#include "app/cardfile/kar_sections.h"

namespace zz {

namespace {

QStringList& listWindowNames()
{
    static QStringList names;
    return names;
}

} // namespace

void registerListWindow(const QString& windowName, const QList<KarField>& filterFields, WindowMaker maker)
{
    if (!listWindowNames().contains(windowName))
        listWindowNames() << windowName;
    const QString section = regSectionOf(windowName);
    if (!section.isEmpty())
        registerSectionFields(section, filterFields);
    registerWindowMaker(windowName, std::move(maker));
}

QStringList registeredListWindows()
{
    return listWindowNames();
}

} // namespace zz
