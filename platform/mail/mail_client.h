// The one interface through which every part of the program sends mail: a message and the
// channel chosen by the setting "Bez MAPI". The running program uses the desktop client;
// tests install a recording client and look at what would have been sent.
#pragma once
#include "platform/mail/mail_channel.h"
#include "platform/mail/mail_message.h"

namespace mail {

class MailClient {
public:
    virtual ~MailClient() = default;
    // Hands `message` to the user's mail program through `channel`; the user sends it.
    virtual SendResult send(Channel channel, const Message& message) = 0;
};

// The current client: the one installed last, else the desktop client.
MailClient& mailClient();
// Installs `client` (not owned; nullptr restores the desktop client) and returns the
// previous one, nullptr when the desktop client was in use.
MailClient* setMailClient(MailClient* client);

// Installs a client for a scope and restores the previous one after it.
class ScopedMailClient {
public:
    explicit ScopedMailClient(MailClient* client) : m_previous(setMailClient(client)) {}
    ~ScopedMailClient() { setMailClient(m_previous); }
    ScopedMailClient(const ScopedMailClient&) = delete;
    ScopedMailClient& operator=(const ScopedMailClient&) = delete;

private:
    MailClient* m_previous;
};

} // namespace mail
