// The two "Outlook" channels of the setting "Bez MAPI" ("2" and "3"). Both hand the message
// to the desktop's mail program (xdg-email), which shows it for the user to send; they
// differ as they always did: "2" tells the user when no mail program can be started,
// "3" stays silent and puts a placeholder in the To line when the recipient is not an
// address. A body written in HTML goes over as the text body.
#pragma once
#include <QString>
#include <QStringList>

namespace zz {

// The attachment list of both routines: empty for none; one path; or paths each followed
// by ";" (what follows the last ";" is dropped, so "a;b" attaches only "a"). Empty pieces
// are skipped.
QStringList outlookAttachments(const QString& attachments);

// Channel "2". When the mail program cannot be started: the message "Program nie może
// wysłać pocztę elektroniczną stosując aplikację MS Outlook. ..." titled "Błąd nr 429".
// Other failures go to ErrorShow("SendOutlookMail").
void SendOutlookMail(const QString& subject, const QString& recipient, const QString& body,
                     const QString& attachments);

// Channel "3". A recipient without "@" becomes PlaceholderRecipient(). A mail program that
// cannot be started is passed over silently; other failures go to
// ErrorShow("SendOutlook2010Mail").
void SendOutlook2010Mail(const QString& subject, const QString& recipient, const QString& body,
                         const QString& attachments);

} // namespace zz
