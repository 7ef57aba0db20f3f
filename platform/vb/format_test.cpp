/*
 * These tests check Format through formatText, one table of cases at a time, against exact
 * expected strings. Most expectations assume Polish regional settings: a decimal comma, a no-break
 * space between thousands, and Polish day, month and Yes/No words. FollowsTheRegionalOverride is
 * the exception: it switches the settings inside scopes with ScopedRegionalLocale. The date cases
 * build their values with the `at` helper from the test utilities. Each table goes through
 * checkFormats, so a failure names the value and the mask.
 */
#include <gtest/gtest.h>

#include "platform/vb/dates.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/regional.h"
#include "platform/vb/vb_test_util.h"

using namespace vb;
using vb::test::at;

namespace {
// Grouped masks emit this character, so the expected strings are joined from pieces around it; a
// blank written in a mask stays an ordinary space.
const QString Nb(QChar(0x00A0)); // the Polish thousands separator

// The value is a Variant so each row picks its VB type by implicit conversion (double, float,
// int32, Currency, QString, bool). The type matters: the two 2.675 rows below differ only in being
// a Single or a Double.
struct FormatCase {
    Variant value;
    const char* mask;
    QString expected;
};

// EXPECT_EQ rather than ASSERT lets every row of a table run, so one failure does not hide the
// others. The streamed message prints CStr of the value and the mask.
void checkFormats(const std::vector<FormatCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(formatText(c.value, QString::fromUtf8(c.mask)), c.expected)
            << "Format(" << c.value.toString().toStdString() << ", \"" << c.mask << "\")";
}

// Literals go through UTF-8 so the Polish letters in the expected texts (for example in "zł" or
// "styczeń") compare correctly.
QString s(const char* utf8) { return QString::fromUtf8(utf8); }
} // namespace

// 999.995 rounds to 1000,00 and so opens a new thousands group. Currency::fromRaw counts
// ten-thousandths: 12345678 is 1234.5678, printed 1 234,57, and -50 is -0.005, which rounds away
// from zero to -0,01 and keeps its sign.
TEST(VbFormat, GroupedMasksOfTheReports)
{
    checkFormats({
        {1234.5, "#,##0.00", s("1") + Nb + s("234,50")},
        {1234567.891, "#,##0.00", s("1") + Nb + s("234") + Nb + s("567,89")},
        {0.5, "#,##0.00", s("0,50")},
        {0.0, "#,##0.00", s("0,00")},
        {-1234.5, "#,##0.00", s("-1") + Nb + s("234,50")},
        {-0.001, "#,##0.00", s("-0,00")},   // VB keeps the sign of a negative value rounded to 0
        {999.995, "#,##0.00", s("1") + Nb + s("000,00")},
        {2.675, "#,##0.00", s("2,68")},      // Format rounds the decimal digits, half away from zero
        {0.125, "#,##0.00", s("0,13")},
        {-0.125, "#,##0.00", s("-0,13")},
        {1234.5, "#,###,##0.00", s("1") + Nb + s("234,50")},
        {12.0, "#,###,##0.00", s("12,00")},
        {1234.5678, "#,###,##0.000", s("1") + Nb + s("234,568")},
        {0.0004, "#,###,##0.000", s("0,000")},
        {Currency::fromRaw(12345678), "#,##0.00", s("1") + Nb + s("234,57")},
        {Currency::fromRaw(-50), "#,##0.00", s("-0,01")},
        {float(1.1f), "#,##0.000", s("1,100")},
        {float(2.675f), "0.00", s("2,68")},     // a Single counts with its 7 digits: 2.675
        {double(2.675f), "0.00", s("2,67")},    // the same float as a Double: 2.67499995231628
        {std::int32_t(1000000), "#,##0", s("1") + Nb + s("000") + Nb + s("000")},
    });
}

// With 1234567 and "# ##0.00" the extra whole digits all go where the first "#" stands, giving
// "1234" before the literal blank. With 5 the unused "#" places print nothing but the blank
// remains.
TEST(VbFormat, BlankInAMaskIsALiteral)
{
    checkFormats({
        {1234.5, "# ##0.00", s("1 234,50")},
        {123.0, "# ##0.00", s(" 123,00")},
        {5.0, "# ##0.00", s(" 5,00")},
        {1234567.0, "# ##0.00", s("1234 567,00")},
        {-1234.5, "# ##0.00", s("-1 234,50")},
    });
}

// "#" alone of 0.4 gives the empty string, and "#.##" of 5 still prints the decimal separator
// ("5,"). The text "12,5" is read with the Polish decimal comma before formatting. "abc" is not a
// number, so it comes back unchanged. True formats as -1.
TEST(VbFormat, DigitPlaceholders)
{
    checkFormats({
        {2.5, "#0", s("3")},
        {3.5, "#0", s("4")},
        {-2.5, "#0", s("-3")},
        {0.4, "#0", s("0")},
        {0.4, "#", s("")},
        {7, "00", s("07")},
        {123, "00", s("123")},
        {7, "000", s("007")},
        {7, "00000", s("00007")},
        {0.5, "0.00", s("0,50")},
        {12.345, "0.000", s("12,345")},
        {12.3456, "0.000", s("12,346")},
        {1234.5, "0.00", s("1234,50")},
        {0.5, ".00", s(",50")},
        {1.5, ".00", s("1,50")},
        {5, "#.##", s("5,")},
        {5.1, "0.0#", s("5,1")},
        {5.125, "0.0#", s("5,13")},
        {5, "0.0#", s("5,0")},
        {1234, "0", s("1234")},
        {-0.4, "0", s("-0")},
        {s("12,5"), "0.00", s("12,50")},
        {s("abc"), "0.00", s("abc")},
        {true, "0", s("-1")},
    });
}

// A comma at the end divides by 1000 per comma before rounding: 1234567 with "#,##0," is 1234.567,
// shown as 1 235. With "0,," it is 1.234567, shown as 1. An empty negative section falls back to
// the first section with a minus sign. Null takes the fourth section.
TEST(VbFormat, PercentScalingLiteralsAndSections)
{
    checkFormats({
        {0.256, "0%", s("26%")},
        {0.256, "0.0%", s("25,6%")},
        {1234567, "#,##0,", s("1") + Nb + s("235")},
        {1234567, "0,,", s("1")},
        {5, "\"Nr \"0", s("Nr 5")},
        {5, "\\N\\r 0", s("Nr 5")},
        {5, "0 zł", s("5 zł")},
        {5, "0;(0)", s("5")},
        {-5, "0;(0)", s("(5)")},
        {0, "0;(0);\"zero\"", s("zero")},
        {-5, "0;;\"zero\"", s("-5")},
        {1234.5, "0.00E+00", s("1,23E+03")},
        {0.00012, "0.0E-0", s("1,2E-4")},
        {1234.5, "0.00e+00", s("1,23e+03")},
        {Variant::null(), "0;0;0;\"pusto\"", s("pusto")},
    });
}

// Round(2.0004, 3) is 2, so General Number prints no decimals. Currency raw 15000 is 1.5. Yes/No
// gives "Tak" for the Long -1 as for True. The Polish currency symbol follows the amount after a
// no-break space. Lower-case names still match.
TEST(VbFormat, NamedNumberFormats)
{
    checkFormats({
        {1234.5, "General Number", s("1234,5")},
        {0.1f, "General Number", s("0,1")},
        {1e16, "General Number", s("1E+16")},
        {Round(2.0004, 3), "General Number", s("2")},
        {std::int32_t(5), "General Number", s("5")},
        {Currency::fromRaw(15000), "General Number", s("1,5")},
        {s("2,50"), "General Number", s("2,5")},
        {1234.5, "Fixed", s("1234,50")},
        {-0.5, "Fixed", s("-0,50")},
        {1234.5, "Standard", s("1") + Nb + s("234,50")},
        {1, "Percent", s("100,00%")},
        {0.1234, "Percent", s("12,34%")},
        {1, "Currency", s("1,00") + Nb + s("zł")},
        {1234.5, "Currency", s("1") + Nb + s("234,50") + Nb + s("zł")},
        {-1234.5, "Currency", s("-1") + Nb + s("234,50") + Nb + s("zł")},
        {1234.5, "Scientific", s("1,23E+03")},
        {true, "Yes/No", s("Tak")},
        {false, "Yes/No", s("Nie")},
        {std::int32_t(-1), "Yes/No", s("Tak")},
        {0, "Yes/No", s("Nie")},
        {true, "True/False", s("Prawda")},
        {1234.5, "general number", s("1234,5")},
    });
}

// "w" of this Friday is 6 because Sunday counts as 1, and "y" is the day of the year. "MM" also
// reads as the month. "dddddd" shows the month in a different form than "mmmm" does. A plain
// number with a date mask is read as a date serial. Text that is not a date comes back unchanged.
TEST(VbFormat, DateMasks)
{
    const Date d = at(2024, 1, 5, 8, 7, 9);   // a Friday
    checkFormats({
        {d, "dd-mm-yyyy", s("05-01-2024")},
        {d, "yyyy-mm-dd", s("2024-01-05")},
        {d, "dd.mm.yyyy", s("05.01.2024")},
        {d, "dd.MM.yyyy", s("05.01.2024")},
        {d, "d.m.yy", s("5.1.24")},
        {d, "dd/mm/yyyy", s("05.01.2024")},    // "/" is the regional date separator
        {d, "mmmm", s("styczeń")},
        {d, "mmm", s("sty")},
        {d, "mm", s("01")},
        {d, "dddd", s("piątek")},
        {d, "ddd", s("Pt")},
        {d, "hh:nn", s("08:07")},
        {d, "hh:mm", s("08:07")},              // "mm" after "hh" is the minute
        {d, "h:mm:ss", s("8:07:09")},
        {d, "mm:ss", s("07:09")},              // and before "ss" too
        {d, "hh:nn AM/PM", s("08:07 AM")},
        {at(2024, 1, 5, 20, 7, 9), "h:nn am/pm", s("8:07 pm")},
        {d, "q", s("1")},
        {d, "y", s("5")},
        {d, "w", s("6")},
        {d, "ddddd", s("05.01.2024")},
        {d, "dddddd", s("5 stycznia 2024")},
        {d, "ttttt", s("08:07:09")},
        {d, "c", s("05.01.2024 08:07:09")},
        {d, "\"dnia \"d", s("dnia 5")},
        {d, "yyyymmdd", s("20240105")},
        {at(2024, 12, 31), "mmmm yyyy", s("grudzień 2024")},
        {45352.0, "dd.mm.yyyy", s("01.03.2024")},     // a number with a date mask is a serial
        {s("2024-12-31"), "dd-mm-yyyy", s("31-12-2024")},
        {s("31.12.2024"), "yyyy-mm-dd", s("2024-12-31")},
        {s("nie data"), "yyyy-mm-dd", s("nie data")},
    });
}

// General Date leaves out the time when the time part is zero. Medium Time uses a 12-hour clock
// with AM/PM even under Polish settings. The serial 45352.5 with Short Date drops its half day.
TEST(VbFormat, NamedDateFormats)
{
    const Date d = at(2024, 3, 1, 14, 5, 0);
    checkFormats({
        {d, "Short Date", s("01.03.2024")},
        {d, "Long Date", s("1 marca 2024")},
        {d, "General Date", s("01.03.2024 14:05:00")},
        {d, "Long Time", s("14:05:00")},
        {d, "Short Time", s("14:05")},
        {d, "Medium Time", s("02:05 PM")},
        {d, "Medium Date", s("01-mar-24")},
        {at(2024, 3, 1), "General Date", s("01.03.2024")},
        {s("2024-03-01"), "Short Date", s("01.03.2024")},
        {45352.5, "Short Date", s("01.03.2024")},
        {d, "short date", s("01.03.2024")},
    });
}

// Format keeps Null as a Null Variant, while formatText turns both Null and Empty into "". With no
// mask the value comes out as CStr would give it: 0.5 as "0,5", a Boolean as "True" (not
// translated), a date as the short date.
TEST(VbFormat, NullEmptyAndNoMask)
{
    EXPECT_TRUE(Format(Variant::null(), QStringLiteral("0.00")).isNull());
    EXPECT_TRUE(Format(Variant::null()).isNull());
    EXPECT_EQ(Format(Variant(0.5)), Variant(QStringLiteral("0,5")));
    EXPECT_EQ(formatText(Variant::null(), QStringLiteral("0.00")), QString());
    EXPECT_EQ(formatText(Variant(), QStringLiteral("0.00")), QString());
    EXPECT_EQ(formatText(Variant(true)), QStringLiteral("True"));
    EXPECT_EQ(formatText(Variant(at(2024, 3, 1))), QStringLiteral("01.03.2024"));
    EXPECT_EQ(formatNumber(1234.5, QStringLiteral("0.0")), QStringLiteral("1234,5"));
    EXPECT_EQ(formatDate(at(2024, 3, 1), QStringLiteral("yyyy")), QStringLiteral("2024"));
}

// In text masks, "@" pads missing characters with blanks on the left while "&" drops them, and a
// literal such as "-" is placed between the filled positions.
TEST(VbFormat, TextMasks)
{
    checkFormats({
        {s("abc"), ">", s("ABC")},
        {s("ABC"), "<", s("abc")},
        {s("ab"), "@@@@", s("  ab")},
        {s("ab"), "&&&&", s("ab")},
        {s("12345"), "@@-@@", s("123-45")},
    });
}

// The English settings last only to the closing brace of the inner block, so the later cases start
// again from Polish settings. The multi-character separators show that the regional decimal and
// thousands texts are inserted whole, while the mask itself still uses "." and ",".
TEST(VbFormat, FollowsTheRegionalOverride)
{
    {
        ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
        checkFormats({
            {0.5, "0.00", s("0.50")},
            {1234.5, "#,##0.00", s("1,234.50")},
            {1234.5, "General Number", s("1234.5")},
            {1234.5, "Currency", s("$1,234.50")},
            {-1234.5, "Currency", s("($1,234.50)")},
            {1, "Yes/No", s("Yes")},
            {at(2024, 1, 5), "mmmm", s("January")},
            {at(2024, 1, 5), "dd/mm/yyyy", s("05/01/2024")},
            {at(2024, 1, 5), "Short Date", s("1/5/2024")},
        });
    }
    RegionalSettings custom = RegionalSettings::fromLocale(QLocale(QLocale::Polish, QLocale::Poland));
    custom.decimalSeparator = QStringLiteral("<,>");
    custom.thousandsSeparator = QStringLiteral("''");
    ScopedRegionalLocale whole(custom);
    checkFormats({
        {1234.5, "#,##0.00", s("1''234<,>50")},
        {1.5, "", s("1<,>5")},
    });
}
