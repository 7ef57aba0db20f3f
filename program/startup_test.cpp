// The start-up sequence with stand-ins for the main window and the database steps: the
// order of the steps, a failing step skipped, and the branch with and without a usable
// database; the background colour and the help file it sets.
#include "program/startup.h"

#include <stdexcept>
#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/shell/back_color.h"
#include "program/help_file.h"
#include "program/instance_check.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/registry/registry_store.h"

namespace {

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        zz::resetSettings();
    }
    void TearDown() override
    {
        zz::instanceStopListening();
        zz::resetSettings();
        registry::RegistryStore::setInstanceFile(QString());
    }

    // Stand-ins that log what ran; `failing` names the steps that throw.
    zz::StartupSteps loggingSteps(QStringList& log, const QStringList& failing = {})
    {
        const auto step = [&log, failing](const QString& name) {
            return [&log, failing, name] {
                log << name;
                if (failing.contains(name))
                    throw std::runtime_error("step failed");
            };
        };
        zz::StartupSteps steps;
        steps.loadMainWindow = step(QStringLiteral("mainWindow"));
        steps.openRegisteredDatabases = [&log, failing] {
            log << QStringLiteral("databases");
            if (failing.contains(QStringLiteral("databases")))
                throw std::runtime_error("step failed");
            return true;
        };
        steps.withDatabase = {step(QStringLiteral("connect")), step(QStringLiteral("user"))};
        steps.withoutDatabase = {step(QStringLiteral("menusOff")), step(QStringLiteral("printOff"))};
        return steps;
    }

    QTemporaryDir dir;
};

TEST_F(StartupTest, FirstRunWithoutDatabases)
{
    QStringList log;
    EXPECT_TRUE(zz::Main(loggingSteps(log)));
    // Nothing registered: the database steps do not run, the main window stays without them.
    EXPECT_EQ(log, (QStringList{QStringLiteral("mainWindow"), QStringLiteral("menusOff"), QStringLiteral("printOff")}));
    EXPECT_TRUE(zz::BaseKeys().isEmpty());
    // Settings written with their defaults, the version stored, colour and help file set.
    EXPECT_EQ(zz::RegReadString(zz::ProgKey(), QStringLiteral("Wersja"), QString()), QStringLiteral("2.5.0"));
    EXPECT_EQ(zz::KolorTla(), QStringLiteral("-2147483624"));
    EXPECT_EQ(zz::helpFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help/Zedezaz.html"));
    // The splash window is gone and the cursor is the normal one again.
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmSplash"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StartupTest, FailingStepsAreSkipped)
{
    zz::RegPakietKeyCreate();
    zz::RegKeyCreate(zz::SuiteKey() + QStringLiteral("\\Bazy danych\\Firma"));
    const struct {
        QStringList failing;
        QStringList expected;
    } cases[] = {
        {{}, {"mainWindow", "databases", "connect", "user"}},
        {{"mainWindow", "connect"}, {"mainWindow", "databases", "connect", "user"}},
        // A failing database step leaves no usable database.
        {{"databases"}, {"mainWindow", "databases", "menusOff", "printOff"}},
    };
    for (const auto& c : cases) {
        QStringList log;
        EXPECT_TRUE(zz::Main(loggingSteps(log, c.failing)));
        EXPECT_EQ(log, c.expected) << c.failing.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(zz::BaseKeys().value(0), QStringLiteral("Firma"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        zz::instanceStopListening();
    }
}

TEST_F(StartupTest, BackgroundColourReferences)
{
    QPalette palette;
    palette.setColor(QPalette::ToolTipBase, QColor(1, 2, 3));
    palette.setColor(QPalette::Button, QColor(4, 5, 6));
    const struct {
        const char* reference;
        QColor expected;
    } cases[] = {
        {"-2147483624", QColor(1, 2, 3)}, // 0x80000018: tooltip background
        {"2147483672", QColor(1, 2, 3)},  // the same reference written unsigned
        {"-2147483633", QColor(4, 5, 6)}, // 0x8000000F: button face
        {"255", QColor(255, 0, 0)},       // 0x00BBGGRR
        {"16711680", QColor(0, 0, 255)},
        {"65280", QColor(0, 255, 0)},
        {"0", QColor(0, 0, 0)},
        {"zielony", QColor(1, 2, 3)},     // not a number: the default reference
        {"", QColor(1, 2, 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zz::colorFromReference(QString::fromLatin1(c.reference), palette), c.expected) << c.reference;

    zz::RegPakietKeyCreate();
    zz::RegPakietKeyOpen();
    zz::RegProgSave(QStringLiteral("Kolor tla"), QStringLiteral("12632256"));
    zz::BackColorRead();
    EXPECT_EQ(zz::KolorTla(), QStringLiteral("12632256"));
    EXPECT_EQ(zz::backColor(), QColor(192, 192, 192));
}

TEST_F(StartupTest, HelpFileInTheHelpFolder)
{
    zz::settings().FolderPomoc = QStringLiteral("/srv/pomoc");
    zz::HelpFileSet();
    EXPECT_EQ(zz::helpFile(), QStringLiteral("/srv/pomoc/Zedezaz.html"));
    zz::settings().FolderPomoc.clear();
    zz::HelpFileSet();
    EXPECT_EQ(zz::helpFile(), QCoreApplication::applicationDirPath() + QStringLiteral("/Help/Zedezaz.html"));
}

} // namespace
