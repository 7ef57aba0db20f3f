// The dictionaries as the main window reaches them: the commands of "&Słownik" open their
// windows modeless, one instance each, and a user whose level holds "D" finds the dictionary
// commands it locks switched off, so that running them opens nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/login/base_set_user.h"
#include "controls/zan_list.h"
#include "dictionaries/windows/dictionary_windows.h"
#include "program/baza_zmien.h"
#include "program/mdi_menu.h"
#include "program/program_test_support.h"

namespace zz {
namespace {

// Pairs a menu command name with the objectName of the dictionary window it opens, the name the
// tests look the window up by.
struct MenuDictionary {
    const char* command;
    const char* window;
};

// The dictionaries built so far that have a menu command.
const MenuDictionary MenuDictionaries[] = {
    {"mnuSloJednostki", "sloSWJED"}, {"mnuSloGrupyKon", "sloSWGKO"}, {"mnuSloNazKlas", "sloSWKSP"},
    {"mnuSloDzialy", "sloSWKOM"},    {"mnuSloStawkiVAT", "sloSWVAT"},  {"mnuSloGrupyPro", "sloSWGPR"},
    {"mnuSloWyrozniki", "sloSWWKS"}, {"mnuSloStopki", "sloSWSDM"},     {"mnuSloOkresy", "sloDBOKO"},
};

// The dictionary commands that a "D" in the level switches off.
const char* const LockedByD[] = {"mnuSloGrupyKon", "mnuSloGrupyPro", "mnuSloJednostki", "mnuSloNazKlas",
                                 "mnuSloStawkiVAT", "mnuSloStopki", "mnuSloWyrozniki"};

// Each test starts with a database holding an administrator, the dictionary window makers
// registered and a fresh main window. The main window is deleted before the shell fixture tears
// down.
class DictionaryCommandsTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        openDatabase();
        addAdministrator();
        registerDictionaryWindows();
        window = new mdiMenu;
    }
    void TearDown() override
    {
        delete window;
        ShellTest::TearDown();
    }
    // Counts the loaded windows with this objectName, so a second instance from a repeated command
    // shows as 2 instead of hiding behind findLoadedWindow's single result.
    int loaded(const QString& name) const
    {
        int n = 0;
        for (QWidget* w : loadedWindows())
            n += w->objectName() == name;
        return n;
    }

    // A QPointer reads null if the window is destroyed before TearDown, and deleting null does
    // nothing.
    QPointer<mdiMenu> window;
};

TEST_F(DictionaryCommandsTest, MenuCommandsOpenOneModelessWindowEach)
{
    // The built-in administrator is logged in first, so no level switches any of these commands
    // off.
    BaseSetUser(BaseDb(), BuiltInAdmin);
    for (const MenuDictionary& d : MenuDictionaries) {
        const QString name = QString::fromLatin1(d.window);
        ASSERT_TRUE(window->runCommand(QString::fromLatin1(d.command))) << d.command;
        QWidget* w = findLoadedWindow(name);
        ASSERT_NE(w, nullptr) << d.window;
        EXPECT_TRUE(w->isVisible()) << d.window;
        EXPECT_TRUE(w->isWindow()) << d.window;
        EXPECT_EQ(w->parentWidget(), window.data()) << d.window;
        EXPECT_EQ(w->windowModality(), Qt::NonModal) << d.window;
        // A second command brings the same window forward, over another one made active.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        ASSERT_TRUE(window->runCommand(QString::fromLatin1(d.command))) << d.command;
        // Events are processed so that the activation from the second command takes effect before
        // activeWindow is read.
        QApplication::processEvents();
        EXPECT_EQ(findLoadedWindow(name), w) << d.window;
        EXPECT_EQ(loaded(name), 1) << d.window;
        EXPECT_EQ(QApplication::activeWindow(), w) << d.window;
    }
    EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(u',').toStdString();
}

// The menu sets up the product groups and the markers; a second command on an open window
// brings it forward with its unsaved input, without a question.
TEST_F(DictionaryCommandsTest, ASecondCommandKeepsUnsavedInputOfTheWindowsItSetsUp)
{
    BaseSetUser(BaseDb(), BuiltInAdmin);
    // Two groups are inserted, but the list is expected to hold one, Napoje of kind Towary, so the
    // Usługi group must be left out of lstSWGPR.
    exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Usługi transportowe', 'Usługi')"));
    exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Napoje', 'Towary')"));
    // The marker row is expected to show its Indwks and Nazwa separated by a tab.
    exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'S1', 'Sprzedaż')"));
    struct Case {
        const char* command;
        const char* window;
        const char* list;
        const char* shown;
        const char* caption;
    };
    const Case cases[] = {
        {"mnuSloGrupyPro", "sloSWGPR", "lstSWGPR", "Napoje", "Grupy produktów"},
        {"mnuSloWyrozniki", "sloSWWKS", "lstSWWKS", "S1\tSprzedaż", "Wyróżniki księgowe"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(window->runCommand(QString::fromLatin1(c.command))) << c.command;
        QWidget* w = findLoadedWindow(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr) << c.window;
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        auto* list = w->findChild<zan::ZanList*>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr) << c.list;
        EXPECT_EQ(list->ListCount(), 1) << c.window;
        EXPECT_EQ(list->Text(), QString::fromUtf8(c.shown)) << c.window;
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("txtNazwa"));
        auto* save = w->findChild<QPushButton*>(QStringLiteral("cmdZapisz"));
        // Typing a name enables cmdZapisz, which marks unsaved input. The repeated command must
        // keep both the typed text and the enabled button.
        name->setText(QStringLiteral("wpisane"));
        ASSERT_TRUE(save->isEnabled());
        ASSERT_TRUE(window->runCommand(QString::fromLatin1(c.command))) << c.command;
        EXPECT_EQ(findLoadedWindow(QString::fromLatin1(c.window)), w);
        EXPECT_EQ(name->text(), QStringLiteral("wpisane")) << c.window;
        EXPECT_TRUE(save->isEnabled()) << c.window;
    }
    EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(u',').toStdString();
}

// The database switch's broadcast reaches an open dictionary, which lists the new database.
TEST_F(DictionaryCommandsTest, ADatabaseSwitchReloadsAnOpenDictionary)
{
    BaseSetUser(BaseDb(), BuiltInAdmin);
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('kg', 'kilogram')"));
    ASSERT_TRUE(window->runCommand(QStringLiteral("mnuSloJednostki")));
    QWidget* w = findLoadedWindow(QStringLiteral("sloSWJED"));
    ASSERT_NE(w, nullptr);
    auto* list = w->findChild<zan::ZanList*>(QStringLiteral("lstSWJED"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Text(), QStringLiteral("kg\tkilogram"));

    // The new database gets a unit of its own, so the list's content shows which database it
    // reads. After baseChangeBroadcast, only l/litr may remain.
    ASSERT_TRUE(BaseConnect(testing::makeTestDatabase({QStringLiteral("MG")}, QStringLiteral("other.mdb")), QString(),
                            false, false));
    exec(QStringLiteral("INSERT INTO swjed (Indjed, Nazwa) VALUES ('l', 'litr')"));
    baseChangeBroadcast();
    EXPECT_EQ(list->Text(), QStringLiteral("l\tlitr"));
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(u',').toStdString();
}

TEST_F(DictionaryCommandsTest, AUserWhoseLevelHoldsDFindsTheDictionaryCommandsOff)
{
    exec(QStringLiteral("INSERT INTO dboso (Indoso, Imie, Nazwisko, Aktywny, Admin) VALUES ('KW', 'Jan', 'Kowal', True, False)"));
    exec(QStringLiteral("INSERT INTO dbupr (Indoso, Indprg, Poziom) VALUES ('KW', 'MG', ?)"), {RightsEditDocuments});
    BaseSetUser(BaseDb(), QStringLiteral("KW"));
    // The ASSERT confirms the login took the level with D before the locked commands are checked.
    ASSERT_EQ(UserRights(), RightsEditDocuments);
    for (const char* command : LockedByD) {
        // Each locked command must be disabled in the menu and also refused by runCommand, which
        // then opens nothing.
        EXPECT_FALSE(window->command(QString::fromLatin1(command))->isEnabled()) << command;
        EXPECT_FALSE(window->runCommand(QString::fromLatin1(command))) << command;
    }
    // None of these dictionary windows may have opened; mnuSloDzialy is skipped because it is run
    // just below.
    for (const MenuDictionary& d : MenuDictionaries)
        if (QLatin1String(d.command) != QLatin1String("mnuSloDzialy")) {
            EXPECT_EQ(findLoadedWindow(QString::fromLatin1(d.window)), nullptr) << d.window;
        }
    // The departments are not among them.
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuSloDzialy")));
    EXPECT_NE(findLoadedWindow(QStringLiteral("sloSWKOM")), nullptr);

    // Another user: the commands come back.
    BaseSetUser(BaseDb(), BuiltInAdmin);
    // The switch to the built-in administrator re-enables the locked commands on the same main
    // window.
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuSloJednostki")));
    EXPECT_NE(findLoadedWindow(QStringLiteral("sloSWJED")), nullptr);
    EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(u',').toStdString();
}

} // namespace
} // namespace zz
