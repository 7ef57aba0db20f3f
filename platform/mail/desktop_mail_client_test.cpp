// The desktop mail client with a recording launcher: what the mailto link and the xdg-email
// arguments carry, which recipients are refused, and the channel rule of "Bez MAPI".
#include <gtest/gtest.h>

#include "platform/mail/desktop_mail_client.h"
#include "platform/mail/mail_address.h"
#include "platform/mail/recording_launcher.h"
#include "testing/scripted_prompts.h"

namespace mail {
namespace {

// Member order matters. ScopedLauncher is built after recorder and destroyed before it, so each
// test's recorder is installed for exactly that test and the previous launcher comes back
// afterwards.
class DesktopMail : public ::testing::Test {
protected:
    RecordingLauncher recorder;
    ScopedLauncher installed{&recorder};
    DesktopMailClient client;
};

TEST_F(DesktopMail, MailtoLinkEncodesEveryValue)
{
    // Subject and body carry "&", "=", "?", "%" and a second address, which would add link
    // parameters if left unencoded. The attachment path holds a space and "&".
    const Message message{QStringLiteral("pomoc@zedezaz.pl"), QStringLiteral("Błąd programu Zedezaz & spółka"),
                          QStringLiteral("Zażółć gęślą jaźń & body=x?cc=obcy@example.com 100%"),
                          {QStringLiteral("/tmp/nie &.pdf")}};
    EXPECT_EQ(client.send(Channel::Mailto, message), SendResult::Handed);
    ASSERT_EQ(recorder.urls().size(), 1);
    EXPECT_TRUE(recorder.starts().isEmpty());
    // The attachment is encoded twice. Its space becomes %20 in the file URL, and that "%" then
    // becomes %25, giving %2520.
    EXPECT_EQ(recorder.urls().front().toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:pomoc@zedezaz.pl"
                             "?subject=B%C5%82%C4%85d%20programu%20Zedezaz%20%26%20sp%C3%B3%C5%82ka"
                             "&body=Za%C5%BC%C3%B3%C5%82%C4%87%20g%C4%99%C5%9Bl%C4%85%20ja%C5%BA%C5%84%20%26"
                             "%20body%3Dx%3Fcc%3Dobcy%40example.com%20100%25"
                             "&attachment=file%3A%2F%2F%2Ftmp%2Fnie%2520%26.pdf"));
}

TEST_F(DesktopMail, MailtoLinkWithoutBody)
{
    // An empty body and no attachments leave only the subject parameter.
    client.send(Channel::Mailto, {QStringLiteral("a@b.pl"), QStringLiteral("Pytanie"), {}, {}});
    ASSERT_EQ(recorder.urls().size(), 1);
    EXPECT_EQ(recorder.urls().front().toString(QUrl::FullyEncoded), QStringLiteral("mailto:a@b.pl?subject=Pytanie"));
}

TEST_F(DesktopMail, XdgEmailGetsEachValueAsItsOwnArgument)
{
    const Message message{QStringLiteral("pomoc@zedezaz.pl"), QStringLiteral("Raport; \"$(rm -rf ~)\""),
                          QStringLiteral("Linia 1\r\nLinia 2 <html>"),
                          {QStringLiteral("/tmp/a b.pdf"), QStringLiteral("/tmp/-c.xls")}};
    // Each of the three non-Mailto channels starts xdg-email once, so three starts are recorded
    // and no URL.
    for (const Channel channel : {Channel::Outlook, Channel::Outlook2010, Channel::Mapi})
        EXPECT_EQ(client.send(channel, message), SendResult::Handed);
    ASSERT_EQ(recorder.starts().size(), 3);
    EXPECT_TRUE(recorder.urls().isEmpty());
    for (const RecordingLauncher::Start& start : recorder.starts()) {
        EXPECT_EQ(start.program, QStringLiteral("xdg-email"));
        // Shell syntax, line breaks, HTML and a path starting with "-" all arrive unchanged as
        // separate arguments, with the recipient last.
        EXPECT_EQ(start.arguments,
                  (QStringList{"--utf8", "--subject", "Raport; \"$(rm -rf ~)\"", "--body", "Linia 1\r\nLinia 2 <html>",
                               "--attach", "/tmp/a b.pdf", "--attach", "/tmp/-c.xls", "pomoc@zedezaz.pl"}));
    }
}

TEST_F(DesktopMail, XdgEmailLeavesOutWhatIsEmpty)
{
    // A default Message passes isBareAddress, since its recipient is empty, and leaves only
    // "--utf8".
    client.send(Channel::Mapi, {});
    ASSERT_EQ(recorder.starts().size(), 1);
    EXPECT_EQ(recorder.starts().front().arguments, QStringList{"--utf8"});
}

TEST_F(DesktopMail, HostileRecipientsAreRefusedWithAMessage)
{
    // Each entry breaks one rule of isBareAddress: a link parameter, a separator, a percent
    // escape, whitespace or a newline, a leading "-", or a "mailto:" prefix in either case.
    const QStringList hostile{"a@b.pl?cc=c@d.pl", "a@b.pl&bcc=c@d.pl", "a@b.pl,c@d.pl", "a%40b.pl", "a@b.pl c@d.pl",
                              "a@b.pl\n", "--help", "-a@b.pl", "mailto:a@b.pl", "MAILTO:a@b.pl", "a\tb@c.pl"};
    zz::testing::ScriptedPrompts prompts;
    for (const QString& recipient : hostile) {
        EXPECT_FALSE(isBareAddress(recipient)) << recipient.toStdString();
        // One warning is expected before each send, because each of the two channels refuses on
        // its own.
        prompts.expectMessage(refusedRecipientMessage(), ui::vbOK, ui::vbExclamation);
        EXPECT_EQ(client.send(Channel::Mailto, {recipient, QStringLiteral("s"), {}, {}}), SendResult::Refused);
        prompts.expectMessage(refusedRecipientMessage(), ui::vbOK, ui::vbExclamation);
        EXPECT_EQ(client.send(Channel::Mapi, {recipient, QStringLiteral("s"), {}, {}}), SendResult::Refused);
    }
    EXPECT_TRUE(recorder.urls().isEmpty());
    EXPECT_TRUE(recorder.starts().isEmpty());
    // The empty text and "adres", which has no "@", also pass. isBareAddress only looks for
    // forbidden characters and prefixes; it does not check the address's form.
    for (const char* fine : {"", "pomoc@zedezaz.pl", "jan.kowalski+sklep@firma.com.pl", "adres"})
        EXPECT_TRUE(isBareAddress(QString::fromUtf8(fine))) << fine;
}

TEST_F(DesktopMail, ADesktopThatCannotBeReachedIsReported)
{
    // With the launcher answering false, both the URL path and the xdg-email path report
    // NotStarted.
    recorder.setSucceeds(false);
    EXPECT_EQ(client.send(Channel::Mailto, {QStringLiteral("a@b.pl"), {}, {}, {}}), SendResult::NotStarted);
    EXPECT_EQ(client.send(Channel::Outlook, {QStringLiteral("a@b.pl"), {}, {}, {}}), SendResult::NotStarted);
}

TEST(MailChannelRule, EveryValueButOneTwoThreeIsMapi)
{
    const struct {
        const char* mode;
        Channel channel;
    } cases[] = {{"1", Channel::Mailto}, {"2", Channel::Outlook}, {"3", Channel::Outlook2010}, {"0", Channel::Mapi},
                 {"", Channel::Mapi},    {"4", Channel::Mapi},    {" 1", Channel::Mapi},       {"01", Channel::Mapi}};
    for (const auto& c : cases)
        EXPECT_EQ(channelForMode(QString::fromLatin1(c.mode)), c.channel) << c.mode;
}

} // namespace
} // namespace mail
