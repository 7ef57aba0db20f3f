// The lists of commands per right are fixed by the main window's menu; keeping them here as
// data lets the rules be tested without building the window.
#include "app/database/user_commands.h"

#include <algorithm>

#include "app/database/current_user.h"
#include "app/database/user_shell_hooks.h"

namespace zz {

namespace {

// name is the main window's object name, and caption is the text shown for it.
struct Command {
    const char* name;
    const char* caption;
};

// All nine administrator commands share one enabled state computed in adminCommandStates.
const Command AdminCommands[] = {
    {"mnuBazaZab", "&Właściwości"},          {"mnuNarzArchiw", "&Utwórz kopię..."},
    {"mnuNarzDefrag", "&Defragmentuj..."},    {"mnuNarzNapraw", "&Napraw..."},
    {"mnuNarzOdtworz", "&Otwórz kopię..."},   {"mnuNarzZapisz", "Zapisz &jako..."},
    {"mnuBazaUzyt", "&Użytkownicy"},          {"mnuBazaLista", "Podręczna &lista baz"},
    {"mnuNarzImport", "&Importuj..."},
};

const Command DictionaryPopup[] = {
    {"mnuRSNowy", "&Nowy"},
    {"mnuRSPopraw", "&Popraw"},
    {"mnuRSUsun", "&Usuń"},
};

// These ten commands are all switched off together by a "D" in the rights level.
const Command LevelLocked[] = {
    {"toolMenu(1)", "Nowy dokument"},
    {"mnuSloGrupyKon", "&Grupy kontrahentów"},
    {"mnuSloGrupyPro", "Gr&upy produktów"},
    {"mnuSloJednostki", "&Jednostki miary"},
    {"mnuSloNazKlas", "&Nazwy klasyf&ikacji"},
    {"mnuSloStawkiVAT", "Stawki podatku &VAT"},
    {"mnuSloStopki", "Stop&ki dokumentów"},
    {"mnuSloWyrozniki", "&Wyróżniki księgowe"},
    {"mnuNarzKreRejestr", "&Daroduv magazynów..."},
    {"mnuParRejestr", "Parametry &magazynu..."},
};

// This copies each table entry from UTF-8, in table order, with the same enabled flag.
template <std::size_t N>
std::vector<CommandState> states(const Command (&commands)[N], bool enabled)
{
    std::vector<CommandState> out;
    for (const Command& c : commands)
        out.push_back({QString::fromUtf8(c.name), QString::fromUtf8(c.caption), enabled});
    return out;
}

void append(std::vector<CommandState>& to, const std::vector<CommandState>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

// Looks up the first command with this name; a missing name gives false, the same as a disabled
// one.
bool UserCommandStates::enabled(const QString& name) const
{
    const auto it = std::find_if(commands.begin(), commands.end(), [&](const CommandState& c) { return c.name == name; });
    return it != commands.end() && it->enabled;
}

bool UserCommandStates::contains(const QString& name) const
{
    return std::any_of(commands.begin(), commands.end(), [&](const CommandState& c) { return c.name == name; });
}

// contains() counts letter case here, so only "Replika" spelled this way disables the
// administrator commands, even for an administrator.
std::vector<CommandState> adminCommandStates(bool admin, const QString& databasePickerText)
{
    return states(AdminCommands, admin && !databasePickerText.contains(QLatin1String("Replika")));
}

std::vector<CommandState> dictionaryPopupStates(bool readOnly)
{
    return states(DictionaryPopup, !readOnly);
}

std::vector<CommandState> levelLockedStates(const QString& rights)
{
    // A "D" anywhere in the rights text disables all ten commands.
    return states(LevelLocked, !rights.contains(QLatin1Char('D')));
}

// The list order is fixed: administrator commands, the dictionary pop-up, "&Raport", then the
// level-locked commands. mayPrint sets both the Raport entry and printCommandsEnabled.
UserCommandStates userCommandStates(bool admin, const QString& databasePickerText, bool readOnly, bool mayPrint,
                                    const QString& rights)
{
    UserCommandStates out;
    append(out.commands, adminCommandStates(admin, databasePickerText));
    append(out.commands, dictionaryPopupStates(readOnly));
    out.commands.push_back({QStringLiteral("mnuRaport"), QStringLiteral("&Raport"), mayPrint});
    out.printCommandsEnabled = mayPrint;
    append(out.commands, levelLockedStates(rights));
    return out;
}

// Does nothing when no hook is installed. Without a loaded user the RightsView level decides. Only
// the level-locked commands are passed, with printCommandsEnabled left at its default true.
void UstawPrawaMenu()
{
    const UserShellHooks& hooks = userShellHooks();
    if (!hooks.applyCommandStates)
        return;
    UserCommandStates locked;
    locked.commands = levelLockedStates(UserLoaded() ? UserRights() : RightsView);
    hooks.applyCommandStates(locked);
}

} // namespace zz
