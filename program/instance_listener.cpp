// Only the owner may connect (the socket is user-only), and only the exact request has an
// effect, so nothing else another process sends can make this copy act.
#include "program/instance_listener.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace zz {

InstanceListener::InstanceListener(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceListener::accept);
}

InstanceListener::~InstanceListener() = default;

bool InstanceListener::listen(const QString& serverName)
{
    // A user-only socket is put in place by a rename, which would take over the name of a
    // copy still running, so a live name is tested first; a socket left behind by a copy
    // that ended is replaced.
    QLocalSocket probe;
    probe.connectToServer(serverName);
    if (probe.waitForConnected(1000))
        return false;
    QLocalServer::removeServer(serverName);
    return m_server->listen(serverName);
}

void InstanceListener::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QByteArray received = socket->property("received").toByteArray() + socket->readAll();
            if (received == InstanceRaiseRequest) {
                socket->disconnectFromServer();
                raiseMainWindow();
                Q_EMIT raised();
            } else if (!InstanceRaiseRequest.startsWith(received)) {
                socket->abort();
            } else {
                socket->setProperty("received", received);
            }
        });
    }
}

void InstanceListener::raiseMainWindow()
{
    QWidget* target = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("mdiMenu")) {
            target = w;
            break;
        }
        if (!target && w->isVisible() && w->isWindow() && !(w->windowFlags() & Qt::SplashScreen))
            target = w;
    }
    if (!target)
        return;
    target->showMaximized();
    target->raise();
    target->activateWindow();
}

} // namespace zz
