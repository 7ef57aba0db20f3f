#include "platform/mail/mail_client.h"

#include "platform/mail/desktop_mail_client.h"

namespace mail {
namespace {
MailClient* g_current = nullptr;
} // namespace

MailClient& mailClient()
{
    static DesktopMailClient desktop;
    return g_current ? *g_current : desktop;
}

MailClient* setMailClient(MailClient* client)
{
    MailClient* previous = g_current;
    g_current = client;
    return previous;
}

} // namespace mail
