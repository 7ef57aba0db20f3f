/*
 * Hands URLs to QDesktopServices and programs to QProcess::startDetached, with no working
 * directory given.
 */
#include "platform/mail/desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace mail {

bool DesktopLauncher::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::startDetached(const QString& program, const QStringList& arguments, qint64* processId)
{
    // Cleared first, so the caller never reads a stale id; launcher.h promises 0 when none is
    // known.
    if (processId)
        *processId = 0;
    return QProcess::startDetached(program, arguments, QString(), processId);
}

} // namespace mail
