// The title is changed before the search, as the other copy is found by the title that
// this copy gives up.
#include "program/instance_check.h"

#include <memory>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

#include "program/instance_listener.h"
#include "app/shell/program_info.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"

namespace zz {
namespace {

// Holds the listening server from InstanceListen until instanceStopListening or the end of the
// run.
std::unique_ptr<InstanceListener>& listener()
{
    static std::unique_ptr<InstanceListener> instance;
    return instance;
}

// Message boxes take the default title, so they show the same title as the program.
void setTitle(const QString& title)
{
    setProgramTitle(title);
    ui::setDefaultTitle(title);
}

} // namespace

QString instanceServerName(const QString& title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    // The title is percent-encoded so that any title gives a usable file name, e.g. "Zedezaz(1)"
    // becomes "zedezaz-Zedezaz%281%29.instance".
    return folder + QStringLiteral("/zedezaz-") + QString::fromLatin1(QUrl::toPercentEncoding(title))
        + QStringLiteral(".instance");
}

bool InstanceCheck()
{
    QString title;
    bool titleRead = false;
    try {
        // A missing setting reads as "1": several copies are allowed and no search is made.
        if (RegReadString(ProgKey(), QStringLiteral("Instancje"), QStringLiteral("1")) == QLatin1String("1"))
            return false;
        title = programTitle();
        titleRead = true;
        setTitle(title + QStringLiteral("(1)"));

        QLocalSocket socket;
        socket.connectToServer(instanceServerName(title));
        // No server answers within two seconds: no copy runs, so the original title is restored.
        if (!socket.waitForConnected(2000)) {
            setTitle(title);
            return false;
        }
        const int answer = ui::MsgBox(QStringLiteral("Aplikacja o nazwie ") + title
                                          + QStringLiteral(" została już uruchomiona. Uruchomić drugą kopię aplikacji?"),
                                      ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                                      QStringLiteral("Program ") + title);
        // Yes leaves the "(1)" title in place for the rest of this copy's run.
        if (answer == ui::vbYes)
            return false;
        // No: the other copy is asked to come forward, and true stops this start-up.
        socket.write(InstanceRaiseRequest);
        socket.waitForBytesWritten(2000);
        socket.disconnectFromServer();
        setTitle(title);
        return true;
    } catch (...) {
        // The title is restored only when it was read, since before that nothing was changed.
        if (titleRead)
            setTitle(title);
        return false;
    }
}

void InstanceListen()
{
    auto server = std::make_unique<InstanceListener>();
    // When listen fails, the new server is destroyed and any listener held before stays.
    if (server->listen(instanceServerName(programTitle())))
        listener() = std::move(server);
}

void instanceStopListening()
{
    listener().reset();
}

} // namespace zz
