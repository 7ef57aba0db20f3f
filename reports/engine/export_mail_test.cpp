// The export's mail step: the right file and recipient reach each channel.
#include <gtest/gtest.h>

#include "app/shell/program_settings.h"
#include "platform/mail/recording_mail_client.h"
#include "reports/engine/export_mail.h"

namespace zz {
namespace {

// A recording client stands in for real mail. The test expects each of the four MailMode values to
// leave one message there with the same subject, recipient and attachment.
TEST(ExportMail, TheFileAndTheRecipientReachTheChannel)
{
    resetSettings();
    mail::RecordingMailClient client;
    // The scope installs the recording client for the length of the test.
    mail::ScopedMailClient scope(&client);
    const QString file = QStringLiteral("/dom/eksport/WZ Nr 12-2024.pdf");
    const struct {
        const char* mode;
        mail::Channel channel;
        QString recipient;
    } cases[] = {
        {"1", mail::Channel::Mailto, QString()},
        {"0", mail::Channel::Mapi, QStringLiteral("biuro@kontrahent.pl")},
        {"2", mail::Channel::Outlook, QStringLiteral("biuro@kontrahent.pl")},
        {"3", mail::Channel::Outlook2010, QStringLiteral("biuro@kontrahent.pl")},
    };
    for (const auto& c : cases) {
        // Each mode text is the setting value that selects the channel expected in the same row.
        settings().MailMode = QString::fromLatin1(c.mode);
        EXPECT_EQ(exportMail(QStringLiteral("WZ Nr 12-2024"), c.recipient, file), mail::SendResult::Handed) << c.mode;
        ASSERT_FALSE(client.sent().isEmpty()) << c.mode;
        const auto& sent = client.sent().back();
        EXPECT_EQ(sent.channel, c.channel) << c.mode;
        EXPECT_EQ(sent.message.recipient, c.recipient) << c.mode;
        EXPECT_EQ(sent.message.subject, QStringLiteral("WZ Nr 12-2024")) << c.mode;
        EXPECT_EQ(sent.message.attachments, QStringList{file}) << c.mode;
    }
    // Exactly one message is recorded per case, Outlook ones included.
    EXPECT_EQ(client.sent().size(), 4);

    // A refused recipient is the channel's answer; the file is not touched.
    client.setResult(mail::SendResult::Refused);
    settings().MailMode = QStringLiteral("0");
    EXPECT_EQ(exportMail(QStringLiteral("x"), QStringLiteral("a@b.pl, c@d.pl"), file), mail::SendResult::Refused);
    // Reset so the mail mode does not carry into other tests.
    resetSettings();
}

} // namespace
} // namespace zz
