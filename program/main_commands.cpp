// The rows of the main window's command table and the few commands with logic of their own
// that need the window: the sum toggle and the layout save.
#include "program/main_commands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_from_archiw.h"
#include "app/maintenance/base_repair.h"
#include "app/maintenance/base_save_as.h"
#include "app/cardfile/grid_rows.h"
#include "app/login/base_list.h"
#include "app/shell/guarded_step.h"
#include "app/shell/main_window_items.h"
#include "app/maintenance/maintenance_commands.h"
#include "app/cardfile/menu_card.h"
#include "app/users/users_menu_command.h"
#include "program/combo_base_picker.h"
#include "program/edit_commands.h"
#include "app/shell/frm_about.h"
#include "program/help_commands.h"
#include "app/shell/mail_question.h"
#include "program/mdi_arrange.h"
#include "program/mdi_menu.h"
#include "program/print_commands.h"
#include "app/shell/program_info.h"
#include "program/suite_programs.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "stock/working_context.h"
#include "platform/report/printer_setup.h"
#include "platform/ui/prompt_service.h"
#include "stock/windows/register_commands.h"

namespace zz {

namespace {

// The current database's path, as the maintenance routines take it.
QString databasePath(mdiMenu& main)
{
    // The picker's current value is handed unchanged as the path to each "&Baza" maintenance row;
    // nothing here checks it first.
    return main.basePicker().Value();
}

// Gives the active card file the focus before a routine that works on "the active window".
void focusCardFile(mdiMenu& main)
{
    // Only the widget inside the current MDI subwindow takes the focus; with no current subwindow
    // nothing is focused and the routine starts anyway.
    if (QWidget* card = activeCardFile(main))
        card->setFocus();
}

// Calls `member` of the active window, the list whose grid opened the context menu (a
// picker too); a window without it, the main window among them, is passed over.
void callActive(mdiMenu& main, const char* member)
{
    // OknoKar() decides which window is meant, so a picker standing over a card file gets the
    // command rather than the card file behind it; with no window, or when it is the main window,
    // nothing is called.
    QWidget* target = OknoKar();
    if (target && target != &main)
        callMember(target, member);
}

// "&Znajdź": the search window, modeless and owned by the main window; one already loaded
// is only brought to the front (it keeps its target).
void openSearch(mdiMenu& main)
{
    // The wait cursor is popped before the window is shown, so it never stays over the modeless
    // search window.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    focusCardFile(main);
    // A search window already loaded is reused rather than a second one made; only a fresh load is
    // reparented.
    QWidget* search = findLoadedWindow(QStringLiteral("dlgZnajdz"));
    if (!search) {
        search = loadWindow(QStringLiteral("dlgZnajdz"));
        // Keeping the Dialog flag while reparenting leaves the search window a separate top-level
        // window owned by the main window instead of a child widget drawn inside it.
        if (search)
            search->setParent(&main, search->windowFlags() | Qt::Dialog);
    }
    QApplication::restoreOverrideCursor();
    // Show, raise and activate together bring a hidden or covered window to the front with the
    // keyboard focus.
    if (search) {
        search->show();
        search->raise();
        search->activateWindow();
    }
}

// "&Filtr": the filter chooser, modal and owned by the main window, only while the item
// `item` is enabled (the toolbar button and the status panel reach it while it is not). An
// error only releases the window.
void openFilterChooser(mdiMenu& main, const QString& item)
{
    // A missing action does not block the chooser; only an action that exists and is disabled
    // returns early, because the toolbar button and status panel call this directly.
    if (QAction* action = main.command(item); action && !action->isEnabled())
        return;
    // The QPointer turns null if the chooser is deleted while exec runs, so the deleteLater below
    // then acts on nothing.
    QPointer<QWidget> chooser;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        focusCardFile(main);
        chooser = loadWindow(QStringLiteral("dlgFiltrUstaw"));
        QApplication::restoreOverrideCursor();
        if (auto* dialog = qobject_cast<QDialog*>(chooser.data())) {
            dialog->setParent(&main, dialog->windowFlags() | Qt::Dialog);
            // exec blocks until the chooser is closed; a loaded widget that is not a QDialog is
            // never shown and is only released below.
            dialog->exec();
        }
    } catch (...) {
        // A failure may leave the wait cursor pushed with no matching pop, so every stacked
        // override cursor is removed, not just one.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    // deleteLater defers deletion until control returns to the event loop, after exec has fully
    // unwound.
    if (chooser)
        chooser->deleteLater();
}

// After the creator: the databases it registered join the picker; the open database and
// its row stay as they were.
void readCreatedDatabases(mdiMenu& main)
{
    // Called from startDaroduv's completion callback in the mnuNarzDaroduv row, wrapped in
    // runIgnoringErrors like the clipboard and grid-copy rows.
    runIgnoringErrors([&main] { BaseListReread(main.basePicker()); });
}

// The availability test of the printing and report rows: when it is false at install time those
// commands get an empty handler.
bool printerInstalled()
{
    return reportPrinter() != nullptr;
}

} // namespace

// Each opener receives the main window as a plain QWidget; a caller may replace any of them, and
// an empty one leaves its command with an empty handler.
MainCommandOpeners defaultOpeners()
{
    MainCommandOpeners o;
    o.registerWizard = [](QWidget* main) { stock::mnuNarzKreRejestr(main); };
    o.registerParameters = [](QWidget* main) { stock::mnuNarzParRejestr(main); };
    o.monthClosing = [](QWidget* main) { stock::mnuNarzZamMies(main); };
    o.about = [](QWidget* main) { showAbout(main); };
    o.users = [](QWidget* main) { mnuUzytkownicy(main); };
    return o;
}

// The current subwindow, not the active one: QMdiArea keeps it set while the application is
// inactive, so commands reached from outside the area still find the card file.
QWidget* activeCardFile(mdiMenu& main)
{
    QMdiSubWindow* sub = main.mdiArea()->currentSubWindow();
    return sub ? sub->widget() : nullptr;
}

std::vector<MainCommand> mainCommands(const MainCommandOpeners& openers)
{
    // An empty function becomes an empty row handler, which installMainCommands installs as an
    // empty handler; a set one is wrapped to pass &main.
    auto opener = [](const std::function<void(QWidget*)>& open) -> std::function<void(mdiMenu&)> {
        if (!open)
            return {};
        return [open](mdiMenu& main) { open(&main); };
    };
    // Each row holds a command name, its handler and an optional availability test that is checked
    // once, at install time.
    std::vector<MainCommand> rows = {
        // "&Baza"
        {QStringLiteral("mnuNarzOdtworz"), [](mdiMenu& m) { BaseFromArchiw(databasePath(m)); }, {}},
        {QStringLiteral("mnuNarzArchiw"), [](mdiMenu& m) { BaseToArchiwCommand(databasePath(m)); }, {}},
        {QStringLiteral("mnuNarzZapisz"), [](mdiMenu& m) { BaseSaveAs(databasePath(m)); }, {}},
        {QStringLiteral("mnuNarzDefrag"), [](mdiMenu& m) { BaseDefragCommand(databasePath(m)); }, {}},
        {QStringLiteral("mnuNarzNapraw"), [](mdiMenu& m) { BaseReapir(databasePath(m)); }, {}},
        {QStringLiteral("mnuNarzDaroduv"), [](mdiMenu& m) { startDaroduv(&m, [&m] { readCreatedDatabases(m); }); }, {}},
        {QStringLiteral("mnuBazaDrukuj"), [](mdiMenu& m) { printCardFile(&m, activeCardFile(m)); }, printerInstalled},
        {QStringLiteral("mnuBazaUzyt"), opener(openers.users), {}},
        {QStringLiteral("mnuBazaUstawDruk"), [](mdiMenu&) { report::chooseApplicationPrinter(); }, {}},
        // "&Edycja"
        {QStringLiteral("mnuEdycjaWytnij"), [](mdiMenu&) { runIgnoringErrors([] { editCut(QApplication::focusWidget()); }); }, {}},
        {QStringLiteral("mnuEdycjaKopiuj"), [](mdiMenu&) { runIgnoringErrors([] { editCopy(QApplication::focusWidget()); }); }, {}},
        {QStringLiteral("mnuEdycjaWklej"), [](mdiMenu&) { runIgnoringErrors([] { editPaste(QApplication::focusWidget()); }); }, {}},
        {QStringLiteral("mnuEdycjaZaznaczWiersze"), [](mdiMenu& m) { focusCardFile(m); KarMarkAll(); }, {}},
        {QStringLiteral("mnuEdycjaKopiujWiersze"), [](mdiMenu& m) { focusCardFile(m); runIgnoringErrors([] { GridCopyRows(); }); }, {}},
        {QStringLiteral("mnuKarZnajdz"), [](mdiMenu& m) { openSearch(m); }, {}},
        {QStringLiteral("mnuKarFiltr"), [](mdiMenu& m) { openFilterChooser(m, QStringLiteral("mnuKarFiltr")); }, {}},
        // "&Kartoteka"
        {QStringLiteral("mnuKarSumuj"), [](mdiMenu& m) { toggleSum(m); }, {}},
        // "&Narzędzia"
        {QStringLiteral("mnuParRejestr"), opener(openers.registerParameters), {}},
        {QStringLiteral("mnuNarzKreRejestr"), opener(openers.registerWizard), {}},
        {QStringLiteral("mnuNarzZamMies"), opener(openers.monthClosing), {}},
        {QStringLiteral("mnuNarzWersja"), [](mdiMenu& m) { startUpdate(m.windowTitle()); }, {}},
        // "&Okno"
        {QStringLiteral("mnuOknoKaskada"), [](mdiMenu& m) { m.mdiArea()->cascadeSubWindows(); }, {}},
        {QStringLiteral("mnuOknoPoziomo"), [](mdiMenu& m) { tileAcross(*m.mdiArea()); }, {}},
        {QStringLiteral("mnuOknoPionowo"), [](mdiMenu& m) { tileDown(*m.mdiArea()); }, {}},
        {QStringLiteral("mnuOknoUporzadkuj"), [](mdiMenu& m) { arrangeIcons(*m.mdiArea()); }, {}},
        // "&Pomoc"
        {QStringLiteral("mnuPomocSpis"), [](mdiMenu&) { helpContents(); }, {}},
        {QStringLiteral("mnuPomocIndeks"), [](mdiMenu&) { helpIndex(); }, {}},
        {QStringLiteral("mnuPomocPodrecznik"), [](mdiMenu&) { helpManual(); }, {}},
        {QStringLiteral("mnuPomocInternet"), [](mdiMenu&) { helpHomePage(); }, {}},
        {QStringLiteral("mnuPomocPytanie"), [](mdiMenu&) { MailQuestion(); }, {}},
        {QStringLiteral("mnuPomocOprog"), opener(openers.about), {}},
        // the context menu of the lists
        {QStringLiteral("mnuRSNowy"), [](mdiMenu& m) { callActive(m, "cmdNowy_Click"); }, {}},
        {QStringLiteral("mnuRSPopraw"), [](mdiMenu& m) { callActive(m, "cmdPopraw_Click"); }, {}},
        {QStringLiteral("mnuRSUsun"), [](mdiMenu& m) { callActive(m, "cmdUsun_Click"); }, {}},
        {QStringLiteral("mnuRSDrukuj"), [](mdiMenu& m) { printCardFile(&m, activeCardFile(m)); }, printerInstalled},
        {QStringLiteral("mnuRSZnajdz"), [](mdiMenu& m) { openSearch(m); }, {}},
        {QStringLiteral("mnuRSFiltr"), [](mdiMenu& m) { openFilterChooser(m, QStringLiteral("mnuRSFiltr")); }, {}},
        {QStringLiteral("mnuRSSumuj"), [](mdiMenu& m) { toggleSum(m); }, {}},
        {QStringLiteral("mnuRSZaznacz"), [](mdiMenu&) { runIgnoringErrors([] { KarMarkAll(); }); }, {}},
        {QStringLiteral("mnuRSKopiuj"), [](mdiMenu&) { runIgnoringErrors([] { GridCopyRows(); }); }, {}},
        {QStringLiteral("mnuRSZapisz"), [](mdiMenu& m) { saveWindowLayout(m); }, {}},
    };
    // "&Raport"
    for (const ReportCommand& r : reportCommands()) {
        // The name is copied into the lambda by value, so each report row prints its own report,
        // not the loop's last one.
        const QString name = r.command;
        rows.push_back({name, [name](mdiMenu& m) { printReport(&m, name); }, printerInstalled});
    }
    return rows;
}

void installMainCommands(mdiMenu& main, const MainCommandOpeners& openers)
{
    for (const MainCommand& row : mainCommands(openers)) {
        // A row is installed only when it has a handler and either no test or a test returning
        // true; with no printer, for example, mnuBazaDrukuj and every report row get an empty
        // handler.
        const bool on = row.run && (!row.available || row.available());
        if (!on) {
            main.setCommandHandler(row.name, {});
            continue;
        }
        mdiMenu* window = &main;
        main.setCommandHandler(row.name, [window, run = row.run] { run(*window); });
    }
    const std::vector<std::pair<QString, std::function<void(mdiMenu&)>>> openings = {
        {QStringLiteral("mnuEdycja"), editMenuOpening},
        {QStringLiteral("mnuKartoteka"), cardMenuOpening},
        {QStringLiteral("mnuParametry"), toolsMenuOpening},
    };
    for (const auto& [menuName, opening] : openings) {
        QAction* action = main.command(menuName);
        QMenu* menu = action ? action->menu() : nullptr;
        // The property marks a menu already hooked, so a second installMainCommands call does not
        // connect aboutToShow again and run each opening hook twice per display.
        if (!menu || menu->property("openingHooked").toBool())
            continue;
        menu->setProperty("openingHooked", true);
        // With &main as the context object, the connection is dropped when the main window is
        // destroyed.
        QObject::connect(menu, &QMenu::aboutToShow, &main, [window = &main, opening] {
            // A failing state check in a hook is ignored, so the menu still opens.
            runIgnoringErrors([&] { opening(*window); });
        });
    }
}

// The checked state of mnuRSSumuj is the one record of whether the sum bar is shown; both sum rows
// call this, so mnuKarSumuj and mnuRSSumuj keep one state.
void toggleSum(mdiMenu& main)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runIgnoringErrors([&] {
        QAction* mark = main.command(QStringLiteral("mnuRSSumuj"));
        if (!mark)
            return;
        // Example: unchecked before the call gives shown = true; the action becomes checked and
        // the card file is asked to show its bar.
        const bool shown = !mark->isChecked();
        mark->setChecked(shown);
        QWidget* card = activeCardFile(main);
        if (card)
            card->setFocus();
        // The card file locks its own painting while it lays the bar out. Locking the main
        // window as well left the list unpainted afterwards (the bar and its totals never
        // appeared until something else repainted the list).
        if (card)
            callMember(card, "KarSumuj", {shown});
        // Pending layout and paint events of the card file run before GridSumMenuSync reads the
        // state.
        QApplication::processEvents();
        GridSumMenuSync();
    });
    // The cursor is restored outside the wrapped body, so it is popped even when the body returns
    // early for a missing action.
    QApplication::restoreOverrideCursor();
}

// A visible picker takes precedence over the active window; the first visible one in loadedWindows
// order is the one saved.
void saveWindowLayout(mdiMenu& main)
{
    QWidget* target = nullptr;
    for (QWidget* w : loadedWindows())
        if (w->objectName().startsWith(QLatin1String("daj")) && w->isVisible()) {
            target = w;
            break;
        }
    if (!target)
        target = OknoKar();
    if (!target || target == &main)
        return;
    // Yes saves the user's layout ("1"), No restores the standard one ("0"), and Cancel or closing
    // the box does nothing.
    const int answer = ui::MsgBox(
        QStringLiteral("Ustawienia wyglądu okna, takie jak: szerokość pól wyboru, porządek sortowania oraz szerokość "
                       "kolumn tablicy zostaną zapisane.\n[Tak] - zapisanie ustawień użytkownika\n[Nie] - "
                       "przywrócenie ustawień standardowych\n[Anuluj] - rezygnacja z zapisu ustawień"),
        ui::vbYesNoCancel | ui::vbQuestion, programTitle());
    if (answer == ui::vbYes)
        callMember(target, "KarSaveParam", {QStringLiteral("1")});
    else if (answer == ui::vbNo)
        callMember(target, "KarSaveParam", {QStringLiteral("0")});
}

// Runs on each aboutToShow of the Edycja menu, so the gates reflect the focus widget at the moment
// the menu opens, not at click time.
void editMenuOpening(mdiMenu& main)
{
    const EditCommandStates s = editCommandStates(QApplication::focusWidget());
    main.setCommandGate(QStringLiteral("mnuEdycjaWklej"), mdiMenu::Gate::CardFile, s.paste);
    main.setCommandGate(QStringLiteral("mnuEdycjaKopiuj"), mdiMenu::Gate::CardFile, s.copy);
    main.setCommandGate(QStringLiteral("mnuEdycjaWytnij"), mdiMenu::Gate::CardFile, s.cut);
}

// The sum marks are synced only while the sum command is enabled; a disabled item is left as it
// is.
void cardMenuOpening(mdiMenu& main)
{
    QAction* sum = main.command(QStringLiteral("mnuKarSumuj"));
    if (sum && sum->isEnabled())
        GridSumMenuSync();
}

// Register parameters are offered only while RejestrId() is positive, checked again each time the
// Parametry menu opens.
void toolsMenuOpening(mdiMenu& main)
{
    main.setCommandGate(QStringLiteral("mnuParRejestr"), mdiMenu::Gate::CardFile, RejestrId() > 0);
}

} // namespace zz
