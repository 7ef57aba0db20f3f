// The Outlook channels, the question to the support and the channel rule of "Bez MAPI",
// with a recording mail client in place of the desktop.
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "app/shell/mail_addresses.h"
#include "app/shell/mail_channels.h"
#include "app/shell/mail_question.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/send_outlook.h"
#include "platform/mail/recording_mail_client.h"
#include "testing/scripted_prompts.h"
#include "testing/test_desktop.h"

namespace {

// The one prompt scripted in OnlyChannelTwoTellsOfAMissingMailProgram, shown as a critical box
// titled "Błąd nr 429".
const QString OutlookMissing = QStringLiteral(
    "Program nie może wysłać pocztę elektroniczną stosując aplikację MS Outlook. Zmień ustawienia programu: menu "
    "Narzędzia, polecenie Parametry programu, zakładka Aplikacja i spróbuj ponownie.");

// Settings are emptied before and after each test, so a MailMode set by one test cannot steer
// another's channel. The recorder is declared before `installed`, so it already exists when
// ScopedMailClient takes its address, and it outlives it on destruction.
class MailRoutines : public ::testing::Test {
protected:
    void SetUp() override { zz::resetSettings(); }
    void TearDown() override { zz::resetSettings(); }
    mail::RecordingMailClient recorder;
    mail::ScopedMailClient installed{&recorder};
};

// Expected splits: a lone path is one file. Once a ';' appears, only entries closed by ';' are
// kept, so "b.xls" after the last ';' is dropped. Empty entries vanish and spaces inside a path
// survive.
TEST(OutlookAttachments, SplitAsTheListIsWritten)
{
    const struct {
        const char* list;
        QStringList files;
    } cases[] = {
        {"", {}},
        {"/tmp/a.pdf", {"/tmp/a.pdf"}},
        {"/tmp/a.pdf;/tmp/b c.xls;", {"/tmp/a.pdf", "/tmp/b c.xls"}},
        {"/tmp/a.pdf;/tmp/b.xls", {"/tmp/a.pdf"}},
        {"/tmp/a.pdf;;", {"/tmp/a.pdf"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zz::outlookAttachments(QString::fromUtf8(c.list)), c.files) << c.list;
}

TEST_F(MailRoutines, OutlookChannelsHandOverTheMessage)
{
    // The trailing ';' closes the only path, so exactly one attachment is expected.
    zz::SendOutlookMail(QStringLiteral("Faktura"), QString(), QStringLiteral("<html>treść</html>"),
                        QStringLiteral("/tmp/f.pdf;"));
    zz::SendOutlook2010Mail(QStringLiteral("Faktura"), QString(), QStringLiteral("treść"), QStringLiteral("/tmp/f.pdf"));
    zz::SendOutlook2010Mail(QStringLiteral("Faktura"), QStringLiteral("jan@firma.pl"), QString(), QString());
    ASSERT_EQ(recorder.sent().size(), 3);
    EXPECT_EQ(recorder.sent()[0].channel, mail::Channel::Outlook);
    EXPECT_EQ(recorder.sent()[0].message.recipient, QString()); // left empty for the user
    EXPECT_EQ(recorder.sent()[0].message.body, QStringLiteral("<html>treść</html>"));
    EXPECT_EQ(recorder.sent()[0].message.attachments, QStringList{"/tmp/f.pdf"});
    EXPECT_EQ(recorder.sent()[1].channel, mail::Channel::Outlook2010);
    // Unlike the Outlook channel, Outlook 2010 replaces an empty recipient with
    // PlaceholderRecipient.
    EXPECT_EQ(recorder.sent()[1].message.recipient, zz::PlaceholderRecipient());
    EXPECT_EQ(recorder.sent()[1].message.attachments, QStringList{"/tmp/f.pdf"});
    EXPECT_EQ(recorder.sent()[2].message.recipient, QStringLiteral("jan@firma.pl"));
}

TEST_F(MailRoutines, OnlyChannelTwoTellsOfAMissingMailProgram)
{
    recorder.setResult(mail::SendResult::NotStarted);
    zz::testing::ScriptedPrompts prompts;
    ui::PromptExpectation missing;
    missing.text = OutlookMissing;
    missing.style = ui::vbCritical;
    missing.title = QStringLiteral("Błąd nr 429");
    // Only one expectation is scripted for the five sends that follow.
    prompts.expect(missing);
    // Four channels fail to start here; of them only the Outlook send is meant to raise the
    // scripted prompt.
    zz::SendOutlookMail(QStringLiteral("s"), QStringLiteral("a@b.pl"), QString(), QString());
    zz::SendOutlook2010Mail(QStringLiteral("s"), QStringLiteral("a@b.pl"), QString(), QString());
    zz::SendMapiMail(QStringLiteral("a@b.pl"), QStringLiteral("s"), QString());
    zz::SendMailtoLink(QStringLiteral("a@b.pl"), QStringLiteral("s"));
    // With "Bez MAPI" at "2" and a Refused result, the Outlook send must not prompt again; the
    // recipient also carries a query part.
    zz::settings().MailMode = QStringLiteral("2");
    recorder.setResult(mail::SendResult::Refused); // the client has told the user already
    zz::SendOutlookMail(QStringLiteral("s"), QStringLiteral("a@b.pl?cc=x"), QString(), QString());
    // Every call reached the client, failed or not: four before the mode change and one after.
    EXPECT_EQ(recorder.sent().size(), 5);
}

// Mode "1" sends a mailto link with no "BRV" and an empty body. Only the two Outlook channels
// carry the placeholder body. "0" and an unknown value such as "x" both fall back to MAPI.
TEST_F(MailRoutines, QuestionGoesThroughTheChosenChannel)
{
    const struct {
        const char* mode;
        mail::Channel channel;
        const char* subject;
        const char* body;
    } cases[] = {
        {"1", mail::Channel::Mailto, "Pytanie Zedezaz wersja 2.5.0", ""},
        {"2", mail::Channel::Outlook, "Pytanie BRV Zedezaz wersja 2.5.0", "<Tutaj wpisz treść pytania>"},
        {"3", mail::Channel::Outlook2010, "Pytanie BRV Zedezaz wersja 2.5.0", "<Tutaj wpisz treść pytania>"},
        {"0", mail::Channel::Mapi, "Pytanie BRV Zedezaz wersja 2.5.0", ""},
        {"x", mail::Channel::Mapi, "Pytanie BRV Zedezaz wersja 2.5.0", ""},
    };
    // A desktop with a mail program: the question is handed over.
    zz::testing::registerDesktopPrograms({QStringLiteral("x-scheme-handler/mailto")});
    // The guard unregisters the mailto handler even when an ASSERT ends the test early, so later
    // tests see a desktop without a mail program.
    const auto forget = qScopeGuard([] { zz::testing::forgetDesktopPrograms(); });
    for (const auto& c : cases) {
        zz::settings().MailMode = QString::fromUtf8(c.mode);
        EXPECT_EQ(zz::MailChannel(), c.channel);
        zz::MailQuestion();
        ASSERT_FALSE(recorder.sent().isEmpty());
        // Each MailQuestion adds one send, so the last entry belongs to this case.
        const mail::RecordingMailClient::Sent& sent = recorder.sent().back();
        EXPECT_EQ(sent.channel, c.channel) << c.mode;
        EXPECT_EQ(sent.message.recipient, zz::QuestionAddress());
        EXPECT_EQ(sent.message.subject, QString::fromUtf8(c.subject)) << c.mode;
        EXPECT_EQ(sent.message.body, QString::fromUtf8(c.body)) << c.mode;
    }
    EXPECT_EQ(recorder.sent().size(), 5);
}

} // namespace
