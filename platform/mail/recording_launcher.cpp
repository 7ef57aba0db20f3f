#include "platform/mail/recording_launcher.h"

namespace mail {

bool RecordingLauncher::openUrl(const QUrl& url)
{
    m_urls.append(url);
    return m_succeeds;
}

bool RecordingLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    m_starts.append({program, arguments});
    return m_succeeds;
}

} // namespace mail
