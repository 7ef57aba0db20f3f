/*
 * Checks the recipient first, then hands the message to the current launcher, either as a mailto
 * URL or as xdg-email arguments, and reports the outcome as a SendResult.
 */
#include "platform/mail/desktop_mail_client.h"

#include "platform/mail/launcher.h"
#include "platform/mail/mail_address.h"
#include "platform/mail/mailto_link.h"
#include "platform/mail/xdg_email.h"
#include "platform/ui/prompt_service.h"

namespace mail {

QString refusedRecipientMessage()
{
    return QStringLiteral("Nieprawidłowy adres e-mail odbiorcy. Podaj jeden adres w postaci nazwa@domena, "
                          "bez spacji i bez znaków ? & , %.");
}

SendResult DesktopMailClient::send(Channel channel, const Message& message)
{
    // A refused recipient never reaches a launcher: the user sees the warning and the result is
    // Refused.
    if (!isBareAddress(message.recipient)) {
        ui::MsgBox(refusedRecipientMessage(), ui::vbExclamation);
        return SendResult::Refused;
    }
    // Only Mailto opens a URL; Outlook, Outlook2010 and Mapi all start xdg-email. The launcher's
    // answer becomes Handed or NotStarted.
    const bool handed = channel == Channel::Mailto
        ? launcher().openUrl(mailtoUrl(message))
        : launcher().startDetached(xdgEmailProgram(), xdgEmailArguments(message));
    return handed ? SendResult::Handed : SendResult::NotStarted;
}

} // namespace mail
