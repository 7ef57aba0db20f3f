// The main window's command states per rights level and administrator flag, as data.
#include "app/database/user_commands.h"

#include <QStringList>
#include <gtest/gtest.h>

#include "app/database/current_user.h"
#include "app/database/user_shell_hooks.h"

namespace {

// Administrator commands; FollowTheRightsLevel passes false for the administrator flag, so every
// level must leave each of these disabled.
const QStringList AdminItems = {"mnuBazaZab",   "mnuNarzArchiw", "mnuNarzDefrag", "mnuNarzNapraw", "mnuNarzOdtworz",
                                "mnuNarzZapisz", "mnuBazaUzyt",   "mnuBazaLista",  "mnuNarzImport"};
// Commands that the "EDW" level locks: each one is disabled only for "EDW" and enabled for the
// other three levels in the table.
const QStringList LockedItems = {"toolMenu(1)",  "mnuSloGrupyKon", "mnuSloGrupyPro",    "mnuSloJednostki",
                                 "mnuSloNazKlas", "mnuSloStawkiVAT", "mnuSloStopki", "mnuSloWyrozniki",
                                 "mnuNarzKreRejestr", "mnuParRejestr"};
// Record-editing commands: they follow the readOnly argument, so they are disabled for "P+W" and
// "P" and enabled for "E+W" and "EDW".
const QStringList PopupItems = {"mnuRSNowy", "mnuRSPopraw", "mnuRSUsun"};

// The ASSERT stops this helper at the first name missing from states, so enabled() is never asked
// about a command the states do not hold; level labels each failure.
void expectAll(const zz::UserCommandStates& states, const QStringList& names, bool enabled, const char* level)
{
    for (const QString& name : names) {
        ASSERT_TRUE(states.contains(name)) << name.toStdString();
        EXPECT_EQ(states.enabled(name), enabled) << level << " " << name.toStdString();
    }
}

TEST(UserCommandStates, FollowTheRightsLevel)
{
    // readOnly and mayPrint as RightsReadOnly and RightsPrint answer for each level.
    struct Case {
        const char* rights;
        bool readOnly;
        bool mayPrint;
        // True only for "EDW", the one level whose locks are checked through LockedItems.
        bool locked;
    } cases[] = {
        {"E+W", false, true, false},
        {"EDW", false, true, true},
        {"P+W", true, true, false},
        {"P", true, false, false},
    };
    for (const Case& c : cases) {
        const zz::UserCommandStates states =
            zz::userCommandStates(false, QStringLiteral("Firma"), c.readOnly, c.mayPrint, QString::fromLatin1(c.rights));
        expectAll(states, LockedItems, !c.locked, c.rights);
        expectAll(states, PopupItems, !c.readOnly, c.rights);
        EXPECT_EQ(states.enabled(QStringLiteral("mnuRaport")), c.mayPrint) << c.rights;
        EXPECT_EQ(states.printCommandsEnabled, c.mayPrint) << c.rights;
        expectAll(states, AdminItems, false, c.rights);
    }
}

// With admin false every row expects the items disabled. "Firma Replika 2" disables them even for
// an administrator, while the lowercase "Firma replika" row expects them enabled.
TEST(UserCommandStates, AdministratorItemsNeedAnAdministratorOutsideAReplica)
{
    struct Case {
        bool admin;
        const char* picker;
        bool enabled;
    } cases[] = {
        {true, "Firma", true},
        {false, "Firma", false},
        {true, "Firma Replika 2", false},
        {true, "Firma replika", true},
    };
    for (const Case& c : cases)
        expectAll(zz::userCommandStates(c.admin, QString::fromUtf8(c.picker), false, true, QStringLiteral("E+W")),
                  AdminItems, c.enabled, c.picker);
}

TEST(UserCommandStates, CaptionsNameTheCommands)
{
    // An administrator with an empty picker text, so the administrator items are among the
    // commands whose captions are looked at.
    const zz::UserCommandStates states = zz::userCommandStates(true, QString(), false, true, QStringLiteral("E+W"));
    // Only three names are checked; every other command passes whatever its caption.
    for (const zz::CommandState& s : states.commands) {
        if (s.name == QLatin1String("mnuRaport")) {
            EXPECT_EQ(s.caption, QStringLiteral("&Raport"));
        }
        if (s.name == zz::NewDocumentButton) {
            EXPECT_EQ(s.caption, QStringLiteral("Nowy dokument"));
        }
        if (s.name == QLatin1String("mnuParRejestr")) {
            EXPECT_EQ(s.caption, QStringLiteral("Parametry &magazynu..."));
        }
    }
}

TEST(UserCommandStates, UstawPrawaMenuAppliesTheLevelsLocks)
{
    std::vector<zz::UserCommandStates> applied;
    zz::UserShellHooks hooks;
    hooks.applyCommandStates = [&](const zz::UserCommandStates& s) { applied.push_back(s); };
    // The hooks are process-wide, so the previous set is kept for restoring after the loop.
    const zz::UserShellHooks previous = zz::setUserShellHooks(hooks);
    // "EDW" runs first, so applied[0] holds the locked states and applied[1] the unlocked ones.
    for (const QString& level : {zz::RightsEditDocuments, zz::RightsEdit}) {
        zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, level);
        zz::UstawPrawaMenu();
    }
    // Restored before the ASSERT below, so a failing size check cannot leave this test's hooks
    // installed for later tests.
    zz::setUserShellHooks(previous);
    zz::resetCurrentUser();
    ASSERT_EQ(applied.size(), 2u);
    expectAll(applied[0], LockedItems, false, "EDW");
    expectAll(applied[1], LockedItems, true, "E+W");
    // Only the locked commands are touched; the print commands are left as they are.
    EXPECT_EQ(applied[0].commands.size(), std::size_t(LockedItems.size()));
    EXPECT_TRUE(applied[0].printCommandsEnabled);
}

} // namespace
