/*
 * Maps the setting's text to a channel by exact comparison, so " 1" or "01" give Mapi.
 */
#include "platform/mail/mail_channel.h"

namespace mail {

Channel channelForMode(const QString& mailMode)
{
    if (mailMode == QLatin1String("1"))
        return Channel::Mailto;
    if (mailMode == QLatin1String("2"))
        return Channel::Outlook;
    if (mailMode == QLatin1String("3"))
        return Channel::Outlook2010;
    return Channel::Mapi;
}

} // namespace mail
