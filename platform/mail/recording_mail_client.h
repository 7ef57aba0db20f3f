// A mail client that sends nothing: it keeps every message with its channel and answers
// as the test sets it up. For tests of everything that sends mail.
#pragma once
#include <QList>

#include "platform/mail/mail_client.h"

namespace mail {

class RecordingMailClient : public MailClient {
public:
    struct Sent {
        Channel channel;
        Message message;
    };

    SendResult send(Channel channel, const Message& message) override;

    // What send answers (Handed unless set).
    void setResult(SendResult result) { m_result = result; }
    const QList<Sent>& sent() const { return m_sent; }

private:
    SendResult m_result = SendResult::Handed;
    QList<Sent> m_sent;
};

} // namespace mail
