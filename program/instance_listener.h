// The running copy's side of the single-instance test: it listens on a per-user local
// socket named after its title, and brings its main window to the front, maximised, when a
// later copy sends the one fixed request. Anything else sent to it is dropped.
#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>

class QLocalServer;

namespace zz {

// The one request a later copy sends.
inline const QByteArray InstanceRaiseRequest = QByteArrayLiteral("Zedezaz: pokaz okno\n");

class InstanceListener : public QObject {
    Q_OBJECT
public:
    explicit InstanceListener(QObject* parent = nullptr);
    ~InstanceListener() override;

    // Starts listening on `serverName`; a socket left behind by a copy that ended is
    // replaced, one that another copy still answers on is left alone (false). True when
    // listening.
    bool listen(const QString& serverName);

Q_SIGNALS:
    // The request came and the main window was brought to the front.
    void raised();

private:
    void accept();
    static void raiseMainWindow();

    QLocalServer* m_server;
};

} // namespace zz
