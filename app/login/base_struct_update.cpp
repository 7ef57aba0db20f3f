// The creator is waited for until it ends, however long the upgrade takes, unless the user
// stops waiting: the program then leaves the file alone (giving up and opening it while the
// creator may still rewrite it would have the program open a half-upgraded database).
#include "app/login/base_struct_update.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/login/base_list_hooks.h"
#include "app/shell/error_show.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/vb_error.h"
#include "platform/ui/wait_cursor.h"

namespace zz {
namespace {

// The creator writes its outcome under this value name; only "Ok" counts as success.
const QString StatusValue = QStringLiteral("Aktualizacja status");

int& waitLimit()
{
    // This is a function-local static, so setStructUpdateWaitLimit changes it for every later
    // wait. The default is 30000 ms, so the question first comes after 30 seconds.
    static int milliseconds = 30000;
    return milliseconds;
}

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    // Both tests are needed: a directory with the execute bit set does not qualify.
    return info.isFile() && info.isExecutable();
}


} // namespace

QString daroduvFileName()
{
    return QStringLiteral("daroduv");
}

QString daroduvPath()
{
    // With an empty FolderPakiet this would be "/daroduv" at the filesystem root, which is why the
    // next line checks for emptiness first.
    const QString inSuite = settings().FolderPakiet + QLatin1Char('/') + daroduvFileName();
    if (!settings().FolderPakiet.isEmpty() && isProgram(inSuite))
        return inSuite;
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + daroduvFileName();
    // With neither location holding an executable, the result is empty and BaseStructUpdate shows
    // its message and fails.
    return isProgram(beside) ? beside : QString();
}

QString updateStatusKey()
{
    return SuiteKey() + QStringLiteral("\\Daroduv bazy");
}

int structUpdateWaitLimit()
{
    return waitLimit();
}

void setStructUpdateWaitLimit(int milliseconds)
{
    waitLimit() = milliseconds;
}

StructUpdate BaseStructUpdate(const QString& path, const QString& fileName, const QString& password)
{
    const QString creator = daroduvPath();
    if (creator.isEmpty()) {
        ui::MsgBox(QStringLiteral("Nie można zlokalizować programu Daroduv bazy (") + daroduvFileName()
                       + QStringLiteral("). Plik ten powinien znajdować się w katalogu programów pakietu BRV: ")
                       + settings().FolderPakiet,
                   ui::vbInformation);
        return StructUpdate::Failed;
    }

    StructUpdate result = StructUpdate::Failed;
    // This is declared outside the try so the ErrorShow label can carry it. It stays 0 when the
    // failure comes before the start, which gives "BaseStructUpdate:0".
    qint64 pid = 0;
    try {
        baseStatusMessage(QStringLiteral("Aktualizacja struktury bazy: ") + fileName
                          + QStringLiteral("... (proszę nie przerywać działania programu)"));
        // Held in an optional so the busy cursor can be dropped before each message box and
        // restored afterwards.
        std::optional<ui::WaitCursor> cursor(std::in_place);
        // A status left over from an earlier update must never end this one early.
        RegSaveString(updateStatusKey(), StatusValue, QStringLiteral("?"));

        // Left running when the user stops waiting: it then deletes itself once it ends.
        auto process = std::make_unique<QProcess>();
        process->setProgram(creator);
        // The creator gets a single argument: "A|" directly followed by the path.
        process->setArguments({QStringLiteral("A|") + path});
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start();
        // A timeout of -1 waits however long starting takes. A failed start throws, and the catch
        // below turns it into Failed.
        if (!process->waitForStarted(-1))
            throw vb::VbError(53, QStringLiteral("Zedezaz"), process->errorString());
        pid = process->processId();
        // The password goes to the creator's standard input as one line. Closing the channel then
        // ends the input, even when no password was sent.
        if (!password.isEmpty())
            process->write((password + QLatin1Char('\n')).toUtf8());
        process->closeWriteChannel();

        bool abandoned = false;
        if (process->state() != QProcess::NotRunning) {
            QEventLoop loop;
            QTimer limit;
            limit.setSingleShot(true);
            // The loop wakes on finishing, on a process error or when the limit expires.
            QObject::connect(process.get(), &QProcess::finished, &loop, &QEventLoop::quit);
            QObject::connect(process.get(), &QProcess::errorOccurred, &loop, &QEventLoop::quit);
            QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
            limit.start(waitLimit());
            while (process->state() != QProcess::NotRunning) {
                // Input is held back meanwhile: the user must not act on the database being
                // rewritten, but the windows keep painting.
                loop.exec(QEventLoop::ExcludeUserInputEvents);
                // If the loop woke while the creator still runs but the timer has not expired,
                // waiting resumes without asking.
                if (process->state() == QProcess::NotRunning || limit.isActive())
                    continue;
                cursor.reset();
                const int answer = ui::MsgBox(
                    QStringLiteral("Aktualizacja struktury bazy: ") + fileName
                        + QStringLiteral(" jeszcze trwa. Program Daroduv bazy może czekać na dostęp do pliku bazy. "
                                         "Przerwać oczekiwanie? Aktualizacja zostanie uznana za niewykonaną, a baza nie "
                                         "zostanie otwarta."),
                    ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
                // A creator that ended while the question was open has its answer.
                if (answer == ui::vbYes && process->state() != QProcess::NotRunning) {
                    abandoned = true;
                    break;
                }
                // After No, the cursor returns and a full new limit passes before the question is
                // asked again.
                cursor.emplace();
                limit.start(waitLimit());
            }
        }

        if (abandoned) {
            // Ownership is released so that leaving the scope does not destroy a running QProcess;
            // it deletes itself after it finishes.
            QProcess* running = process.release();
            QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
            result = StructUpdate::StillRuns;
        } else {
            const QString status = RegReadString(updateStatusKey(), StatusValue, QString());
            // All three conditions are required. For example, exit code 0 with the status still
            // "?" counts as Failed.
            if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0
                && status == QLatin1String("Ok"))
                result = StructUpdate::Done;
        }
        // StillRuns also shows the failure message, since the update is treated as not done.
        if (result != StructUpdate::Done) {
            cursor.reset();
            ui::MsgBox(QStringLiteral("Aktualizacja bazy: ") + fileName
                           + QStringLiteral(" nie powiodła się. Aby sprawdzić przyczynę błędu uruchom program "
                                            "Daroduv bazy, wybierz opcję: Aktualizuj, napraw bazę."),
                       ui::vbCritical);
        }
    } catch (...) {
        // The status line is cleared on both the exception path and the normal path.
        baseStatusMessage(QString());
        ErrorShow(QStringLiteral("BaseStructUpdate:") + QString::number(pid));
        return StructUpdate::Failed;
    }
    baseStatusMessage(QString());
    return result;
}

} // namespace zz
