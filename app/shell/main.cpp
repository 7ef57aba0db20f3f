// Entry point of Zedezaz: the process-wide services first (message-box title, error
// window), then the start-up sequence with the database steps, then the window events.
#include <QApplication>

#include "app/database/base_list_startup.h"
#include "app/database/base_picker_rows.h"
#include "app/shell/error_window_reporter.h"
#include "app/shell/program_info.h"
#include "app/shell/startup.h"
#include "platform/ui/prompt_service.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zz::productName());
    QApplication::setApplicationVersion(zz::versionText());

    ui::setDefaultTitle(zz::programTitle());
    zz::installErrorWindow();

    // The database picker's rows until the main window brings its own picker.
    zz::BasePickerRows picker;
    zz::StartupSteps steps;
    zz::addDatabaseSteps(steps, picker);
    if (!zz::Main(steps))
        return 0;

    // The program lives as long as one of its windows is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return QApplication::exec();
    return 0;
}
