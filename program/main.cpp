// Entry point of Zedezaz: the process-wide services first (Qt's Polish texts, message-box
// title, error window), then the start-up sequence (main window and databases), then the
// window events.
#include <QApplication>
#include <QIcon>

#include "app/shell/error_show.h"
#include "app/shell/error_window_reporter.h"
#include "app/shell/program_application.h"
#include "program/main_window_startup.h"
#include "app/shell/program_info.h"
#include "program/startup.h"
#include "platform/report/report_errors.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/qt_translations.h"

int main(int argc, char** argv)
{
    // Its event delivery reports an error no handler caught, and the program goes on.
    zz::ProgramApplication app(argc, argv);
    QApplication::setApplicationName(zz::productName());
    QApplication::setApplicationVersion(zz::versionText());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zedezaz.svg")));
    ui::installQtTranslations();

    ui::setDefaultTitle(zz::programTitle());
    zz::installErrorWindow();
    // A report's format handler that fails is shown in the error window like every error.
    report::setReportErrorHook([](const QString& label) { zz::ErrorShow(label); });

    zz::StartupSteps steps;
    zz::addMainWindowSteps(steps);
    if (!zz::Main(steps))
        return 0;

    // The program lives as long as one of its windows is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return QApplication::exec();
    return 0;
}
