// The error window offscreen: the details, the logging choice stored and applied when the
// window closes by OK or its close box, the question before ending the program, and the
// one-window rule of the reporter.
#include "app/shell/dlg_error.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/shell/error_files.h"
#include "app/shell/error_text.h"
#include "app/shell/error_window_reporter.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "platform/mail/recording_mail_client.h"
#include "platform/vb/vb_error.h"
#include "testing/scripted_prompts.h"

namespace {

// Must match askToEnd's question word for word, since the scripted prompts check the text shown.
const QString EndQuestion = QStringLiteral(
    "Nastąpi przerwanie działania programu. Wszystkie niezapisane dane zostaną utracone. Kontynuować?");
const QString LogSetting = QStringLiteral("Zapisz błędy");

// Fields in ErrorReport order: label, number, source, description, explanation. The assertions on
// the window's fields show which is which.
zz::ErrorReport sampleError()
{
    return {QStringLiteral("BaseConnect"), 3031, QStringLiteral("DAO.Workspace"), QStringLiteral("Not a valid password."),
            QStringLiteral("Nieprawidłowe hasło bazy danych.")};
}

class ErrorWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // Settings are reset and the package folder is set to a fresh temporary folder for each
        // test.
        zz::resetSettings();
        zz::settings().FolderPakiet = folder.path();
        // An observer replaces the end action, so "&Przerwij" counts into ends instead of ending
        // the test process. The previous action is kept for TearDown.
        previousEnd = zz::dlgError::setProgramEndAction([this] { ++ends; });
    }
    void TearDown() override
    {
        zz::dlgError::setProgramEndAction(previousEnd);
        zz::resetSettings();
    }
    // Sections of Error.log written so far: one per logged error.
    static int loggedErrors()
    {
        QFile file(zz::errorLogPath());
        // A missing log file means nothing has been logged yet.
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        int count = 0;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith('['))
                ++count;
        return count;
    }
    QTemporaryDir folder;
    zz::dlgError::EndAction previousEnd;
    int ends = 0;
};

TEST_F(ErrorWindow, ShowsTheErrorAndDetailsOnRequest)
{
    zz::dlgError window;
    window.showError(sampleError());
    window.show();
    EXPECT_EQ(window.objectName(), QStringLiteral("dlgError"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Błąd programu"));
    EXPECT_EQ(window.txtErrorPolski->toPlainText(), QStringLiteral("Nieprawidłowe hasło bazy danych."));
    EXPECT_EQ(window.txtErrorOpis->toPlainText(), QStringLiteral("Not a valid password. [BaseConnect]"));
    EXPECT_EQ(window.txtErrorNumber->text(), QStringLiteral("3031"));
    EXPECT_EQ(window.txtErrorSource->text(), QStringLiteral("DAO.Workspace"));
    EXPECT_EQ(window.errFunkcja.toString(), QStringLiteral("BaseConnect"));
    EXPECT_TRUE(window.cmdWyslij->isEnabled());
    const QList<QWidget*> details{window.labErrorNumber, window.txtErrorNumber, window.labErrorSource,
                                  window.txtErrorSource, window.txtErrorOpis};
    for (QWidget* detail : details)
        EXPECT_FALSE(detail->isVisible()) << detail->objectName().toStdString();
    EXPECT_TRUE(window.txtErrorPolski->isVisible());
    EXPECT_TRUE(window.cbrejestr->isVisible());

    // Clicking "&Szczegóły" shows all five detail widgets, disables itself and grows the window to
    // at least the 4740-twip height.
    window.cmdSzczegol->click();
    for (QWidget* detail : details)
        EXPECT_TRUE(detail->isVisible()) << detail->objectName().toStdString();
    EXPECT_FALSE(window.cmdSzczegol->isEnabled());
    EXPECT_GE(window.height(), 4740 * window.logicalDpiY() / 1440);
    // Unticked before closing, so this close writes no log entry into the shared folder.
    window.cbrejestr->setChecked(false);
    window.close();
}

// The three ways a user closes the window; each must pass through dlgError::done.
enum class Closing { OkButton, CloseBox, Escape };

TEST_F(ErrorWindow, ClosingStoresTheChoiceAndLogsWhenTicked)
{
    const struct {
        const char* stored;
        bool tick;
        Closing closing;
        const char* expectStored;
        int logged;
    } cases[] = {
        {"0", true, Closing::OkButton, "1", 1},
        {"1", false, Closing::OkButton, "0", 0},
        {"0", true, Closing::CloseBox, "1", 1},
        {"0", false, Closing::CloseBox, "0", 0},
        {"1", true, Closing::Escape, "1", 1},
    };
    // A running total, since every case appends to the same Error.log.
    int logged = 0;
    for (const auto& c : cases) {
        zz::RegSaveString(zz::ProgKey(), LogSetting, QString::fromUtf8(c.stored));
        zz::dlgError window;
        // The box must start from the stored value before the case changes it.
        EXPECT_EQ(window.cbrejestr->isChecked(), QString::fromUtf8(c.stored) == QLatin1String("1"));
        window.showError(sampleError());
        window.show();
        window.cbrejestr->setChecked(c.tick);
        switch (c.closing) {
        case Closing::OkButton: window.cmdOK->click(); break;
        case Closing::CloseBox: window.close(); break;
        // Esc goes through reject and so through done, just like OK and the close box.
        case Closing::Escape: QTest::keyClick(&window, Qt::Key_Escape); break;
        }
        EXPECT_FALSE(window.isVisible());
        // The default "?" shows up if the value was never stored.
        EXPECT_EQ(zz::RegReadString(zz::ProgKey(), LogSetting, QStringLiteral("?")), QString::fromUtf8(c.expectStored));
        logged += c.logged;
        EXPECT_EQ(loggedErrors(), logged);
    }
}

TEST_F(ErrorWindow, EndingAsksFirstAndLeavesNothingBehind)
{
    // Stored "0" with the box ticked below, so either a store or a log entry would show after
    // ending.
    zz::RegSaveString(zz::ProgKey(), LogSetting, QStringLiteral("0"));
    zz::testing::ScriptedPrompts prompts;
    const int style = ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2;
    // The first question is answered No and the second Yes, both with Yes/No buttons, a question
    // icon and the second button as default.
    prompts.expectMessage(EndQuestion, ui::vbNo, style).expectMessage(EndQuestion, ui::vbYes, style);

    zz::dlgError window;
    window.showError(sampleError());
    window.show();
    window.cbrejestr->setChecked(true);
    window.cmdPrzerwij->click();
    EXPECT_TRUE(window.isVisible());
    // After No, the window stays open and the end action is not run.
    EXPECT_EQ(ends, 0);

    window.cmdPrzerwij->click();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(window.isVisible());
    // Ending skips done: nothing is logged, and the stored choice stays "0" despite the tick.
    EXPECT_EQ(loggedErrors(), 0);
    EXPECT_EQ(zz::RegReadString(zz::ProgKey(), LogSetting, QStringLiteral("?")), QStringLiteral("0"));
    ASSERT_EQ(prompts.shown().size(), 2);
    // The question is titled with programTitle().
    EXPECT_EQ(prompts.shown().first().title, QStringLiteral("Zedezaz"));
}

TEST_F(ErrorWindow, ReporterShowsOneWindowAndUpdatesIt)
{
    zz::RegSaveString(zz::ProgKey(), LogSetting, QStringLiteral("1"));
    zz::ErrorWindowReporter reporter;
    // The reporter is installed for this scope, so ErrorShow reports through it.
    zz::ScopedErrorReporter installed(&reporter);
    int windows = 0;
    QString opisAfterSecond;
    // Runs when the event loop next turns, while the first ErrorShow still has its window open, as
    // the count of 2 expects. It counts visible windows, raises a second error, counts again, then
    // closes with OK.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("dlgError") && widget->isVisible())
                ++windows;
        // A second error while the window is open, as from a failing mail hand-off.
        try {
            throw vb::VbError(91, QStringLiteral("Zedezaz"), QStringLiteral("Object variable not set"));
        } catch (...) {
            zz::ErrorShow(QStringLiteral("SendOutlookMail"));
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("dlgError") && widget->isVisible())
                ++windows;
        zz::dlgError* open = reporter.openWindow();
        ASSERT_NE(open, nullptr);
        // The description must now be the second error's, shown in the same window.
        opisAfterSecond = open->txtErrorOpis->toPlainText();
        EXPECT_TRUE(open->cbrejestr->isChecked());
        open->cmdOK->click();
    });
    try {
        throw vb::VbError(3022, QStringLiteral("DAO.Recordset"), QStringLiteral("Duplicate key."));
    } catch (...) {
        zz::ErrorShow(QStringLiteral("BaseParSave"));
    }
    EXPECT_EQ(windows, 2); // the same one window, seen twice
    EXPECT_EQ(opisAfterSecond, QStringLiteral("Object variable not set [SendOutlookMail]"));
    // Once OK has closed it, the reporter holds no open window.
    EXPECT_EQ(reporter.openWindow(), nullptr);
    // Only the error shown when the window closed is logged.
    const QString log = [&] {
        QFile file(zz::errorLogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    // The logged label is the second error's; the first error's label is not in the log, because
    // it was replaced before the window closed.
    EXPECT_TRUE(log.contains(QStringLiteral("Obiekt=SendOutlookMail")));
    EXPECT_FALSE(log.contains(QStringLiteral("BaseParSave")));
}

} // namespace

// "&Wyślij..." prepares the report from the window's fields through the channel of "Bez
// MAPI", with the title of this running copy, and leaves the window open.
TEST_F(ErrorWindow, SendPreparesTheReportForEachChannel)
{
    // Every channel joins the report lines with CR LF.
    const QString crlf = QStringLiteral("\r\n");
    // The body for modes "2" and "3", which "0" and an empty mode also contain. It is a fixed
    // header, a line of 41 dashes, then number, source, explanation and description.
    const QString body = QStringLiteral("Proszę nie kasować poniższego tekstu") + crlf + QString(41, QLatin1Char('-'))
        + crlf + QStringLiteral("Numer: 3031") + crlf + QStringLiteral("Źródło: DAO.Workspace") + crlf
        + QStringLiteral("Opis1: Nieprawidłowe hasło bazy danych.") + crlf
        + QStringLiteral("Opis2: Not a valid password. [BaseConnect]");
    const QString subject = QStringLiteral("Błąd programu Zedezaz (1) wersja 2.5.0");
    // Each case gives the mode text, the channel expected and the subject and body that channel
    // must receive. An empty mode must behave as "0".
    const struct {
        const char* mode;
        mail::Channel channel;
        QString subject;
        QString body;
    } cases[] = {
        {"1", mail::Channel::Mailto, subject,
         QStringLiteral("(Nie kasować) :     Numer: 3031   Źródło: DAO.Workspace   Opis1: Nieprawidłowe hasło bazy "
                        "danych.   Opis2: Not a valid password. [BaseConnect]")},
        {"2", mail::Channel::Outlook, subject, body},
        {"3", mail::Channel::Outlook2010, subject, body},
        {"0", mail::Channel::Mapi, QStringLiteral("Błąd programu Zedezaz (1) v.2.5.0"),
         QStringLiteral("(>tutaj wpisz okoliczności wystąpienia błędu<)") + crlf + crlf + crlf + body + crlf},
        {"", mail::Channel::Mapi, QStringLiteral("Błąd programu Zedezaz (1) v.2.5.0"),
         QStringLiteral("(>tutaj wpisz okoliczności wystąpienia błędu<)") + crlf + crlf + crlf + body + crlf},
    };
    const QString title = zz::programTitle();
    // The subject includes the program title, so a known title is set here and the previous one
    // restored at the end.
    zz::setProgramTitle(QStringLiteral("Zedezaz (1)"));
    zz::RegSaveString(zz::ProgKey(), LogSetting, QStringLiteral("0"));
    for (const auto& c : cases) {
        mail::RecordingMailClient recorder;
        mail::ScopedMailClient installed(&recorder);
        // The mode is read when the report is sent, so a new window is made for each case.
        zz::settings().MailMode = QString::fromUtf8(c.mode);
        zz::dlgError window;
        window.showError(sampleError());
        window.show();
        window.cmdWyslij->click();
        EXPECT_TRUE(window.isVisible());
        // Exactly one message per click, on the channel the mode selects.
        ASSERT_EQ(recorder.sent().size(), 1) << c.mode;
        const mail::RecordingMailClient::Sent& sent = recorder.sent().front();
        EXPECT_EQ(sent.channel, c.channel) << c.mode;
        EXPECT_EQ(sent.message.recipient, zz::ErrorReportAddress());
        EXPECT_EQ(sent.message.subject, c.subject) << c.mode;
        EXPECT_EQ(sent.message.body, c.body) << c.mode;
        EXPECT_TRUE(sent.message.attachments.isEmpty());
        window.close();
    }
    zz::setProgramTitle(title);
    // No busy cursor may be left behind after sending.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
