// The About window, the folder browser and the text input, offscreen.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/shell/browse_folder.h"
#include "app/shell/frm_about.h"
#include "platform/ui/title_width.h"
#include "app/shell/frm_input.h"
#include "app/shell/input_text.h"
#include "app/shell/program_info.h"
#include "platform/mail/recording_launcher.h"
#include "platform/ui/twips.h"
#include "testing/scripted_prompts.h"

namespace {

// Checks the About window's texts, its frame without minimise or maximise buttons, a width that
// fits the title, the maker link, and that Escape and Return each close it.
TEST(AboutWindow, ShowsTheRunningVersionAndOpensTheMakersPage)
{
    // The recording launcher is installed for this scope, so the click on lblMaker is recorded and
    // the test can check the one URL it asked to open.
    mail::RecordingLauncher recorder;
    mail::ScopedLauncher installed(&recorder);
    QWidget owner;
    zz::frmAbout window(&owner);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("O programie"));
    EXPECT_EQ(window.labTitle->text(), QStringLiteral("BRV Zedezaz"));
    EXPECT_TRUE(window.labTitle->font().bold());
    EXPECT_EQ(window.Label2->text(), QStringLiteral("program pakietu Brenvo"));
    EXPECT_EQ(window.lblVersion->text(), QStringLiteral("Wersja: 2.5.0"));
    EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    window.show();
    EXPECT_GE(window.width(), ui::titleWidth(window)) << "the title bar cuts the title";
    QTest::mouseClick(window.lblMaker, Qt::LeftButton);
    ASSERT_EQ(recorder.urls().size(), 1);
    EXPECT_EQ(recorder.urls().front(), zz::frmAbout::makerPage());
    // A click on the maker link leaves the window open. Escape then closes it, and once it is
    // shown again Return closes it too.
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.show();
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
}

TEST(FolderBrowser, ChosenFolderOrTheStartUnchanged)
{
    // Each case gives a start folder, the scripted answer (nullopt for no answer) and the expected
    // result. With no answer, "/nie/ma/takiego" comes back unchanged; with "/tmp" and the answer
    // "/home/kopie", the answer is returned.
    const struct {
        const char* start;
        std::optional<QString> answer;
        const char* result;
    } cases[] = {
        {"", std::nullopt, ""},
        {"/nie/ma/takiego", std::nullopt, "/nie/ma/takiego"},
        {"/tmp", QStringLiteral("/home/kopie"), "/home/kopie"},
    };
    zz::testing::ScriptedPrompts prompts;
    for (const auto& c : cases) {
        prompts.expectFolder(QStringLiteral("Wybierz folder"), c.answer);
        QString start = QString::fromUtf8(c.start);
        EXPECT_EQ(zz::BrowseFolder(QStringLiteral("Wybierz folder"), start), QString::fromUtf8(c.result));
        // BrowseFolder also writes its result back into the start string it was given.
        EXPECT_EQ(start, QString::fromUtf8(c.result));
        // The dialog opened on the start folder as it was before the call.
        EXPECT_EQ(prompts.shown().back().initial, QString::fromUtf8(c.start));
    }
}

TEST(TextInput, AnEmptyAnswerIsACancel)
{
    const QString prompt = QStringLiteral("Podaj nazwę bazy danych");
    zz::testing::ScriptedPrompts prompts;
    // Three answers are queued in order: a name, an empty string and no answer. Each InputText
    // call uses up one of them.
    prompts.expectInput(prompt, QStringLiteral("Magazyn 2027"))
        .expectInput(prompt, QString())
        .expectInput(prompt, std::nullopt);
    // An empty answer and no answer both come back as "", so the caller cannot tell them apart.
    for (const char* expected : {"Magazyn 2027", "", ""})
        EXPECT_EQ(zz::InputText(prompt, QStringLiteral("Zmiana nazwy bazy danych"), QStringLiteral("Magazyn"), 1500, 1500),
                  QString::fromUtf8(expected));
    // The first prompt shown carries the default text and the window title passed to InputText.
    EXPECT_EQ(prompts.shown().front().initial, QStringLiteral("Magazyn"));
    EXPECT_EQ(prompts.shown().front().title, QStringLiteral("Zmiana nazwy bazy danych"));
}

// The program's own window, as it is with the desktop's dialogs: confirmed, cancelled by
// each way out, and placed where the caller asked.
TEST(TextInput, TheInputWindow)
{
    enum class Way { Ok, Anuluj, Escape, CloseBox };
    const struct {
        Way way;
        const char* typed;
        const char* result;
    } cases[] = {
        {Way::Ok, "Nowa nazwa", "Nowa nazwa"},
        {Way::Ok, "", ""},
        {Way::Anuluj, "Nowa nazwa", ""},
        {Way::Escape, "Nowa nazwa", ""},
        {Way::CloseBox, "Nowa nazwa", ""},
    };
    // With no desktop prompt installed for this scope, InputText shows the program's own frmInput,
    // which the timer below finds as the active modal widget.
    ui::ScopedPrompt desktopDialogs(nullptr);
    for (const auto& c : cases) {
        QPoint position;
        QString label;
        // A zero-delay timer fires only once InputText's modal loop runs, so it can read and drive
        // the open window. The values it captures by reference are checked after InputText
        // returns.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<zz::frmInput*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            position = window->pos();
            label = window->labOpis->text();
            // The default text "Magazyn" is already in the field when the window opens.
            EXPECT_EQ(window->txtInput->text(), QStringLiteral("Magazyn"));
            window->txtInput->setText(QString::fromUtf8(c.typed));
            switch (c.way) {
            case Way::Ok: window->cmdOk->click(); break;
            case Way::Anuluj: window->cmdAnuluj->click(); break;
            case Way::Escape: QTest::keyClick(window, Qt::Key_Escape); break;
            case Way::CloseBox: window->close(); break;
            }
        });
        EXPECT_EQ(zz::InputText(QStringLiteral("Podaj nazwę bazy danych"), QStringLiteral("Zmiana nazwy bazy danych"),
                                QStringLiteral("Magazyn"), 3000, 1500),
                  QString::fromUtf8(c.result));
        EXPECT_EQ(label, QStringLiteral("Podaj nazwę bazy danych"));
        // The position given in twips (3000, 1500) is converted with twipsToPixelsX and
        // twipsToPixelsY, and the window's top-left corner must land exactly there.
        EXPECT_EQ(position, QPoint(ui::twipsToPixelsX(3000), ui::twipsToPixelsY(1500)));
    }
    // A window made directly, not through InputText, keeps its design-time prompt and has Ok
    // false.
    zz::frmInput fresh;
    EXPECT_EQ(fresh.labOpis->text(), QStringLiteral("Wprowadź dane..."));
    EXPECT_FALSE(fresh.Ok);
}

} // namespace
