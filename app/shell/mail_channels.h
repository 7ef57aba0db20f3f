// The channel rule and the two channels besides Outlook, for every place that sends mail:
// each reads the setting "Bez MAPI" at the moment it sends, so a changed setting takes
// effect with the next message.
#pragma once
#include <QString>
#include <QStringList>

#include "platform/mail/mail_channel.h"

namespace zz {

// The channel the setting "Bez MAPI" (settings().MailMode) chooses now.
mail::Channel MailChannel();

// Channel "1": opens the mailto link to `address` with `subject`, `body` and `attachments`
// (each left out when empty). Answers what became of it; a failure shows nothing, the caller
// decides.
mail::SendResult SendMailtoLink(const QString& address, const QString& subject, const QString& body = QString(),
                                const QStringList& attachments = {});

// Every other value of "Bez MAPI": hands the message to the mail program's send dialog.
// `note` is the body. Answers what became of it; a failure shows nothing, the caller decides.
mail::SendResult SendMapiMail(const QString& recipient, const QString& subject, const QString& note,
                              const QStringList& attachments = {});

} // namespace zz
