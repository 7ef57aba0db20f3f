// daroduv: makes databases of the suite and upgrades their structure. Without arguments it
// opens its window; see command_line.h for the commands.
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

#include "creator/command_line.h"
#include "creator/creator_window.h"
#include "creator/database_creator.h"
#include "creator/stdin_password.h"
#include "creator/update_status.h"
#include "creator/upgrade_command.h"
#include "platform/vb/vb_error.h"

int main(int argc, char** argv)
{
    // Arguments are decoded with the local 8-bit encoding, and argv[0], the program's own name, is
    // left out.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const creator::Command command = creator::parseCommandLine(args);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Only the window mode creates a QApplication; every other command creates a QCoreApplication,
    // so no GUI application object exists for them.
    switch (command.kind) {
    case creator::Command::Kind::Window: {
        QApplication app(argc, argv);
        creator::prepareWindowMode();
        creator::CreatorWindow window;
        window.show();
        return app.exec();
    }
    case creator::Command::Kind::Create: {
        QCoreApplication app(argc, argv);
        try {
            // createDatabase returns the path of the file it made, and that path is what gets
            // printed. A vb::VbError is reported with its number and description, and any other
            // std::exception with its what() text; both exit with 1.
            const QString path = creator::createDatabase(
                command.file, creator::CreateOptions{command.programs, command.registerFile});
            out << QStringLiteral("Utworzono bazę: %1").arg(path) << '\n';
            return 0;
        } catch (const vb::VbError& e) {
            err << QStringLiteral("Nie można utworzyć bazy %1: błąd %2: %3")
                       .arg(command.file).arg(e.number()).arg(e.description())
                << '\n';
            return 1;
        } catch (const std::exception& e) {
            err << QStringLiteral("Nie można utworzyć bazy %1: %2").arg(command.file, QString::fromUtf8(e.what()))
                << '\n';
            return 1;
        }
    }
    case creator::Command::Kind::Upgrade: {
        QCoreApplication app(argc, argv);
        // The exit code is whatever runUpgradeCommand returns. readPasswordFromStdin is passed to
        // it as a function and is not called here.
        return creator::runUpgradeCommand(command.file, creator::readPasswordFromStdin, out, err);
    }
    case creator::Command::Kind::Invalid:
        // a program waiting for an upgrade's answer gets one whatever went wrong
        if (!args.isEmpty() && args.first().startsWith(QLatin1String("A|"), Qt::CaseInsensitive)) {
            QCoreApplication app(argc, argv);
            creator::writeUpdateStatus(false);
        }
        err << command.error << '\n' << creator::usageText();
        // Exit code 2 marks a command line that could not be parsed: first the parser's error is
        // printed, then the usage text.
        return 2;
    }
    // Reached only when command.kind holds a value outside the four cases above.
    return 2;
}
