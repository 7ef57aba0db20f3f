/*
 * Holds the installed client in a file-level pointer. While none is installed, mailClient() falls
 * back to a function-local DesktopMailClient.
 */
#include "platform/mail/mail_client.h"

#include "platform/mail/desktop_mail_client.h"

namespace mail {
namespace {
MailClient* g_mailClient = nullptr;
} // namespace

MailClient& mailClient()
{
    static DesktopMailClient desktop;
    return g_mailClient ? *g_mailClient : desktop;
}

MailClient* setMailClient(MailClient* client)
{
    MailClient* previous = g_mailClient;
    g_mailClient = client;
    return previous;
}

} // namespace mail
