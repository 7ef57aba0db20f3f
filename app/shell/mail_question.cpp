#include "app/shell/mail_question.h"

#include "app/shell/mail_addresses.h"
#include "app/shell/mail_channels.h"
#include "app/shell/program_info.h"
#include "app/shell/send_outlook.h"
#include "platform/ui/file_association.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// Every channel ends in the desktop's mail program. Without one the hand-over fails out of
// sight, so the user is told, with the address to write to from elsewhere.
void noMailProgram()
{
    ui::MsgBox(QStringLiteral("Nie można utworzyć wiadomości do ") + QuestionAddress()
                   + QStringLiteral(": brak programu pocztowego."),
               ui::vbInformation);
}

// Prepares the question through the channel of "Bez MAPI"; false when the desktop did not
// take it (the Outlook channels say so themselves or pass over it).
bool prepareQuestion()
{
    const ui::WaitCursor busy;
    const QString titleAndVersion = programTitle() + QStringLiteral(" wersja ") + versionText();
    const QString subject = QStringLiteral("Pytanie BRV ") + titleAndVersion;
    const QString body = QStringLiteral("<Tutaj wpisz treść pytania>");
    switch (MailChannel()) {
    case mail::Channel::Mailto:
        return SendMailtoLink(QuestionAddress(), QStringLiteral("Pytanie ") + titleAndVersion)
            != mail::SendResult::NotStarted;
    case mail::Channel::Outlook:
        SendOutlookMail(subject, QuestionAddress(), body, QString());
        return true;
    case mail::Channel::Outlook2010:
        SendOutlook2010Mail(subject, QuestionAddress(), body, QString());
        return true;
    case mail::Channel::Mapi:
        return SendMapiMail(QuestionAddress(), subject, QString()) != mail::SendResult::NotStarted;
    }
    return true;
}

} // namespace

void MailQuestion()
{
    try {
        if (ui::schemeHandler(QStringLiteral("mailto")).isEmpty() || !prepareQuestion())
            noMailProgram();
    } catch (...) {
        // A question that cannot be prepared is simply not sent.
    }
}

} // namespace zz
