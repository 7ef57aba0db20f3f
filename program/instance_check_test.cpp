// The single-instance test: a running copy found through its local socket, the question,
// both answers, the one request that brings the running copy to the front, and a second
// process that ends after its question.
#include "program/instance_check.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "program/instance_listener.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "program/startup.h"
#include "platform/registry/registry_store.h"
#include "platform/ui/prompt_service.h"
#include "testing/scripted_prompts.h"
#include "testing/test_environment.h"

namespace {

const QString Question =
    QStringLiteral("Aplikacja o nazwie Zedezaz została już uruchomiona. Uruchomić drugą kopię aplikacji?");

// Lets the listener take in what was sent to it.
void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

class InstanceCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        zz::RegPakietKeyCreate();
        zz::RegPakietKeyOpen();
        zz::setProgramTitle(QStringLiteral("Zedezaz"));
    }
    void TearDown() override
    {
        zz::instanceStopListening();
        zz::setProgramTitle(QStringLiteral("Zedezaz"));
        ui::setDefaultTitle(QStringLiteral("Zedezaz"));
        registry::RegistryStore::setInstanceFile(QString());
    }

    QTemporaryDir dir;
    zz::testing::ScriptedPrompts prompts;
};

// Each test program answers as the running copy on a socket in its own private folder, so two
// runs of the tests at once never take each other for a running copy.
TEST_F(InstanceCheckTest, TheRunningCopysSocketLiesInTheTestsOwnFolder)
{
    const QString root = zz::testing::isolatedRoot();
    ASSERT_FALSE(root.isEmpty());
    EXPECT_TRUE(zz::instanceServerName(QStringLiteral("Zedezaz")).startsWith(root + QLatin1Char('/')))
        << zz::instanceServerName(QStringLiteral("Zedezaz")).toStdString();
}

TEST_F(InstanceCheckTest, SeveralCopiesAllowedOrNoneRunning)
{
    zz::InstanceListener first;
    ASSERT_TRUE(first.listen(zz::instanceServerName(QStringLiteral("Zedezaz"))));
    // "1" (the default): no search, no question, even with a copy running.
    EXPECT_FALSE(zz::InstanceCheck());
    EXPECT_EQ(zz::RegReadString(zz::ProgKey(), QStringLiteral("Instancje"), QString()), QStringLiteral("1"));

    // "0" with no copy running under this title: no question, the title unchanged.
    zz::RegProgSave(QStringLiteral("Instancje"), QStringLiteral("0"));
    zz::setProgramTitle(QStringLiteral("Inny"));
    EXPECT_FALSE(zz::InstanceCheck());
    EXPECT_EQ(zz::programTitle(), QStringLiteral("Inny"));
}

TEST_F(InstanceCheckTest, AnotherCopyRunning)
{
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("mdiMenu"));
    mainWindow.show();
    zz::InstanceListener first;
    ASSERT_TRUE(first.listen(zz::instanceServerName(QStringLiteral("Zedezaz"))));
    QSignalSpy raised(&first, &zz::InstanceListener::raised);
    zz::RegProgSave(QStringLiteral("Instancje"), QStringLiteral("0"));

    // Yes: this copy runs on as "Zedezaz(1)"; the first copy is left alone.
    prompts.expectMessage(Question, ui::vbYes, ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    EXPECT_FALSE(zz::InstanceCheck());
    EXPECT_EQ(prompts.shown().last().title, QStringLiteral("Program Zedezaz"));
    EXPECT_EQ(zz::programTitle(), QStringLiteral("Zedezaz(1)"));
    EXPECT_EQ(ui::defaultTitle(), QStringLiteral("Zedezaz(1)"));
    settle();
    EXPECT_EQ(raised.count(), 0);
    EXPECT_FALSE(mainWindow.isMaximized());

    // No: the first copy comes to the front, maximised, and this start-up stops.
    zz::setProgramTitle(QStringLiteral("Zedezaz"));
    prompts.expectMessage(Question, ui::vbNo);
    EXPECT_TRUE(zz::InstanceCheck());
    for (int i = 0; i < 200 && raised.count() == 0; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(raised.count(), 1);
    EXPECT_TRUE(mainWindow.isMaximized());
}

TEST_F(InstanceCheckTest, OnlyTheOneRequestRaisesTheRunningCopy)
{
    zz::InstanceListener first;
    const QString name = zz::instanceServerName(QStringLiteral("Zedezaz"));
    ASSERT_TRUE(first.listen(name));
    QSignalSpy raised(&first, &zz::InstanceListener::raised);
    const QByteArray requests[] = {
        QByteArrayLiteral("Zedezaz: pokaz okno"),           // cut short
        QByteArrayLiteral("Zedezaz: pokaz okno\nwiecej"),   // more than it
        QByteArrayLiteral("zedezaz: POKAZ OKNO\n"),
        QByteArrayLiteral("rm -rf /\n"),
        QByteArray(),
    };
    for (const QByteArray& request : requests) {
        QLocalSocket socket;
        socket.connectToServer(name);
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(request);
        socket.waitForBytesWritten(2000);
        settle();
        socket.disconnectFromServer();
        settle();
        EXPECT_EQ(raised.count(), 0) << request.toStdString();
    }
    // A second listener under a name that a running copy answers on is refused.
    zz::InstanceListener second;
    EXPECT_FALSE(second.listen(name));
}

// Run by the test below as the second process: the start-up with "Instancje" "0" while the
// parent test listens as the running copy. The answer No must end the start-up before the
// main window.
TEST(InstanceChild, SecondCopyStops)
{
    const QString registryFile = qEnvironmentVariable("ZZ_INSTANCE_REGISTRY");
    if (registryFile.isEmpty())
        GTEST_SKIP() << "run by SecondProcessEndsAfterItsQuestion";
    qputenv("XDG_RUNTIME_DIR", qgetenv("ZZ_INSTANCE_RUNTIME"));
    registry::RegistryStore::setInstanceFile(registryFile);
    zz::testing::ScriptedPrompts().expectMessage(Question, ui::vbNo);
    bool mainWindow = false;
    zz::StartupSteps steps;
    steps.loadMainWindow = [&] { mainWindow = true; };
    EXPECT_FALSE(zz::Main(steps));
    EXPECT_FALSE(mainWindow);
}

TEST_F(InstanceCheckTest, SecondProcessEndsAfterItsQuestion)
{
    zz::RegProgSave(QStringLiteral("Instancje"), QStringLiteral("0"));
    zz::InstanceListen(); // as the running copy's start-up leaves it
    QWidget mainWindow;
    mainWindow.setObjectName(QStringLiteral("mdiMenu"));
    mainWindow.show();

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZZ_INSTANCE_REGISTRY"), dir.filePath(QStringLiteral("registry.ini")));
    env.insert(QStringLiteral("ZZ_INSTANCE_RUNTIME"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=InstanceChild.*")});
    ASSERT_TRUE(second.waitForStarted(30000));

    // This copy keeps serving its socket while the second one runs.
    QEventLoop loop;
    QObject::connect(&second, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    if (second.state() != QProcess::NotRunning)
        loop.exec();
    ASSERT_EQ(second.state(), QProcess::NotRunning);
    const QString output = QString::fromUtf8(second.readAll());
    EXPECT_EQ(second.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
    settle();
    EXPECT_TRUE(mainWindow.isMaximized());
}

} // namespace
