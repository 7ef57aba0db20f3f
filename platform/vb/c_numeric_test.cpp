// VB's numbers on a Polish desktop: QApplication sets the C library's LC_NUMERIC from the
// user's environment (pl_PL.UTF-8 writes and reads "1,5"), and rounding, money, Val, CStr and
// Format must give what they give anywhere else. The locale is made for the test with
// localedef, as the Debian package "locales" provides it, in a folder of its own.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/vb/c_numeric.h"
#include "platform/vb/currency.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "platform/vb/variant.h"

namespace {

class PolishDesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const QString locale = s_folder->filePath(QStringLiteral("pl_PL.UTF-8"));
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("pl_PL"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                           locale});
        s_locpath = qEnvironmentVariableIsSet("LOCPATH") ? std::optional(qgetenv("LOCPATH")) : std::nullopt;
        qputenv("LOCPATH", s_folder->path().toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        if (s_locpath)
            qputenv("LOCPATH", *s_locpath);
        else
            qunsetenv("LOCPATH");
        delete s_folder;
        s_folder = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_NUMERIC, "pl_PL.UTF-8"), nullptr) << "the Polish locale could not be made";
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        ASSERT_STREQ(text, "1,5") << "the C library writes numbers as a Polish desktop does";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, "C"); }

    static QTemporaryDir* s_folder;
    static std::optional<QByteArray> s_locpath; // LOCPATH before the suite
};

QTemporaryDir* PolishDesktopTest::s_folder = nullptr;
std::optional<QByteArray> PolishDesktopTest::s_locpath;

TEST_F(PolishDesktopTest, NumbersRoundReadAndPrintAsAnywhereElse)
{
    EXPECT_EQ(vb::cNumberText("%.*e", 3, 1.5), "1.500e+00");
    EXPECT_EQ(vb::cNumberValue("2.675"), 2.675);

    EXPECT_EQ(vb::Round(2.675, 2), 2.67);
    EXPECT_EQ(vb::Round(123.456, 1), 123.5);
    EXPECT_EQ(vb::roundDecimal(161.595, 2), 161.6);
    EXPECT_EQ(vb::scaledDecimal(1.015, 15, 2), 102);
    EXPECT_EQ(vb::Currency::fromDouble(1.2345).raw(), 12345);
    EXPECT_EQ(vb::moneyProduct(12345678, vb::Currency::fromDouble(20), 2).raw(), 2469135600);
    EXPECT_EQ(vb::quantityThousandths(50000.69921875), 50000700);
    EXPECT_EQ(vb::singleToDouble(0.1f), 0.1);

    EXPECT_EQ(vb::Val(QStringLiteral("1.5")), 1.5);
    double typed = 0;
    ASSERT_TRUE(vb::parseNumber(QStringLiteral("1234,5"), &typed));
    EXPECT_EQ(typed, 1234.5);
    EXPECT_EQ(vb::doubleToString(0.1), QStringLiteral("0,1"));
    EXPECT_EQ(vb::formatNumber(1234.5, QStringLiteral("#,##0.00")).toStdString(),
              QStringLiteral("1\u00a0234,50").toStdString());
    EXPECT_EQ(vb::formatText(vb::Variant(246913.56), QStringLiteral("0.00")).toStdString(), "246913,56");
}

} // namespace
