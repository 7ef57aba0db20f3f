/*
 * Builds the error report for the support and sends it through whichever channel the setting
 * selects. The Outlook, Outlook2010 and MAPI channels use the multi-line body from errorMailBody.
 * The mailto channel puts all fields on one line. Subjects combine the program title and version,
 * with " wersja " on three channels and " v." on MAPI.
 */
#include "app/shell/mail_error_report.h"

#include "app/shell/error_text.h"
#include "app/shell/mail_channels.h"
#include "app/shell/program_info.h"
#include "app/shell/send_outlook.h"
#include "platform/ui/wait_cursor.h"

namespace zz {
namespace {
const QString CrLf = QStringLiteral("\r\n");
} // namespace

QString errorMailBody(const ErrorMailFields& fields)
{
    // Six lines joined by CR LF, the second being 41 hyphens; e.g. number "3022" yields the line
    // "Numer: 3022".
    return QStringList{QStringLiteral("Proszę nie kasować poniższego tekstu"), QString(41, QLatin1Char('-')),
                       QStringLiteral("Numer: ") + fields.number, QStringLiteral("Źródło: ") + fields.source,
                       QStringLiteral("Opis1: ") + fields.explanation, QStringLiteral("Opis2: ") + fields.description}
        .join(CrLf);
}

void SendErrorMail(const ErrorMailFields& fields)
{
    // Held for the whole function, the catch included, and restored when it goes out of scope.
    const ui::WaitCursor busy;
    try {
        const QString subject = QStringLiteral("Błąd programu ") + programTitle();
        const QString version = versionText();
        // A channel value outside these four cases sends nothing.
        switch (MailChannel()) {
        case mail::Channel::Mailto:
            // One line: a link's body cannot be trusted to keep line breaks.
            SendMailtoLink(ErrorReportAddress(), subject + QStringLiteral(" wersja ") + version,
                           QStringLiteral("(Nie kasować) :  ") + QStringLiteral("   Numer: ") + fields.number
                               + QStringLiteral("   Źródło: ") + fields.source + QStringLiteral("   Opis1: ")
                               + fields.explanation + QStringLiteral("   Opis2: ") + fields.description);
            break;
        case mail::Channel::Outlook:
            SendOutlookMail(subject + QStringLiteral(" wersja ") + version, ErrorReportAddress(), errorMailBody(fields),
                            QString());
            break;
        case mail::Channel::Outlook2010:
            SendOutlook2010Mail(subject + QStringLiteral(" wersja ") + version, ErrorReportAddress(),
                                errorMailBody(fields), QString());
            break;
        case mail::Channel::Mapi:
            SendMapiMail(ErrorReportAddress(), subject + QStringLiteral(" v.") + version,
                         QStringLiteral("(>tutaj wpisz okoliczności wystąpienia błędu<)") + CrLf + CrLf + CrLf
                             + errorMailBody(fields) + CrLf);
            break;
        }
    } catch (...) {
        // A report that cannot be prepared is lost; the error window stays as it was.
    }
}

} // namespace zz
