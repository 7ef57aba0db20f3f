// Entry point of Zedezaz: the process-wide services first (message-box title, error
// window, settings), then the start-up sequence.
#include <QApplication>

#include "app/shell/error_window_reporter.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zz::productName());
    QApplication::setApplicationVersion(zz::versionText());

    ui::setDefaultTitle(zz::programTitle());
    zz::installErrorWindow();

    zz::RegPakietKeyCreate();
    zz::RegPakietKeyOpen();
    return 0;
}
