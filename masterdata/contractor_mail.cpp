/*
 * Opens a new message to one address through whichever of four mail senders MailChannel() picks,
 * under a wait cursor.
 */
#include "masterdata/contractor_mail.h"

#include "app/shell/mail_channels.h"
#include "app/shell/send_outlook.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

void contractorMail(const QString& address)
{
    if (address.isEmpty())
        return;
    // Made before the try, so the wait cursor is held through the send and any caught failure.
    const ui::WaitCursor busy;
    try {
        // There is no default branch, so any other channel sends nothing.
        switch (MailChannel()) {
        case mail::Channel::Mailto:
            SendMailtoLink(address, QString());
            break;
        case mail::Channel::Outlook:
            SendOutlookMail(QString(), address, QString(), QString());
            break;
        case mail::Channel::Outlook2010:
            SendOutlook2010Mail(QString(), address, QString(), QString());
            break;
        case mail::Channel::Mapi:
            SendMapiMail(address, QString(), QString());
            break;
        }
    } catch (...) {
        // The mail buttons pass every failure over.
    }
}

} // namespace zz
