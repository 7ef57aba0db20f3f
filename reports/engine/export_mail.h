// The export dialog's mail step: the exported file goes as an attachment through the
// channel the setting "Bez MAPI" chooses, with the recipient picked in the dialog.
#pragma once
#include <QString>

#include "platform/mail/mail_channel.h"

namespace zz {

// Hands the message (subject, recipient or empty, the file attached) to the mail channel:
// "1" the mailto link the mail client builds (every part encoded), "2" and "3" the Outlook
// routines with the body "Poczta z załącznikiem", any other value the mail program's send
// dialog. A recipient the channel refuses is told to the user by the channel; the file
// stays where it was written.
mail::SendResult exportMail(const QString& subject, const QString& recipient, const QString& attachment);

} // namespace zz
