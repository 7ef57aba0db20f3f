// The definition factory over test definitions: one object per definition until unloaded,
// rapWIKON2 served by rapWIKON1, names compared with case, a failing maker reported.
#include <gtest/gtest.h>

#include "app/shell/error_show.h"
#include "reports/catalogue/report_factory.h"

namespace zz {
namespace {

// Counts constructions so a test can tell a cached definition from a newly made one; SetUp resets
// the count.
class Counted : public report::ReportDefinition {
public:
    static inline int made = 0;
    Counted() { ++made; }
};

class ReportFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetReportFactory();
        Counted::made = 0;
        // Only these two makers exist; rapWIKON2 reaches rapWIKON1's through the name table.
        for (const char* n : {"rapWIKON1", "rapDOKMG1"})
            registerReportMaker(QString::fromLatin1(n), [] { return std::make_unique<Counted>(); });
    }
    void TearDown() override { resetReportFactory(); }
    // Declared before scope, so the recorder is built first and outlives the scope that routes
    // ErrorShow reports into it.
    RecordingErrorReporter errors;
    ScopedErrorReporter scope{&errors};
};

TEST_F(ReportFactoryTest, OneObjectPerDefinitionUntilUnloaded)
{
    report::ReportDefinition* first = ReportByName(QStringLiteral("rapWIKON1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ReportByName(QStringLiteral("rapWIKON1")), first);
    EXPECT_EQ(ReportByName(QStringLiteral("rapWIKON2")), first) << "the full business card shares the definition";
    EXPECT_EQ(Counted::made, 1);
    ReportUnload(first);
    report::ReportDefinition* again = ReportByName(QStringLiteral("rapWIKON2"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Counted::made, 2) << "a fresh definition after the unload";
    EXPECT_NE(ReportByName(QStringLiteral("rapDOKMG1")), again);
}

TEST_F(ReportFactoryTest, OtherNamesGiveNone)
{
    // Names outside the table, an empty name, and case or whitespace variants of a real name; none
    // of them calls a maker or reports an error.
    for (const char* n : {"rapWIPRO2", "", "RAPWIKON1", "rapwikon1", "rapWIKON1 "})
        EXPECT_EQ(ReportByName(QString::fromLatin1(n)), nullptr) << n;
    // A name in the table that has no maker.
    EXPECT_EQ(ReportByName(QStringLiteral("rapMGSTA1")), nullptr) << "a definition not registered yet";
    EXPECT_EQ(Counted::made, 0);
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(ReportFactoryTest, AFailingMakerIsReportedWithAnEmptyLabel)
{
    // A maker that throws: ReportByName catches it, reports once with an empty label and returns
    // nullptr.
    registerReportMaker(QStringLiteral("rapMGSTA1"), []() -> std::unique_ptr<report::ReportDefinition> {
        throw std::runtime_error("layout missing");
    });
    EXPECT_EQ(ReportByName(QStringLiteral("rapMGSTA1")), nullptr);
    ASSERT_EQ(errors.reports().size(), 1);
    EXPECT_EQ(errors.reports().front().label, QString());
}

} // namespace
} // namespace zz
