/*
 * Holds the main window's command tables as function-local static constants: the menus, the menu
 * items, the toolbar buttons, the commands tied to an open database, the commands that only open a
 * window, the toolbar dispatch and the start-window mapping. Each accessor builds its table on
 * first call and returns a const reference to that one instance, which stays valid for the rest of
 * the program. The tables refer to each other only through exact, case-sensitive string equality.
 * Items name their menu, toolDispatch keys on the buttons' tool tips, and the command lists use
 * item or menu names, so a renamed entry has to be renamed in every table that mentions it.
 */
#include "program/mdi_menu_items.h"

namespace zz {

namespace {

// Builds a plain item from UTF-8 literals, so the Polish letters in captions survive into QString.
// The defaults give an item with no shortcut, help context 0 (none), enabled from the start,
// visible and not checkable.
MenuItemDef item(const char* menu, const char* name, const char* caption, const char* shortcut = "", int help = 0,
                 bool startsOff = false)
{
    // The braced list fills the fields by their position in MenuItemDef (menu, name, caption,
    // shortcut, help, startsOff), so it depends on that field order; hidden and checkable keep
    // their defaults.
    return MenuItemDef{QString::fromUtf8(menu), QString::fromUtf8(name), QString::fromUtf8(caption),
                       QString::fromUtf8(shortcut), help, startsOff};
}

// A separator is recognised by its caption "-". The name is usually empty, but it can be given (as
// for "mnuRSSep1" or "mnuSep53") when a separator needs its own identity, for example to be
// hidden.
MenuItemDef separator(const char* menu, const char* name = "")
{
    // Designated initializers leave shortcut empty, help 0 and all three flags false, so a
    // separator never starts disabled, hidden or checkable unless the caller changes it
    // afterwards.
    return MenuItemDef{.menu = QString::fromUtf8(menu), .name = QString::fromUtf8(name), .caption = QStringLiteral("-")};
}

// Keeps the item at its position in its menu's sequence, with no shortcut and no help context;
// only the hidden flag differs from item().
MenuItemDef hiddenItem(const char* menu, const char* name, const char* caption)
{
    MenuItemDef d = item(menu, name, caption);
    d.hidden = true;
    return d;
}

// Same parameters and defaults as item(), with checkable set afterwards. For example,
// checkItem("mnuKartoteka", "mnuKarSumuj", "&Sumuj", "Ctrl+S", 3040, true) gives a checkable item
// with help 3040 that starts disabled and is visible.
MenuItemDef checkItem(const char* menu, const char* name, const char* caption, const char* shortcut = "",
                      int help = 0, bool startsOff = false)
{
    MenuItemDef d = item(menu, name, caption, shortcut, help, startsOff);
    d.checkable = true;
    return d;
}

} // namespace

// Each entry is {name, caption, help, parent}. "mnuBazaUstaw" is the only entry with a parent
// ("mnuBaza"), and its help number 3160 equals that of the item "mnuBazaUstaw" in menuItemDefs,
// which marks where the sub-menu sits. Entries with help 0 have no help context.
const std::vector<MenuDef>& menuDefs()
{
    // Built once on the first call; later calls return the same vector.
    static const std::vector<MenuDef> menus = {
        {QStringLiteral("mnuBaza"), QStringLiteral("&Baza"), 3100, {}},
        {QStringLiteral("mnuBazaUstaw"), QStringLiteral("&Ustaw"), 3160, QStringLiteral("mnuBaza")},
        {QStringLiteral("mnuEdycja"), QStringLiteral("&Edycja"), 0, {}},
        {QStringLiteral("mnuKartoteka"), QStringLiteral("&Kartoteka"), 5000, {}},
        {QStringLiteral("mnuSlownik"), QStringLiteral("&Słownik"), 4000, {}},
        {QStringLiteral("mnuParametry"), QStringLiteral("&Narzędzia"), 0, {}},
        {QStringLiteral("mnuRaport"), QStringLiteral("&Raport"), 0, {}},
        {QStringLiteral("mnuOkno"), QStringLiteral("&Okno"), 0, {}},
        {QStringLiteral("mnuPomoc"), QStringLiteral("&Pomoc"), 0, {}},
        {QStringLiteral("mnuRSlownik"), QStringLiteral("RSlownik"), 0, {}},
    };
    return menus;
}

// Items are grouped menu by menu in the same order as menuDefs, and within a menu the table order
// is the display order, separators included. The three "mnuBazaUstaw" items come right after the
// placeholder item of that name. The separator after them belongs to "mnuBaza" again, which is how
// the sequence returns to the parent menu. Most separators are unnamed, so they can be told apart
// only by their position.
const std::vector<MenuItemDef>& menuItemDefs()
{
    // Items that start disabled: the two search and filter items and the two row items in
    // "mnuEdycja", plus "mnuKarSumuj". Hidden entries: "mnuEdycjaKopiujAdres", the named separator
    // "mnuSep53" and the two replica items that follow it. The lambda below is needed because no
    // helper builds a hidden separator.
    static const std::vector<MenuItemDef> items = {
        item("mnuBaza", "mnuBazaOtworz", "&Otwórz...", "", 3110),
        item("mnuBaza", "mnuNarzOdtworz", "&Otwórz kopię...", "", 3140),
        separator("mnuBaza"),
        item("mnuBaza", "mnuNarzArchiw", "&Utwórz kopię...", "", 3140),
        item("mnuBaza", "mnuNarzZapisz", "Zapisz &jako...", "", 3140),
        separator("mnuBaza"),
        item("mnuBaza", "mnuNarzDefrag", "&Defragmentuj...", "", 3140),
        item("mnuBaza", "mnuNarzNapraw", "&Napraw...", "", 3140),
        separator("mnuBaza"),
        item("mnuBaza", "mnuNarzDaroduv", "&Daroduv bazy...", "", 3140),
        item("mnuBaza", "mnuNarzImport", "&Importuj..."),
        separator("mnuBaza"),
        item("mnuBaza", "mnuBazaLista", "Podręczna &lista baz", "", 3190),
        separator("mnuBaza"),
        item("mnuBaza", "mnuBazaDrukuj", "&Drukuj...", "Ctrl+P", 3150),
        item("mnuBaza", "mnuBazaUstaw", "&Ustaw", "", 3160), // the sub-menu's place
        item("mnuBazaUstaw", "mnuBazaUstawDruk", "&Drukarkę..."),
        item("mnuBazaUstaw", "mnuBazaUstawMarg", "&Marginesy...", "", 2020),
        item("mnuBazaUstaw", "mnuBazaUstawStyl", "&Styl raportu...", "", 2030),
        separator("mnuBaza"),
        item("mnuBaza", "mnuBazaZab", "&Właściwości", "", 3120),
        item("mnuBaza", "mnuBazaNazwa", "Dane &firmy", "", 3130),
        separator("mnuBaza"),
        item("mnuBaza", "mnuBazaUzyt", "&Użytkownicy", "", 3170),
        item("mnuBaza", "mnuNarzZmienUzyt", "Zmień &użytkownika", "Ctrl+U", 3180),
        separator("mnuBaza"),
        item("mnuBaza", "mnuZakoncz", "&Zakończ"),

        item("mnuEdycja", "mnuEdycjaWytnij", "Wyt&nij", "Ctrl+X"),
        item("mnuEdycja", "mnuEdycjaKopiuj", "&Kopiuj", "Ctrl+C"),
        item("mnuEdycja", "mnuEdycjaWklej", "Wkl&ej", "Ctrl+V"),
        separator("mnuEdycja"),
        item("mnuEdycja", "mnuKarZnajdz", "&Znajdź", "Ctrl+Z", 0, true),
        item("mnuEdycja", "mnuKarFiltr", "&Filtr", "Ctrl+F", 0, true),
        separator("mnuEdycja"),
        item("mnuEdycja", "mnuEdycjaZaznaczWiersze", "&Zaznacz wiersze", "Ctrl+A", 0, true),
        item("mnuEdycja", "mnuEdycjaKopiujWiersze", "Kopiuj &wiersze", "Ctrl+W", 0, true),
        hiddenItem("mnuEdycja", "mnuEdycjaKopiujAdres", "Kopiuj dane adresowe"),

        item("mnuKartoteka", "mnuKarDokum", "&Dokumenty magazynowe", "Ctrl+D", 5010),
        item("mnuKartoteka", "mnuKarPozycje", "&Pozycje dokumentów", "", 5020),
        separator("mnuKartoteka"),
        item("mnuKartoteka", "mnuKarMagazyn", "Kartoteka magazynowa", "Ctrl+M"),
        separator("mnuKartoteka"),
        item("mnuKartoteka", "mnuKarRemanent", "Arkusze spisowe (remanent)", "Ctrl+R"),
        separator("mnuKartoteka"),
        checkItem("mnuKartoteka", "mnuKarSumuj", "&Sumuj", "Ctrl+S", 3040, true),

        item("mnuSlownik", "mnuSloKontrah", "&Kontrahenci", "Ctrl+K", 4020),
        item("mnuSlownik", "mnuSloProdukty", "&Produkty", "Ctrl+T", 4040),
        separator("mnuSlownik"),
        item("mnuSlownik", "mnuSloGrupyKon", "&Grupy kontrahentów", "", 4030),
        item("mnuSlownik", "mnuSloGrupyPro", "Gr&upy produktów", "", 4050),
        separator("mnuSlownik"),
        item("mnuSlownik", "mnuSloNazKlas", "&Nazwy klasyf&ikacji", "", 4100),
        item("mnuSlownik", "mnuSloSymKlas", "&Symbole klasyfikacji", "", 4090),
        separator("mnuSlownik"),
        item("mnuSlownik", "mnuSloJednostki", "&Jednostki miary", "", 4070),
        item("mnuSlownik", "mnuSloStawkiVAT", "Stawki podatku &VAT", "", 4060),
        separator("mnuSlownik"),
        item("mnuSlownik", "mnuSloDzialy", "&Działy firmy", "", 4110),
        item("mnuSlownik", "mnuSloStopki", "Stop&ki dokumentów"),
        separator("mnuSlownik"),
        item("mnuSlownik", "mnuSloWyrozniki", "&Wyróżniki księgowe", "", 4140),
        item("mnuSlownik", "mnuSloOkresy", "&Okresy obliczeniowe", "", 4010),

        item("mnuParametry", "mnuParPakiet", "&Parametry programu..."),
        item("mnuParametry", "mnuParRejestr", "Parametry &magazynu..."),
        separator("mnuParametry"),
        item("mnuParametry", "mnuNarzKreRejestr", "&Daroduv magazynów..."),
        item("mnuParametry", "mnuNarzKreArkusz", "Daroduv &arkuszy spisowych..."),
        item("mnuParametry", "mnuNarzKreVAT", "Daroduv zmiany stawek podatku VAT..."),
        separator("mnuParametry"),
        item("mnuParametry", "mnuNarzTestSpojnosci", "Test spójności magazynu..."),
        separator("mnuParametry"),
        item("mnuParametry", "mnuNarzZamMies", "&Zamknięcie miesiąca..."),
        [] { MenuItemDef d = separator("mnuParametry", "mnuSep53"); d.hidden = true; return d; }(),
        hiddenItem("mnuParametry", "mnuNarzRepUtworz", "Utwórz replikę bazy..."),
        hiddenItem("mnuParametry", "mnuNarzRepWczytaj", "Wczytaj dane z repliki..."),
        separator("mnuParametry"),
        item("mnuParametry", "mnuNarzWersja", "&Aktualizuj program..."),

        item("mnuRaport", "mnuRapStanDzien", "Stan magazynu w dniu"),
        item("mnuRaport", "mnuRapRoznice", "Różnice inwentaryzacyjne"),
        separator("mnuRaport"),
        item("mnuRaport", "mnuRapSprzPro", "Obroty wg &towarów - analitycznie"),
        item("mnuRaport", "mnuRapObrSyn", "Obroty wg &towarów - syntetycznie"),
        separator("mnuRaport"),
        item("mnuRaport", "mnuRapSprzDok", "Obroty wg &dokumentów..."),
        item("mnuRaport", "mnuRapSprzKon", "Obroty wg k&ontrahentów..."),
        separator("mnuRaport"),
        item("mnuRaport", "mnuRapSumKon", "&Zakupy wg kontrahentów..."),
        item("mnuRaport", "mnuRapSumPro", "Zakupy wg to&warów..."),
        separator("mnuRaport"),
        item("mnuRaport", "mnuRapMM", "Operacje międzymagazynowe..."),
        separator("mnuRaport"),
        item("mnuRaport", "mnuRapNotaWew", "Nota obrotów wewnętrznych..."),
        item("mnuRaport", "mnuRapObrDzialy", "Przychody i rozchody wewnętrzne..."),
        separator("mnuRaport"),
        item("mnuRaport", "mnuRapNota", "&Nota księgowa - syntetyczna"),
        item("mnuRaport", "mnuRapSprzNar", "Miesięczne obroty n&arastająco..."),

        item("mnuOkno", "mnuOknoKaskada", "&Kaskada"),
        item("mnuOkno", "mnuOknoPoziomo", "&Podziel poziomo"),
        item("mnuOkno", "mnuOknoPionowo", "Podziel pio&nowo"),
        item("mnuOkno", "mnuOknoUporzadkuj", "&Uporządkuj ikony"),

        item("mnuPomoc", "mnuPomocSpis", "&Spis treści"),
        item("mnuPomoc", "mnuPomocIndeks", "&Indeks"),
        separator("mnuPomoc"),
        item("mnuPomoc", "mnuPomocPodrecznik", "&Podręcznik użytkownika (pdf)"),
        separator("mnuPomoc"),
        item("mnuPomoc", "mnuPomocInternet", "S&trona internetowa programu"),
        item("mnuPomoc", "mnuPomocPytanie", "Mam pytanie... (E-Mail)"),
        separator("mnuPomoc"),
        item("mnuPomoc", "mnuPomocOprog", "&O programie"),

        item("mnuRSlownik", "mnuRSNowy", "&Nowy"),
        item("mnuRSlownik", "mnuRSPopraw", "&Popraw"),
        item("mnuRSlownik", "mnuRSUsun", "&Usuń"),
        separator("mnuRSlownik", "mnuRSSep1"),
        item("mnuRSlownik", "mnuRSDrukuj", "&Drukuj..."),
        separator("mnuRSlownik", "mnuRSSep2"),
        item("mnuRSlownik", "mnuRSZnajdz", "&Znajdź..."),
        item("mnuRSlownik", "mnuRSFiltr", "&Filtr..."),
        separator("mnuRSlownik", "mnuRSSep3"),
        checkItem("mnuRSlownik", "mnuRSSumuj", "&Sumuj"),
        separator("mnuRSlownik", "mnuRSSep5"),
        item("mnuRSlownik", "mnuRSZaznacz", "Zaznacz &wiersze"),
        item("mnuRSlownik", "mnuRSKopiuj", "&Kopiuj wiersze"),
        separator("mnuRSlownik", "mnuRSSep6"),
        item("mnuRSlownik", "mnuRSZapisz", "Zapamiętaj wygląd okna..."),
    };
    // A reference to the static table, valid for the program's whole run.
    return items;
}

// A default-constructed entry {} has an empty key and marks a separator, yet it still takes a slot
// in the vector. That gives fourteen entries, five of which are separators. The nine real buttons
// use picture numbers 1 to 9, and only "Sumuj" is checkable. Each toolTip must match a key in
// toolDispatch.
const std::vector<ToolButtonDef>& toolButtonDefs()
{
    // The fourth member, checkable, defaults to false unless it is given, as it is for "Sumuj".
    static const std::vector<ToolButtonDef> buttons = {
        {QStringLiteral("Nowy"), QStringLiteral("Nowy dokument"), 1},
        {},
        {QStringLiteral("Dokumenty"), QStringLiteral("Dokumenty magazynowe"), 2},
        {QStringLiteral("Pozycje"), QStringLiteral("Pozycje dokumentów"), 3},
        {},
        {QStringLiteral("Drukuj"), QStringLiteral("Drukuj..."), 4},
        {},
        {QStringLiteral("Kartoteka"), QStringLiteral("Kartoteka magazynowa"), 5},
        {},
        {QStringLiteral("Kontrahenci"), QStringLiteral("Słownik kontrahentów"), 6},
        {QStringLiteral("Towary"), QStringLiteral("Słownik towarów"), 7},
        {},
        {QStringLiteral("Sumuj"), QStringLiteral("Sumuj"), 8, true},
        {QStringLiteral("Filtr"), QStringLiteral("Filtr..."), 9},
    };
    return buttons;
}

// Only formats the number: there is no range check, so 0, a negative number or an index past the
// table still produce a name, such as "toolMenu(0)".
QString toolButtonName(int index)
{
    return QStringLiteral("toolMenu(%1)").arg(index);
}

// Mixes item names with whole menu names ("mnuKartoteka", "mnuSlownik", "mnuParametry",
// "mnuRaport"). Neither "mnuBazaOtworz" nor "mnuZakoncz" is in the list, so neither is switched
// along with it. The order is kept as given, because the header ties it to the order
// MenuBaseEnable uses.
const QStringList& databaseCommandNames()
{
    static const QStringList names = {
        QStringLiteral("mnuBazaNazwa"),     QStringLiteral("mnuNarzArchiw"),    QStringLiteral("mnuNarzDefrag"),
        QStringLiteral("mnuNarzNapraw"),    QStringLiteral("mnuNarzOdtworz"),   QStringLiteral("mnuNarzZapisz"),
        QStringLiteral("mnuBazaDrukuj"),    QStringLiteral("mnuBazaUzyt"),      QStringLiteral("mnuBazaZab"),
        QStringLiteral("mnuBazaUstawStyl"), QStringLiteral("mnuKartoteka"),     QStringLiteral("mnuSlownik"),
        QStringLiteral("mnuParametry"),     QStringLiteral("mnuRaport"),        QStringLiteral("mnuNarzZmienUzyt"),
        QStringLiteral("mnuNarzKreRejestr"), QStringLiteral("mnuParRejestr"),
    };
    return names;
}

// Six of these seven names also appear in databaseCommandNames; "mnuBazaOtworz" is only here.
const QStringList& databaseSwitchCommandNames()
{
    static const QStringList names = {
        QStringLiteral("mnuBazaOtworz"), QStringLiteral("mnuNarzOdtworz"), QStringLiteral("mnuNarzArchiw"),
        QStringLiteral("mnuNarzZapisz"), QStringLiteral("mnuNarzDefrag"),  QStringLiteral("mnuNarzNapraw"),
        QStringLiteral("mnuBazaZab"),
    };
    return names;
}

// Each command appears once, and kind decides how its window opens. "mnuNarzTestSpojnosci" is the
// only Modeless entry. Commands absent from this list, such as "mnuBazaDrukuj" and every report
// item, are not opened through it.
const std::vector<WindowCommand>& windowCommands()
{
    // Rows are {command, window, kind}. The four commands that startWindowCommand can return are
    // all rows here with kind CardFile.
    static const std::vector<WindowCommand> commands = {
        {QStringLiteral("mnuNarzImport"), QStringLiteral("dlgImport"), OpenKind::Modal},
        {QStringLiteral("mnuBazaLista"), QStringLiteral("dlgBazaRejestr"), OpenKind::Modal},
        {QStringLiteral("mnuBazaUstawMarg"), QStringLiteral("rapParMargin"), OpenKind::Modal},
        {QStringLiteral("mnuBazaUstawStyl"), QStringLiteral("rapParStyl"), OpenKind::Modal},
        {QStringLiteral("mnuBazaZab"), QStringLiteral("dlgBazaWlas"), OpenKind::Modal},
        {QStringLiteral("mnuBazaNazwa"), QStringLiteral("dlgBazaFirma"), OpenKind::Modal},
        {QStringLiteral("mnuKarDokum"), QStringLiteral("karMGDOK"), OpenKind::CardFile},
        {QStringLiteral("mnuKarPozycje"), QStringLiteral("karMGPOZ"), OpenKind::CardFile},
        {QStringLiteral("mnuKarMagazyn"), QStringLiteral("karMGKAR"), OpenKind::CardFile},
        {QStringLiteral("mnuKarRemanent"), QStringLiteral("karMGREM"), OpenKind::CardFile},
        {QStringLiteral("mnuSloKontrah"), QStringLiteral("karSWKON"), OpenKind::CardFile},
        {QStringLiteral("mnuSloProdukty"), QStringLiteral("karSWPRO"), OpenKind::CardFile},
        {QStringLiteral("mnuSloSymKlas"), QStringLiteral("karSWKLA"), OpenKind::CardFile},
        {QStringLiteral("mnuSloGrupyKon"), QStringLiteral("sloSWGKO"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloGrupyPro"), QStringLiteral("sloSWGPR"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloWyrozniki"), QStringLiteral("sloSWWKS"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloNazKlas"), QStringLiteral("sloSWKSP"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloJednostki"), QStringLiteral("sloSWJED"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloStawkiVAT"), QStringLiteral("sloSWVAT"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloDzialy"), QStringLiteral("sloSWKOM"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloStopki"), QStringLiteral("sloSWSDM"), OpenKind::Dictionary},
        {QStringLiteral("mnuSloOkresy"), QStringLiteral("sloDBOKO"), OpenKind::Dictionary},
        {QStringLiteral("mnuParPakiet"), QStringLiteral("dlgParPakiet"), OpenKind::Modal},
        {QStringLiteral("mnuNarzKreArkusz"), QStringLiteral("kreArkusz"), OpenKind::Modal},
        {QStringLiteral("mnuNarzKreVAT"), QStringLiteral("kreVAT"), OpenKind::Modal},
        {QStringLiteral("mnuNarzTestSpojnosci"), QStringLiteral("dlgNapraw"), OpenKind::Modeless},
    };
    return commands;
}

// Maps a button's tool tip to the command it runs. There are nine pairs, one for each
// non-separator entry of toolButtonDefs, with keys equal to those toolTip strings. Editing a tool
// tip in only one of the two tables breaks the link. "toolNowy" is the one target that is not an
// item name from menuItemDefs.
const std::vector<std::pair<QString, QString>>& toolDispatch()
{
    static const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("Nowy dokument"), QStringLiteral("toolNowy")},
        {QStringLiteral("Dokumenty magazynowe"), QStringLiteral("mnuKarDokum")},
        {QStringLiteral("Pozycje dokumentów"), QStringLiteral("mnuKarPozycje")},
        {QStringLiteral("Drukuj..."), QStringLiteral("mnuBazaDrukuj")},
        {QStringLiteral("Słownik kontrahentów"), QStringLiteral("mnuSloKontrah")},
        {QStringLiteral("Kartoteka magazynowa"), QStringLiteral("mnuKarMagazyn")},
        {QStringLiteral("Słownik towarów"), QStringLiteral("mnuSloProdukty")},
        {QStringLiteral("Sumuj"), QStringLiteral("mnuKarSumuj")},
        {QStringLiteral("Filtr..."), QStringLiteral("mnuKarFiltr")},
    };
    return table;
}

// The comparison is exact and case-sensitive, so "dokumenty", a value with a trailing space or an
// empty string all fall through to the null result.
QString startWindowCommand(const QString& oknoStart)
{
    if (oknoStart == QLatin1String("Dokumenty"))
        return QStringLiteral("mnuKarDokum");
    if (oknoStart == QLatin1String("Zedezaz"))
        return QStringLiteral("mnuKarMagazyn");
    if (oknoStart == QLatin1String("Kontrahenci"))
        return QStringLiteral("mnuSloKontrah");
    if (oknoStart == QLatin1String("Produkty"))
        return QStringLiteral("mnuSloProdukty");
    // A null QString (isEmpty() is true) means no start window, so callers should test for
    // emptiness rather than compare against a command name.
    return QString();
}

} // namespace zz
