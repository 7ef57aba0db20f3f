// Controls are created by class name, as the program's windows place them.
#include <gtest/gtest.h>

#include "controls/control_factory.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"

namespace zan {
namespace {

TEST(ControlFactory, CreatesTheListControlsByClassName)
{
    auto combo = createControl(QStringLiteral("ZanDaoUC.ZanCombo"));
    auto list = createControl(QStringLiteral("ZanDaoUC.ZanList"));
    // An all-lowercase name checks that both the prefix and the class name are matched without
    // case.
    auto check = createControl(QStringLiteral("zandaouc.zanlistcheck"));
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(check, nullptr);
    EXPECT_NE(qobject_cast<ZanCombo*>(combo.get()), nullptr);
    EXPECT_NE(qobject_cast<ZanList*>(list.get()), nullptr);
    // The "ZanList" entry builds a plain ZanList, not a ZanListCheck, even though the names share
    // a start.
    EXPECT_EQ(qobject_cast<ZanListCheck*>(list.get()), nullptr);
    EXPECT_NE(qobject_cast<ZanListCheck*>(check.get()), nullptr);
    // A control made by the factory does not report design mode.
    EXPECT_FALSE(combo->designMode());
}

TEST(ControlFactory, KnowsElevenClassesAndRefusesOtherNames)
{
    const QStringList names = controlClassNames();
    // One name per kClasses entry.
    EXPECT_EQ(names.size(), 11);
    EXPECT_TRUE(names.contains(QStringLiteral("ZanDaoUC.ZanGrid")));
    // A class name without the "ZanDaoUC." prefix is refused.
    EXPECT_EQ(createControl(QStringLiteral("ZanCombo")), nullptr);
    // The prefix is right but the class is unknown, so the table yields no entry.
    EXPECT_EQ(createControl(QStringLiteral("ZanDaoUC.Nothing")), nullptr);
    // A different prefix before a known class name is refused too.
    EXPECT_EQ(createControl(QStringLiteral("Other.ZanCombo")), nullptr);
}

} // namespace
} // namespace zan
