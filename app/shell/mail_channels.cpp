/*
 * Maps the "Bez MAPI" setting to a mail channel and sends directly through the Mailto or Mapi
 * channel of the shared mail client.
 */
#include "app/shell/mail_channels.h"

#include "app/shell/program_settings.h"
#include "platform/mail/mail_client.h"

namespace zz {

mail::Channel MailChannel()
{
    // Reads the setting on every call rather than caching it.
    return mail::channelForMode(settings().MailMode);
}

mail::SendResult SendMailtoLink(const QString& address, const QString& subject, const QString& body,
                                const QStringList& attachments)
{
    return mail::mailClient().send(mail::Channel::Mailto, {address, subject, body, attachments});
}

mail::SendResult SendMapiMail(const QString& recipient, const QString& subject, const QString& note,
                              const QStringList& attachments)
{
    return mail::mailClient().send(mail::Channel::Mapi, {recipient, subject, note, attachments});
}

} // namespace zz
