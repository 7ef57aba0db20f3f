// The mailto link of the channel "1": the recipient as the link's address, the subject and
// the body as its query, every one of them percent-encoded (UTF-8), so that no text of a
// message can add a recipient or a parameter of its own.
#pragma once
#include <QUrl>

#include "platform/mail/mail_message.h"

namespace mail {

// "mailto:" + recipient + "?subject=..." + "&body=..." + "&attachment=file:///..." for each
// attachment (a part left out when its text is empty). Whether the mail program attaches
// the files of a link is up to that program.
QUrl mailtoUrl(const Message& message);

} // namespace mail
