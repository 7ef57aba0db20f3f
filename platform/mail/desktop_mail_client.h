// The mail client of the running program. The channel "1" opens a mailto link through the
// desktop; every other channel hands the message to xdg-email, which also carries the
// attachments. A recipient that is not one bare address is refused with a message to the
// user. Both go through the current launcher.
#pragma once
#include "platform/mail/mail_client.h"

namespace mail {

class DesktopMailClient : public MailClient {
public:
    SendResult send(Channel channel, const Message& message) override;
};

// The message shown when a recipient is refused.
QString refusedRecipientMessage();

} // namespace mail
