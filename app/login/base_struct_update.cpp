// The creator is waited for until it ends, however long the upgrade takes: giving up while
// it still rewrites the file would have the program open a half-upgraded database.
#include "app/login/base_struct_update.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>

#include "app/login/base_list_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"
#include "platform/ui/wait_cursor.h"

namespace zz {
namespace {

const QString StatusValue = QStringLiteral("Aktualizacja status");

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}


} // namespace

QString daroduvFileName()
{
    return QStringLiteral("daroduv");
}

QString daroduvPath()
{
    const QString inSuite = settings().FolderPakiet + QLatin1Char('/') + daroduvFileName();
    if (!settings().FolderPakiet.isEmpty() && isProgram(inSuite))
        return inSuite;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + daroduvFileName();
    return isProgram(beside) ? beside : QString();
}

QString updateStatusKey()
{
    return SuiteKey() + QStringLiteral("\\Daroduv bazy");
}

bool BaseStructUpdate(const QString& path, const QString& fileName, const QString& password)
{
    const QString creator = daroduvPath();
    if (creator.isEmpty()) {
        ui::MsgBox(QStringLiteral("Nie można zlokalizować programu Daroduv bazy (") + daroduvFileName()
                       + QStringLiteral("). Plik ten powinien znajdować się w katalogu programów pakietu BRV: ")
                       + settings().FolderPakiet,
                   ui::vbInformation);
        return false;
    }

    bool answer = false;
    qint64 pid = 0;
    try {
        baseStatusMessage(QStringLiteral("Aktualizacja struktury bazy: ") + fileName
                          + QStringLiteral("... (proszę nie przerywać działania programu)"));
        ui::WaitCursor cursor;
        // A status left over from an earlier update must never end this one early.
        RegSaveString(updateStatusKey(), StatusValue, QStringLiteral("?"));

        QProcess process;
        process.setProgram(creator);
        process.setArguments({QStringLiteral("A|") + path});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start();
        if (!process.waitForStarted(-1))
            throw vb::VbError(53, QStringLiteral("Zedezaz"), process.errorString());
        pid = process.processId();
        if (!password.isEmpty())
            process.write((password + QLatin1Char('\n')).toUtf8());
        process.closeWriteChannel();

        if (process.state() != QProcess::NotRunning) {
            QEventLoop loop;
            QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
            QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
            // Input is held back meanwhile: the user must not act on the database being
            // rewritten, but the windows keep painting.
            while (process.state() != QProcess::NotRunning)
                loop.exec(QEventLoop::ExcludeUserInputEvents);
        }

        const QString status = RegReadString(updateStatusKey(), StatusValue, QString());
        answer = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0
            && status == QLatin1String("Ok");
        if (!answer) {
            cursor.restore();
            ui::MsgBox(QStringLiteral("Aktualizacja bazy: ") + fileName
                           + QStringLiteral(" nie powiodła się. Aby sprawdzić przyczynę błędu uruchom program "
                                            "Daroduv bazy, wybierz opcję: Aktualizuj, napraw bazę."),
                       ui::vbCritical);
        }
    } catch (...) {
        baseStatusMessage(QString());
        ErrorShow(QStringLiteral("BaseStructUpdate:") + QString::number(pid));
        return false;
    }
    baseStatusMessage(QString());
    return answer;
}

} // namespace zz
