/*
 * Hands mail to the mail client on its Outlook channels, after splitting a semicolon-separated
 * attachment string into a list. On the Outlook channel a send that reports NotStarted shows the
 * user a critical message numbered 429; the Outlook 2010 channel ignores the result and sends to
 * PlaceholderRecipient() when the given recipient has no "@". Any exception thrown while sending
 * is reported through ErrorShow under the routine's name.
 */
#include "app/shell/send_outlook.h"

#include "app/shell/error_show.h"
#include "app/shell/mail_addresses.h"
#include "platform/mail/mail_client.h"
#include "platform/ui/prompt_service.h"

namespace zz {
namespace {

// Visual Basic's "ActiveX component can't create object": the number the user and the
// support know this failure by.
constexpr int CannotCreateMailProgram = 429;

mail::SendResult send(mail::Channel channel, const QString& subject, const QString& recipient, const QString& body,
                      const QString& attachments)
{
    return mail::mailClient().send(channel, {recipient, subject, body, outlookAttachments(attachments)});
}

} // namespace

QStringList outlookAttachments(const QString& attachments)
{
    if (attachments.isEmpty())
        return {};
    // Without ";" the whole text is one attachment; with it the piece after the last ";" is
    // dropped and empty pieces removed, so "a;;b;" gives a and b.
    if (!attachments.contains(QLatin1Char(';')))
        return {attachments};
    QStringList pieces = attachments.split(QLatin1Char(';'));
    pieces.removeLast();
    pieces.removeAll(QString());
    return pieces;
}

void SendOutlookMail(const QString& subject, const QString& recipient, const QString& body, const QString& attachments)
{
    try {
        if (send(mail::Channel::Outlook, subject, recipient, body, attachments) == mail::SendResult::NotStarted)
            ui::MsgBox(QStringLiteral("Program nie może wysłać pocztę elektroniczną stosując aplikację MS Outlook. "
                                      "Zmień ustawienia programu: menu Narzędzia, polecenie Parametry programu, "
                                      "zakładka Aplikacja i spróbuj ponownie."),
                       ui::vbCritical, QStringLiteral("Błąd nr ") + QString::number(CannotCreateMailProgram));
    } catch (...) {
        ErrorShow(QStringLiteral("SendOutlookMail"));
    }
}

void SendOutlook2010Mail(const QString& subject, const QString& recipient, const QString& body,
                         const QString& attachments)
{
    try {
        const QString to = recipient.contains(QLatin1Char('@')) ? recipient : PlaceholderRecipient();
        send(mail::Channel::Outlook2010, subject, to, body, attachments);
    } catch (...) {
        ErrorShow(QStringLiteral("SendOutlook2010Mail"));
    }
}

} // namespace zz
