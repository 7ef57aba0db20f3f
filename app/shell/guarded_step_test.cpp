// The step runners: a failing step ends only itself; the reporting runner hands its error,
// as it was raised, to the reporter under the step's label, the ignoring one says nothing.
#include "app/shell/guarded_step.h"

#include <stdexcept>
#include <gtest/gtest.h>

#include "platform/vb/vb_error.h"

namespace {

TEST(GuardedStep, AFailingStepEndsOnlyItselfAndIsReportedOrDroppedAsChosen)
{
    zz::RecordingErrorReporter recorded;
    zz::ScopedErrorReporter scope(&recorded);
    QStringList ran;

    EXPECT_TRUE(zz::runReportingErrors(QStringLiteral("Krok1"), [&] { ran << QStringLiteral("1"); }));
    EXPECT_FALSE(zz::runReportingErrors(QStringLiteral("Krok2"), [&] {
        ran << QStringLiteral("2");
        throw vb::VbError(3022, QStringLiteral("DAO.Database"), QStringLiteral("duplicate key"));
    }));
    EXPECT_FALSE(zz::runIgnoringErrors([&] {
        ran << QStringLiteral("3");
        throw std::runtime_error("pominięty");
    }));
    EXPECT_TRUE(zz::runIgnoringErrors([&] { ran << QStringLiteral("4"); }));

    EXPECT_EQ(ran, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    // Only the reporting runner's failure reached the reporter, with its own number and text.
    ASSERT_EQ(recorded.reports().size(), 1u);
    EXPECT_EQ(recorded.reports()[0].label, QStringLiteral("Krok2"));
    EXPECT_EQ(recorded.reports()[0].number, 3022);
    EXPECT_EQ(recorded.reports()[0].source, QStringLiteral("DAO.Database"));
    EXPECT_EQ(recorded.reports()[0].description, QStringLiteral("duplicate key"));
}

} // namespace
