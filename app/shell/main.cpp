// Entry point of Zedezaz: hands over to the start-up sequence.
#include <QApplication>

#include "app/shell/program_info.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(zz::productName());
    QApplication::setApplicationVersion(zz::versionText());
    return 0;
}
