// The input controls are created by class name, as the program's windows place them.
#include <gtest/gtest.h>

#include "controls/control_factory.h"
#include "controls/zan_click.h"
#include "controls/zan_color.h"
#include "controls/zan_date.h"
#include "controls/zan_multi_text.h"
#include "controls/zan_number.h"
#include "controls/zan_up_down.h"

namespace zan {
namespace {

// Each class name must give a control of exactly the expected class, not merely a non-null one.
// The all-lowercase ZanColor name is expected to resolve just as the mixed-case names do.
TEST(InputControlFactory, CreatesEachInputControlByClassName)
{
    const std::vector<std::pair<const char*, const QMetaObject*>> classes{
        {"ZanDaoUC.ZanNumber", &ZanNumber::staticMetaObject},
        {"ZanDaoUC.ZanDate", &ZanDate::staticMetaObject},
        {"ZanDaoUC.ZanClick", &ZanClick::staticMetaObject},
        {"zandaouc.zancolor", &ZanColor::staticMetaObject},
        {"ZanDaoUC.ZanUpDown", &ZanUpDown::staticMetaObject},
        {"ZanDaoUC.ZanMultiText", &ZanMultiText::staticMetaObject},
    };
    for (const auto& [name, meta] : classes) {
        // ASSERT_NE stops this test at the first name that gives no control, because the
        // metaObject check below would otherwise use a null pointer.
        const auto control = createControl(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->metaObject(), meta) << name;
    }
}

} // namespace
} // namespace zan
