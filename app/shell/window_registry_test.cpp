// Members called by name: askMember hands back the receiver's Boolean answer, and a member
// that is missing, answers nothing or throws counts as a refusal.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/shell/window_registry.h"

namespace zz::testing {
namespace {

class Receiver : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE bool Accept(const QString& option) { return option == QLatin1String("dokument"); }
    Q_INVOKABLE void Nothing() { ++calls; }
    Q_INVOKABLE bool Fails() { throw std::runtime_error("odmowa"); }
    int calls = 0;
};

TEST(AskMember, AnswersWhatTheMemberReturnedAndRefusesOtherwise)
{
    Receiver r;
    EXPECT_TRUE(askMember(&r, "Accept", {QStringLiteral("dokument")}));
    EXPECT_FALSE(askMember(&r, "Accept", {QStringLiteral("pozycje")}));
    EXPECT_FALSE(askMember(&r, "Nothing"));
    EXPECT_EQ(r.calls, 1) << "a member without an answer still runs";
    EXPECT_FALSE(askMember(&r, "Fails"));
    EXPECT_FALSE(askMember(&r, "Missing"));
    EXPECT_TRUE(callMember(&r, "Accept", {QStringLiteral("pozycje")})) << "callMember says only that it ran";
}

} // namespace
} // namespace zz::testing

#include "window_registry_test.moc"
