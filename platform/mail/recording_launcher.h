// A launcher that starts and opens nothing: it keeps every URL and program it is handed,
// and answers as the test sets it up. For tests of anything that hands work to the desktop.
#pragma once
#include <QList>

#include "platform/mail/launcher.h"

namespace mail {

class RecordingLauncher : public Launcher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool openUrl(const QUrl& url) override;
    // Starts nothing: no process id is given.
    bool startDetached(const QString& program, const QStringList& arguments, qint64* processId = nullptr) override;

    // What openUrl and startDetached answer (true unless set).
    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }

    const QList<QUrl>& urls() const { return m_urls; }
    const QList<Start>& starts() const { return m_starts; }

private:
    bool m_succeeds = true;
    QList<QUrl> m_urls;
    QList<Start> m_starts;
};

} // namespace mail
