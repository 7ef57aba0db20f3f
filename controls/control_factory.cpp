// The class table of the library. Controls not yet built stay in the table without a
// creator, so the list of class names is complete from the start.
#include "controls/control_factory.h"

#include <array>
#include <functional>

#include "controls/zan_click.h"
#include "controls/zan_color.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_grid.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"
#include "controls/zan_multi_text.h"
#include "controls/zan_number.h"
#include "controls/zan_param.h"
#include "controls/zan_up_down.h"

namespace zan {
namespace {

using Creator = std::unique_ptr<ZanControl> (*)(QWidget*);

// One instantiation per class gives a plain function pointer that fits Creator, so kClasses can
// stay constexpr.
template <class T>
std::unique_ptr<ZanControl> make(QWidget* parent)
{
    return std::make_unique<T>(parent);
}

struct ClassEntry {
    const char* name;
    Creator create;
};

// Table order is the order controlClassNames returns. A name's lookup stops at its first matching
// entry.
constexpr std::array<ClassEntry, 11> kClasses{{
    {"ZanNumber", &make<ZanNumber>},
    {"ZanDate", &make<ZanDate>},
    {"ZanCombo", &make<ZanCombo>},
    {"ZanClick", &make<ZanClick>},
    {"ZanList", &make<ZanList>},
    {"ZanListCheck", &make<ZanListCheck>},
    {"ZanColor", &make<ZanColor>},
    {"ZanUpDown", &make<ZanUpDown>},
    {"ZanParam", &make<ZanParam>},
    {"ZanMultiText", &make<ZanMultiText>},
    {"ZanGrid", &make<ZanGrid>},
}};

// The prefix is "ZanDaoUC.", nine characters, which mid() strips before the class name is looked
// up.
const QString kPrefix = QStringLiteral("ZanDaoUC.");

} // namespace

std::unique_ptr<ZanControl> createControl(const QString& className, QWidget* parent)
{
    // Case-insensitive, so "zandaouc.ZanCombo" is accepted, while a bare "ZanCombo" or
    // "Other.ZanCombo" gives nullptr.
    if (!className.startsWith(kPrefix, Qt::CaseInsensitive))
        return nullptr;
    // For example, "zandaouc.zanlistcheck" leaves "zanlistcheck", which matches the "ZanListCheck"
    // entry without case.
    const QString name = className.mid(kPrefix.size());
    for (const ClassEntry& entry : kClasses) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) {
            // An entry without a creator ends the search with nullptr rather than trying later
            // entries.
            if (!entry.create)
                return nullptr;
            return entry.create(parent);
        }
    }
    return nullptr;
}

QStringList controlClassNames()
{
    QStringList names;
    for (const ClassEntry& entry : kClasses)
        names.append(kPrefix + QLatin1String(entry.name));
    return names;
}

} // namespace zan
