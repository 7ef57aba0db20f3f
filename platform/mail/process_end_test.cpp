// The end of a program started detached, seen from the event loop: while it runs nothing is
// called, its end calls once, a watch whose context went first calls nothing.
#include "platform/mail/process_end.h"

#include <csignal>
#include <memory>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

#include "platform/mail/desktop_launcher.h"

namespace mail {
namespace {

qint64 startSleep()
{
    qint64 pid = 0;
    EXPECT_TRUE(DesktopLauncher().startDetached(QStringLiteral("sleep"), {QStringLiteral("30")}, &pid));
    EXPECT_GT(pid, 0);
    return pid;
}

// Lets the event loop run until `done` or 10 s have passed.
bool waitFor(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

TEST(ProcessEnd, TheEndOfADetachedProgramIsSeenOnce)
{
    const qint64 pid = startSleep();
    QObject context;
    int ended = 0;
    ASSERT_TRUE(whenProcessEnds(pid, &context, [&] { ++ended; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0) << "still running";
    ::kill(pid_t(pid), SIGTERM);
    EXPECT_TRUE(waitFor([&] { return ended > 0; }));
    // A while of the loop after it: the end is not told again.
    QElapsedTimer after;
    after.start();
    while (after.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(ended, 1);

    // Ended already: told all the same.
    int late = 0;
    ASSERT_TRUE(whenProcessEnds(pid, &context, [&] { ++late; }));
    EXPECT_TRUE(waitFor([&] { return late > 0; }));
    EXPECT_FALSE(whenProcessEnds(0, &context, [] {}));
}

TEST(ProcessEnd, AWatchWhoseContextWentFirstCallsNothing)
{
    const qint64 pid = startSleep();
    bool called = false;
    auto context = std::make_unique<QObject>();
    ASSERT_TRUE(whenProcessEnds(pid, context.get(), [&] { called = true; }));
    QObject witness;
    bool seen = false;
    ASSERT_TRUE(whenProcessEnds(pid, &witness, [&] { seen = true; }));
    context.reset();
    ::kill(pid_t(pid), SIGTERM);
    EXPECT_TRUE(waitFor([&] { return seen; }));
    EXPECT_FALSE(called);
}

} // namespace
} // namespace mail
