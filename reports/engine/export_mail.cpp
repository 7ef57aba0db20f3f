// The export's mail step per channel.
#include "reports/engine/export_mail.h"

#include "app/shell/mail_channels.h"
#include "app/shell/send_outlook.h"
#include "platform/mail/mail_client.h"

namespace zz {

// MailChannel picks the route. Mailto goes through the mail client with an empty body. The Outlook
// routines give no answer, so they count as Handed. MAPI's answer is passed back as it is.
mail::SendResult exportMail(const QString& subject, const QString& recipient, const QString& attachment)
{
    // Only the Outlook routines receive this body.
    const QString body = QStringLiteral("Poczta z załącznikiem");
    switch (MailChannel()) {
    case mail::Channel::Mailto:
        return mail::mailClient().send(mail::Channel::Mailto, {recipient, subject, QString(), {attachment}});
    case mail::Channel::Outlook:
        SendOutlookMail(subject, recipient, body, attachment);
        return mail::SendResult::Handed;
    case mail::Channel::Outlook2010:
        SendOutlook2010Mail(subject, recipient, body, attachment);
        return mail::SendResult::Handed;
    case mail::Channel::Mapi:
        // MAPI leaves the switch and is sent by the call below it.
        break;
    }
    return SendMapiMail(recipient, subject, QString(), {attachment});
}

} // namespace zz
