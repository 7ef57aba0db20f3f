#include "app/shell/mail_question.h"

#include "app/shell/mail_addresses.h"
#include "app/shell/mail_channels.h"
#include "app/shell/program_info.h"
#include "app/shell/send_outlook.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

void MailQuestion()
{
    const ui::WaitCursor busy;
    try {
        const QString titleAndVersion = programTitle() + QStringLiteral(" wersja ") + versionText();
        const QString subject = QStringLiteral("Pytanie BRV ") + titleAndVersion;
        const QString body = QStringLiteral("<Tutaj wpisz treść pytania>");
        switch (MailChannel()) {
        case mail::Channel::Mailto:
            SendMailtoLink(QuestionAddress(), QStringLiteral("Pytanie ") + titleAndVersion);
            break;
        case mail::Channel::Outlook:
            SendOutlookMail(subject, QuestionAddress(), body, QString());
            break;
        case mail::Channel::Outlook2010:
            SendOutlook2010Mail(subject, QuestionAddress(), body, QString());
            break;
        case mail::Channel::Mapi:
            SendMapiMail(QuestionAddress(), subject, QString());
            break;
        }
    } catch (...) {
        // A question that cannot be prepared is simply not sent.
    }
}

} // namespace zz
