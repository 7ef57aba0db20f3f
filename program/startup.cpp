#include "program/startup.h"

#include <QApplication>
#include <QPointer>

#include "app/shell/back_color.h"
#include "program/help_file.h"
#include "program/instance_check.h"
#include "app/shell/registry_routines.h"
#include "program/splash_window.h"

namespace zz {
namespace {

// Runs one step; its failure only ends that step.
template <class Step>
void guarded(const Step& step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

bool Main(const StartupSteps& steps)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QPointer<frmSplash> splash;
    guarded([&] {
        splash = new frmSplash;
        splash->show();
        splash->repaint();
        QApplication::processEvents();
    });
    guarded([] { RegPakietKeyCreate(); });
    guarded([] { RegPakietKeyOpen(); });
    guarded([] { BackColorRead(); });

    bool stop = false;
    guarded([&] { stop = InstanceCheck(); });
    if (stop) {
        if (splash)
            splash->close();
        QApplication::restoreOverrideCursor();
        return false;
    }
    guarded([] { InstanceListen(); });
    guarded([] { HelpFileSet(); });

    if (steps.loadMainWindow)
        guarded(steps.loadMainWindow);
    if (splash)
        splash->close();
    QApplication::restoreOverrideCursor();

    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool connected = false;
    guarded([&] {
        BaseKeys().clear();
        if (RegKeysEnum(SuiteKey() + QStringLiteral("\\Bazy danych"), BaseKeys()) && steps.openRegisteredDatabases)
            connected = steps.openRegisteredDatabases();
    });
    for (const auto& step : connected ? steps.withDatabase : steps.withoutDatabase)
        if (step)
            guarded(step);
    QApplication::restoreOverrideCursor();
    return true;
}

} // namespace zz
