// The regional values follow the regional settings, whole separators included.
#include <gtest/gtest.h>

#include "controls/regional_values.h"
#include "platform/vb/regional.h"

namespace zan {
namespace {

TEST(RegionalValues, FollowTheRegionalSettings)
{
    {
        // The braces end the Polish scope before the English locale is set.
        vb::ScopedRegionalLocale polish(QLocale(QLocale::Polish, QLocale::Poland));
        const RegionalValues v = RegionalValues::current();
        EXPECT_EQ(v.decimalSeparator, QStringLiteral(","));
        // The whole separator character must match, a no-break space rather than a plain space.
        EXPECT_EQ(v.thousandsSeparator, QString(QChar(0x00A0)));
        EXPECT_EQ(v.percentSign, QStringLiteral("%"));
        // Trimmed because the derived symbol keeps the blank that stands between the amount and
        // the symbol.
        EXPECT_EQ(v.currencySymbol.trimmed(), QStringLiteral("zł"));
        EXPECT_EQ(v.dateSeparator, QStringLiteral("."));
        EXPECT_EQ(v.dateOrder, 1);
    }
    vb::ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    const RegionalValues v = RegionalValues::current();
    EXPECT_EQ(v.decimalSeparator, QStringLiteral("."));
    EXPECT_EQ(v.thousandsSeparator, QStringLiteral(","));
    // Compared untrimmed: no blank is left over once the amount is taken out.
    EXPECT_EQ(v.currencySymbol, QStringLiteral("$"));
    // The US short date puts the month first.
    EXPECT_EQ(v.dateOrder, 0);
}

} // namespace
} // namespace zan
