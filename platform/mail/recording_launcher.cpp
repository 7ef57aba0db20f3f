/*
 * Records each URL and each start in order and answers both with the same configured flag. Nothing
 * is started, so a requested id stays 0.
 */
#include "platform/mail/recording_launcher.h"

namespace mail {

bool RecordingLauncher::openUrl(const QUrl& url)
{
    m_urls.append(url);
    return m_succeeds;
}

bool RecordingLauncher::startDetached(const QString& program, const QStringList& arguments, qint64* processId)
{
    if (processId)
        *processId = 0;
    m_starts.append({program, arguments});
    return m_succeeds;
}

} // namespace mail
