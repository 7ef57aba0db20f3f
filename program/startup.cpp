/*
 * Runs the start-up steps in a fixed order, each inside runIgnoringErrors, so a step that throws
 * is skipped and the next one still runs. The splash window is held in a QPointer because it
 * deletes itself when closed, and the main window's load may close it first; the later checks then
 * see null rather than a dangling pointer. The busy cursor is set and restored twice, once around
 * the splash phase and once around the database phase, so every return leaves no override cursor.
 */
#include "program/startup.h"

#include <QApplication>
#include <QPointer>

#include "app/shell/back_color.h"
#include "app/shell/guarded_step.h"
#include "program/help_file.h"
#include "program/instance_check.h"
#include "app/shell/registry_routines.h"
#include "program/splash_window.h"

namespace zz {

bool Main(const StartupSteps& steps)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QPointer<frmSplash> splash;
    runIgnoringErrors([&] {
        splash = new frmSplash;
        splash->show();
        splash->repaint();
        QApplication::processEvents();
    });
    runIgnoringErrors([] { RegPakietKeyCreate(); });
    runIgnoringErrors([] { RegPakietKeyOpen(); });
    runIgnoringErrors([] { BackColorRead(); });

    bool stop = false;
    // stop starts false, so an InstanceCheck that throws lets the start-up go on rather than end
    // it.
    runIgnoringErrors([&] { stop = InstanceCheck(); });
    if (stop) {
        if (splash)
            splash->close();
        QApplication::restoreOverrideCursor();
        return false;
    }
    runIgnoringErrors([] { InstanceListen(); });
    runIgnoringErrors([] { HelpFileSet(); });

    if (steps.loadMainWindow)
        runIgnoringErrors(steps.loadMainWindow);
    if (splash)
        splash->close();
    QApplication::restoreOverrideCursor();

    QApplication::setOverrideCursor(Qt::BusyCursor);
    bool connected = false;
    runIgnoringErrors([&] {
        BaseKeys().clear();
        // openRegisteredDatabases runs only when RegKeysEnum succeeds and the step is set; if it
        // throws, connected stays false and the without-database steps run instead.
        if (RegKeysEnum(SuiteKey() + QStringLiteral("\\Bazy danych"), BaseKeys()) && steps.openRegisteredDatabases)
            connected = steps.openRegisteredDatabases();
    });
    for (const auto& step : connected ? steps.withDatabase : steps.withoutDatabase)
        if (step)
            runIgnoringErrors(step);
    QApplication::restoreOverrideCursor();
    return true;
}

} // namespace zz
