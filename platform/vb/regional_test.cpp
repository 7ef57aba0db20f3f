/*
 * Tests the default Polish snapshot with Windows' values, scoped overrides that nest and restore,
 * separators kept whole, and the process-wide set and reset. The settings are process-wide, so
 * each test ends with the Polish default back in force, either by a scope ending or by reset.
 */
#include <gtest/gtest.h>

#include "platform/vb/regional.h"

using namespace vb;

TEST(VbRegional, PolishByDefaultAsWindowsGivesIt)
{
    // The returned pointer is a snapshot, so the checks below read the same settings throughout.
    const auto s = regionalSettings();
    EXPECT_EQ(s->locale.language(), QLocale::Polish);
    EXPECT_EQ(s->decimalSeparator, QStringLiteral(","));
    // U+00A0, the no-break space that Polish uses for grouping.
    EXPECT_EQ(s->thousandsSeparator, QString(QChar(0x00A0)));
    EXPECT_EQ(s->dateSeparator, QStringLiteral("."));
    EXPECT_EQ(s->timeSeparator, QStringLiteral(":"));
    EXPECT_EQ(s->shortDateFormat, QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(s->dateOrder, 1);
    EXPECT_EQ(s->longDateFormat, QStringLiteral("d MMMM yyyy"));
    EXPECT_EQ(s->timeFormat, QStringLiteral("HH:mm:ss"));
    EXPECT_EQ(s->currencySymbol, QStringLiteral("zł"));
    EXPECT_FALSE(s->currencySymbolFirst);
    EXPECT_EQ(s->percentSign, QStringLiteral("%"));
    ASSERT_EQ(s->monthNames.size(), 12);
    EXPECT_EQ(s->monthNames.at(0), QStringLiteral("styczeń"));
    EXPECT_EQ(s->monthNames.at(11), QStringLiteral("grudzień"));
    EXPECT_EQ(s->monthNamesGenitive.at(0), QStringLiteral("stycznia"));
    EXPECT_EQ(s->monthAbbrevs.at(0), QStringLiteral("sty"));
    ASSERT_EQ(s->dayNames.size(), 7);
    EXPECT_EQ(s->dayNames.at(0), QStringLiteral("niedziela"));
    EXPECT_EQ(s->dayNames.at(1), QStringLiteral("poniedziałek"));
    // Index 3 is Wednesday because the lists start at Sunday.
    EXPECT_EQ(s->dayAbbrevs.at(3), QStringLiteral("Śr"));
    EXPECT_TRUE(s->amDesignator.isEmpty());
}

TEST(VbRegional, ScopedOverrideAndRestore)
{
    {
        ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        const auto s = regionalSettings();
        EXPECT_EQ(s->decimalSeparator, QStringLiteral("."));
        EXPECT_EQ(s->thousandsSeparator, QStringLiteral(","));
        EXPECT_EQ(s->shortDateFormat, QStringLiteral("M/d/yyyy"));
        EXPECT_EQ(s->dateSeparator, QStringLiteral("/"));
        // Month comes before day in "M/d/yyyy", which gives order 0.
        EXPECT_EQ(s->dateOrder, 0);
        EXPECT_TRUE(s->currencySymbolFirst);
        EXPECT_EQ(s->amDesignator, QStringLiteral("AM"));
        {
            ScopedRegionalLocale german(QLocale(QLocale::German, QLocale::Germany));
            EXPECT_EQ(regionalSettings()->thousandsSeparator, QStringLiteral("."));
            EXPECT_EQ(regionalSettings()->shortDateFormat, QStringLiteral("dd.MM.yyyy"));
        }
        EXPECT_EQ(regionalSettings()->decimalSeparator, QStringLiteral("."));
    }
    EXPECT_EQ(regionalSettings()->decimalSeparator, QStringLiteral(","));
}

TEST(VbRegional, SeparatorsAreUsedWhole)
{
    // Starts from the Polish settings and replaces only the two separators.
    RegionalSettings custom = RegionalSettings::fromLocale(QLocale(QLocale::Polish, QLocale::Poland));
    custom.decimalSeparator = QStringLiteral("<,>");
    custom.thousandsSeparator = QStringLiteral("'ʼ");
    ScopedRegionalLocale scoped(custom);
    EXPECT_EQ(regionalSettings()->decimalSeparator, QStringLiteral("<,>"));
    // regional() returns a copy that keeps the multi-character separator whole.
    EXPECT_EQ(regional().thousandsSeparator, QStringLiteral("'ʼ"));
}

TEST(VbRegional, SetAndReset)
{
    // This call has no scope, so the reset that follows is needed to leave Polish in force for
    // later tests.
    setRegionalLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(regionalSettings()->shortDateFormat, QStringLiteral("dd/MM/yyyy"));
    resetRegionalSettings();
    EXPECT_EQ(regionalSettings()->shortDateFormat, QStringLiteral("dd.MM.yyyy"));
}
