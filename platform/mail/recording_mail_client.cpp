/*
 * Appends each send with its channel and answers the configured result.
 */
#include "platform/mail/recording_mail_client.h"

namespace mail {

SendResult RecordingMailClient::send(Channel channel, const Message& message)
{
    m_sent.append({channel, message});
    return m_result;
}

} // namespace mail
