// The main window's command table: every installed command reaches its target, the print
// requests of the card files, the clipboard commands on a selection, the change of user
// with a window that refuses to close, the update program's arguments, the sum toggle and
// the layout save.
#include <gtest/gtest.h>
#include "program/main_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTableView>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "app/login/base_list_test_support.h"
#include "app/cardfile/kar_test_support.h"
#include "app/cardtools/windows/card_tools_windows.h"
#include "app/shell/window_factory.h"
#include "app/shell/report_print_test_support.h"
#include "program/combo_base_picker.h"
#include "program/edit_commands.h"
#include "program/help_commands.h"
#include "program/help_file.h"
#include "program/mdi_menu.h"
#include "program/mdi_menu_items.h"
#include "program/print_commands.h"
#include "program/program_test_support.h"
#include "program/suite_programs.h"
#include "platform/mail/desktop_launcher.h"
#include "platform/mail/launcher.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_setup.h"
#include "platform/vb/vb_error.h"
#include "testing/scripted_prompts.h"
#include "testing/test_desktop.h"

namespace zz {
namespace {

// A single log shared by every fake in this file: the launcher, the fake windows, the recording
// openers and the RecordingPrinter each append one line per call. A test checks what a command
// reached, and in which order, by comparing this list. Being static, it outlives each test, so
// SetUp clears it, and tests clear it again before each step they check.
QStringList& calls()
{
    static QStringList log;
    return log;
}

// Renders one print parameter for comparison. A missing Variant becomes "-" and anything else
// becomes its text, so eight missing parameters join to "-,-,-,-,-,-,-,-".
QString shown(const vb::Variant& v)
{
    return v.isMissing() ? QStringLiteral("-") : v.toString();
}

// Stands in for the desktop launcher through the fixture's ScopedLauncher. openUrl logs "open
// <url>" and answers `opens`. startDetached logs the program and its arguments joined by bars and
// always reports success.
class RecordingLauncher : public mail::Launcher {
public:
    bool openUrl(const QUrl& url) override
    {
        calls() << QStringLiteral("open ") + url.toString();
        return opens;
    }
    bool opens = true; // false: the desktop does not take what it is handed
    // Reports process id 0 when the caller asks for one, so nothing is really started.
    bool startDetached(const QString& program, const QStringList& arguments, qint64* processId) override
    {
        if (processId)
            *processId = 0;
        // With no arguments the line ends in a bare bar. A program "/p/daroduv" started with {}
        // logs "start /p/daroduv|", which is the form the daroduv case expects; with {"X"} it
        // would log "start /p/daroduv|X".
        calls() << QStringLiteral("start ") + program + QLatin1Char('|') + arguments.join(QLatin1Char('|'));
        return true;
    }
};

// A window of another part as the commands see it: it records the members they call.
class FakeListWindow : public QWidget {
    Q_OBJECT
public:
    // A refusing window ignores every close request. The change-of-user and creator tests use such
    // a window to see that a command leaves open windows alone.
    explicit FakeListWindow(const QString& name, bool refusesToClose = false) : m_refuses(refusesToClose)
    {
        setObjectName(name);
        // The sum bar starts hidden, matching the unchecked "&Sumuj" mark, so the first toggle
        // asks KarSumuj to show it.
        auto* sum = new QWidget(this);
        sum->setObjectName(QStringLiteral("gridSuma"));
        sum->hide();
        // Registering the window makes it visible to the lookups by name, so
        // findLoadedWindow("dokMGDOK") returns exactly this object.
        registerWindow(this);
    }
public Q_SLOTS:
    // Logs the option the layout save passes. Answering Yes to the question reaches this slot with
    // "1".
    void KarSaveParam(const QString& opcja) { calls() << objectName() + QStringLiteral(".KarSaveParam ") + opcja; }
    // Logs the request and then sets the bar's visibility to match, as a real card file would. The
    // menu state that reads the bar therefore sees the effect.
    void KarSumuj(bool shown)
    {
        calls() << objectName() + (shown ? QStringLiteral(".KarSumuj True") : QStringLiteral(".KarSumuj False"));
        // Relies on the "gridSuma" child made in the constructor; without it this would
        // dereference null.
        findChild<QWidget*>(QStringLiteral("gridSuma"))->setVisible(shown);
    }
    // Reached by the context menu's "&Nowy" on the active card file.
    void cmdNowy_Click() { calls() << objectName() + QStringLiteral(".cmdNowy_Click"); }

protected:
    // Ignoring the event keeps the window open, which makes any command that needs all windows
    // closed fail.
    void closeEvent(QCloseEvent* event) override
    {
        if (m_refuses)
            event->ignore();
    }

private:
    bool m_refuses;
};

// Builds openers that each log "<what> <owner's objectName>". The owner the commands pass is the
// main window, whose objectName is "mdiMenu", so the wizard logs "wizard mdiMenu". The initializer
// order follows the struct's fields: wizard, parameters, month, about, users.
MainCommandOpeners recordingOpeners()
{
    auto record = [](const char* what) {
        return [what](QWidget* owner) { calls() << QString::fromLatin1(what) + QLatin1Char(' ') + owner->objectName(); };
    };
    return {record("wizard"), record("parameters"), record("month"), record("about"), record("users")};
}

// Each test gets a fresh main window, with the commands installed against the recording openers
// and the recording printer.
class MainCommandsTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Clears the static log so a previous test's calls do not leak into this one.
        calls().clear();
        QApplication::clipboard()->clear();
        // The printer is swapped in before the window exists and before installMainCommands runs.
        // Installing decides whether the print rows are available from whether a report printer is
        // set; the parameters test shows the print commands off when it is null.
        previousPrinter = setReportPrinter(&printer);
        window = new mdiMenu;
        installMainCommands(*window, recordingOpeners());
    }
    void TearDown() override
    {
        // The window goes first, then the printer it was installed against is restored, in reverse
        // order of SetUp.
        delete window;
        setReportPrinter(previousPrinter);
        // What a test chose on its desktop, however it ended, is no choice of the next one.
        testing::forgetDesktopPrograms();
        ShellTest::TearDown();
    }
    // An executable file `name` in the folder the suite's programs are looked for in.
    QString suiteProgram(const QString& name)
    {
        // Points the suite's program folder into the test's own directory, so lookups of suite
        // programs see only files made here.
        settings().FolderPakiet = dir.filePath(QStringLiteral("pakiet"));
        QDir().mkpath(settings().FolderPakiet);
        const QString path = settings().FolderPakiet + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // Permissions are set after closing: owner read, write and execute only, so the file
        // counts as an executable program although it is empty.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // Adds `w` as an MDI child, shows it and makes it active, so the commands treat it as the
    // active card file. It returns the inner widget, not the QMdiSubWindow; the tiling test
    // reaches the frame through parentWidget().
    QWidget* addChild(QWidget* w)
    {
        QMdiSubWindow* sub = window->mdiArea()->addSubWindow(w);
        sub->show();
        window->mdiArea()->setActiveSubWindow(sub);
        return w;
    }

    // Writes into the same log as the launcher and openers. A print shows up as "print
    // mdiMenu|document group|report group|caption|parameters|shown".
    testing::RecordingPrinter printer{&calls()};
    ReportPrinter* previousPrinter = nullptr;
    RecordingLauncher launcher;
    // Declared after the launcher, so the scope is built after it and torn down before it; the
    // launcher it points to outlives its installation.
    mail::ScopedLauncher launcherScope{&launcher};
    testing::ScriptedPrompts prompts;
    // A guarded pointer lets a test check with isNull() whether the window survived, as the error
    // test does.
    QPointer<mdiMenu> window;
};

TEST_F(MainCommandsTest, EachCommandReachesItsTarget)
{
    // The creator must exist as an executable in the suite folder for mnuNarzDaroduv to start it.
    // It is started with no arguments, giving "start <path>|".
    const QString daroduv = suiteProgram(QStringLiteral("daroduv"));
    // With an https handler registered, the page command finds a browser and opens the page
    // instead of showing the no-browser message.
    testing::registerDesktopPrograms({QStringLiteral("x-scheme-handler/https")});
    struct Case {
        const char* command;
        QString call;
    };
    std::vector<Case> cases = {
        {"mnuNarzKreRejestr", QStringLiteral("wizard mdiMenu")},
        {"mnuNarzZamMies", QStringLiteral("month mdiMenu")},
        {"mnuPomocOprog", QStringLiteral("about mdiMenu")},
        {"mnuBazaUzyt", QStringLiteral("users mdiMenu")},
        {"mnuNarzDaroduv", QStringLiteral("start ") + daroduv + QLatin1Char('|')},
        {"mnuPomocInternet", QStringLiteral("open https://www.brenvo.pl/")},
        {"mnuRapStanDzien", QStringLiteral("print mdiMenu||MGSTA|Raport - Stan magazynu w dniu|-,-,-,-,-,-,-,-|shown")},
        {"mnuRapSprzNar", QStringLiteral("print mdiMenu||MGNAR|Raport - Obroty miesięcznie|-,-,-,-,-,-,-,-|shown")},
    };
    // Each command must run and leave exactly one log line, so the log is cleared per case.
    for (const Case& c : cases) {
        calls().clear();
        // runCommand answers whether the command ran; the parameters test shows it false when the
        // command is not available.
        EXPECT_TRUE(window->runCommand(QString::fromLatin1(c.command))) << c.command;
        EXPECT_EQ(calls(), QStringList{c.call}) << c.command;
    }
    // Every report item opens the dialog on its own group; the register check's wizard and
    // the public click reach the same target.
    calls().clear();
    // Every report command prints once, so the log holds one line per command; thirteen are
    // expected.
    for (const ReportCommand& r : reportCommands())
        EXPECT_TRUE(window->runCommand(r.command)) << r.command.toStdString();
    // Asserted before indexing, so a short log stops the test instead of reading past the end.
    ASSERT_EQ(calls().size(), 13);
    EXPECT_TRUE(calls()[4].contains(QStringLiteral("|RPDOK|Raport - Obroty wg dokumentów|")));
    calls().clear();
    // The public click method opens the same wizard as the command, with the main window as owner.
    window->mnuNarzKreRejestr_Click();
    EXPECT_EQ(calls(), QStringList{QStringLiteral("wizard mdiMenu")});

    // The context menu's "&Nowy" reaches the active card file.
    addChild(new FakeListWindow(QStringLiteral("karX")));
    calls().clear();
    // The context menu's "&Nowy" calls the cmdNowy_Click slot of the active child "karX" and
    // nothing else.
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuRSNowy")));
    EXPECT_EQ(calls(), QStringList{QStringLiteral("karX.cmdNowy_Click")});
}

TEST_F(MainCommandsTest, PrinterSetUpChangesTheApplicationPrinterWithoutADatabase)
{
    // Two printers, with "Biuro" as the default that becomes current first.
    report::ListPrinterSource printers({{QStringLiteral("Biuro"), {}, {}, report::a4PageTwips(), {}},
                                        {QStringLiteral("Magazyn"), {}, {}, report::a4PageTwips(), {}}},
                                       QStringLiteral("Biuro"));
    report::PrinterSource* previous = report::setPrinterSource(&printers);
    // The database gate of this command is already open although no database was opened, so
    // printer setup works before any database.
    ASSERT_TRUE(window->commandGate(QStringLiteral("mnuBazaUstawDruk"), mdiMenu::Gate::Database));
    // No answer stands for a cancelled dialog: the current printer stays "Biuro".
    prompts.expectPrinter(report::printerSetupTitle, std::nullopt);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuBazaUstawDruk")));
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Biuro"));
    ui::PrintDialogAnswer chosen;
    chosen.printerName = QStringLiteral("Magazyn");
    prompts.expectPrinter(report::printerSetupTitle, chosen);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuBazaUstawDruk")));
    EXPECT_EQ(report::currentPrinter()->deviceName, QStringLiteral("Magazyn"));
    // The dialog opens with the printer that was current at the time, "Biuro", preselected; the
    // choice of "Magazyn" applies only after it closes.
    EXPECT_EQ(prompts.shown().back().print.printerName, QStringLiteral("Biuro"));
    report::setPrinterSource(previous);
}

TEST_F(MainCommandsTest, RegisterParametersNeedARegisterAndPrintingNeedsThePrintDialog)
{
    openDatabase();
    addRegister(2, QStringLiteral("Alfa"), QStringLiteral("PZ"), QString());
    // The tools menu's opening step sets "Parametry &magazynu..." from the current register.
    // Emitting aboutToShow runs that step without showing the menu.
    auto* tools = window->command(QStringLiteral("mnuParametry"))->menu();
    Q_EMIT tools->aboutToShow();
    // No user or register context exists yet, so RejestrId is not positive and the command does
    // not run.
    EXPECT_FALSE(window->runCommand(QStringLiteral("mnuParRejestr"))) << "no register yet";
    // A user and UstawKontekstBazy set up the register context that makes RejestrId positive.
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
    UstawKontekstBazy();
    ASSERT_GT(RejestrId(), 0);
    // The state is recomputed only when the menu opens, so the menu is opened again after the
    // context changes.
    Q_EMIT tools->aboutToShow();
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuParRejestr")));
    EXPECT_EQ(calls(), QStringList{QStringLiteral("parameters mdiMenu")});

    // Without a print dialog, installing again removes the handlers of the print rows; the menu
    // items and the toolbar's print buttons both become unavailable.
    setReportPrinter(nullptr);
    installMainCommands(*window, recordingOpeners());
    for (const char* name : {"mnuBazaDrukuj", "mnuRSDrukuj", "mnuRapStanDzien", "mnuRapNota"})
        EXPECT_FALSE(window->commandGate(QString::fromLatin1(name), mdiMenu::Gate::Available)) << name;
    // Toolbar buttons are named from 1 through toolButtonName(i), while the definitions are
    // indexed from 0, hence i - 1. Each button whose tooltip is "Drukuj..." must be off.
    for (int i = 1; i <= int(toolButtonDefs().size()); ++i)
        if (toolButtonDefs()[i - 1].toolTip == QLatin1String("Drukuj...")) {
            EXPECT_FALSE(window->commandGate(toolButtonName(i), mdiMenu::Gate::Available));
        }
    // Installing again once the printer is back makes the print rows available again.
    setReportPrinter(&printer);
    installMainCommands(*window, recordingOpeners());
    EXPECT_TRUE(window->commandGate(QStringLiteral("mnuRapStanDzien"), mdiMenu::Gate::Available));
}

// A card file over the test table whose columns carry the names the print command reads.
class PrintCard : public KarCardFile {
public:
    // The query aliases the test table's columns to the names the print request reads: Indkon,
    // Inddok, Numer, Indsdm, WartNetto and Indrmg. Indkon is the key field, which supplies the
    // first parameter of the "Kontrahenci" and "Produkty" requests.
    explicit PrintCard(const QString& caption)
        : KarCardFile(QStringLiteral("karPRN"), caption, QStringLiteral("Druk"))
    {
        setBaseQuery(QStringLiteral("SELECT tkon.symbol AS Indkon, tkon.symbol AS Inddok, tkon.nazwa AS Numer, "
                                    "tkon.notatka AS Indsdm, tkon.kwota AS WartNetto, tkon.rejestr AS Indrmg "
                                    "FROM tkon WHERE 1 = 1 "));
        setColumns({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                    QStringLiteral("E"), QStringLiteral("F")});
        setKeyField(QStringLiteral("Indkon"));
        // The sheet combo named "cmbArkusz" supplies the "Arkusze spisowe" request's first
        // parameter, its text "Arkusz 7".
        auto* sheet = new QComboBox(this);
        sheet->setObjectName(QStringLiteral("cmbArkusz"));
        sheet->addItem(QStringLiteral("Arkusz 7"));
    }
};

TEST_F(MainCommandsTest, PrintRequestFollowsTheCardFileCaption)
{
    openDatabase();
    exec(QStringLiteral("CREATE TABLE tkon (indkon INTEGER PRIMARY KEY AUTOINCREMENT, symbol TEXT, nazwa TEXT, "
                        "kwota REAL, notatka TEXT, rejestr INTEGER)"));
    // The row belongs to register 7, not to the current register 4: a document is printed
    // from the register of the row under the cursor.
    exec(QStringLiteral("INSERT INTO tkon (symbol, nazwa, kwota, notatka, rejestr) VALUES ('K01', 'PZ/1', 12.5, 'S1', 7)"));
    addRegister(4, QStringLiteral("Alfa"), QStringLiteral("PZ"), QString());
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
    UstawKontekstBazy();
    ASSERT_EQ(RejestrId(), 4);

    struct Case {
        QString caption;
        QString request; // documentGroup|reportGroup|caption|parameters; empty: nothing printed
    };
    // The documents case traces the row: register 7, then K01, PZ/1 and S1, then the amount 12.5,
    // which its text renders as "12,5". The joined line therefore shows what looks like nine
    // fields. Only the exact captions listed get a request; "kontrahenci" in lower case and the
    // shorter "Dokumenty" get none.
    const std::vector<Case> cases = {
        {QStringLiteral("Kontrahenci"), QStringLiteral("WIKON|SWKON|Wydruk - Kontrahenci|K01,-,-,-,-,-,-,-")},
        {QStringLiteral("Produkty"), QStringLiteral("WIPRO|SWPRO|Wydruk - Produkty|K01,-,-,-,-,-,-,-")},
        {QStringLiteral("Kartoteka magazynowa"), QStringLiteral("|MGKAR|Wydruk - Kartoteka magazynowa|-,-,-,-,-,-,-,-")},
        {QStringLiteral("Arkusze spisowe"), QStringLiteral("|MGASP|Wydruk - Arkusz spisowy|Arkusz 7,-,-,-,-,-,-,-")},
        {QStringLiteral("Dokumenty magazynowe"),
         QStringLiteral("DOKMG|MGDOK|Wydruk - Kartoteka dokumentów magazynowych|7,K01,PZ/1,S1,12,5,-,-,-")},
        {QStringLiteral("Pozycje dokumentów magazynowych"),
         QStringLiteral("|MGPOZ|Drukuj - Pozycje dokumentów magazynowych|-,-,-,-,-,-,-,-")},
        {QStringLiteral("Symbole klasyfikacji statystycznych"),
         QStringLiteral("|SWKLA|Drukuj - Symbole klasyfikacji statystycznych|-,-,-,-,-,-,-,-")},
        {QStringLiteral("kontrahenci"), QString()},
        {QStringLiteral("Dokumenty"), QString()},
    };
    for (const Case& c : cases) {
        // A card is built per case on the stack, loaded, and put on its single row, so the
        // parameters come from row 0.
        PrintCard card(c.caption);
        card.KarLoad();
        card.grid()->setCurrentRow(0);
        const std::optional<PrintRequest> r = cardFilePrintRequest(&card);
        QString got;
        if (r) {
            QStringList p;
            for (const vb::Variant& v : r->parameters)
                p << shown(v);
            // Flattened to "document group|report group|caption|parameters" for one comparison per
            // case.
            got = QStringList{r->documentGroup, r->reportGroup, r->caption, p.join(QLatin1Char(','))}.join(
                QLatin1Char('|'));
        }
        EXPECT_EQ(got.toStdString(), c.request.toStdString()) << c.caption.toStdString();
    }
    EXPECT_FALSE(cardFilePrintRequest(nullptr));

    // An empty list leaves the row's parameters out.
    exec(QStringLiteral("DELETE FROM tkon"));
    PrintCard empty(QStringLiteral("Kontrahenci"));
    empty.KarLoad();
    EXPECT_TRUE(cardFilePrintRequest(&empty)->parameters[0].isMissing());
    // An empty document list has no row to take the register from: the current one.
    PrintCard noDocuments(QStringLiteral("Dokumenty magazynowe"));
    noDocuments.KarLoad();
    // With no row to read a register from, the documents request falls back to the current
    // register, 4.
    EXPECT_EQ(shown(cardFilePrintRequest(&noDocuments)->parameters[0]), QStringLiteral("4"));

    // The command prints the main window's active child, owned by the main window, and
    // does nothing without one.
    window->setCommandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::CardFile, true);
    window->setCommandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::Rights, true);
    calls().clear();
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuBazaDrukuj")));
    EXPECT_TRUE(calls().isEmpty());
    addChild(new PrintCard(QStringLiteral("Kartoteka magazynowa")));
    // With the child active, the command prints the child's request with the main window as owner,
    // giving the "print mdiMenu||MGKAR|..." line.
    window->setCommandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::CardFile, true);
    window->runCommand(QStringLiteral("mnuBazaDrukuj"));
    EXPECT_EQ(calls(), QStringList{QStringLiteral(
                           "print mdiMenu||MGKAR|Wydruk - Kartoteka magazynowa|-,-,-,-,-,-,-,-|shown")});
}

TEST_F(MainCommandsTest, AnErrorACommandLeavesUncaughtIsReportedUnderItsNameAndTheWindowStays)
{
    window->show();
    window->setCommandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::CardFile, true);
    window->setCommandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::Rights, true);
    // The handler throws the error a Null turned into text raises, number 94, and does not catch
    // it.
    window->setCommandHandler(QStringLiteral("mnuBazaDrukuj"), [] {
        // What a Null field turned into text raises.
        throw vb::VbError(94, QStringLiteral("Zedezaz"), QStringLiteral("Invalid use of Null"));
    });
    QAction* item = window->command(QStringLiteral("mnuBazaDrukuj"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    // Triggering the QAction takes the menu's path. The error is reported once, labelled with the
    // command name plus "_Click", and the window neither closes nor hides.
    item->trigger();
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("mnuBazaDrukuj_Click"));
    EXPECT_EQ(errors.reports()[0].number, 94);
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());

    // The program goes on: the next command runs.
    window->setCommandHandler(QStringLiteral("mnuBazaDrukuj"), [] { calls() << QStringLiteral("drukuj"); });
    // After the error, the next trigger runs the new handler and no further report is added.
    item->trigger();
    EXPECT_EQ(calls(), QStringList{QStringLiteral("drukuj")});
    EXPECT_EQ(errors.reports().size(), 1u);
}

TEST_F(MainCommandsTest, CutCopyAndPasteWorkOnTheSelectionAndTheCaret)
{
    QLineEdit edit;
    struct Case {
        const char* name;
        void (*command)(QWidget*);
        QString text;
        int selStart, selLength; // selLength 0: only the caret at selStart
        QString clipboardBefore;
        QString textAfter, clipboardAfter;
        bool readOnly = false;
    };
    // Worked cases: cutting "bcd" from "abcdef" leaves "aef"; pasting "XY" over "bc" gives
    // "aXYdef"; pasting at caret 3 gives "abcXYdef". Without a selection, or on a read-only
    // control, cut leaves both the text and the clipboard's "old" as they were.
    const std::vector<Case> cases = {
        {"cut part", editCut, QStringLiteral("abcdef"), 1, 3, QStringLiteral("old"), QStringLiteral("aef"),
         QStringLiteral("bcd")},
        {"copy part", editCopy, QStringLiteral("abcdef"), 2, 2, QStringLiteral("old"), QStringLiteral("abcdef"),
         QStringLiteral("cd")},
        {"paste over selection", editPaste, QStringLiteral("abcdef"), 1, 2, QStringLiteral("XY"),
         QStringLiteral("aXYdef"), QStringLiteral("XY")},
        {"paste at caret", editPaste, QStringLiteral("abcdef"), 3, 0, QStringLiteral("XY"), QStringLiteral("abcXYdef"),
         QStringLiteral("XY")},
        {"cut without selection", editCut, QStringLiteral("abc"), 1, 0, QStringLiteral("old"), QStringLiteral("abc"),
         QStringLiteral("old")},
        {"cut read-only", editCut, QStringLiteral("abc"), 0, 2, QStringLiteral("old"), QStringLiteral("abc"),
         QStringLiteral("old"), true},
        {"paste read-only", editPaste, QStringLiteral("abc"), 0, 2, QStringLiteral("XY"), QStringLiteral("abc"),
         QStringLiteral("XY"), true},
    };
    for (const Case& c : cases) {
        edit.setReadOnly(c.readOnly);
        edit.setText(c.text);
        // The selection is set after setText because setting the text clears any selection. A zero
        // length places only the caret.
        if (c.selLength > 0)
            edit.setSelection(c.selStart, c.selLength);
        else
            edit.setCursorPosition(c.selStart);
        QApplication::clipboard()->setText(c.clipboardBefore);
        c.command(&edit);
        EXPECT_EQ(edit.text(), c.textAfter) << c.name;
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter) << c.name;
    }

    // The menu's states: a grid has no selection; paste follows the clipboard.
    QTableView grid;
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // A grid has no text selection, so cut and copy are off while paste follows the clipboard's
    // text.
    EditCommandStates s = editCommandStates(&grid);
    EXPECT_FALSE(s.cut || s.copy);
    EXPECT_TRUE(s.paste);
    edit.setReadOnly(false);
    edit.setText(QStringLiteral("abc"));
    edit.setSelection(0, 1);
    // With an empty clipboard, paste is off even though a selection exists.
    QApplication::clipboard()->clear();
    s = editCommandStates(&edit);
    EXPECT_TRUE(s.cut && s.copy);
    EXPECT_FALSE(s.paste);
    edit.setReadOnly(true);
    // A read-only control offers no cut, and no control at all offers no copy.
    EXPECT_FALSE(editCommandStates(&edit).cut);
    EXPECT_FALSE(editCommandStates(nullptr).copy);
}

TEST_F(MainCommandsTest, ChangeOfUserKeepsTheUserWhenAWindowRefusesToClose)
{
    const QString path = openDatabase();
    addAdministrator();
    // The administrator gets the known test password, so the scripted login can succeed.
    exec(QStringLiteral("UPDATE dboso SET Haslo = ? WHERE Indoso = 'AD'"), {hashUserPassword(testing::AdminPassword)});
    // The database is listed and selected in the picker; the change of user logs into the selected
    // database.
    BaseList().push_back(BaseListEntry{.BaseName = QStringLiteral("test"), .BasePath = path});
    window->basePicker().AddEntry(path, QStringLiteral("test"));
    window->basePicker().setValue(path);
    // A user different from the one that logs in, so a failed change is visible as "XX" remaining.
    setCurrentUser(QStringLiteral("XX"), QStringLiteral("Ktoś"), true, QStringLiteral("E+W"));
    auto* editor = new FakeListWindow(QStringLiteral("dokMGDOK"), true);
    {
        // The block ends the first driver before the second one is made.
        testing::ModalDriver modal;
        modal.login();
        window->runCommand(QStringLiteral("mnuNarzZmienUzyt"));
        QApplication::processEvents();
    }
    // The refusing editor makes the change fail: the user stays, no last user is recorded, and the
    // editor is still loaded.
    EXPECT_EQ(UserId(), QStringLiteral("XX"));
    EXPECT_TRUE(BaseList()[0].LastUser.isEmpty());
    EXPECT_EQ(findLoadedWindow(QStringLiteral("dokMGDOK")), editor);

    // With the editor gone, the change succeeds and records "AD" as the database's last user.
    discardWindow(editor);
    testing::ModalDriver modal;
    modal.login();
    window->runCommand(QStringLiteral("mnuNarzZmienUzyt"));
    EXPECT_TRUE(modal.done());
    EXPECT_EQ(UserId(), QStringLiteral("AD"));
    EXPECT_EQ(BaseList()[0].LastUser, QStringLiteral("AD"));
}

TEST_F(MainCommandsTest, UpdateProgramGetsTheCaptionOnlyWhenNewerThanItsDate)
{
    const QDateTime midnight(QDate(2005, 9, 25), QTime(0, 0));
    const QString caption = QStringLiteral("Zedezaz");
    // The caption is passed only when the program's time is strictly after the fixed midnight.
    // Exactly midnight and one second before give no argument; one second after and 23:59 give the
    // caption.
    EXPECT_EQ(updateArguments(midnight, caption), QStringList());
    EXPECT_EQ(updateArguments(midnight.addSecs(-1), caption), QStringList());
    EXPECT_EQ(updateArguments(midnight.addSecs(1), caption), QStringList{caption});
    EXPECT_EQ(updateArguments(QDateTime(QDate(2005, 9, 25), QTime(23, 59)), caption), QStringList{caption});

    // Not found: the message, nothing started.
    settings().FolderPakiet = dir.filePath(QStringLiteral("brak"));
    prompts.expectMessage(QStringLiteral("Nie można zlokalizować pliku: update, plik ten powinien znajdować się w "
                                         "katalogu programów pakietu BRV: ")
                              + settings().FolderPakiet,
                          ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzWersja")));
    EXPECT_TRUE(calls().isEmpty());

    const QString path = suiteProgram(QStringLiteral("update"));
    for (const auto& [modified, expected] :
         {std::pair{midnight, QStringLiteral("|")}, std::pair{midnight.addSecs(60), QStringLiteral("|Zedezaz")}}) {
        QFile f(path);
        // The file is opened read-write because setFileTime needs an open file.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
        f.close();
        calls().clear();
        window->runCommand(QStringLiteral("mnuNarzWersja"));
        // At midnight the program starts with no argument ("|"); sixty seconds later it gets the
        // caption.
        EXPECT_EQ(calls().join(QLatin1Char('\n')).toStdString(), QString(QStringLiteral("start ") + path + expected).toStdString());
    }
}

TEST_F(MainCommandsTest, SumToggleFollowsTheContextMenuMark)
{
    addChild(new FakeListWindow(QStringLiteral("karSUM")));
    // Both sum items share one mark. Their gates are opened by hand since the fake window sets no
    // card-file state.
    window->setCommandGate(QStringLiteral("mnuRSSumuj"), mdiMenu::Gate::CardFile, true);
    window->setCommandGate(QStringLiteral("mnuKarSumuj"), mdiMenu::Gate::CardFile, true);
    window->command(QStringLiteral("mnuRSSumuj"))->trigger(); // the menu's own click
    window->runCommand(QStringLiteral("mnuKarSumuj"));
    // The first toggle shows the bar and the second, from the other item, hides it; the context
    // mark ends unchecked.
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("karSUM.KarSumuj True"), QStringLiteral("karSUM.KarSumuj False")}));
    EXPECT_FALSE(window->command(QStringLiteral("mnuRSSumuj"))->isChecked());
}

TEST_F(MainCommandsTest, LayoutSaveTargetsAVisiblePickerBeforeTheActiveWindow)
{
    const QString question = QStringLiteral(
        "Ustawienia wyglądu okna, takie jak: szerokość pól wyboru, porządek sortowania oraz szerokość kolumn tablicy "
        "zostaną zapisane.\n[Tak] - zapisanie ustawień użytkownika\n[Nie] - przywrócenie ustawień standardowych\n"
        "[Anuluj] - rezygnacja z zapisu ustawień");
    const int style = ui::vbYesNoCancel | ui::vbQuestion;
    // A hidden picker made before the visible one: only a visible picker is targeted.
    auto* hiddenPicker = new FakeListWindow(QStringLiteral("dajUKRYTY"));
    auto* picker = new FakeListWindow(QStringLiteral("dajTOWAR"));
    picker->show();
    // The first question is cancelled and saves nothing; the second is answered Yes and saves with
    // option "1" on the visible picker.
    prompts.expectMessage(question, ui::vbCancel, style).expectMessage(question, ui::vbYes, style);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuRSZapisz")));
    EXPECT_TRUE(calls().isEmpty());
    window->runCommand(QStringLiteral("mnuRSZapisz"));
    EXPECT_EQ(calls(), QStringList{QStringLiteral("dajTOWAR.KarSaveParam 1")});
    (void)hiddenPicker;
}


TEST_F(MainCommandsTest, SearchAndFilterCommandsOpenTheirWindowsByName)
{
    // Registers the makers of the search and filter windows so they can be loaded by name.
    registerCardToolsWindows();
    addChild(new FakeListWindow(QStringLiteral("karX")));
    for (const char* item : {"mnuKarZnajdz", "mnuRSZnajdz", "mnuKarFiltr", "mnuRSFiltr"})
        window->setCommandGate(QLatin1String(item), mdiMenu::Gate::CardFile, true);
    // The search window is modeless and loaded once; the second command brings it forward.
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuKarZnajdz")));
    QWidget* search = findLoadedWindow(QStringLiteral("dlgZnajdz"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->parentWidget(), window.data());
    EXPECT_TRUE(search->isVisible());
    // The second search command, from the context menu, brings forward the window already loaded
    // instead of making another.
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuRSZnajdz")));
    int loaded = 0;
    for (QWidget* w : loadedWindows())
        loaded += w->objectName() == QLatin1String("dlgZnajdz");
    EXPECT_EQ(loaded, 1);

    // The chooser is modal, owned by the main window and released after it closes.
    for (const char* item : {"mnuKarFiltr", "mnuRSFiltr"}) {
        QPointer<QWidget> seen;
        // The chooser runs modally inside runCommand. A zero-delay timer fires within that modal
        // loop, checks the window and closes it, so the command returns.
        QTimer::singleShot(0, window, [&seen, this] {
            seen = findLoadedWindow(QStringLiteral("dlgFiltrUstaw"));
            ASSERT_TRUE(seen);
            EXPECT_EQ(seen->parentWidget(), window.data());
            EXPECT_TRUE(seen->isModal());
            seen->close();
        });
        EXPECT_TRUE(window->runCommand(QLatin1String(item))) << item;
        // Delivering deferred deletes shows that the closed chooser is destroyed, which the
        // guarded pointer then reports as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(seen.isNull()) << item;
    }
    // Disabled, the filter command does nothing, also when the toolbar runs it.
    window->setCommandGate(QStringLiteral("mnuKarFiltr"), mdiMenu::Gate::CardFile, false);
    // The toolbar button labelled "Filtr..." goes through the same closed gate and loads nothing.
    window->toolbarClick(QStringLiteral("Filtr..."));
    EXPECT_EQ(findLoadedWindow(QStringLiteral("dlgFiltrUstaw")), nullptr);
    // Empty makers are registered for both names so later tests do not load these windows.
    registerWindowMaker(QStringLiteral("dlgFiltrUstaw"), {});
    registerWindowMaker(QStringLiteral("dlgZnajdz"), {});
}

TEST_F(MainCommandsTest, HelpFilesThatAreMissingAreReportedAndNotOpened)
{
    settings().FolderPomoc = dir.filePath(QStringLiteral("pomoc"));
    // Recomputes the help paths from the folder just set; a path set by an earlier test would
    // otherwise remain.
    zz::HelpFileSet(); // as the start-up does; an earlier test may have set it elsewhere
    for (const char* command : {"mnuPomocPodrecznik", "mnuPomocSpis", "mnuPomocIndeks"}) {
        prompts.expectMessageStartingWith(QStringLiteral("Sprawdź czy plik: ") + settings().FolderPomoc
                                              + QLatin1Char('/'),
                                          ui::vbOK);
        EXPECT_TRUE(window->runCommand(QString::fromLatin1(command))) << command;
    }
    EXPECT_TRUE(calls().isEmpty());
}

// A desktop of the test's own on which a viewer opens HTML pages and PDF files, as the
// association query reads it (see platform/ui/file_association_test.cpp).
void registerHelpViewers()
{
    // Registers programs for HTML and PDF so that opening a help file reaches the recording
    // launcher.
    testing::registerDesktopPrograms({QStringLiteral("text/html"), QStringLiteral("application/pdf")});
}

TEST_F(MainCommandsTest, HelpCommandsOpenTheHelpTheBuildWroteBesideTheProgram)
{
    registerHelpViewers();
    // The help's default place: the program's folder + "/Help", where the build writes it.
    const QString folder = QStringLiteral(ZEDEZAZ_PROGRAM_DIR "/Help");
    // The folder the build fills with the help files.
    settings().FolderPomoc = folder;
    zz::HelpFileSet();
    for (const char* command : {"mnuPomocSpis", "mnuPomocIndeks", "mnuPomocPodrecznik"})
        EXPECT_TRUE(window->runCommand(QString::fromLatin1(command))) << command;
    // The contents and index commands open the two HTML files, and the guide command opens the
    // PDF, in the order run.
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("open ") + QUrl::fromLocalFile(folder + QStringLiteral("/Zedezaz.html")).toString(),
                                    QStringLiteral("open ") + QUrl::fromLocalFile(folder + QStringLiteral("/Zedezaz-indeks.html")).toString(),
                                    QStringLiteral("open ") + QUrl::fromLocalFile(folder + QStringLiteral("/Zedezaz.pdf")).toString()}));

    // What is opened is the guide itself: its contents, its index and the PDF manual.
    auto head = [&folder](const char* name) {
        // Reads at most 4096 bytes; a missing file gives an empty string, which fails the checks
        // below.
        QFile f(folder + QLatin1Char('/') + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.read(4096)) : QString();
    };
    EXPECT_TRUE(head("Zedezaz.html").contains(QStringLiteral("Spis treści")));
    EXPECT_TRUE(head("Zedezaz-indeks.html").contains(QStringLiteral("<h1>Indeks</h1>")));
    EXPECT_TRUE(head("Zedezaz.pdf").startsWith(QStringLiteral("%PDF-")));
}

// A desktop with no program for HTML pages or PDF files: the files are there, so the user is
// told what is missing rather than sent to look for them; and the same when the desktop
// names a viewer but does not take the file.
TEST_F(MainCommandsTest, HelpFilesThatNoProgramOpensSayWhichProgramIsMissing)
{
    // Drops the programs an earlier step registered, and the bare desktop hides the machine's own
    // for this test's lifetime.
    testing::forgetDesktopPrograms();
    // Nothing of the machine's own desktop either, for this test only.
    const testing::BareDesktop bareDesktop(dir.filePath(QStringLiteral("pusty-pulpit")));
    const QString folder = QStringLiteral(ZEDEZAZ_PROGRAM_DIR "/Help");
    settings().FolderPomoc = folder;
    zz::HelpFileSet();
    const struct {
        const char* command;
        const char* file;
        const char* missing;
    } cases[] = {{"mnuPomocSpis", "Zedezaz.html", "stron HTML"},
                 {"mnuPomocIndeks", "Zedezaz-indeks.html", "stron HTML"},
                 {"mnuPomocPodrecznik", "Zedezaz.pdf", "plików PDF"}};
    const auto expectNoViewer = [&](const char* file, const char* missing) {
        ui::PromptExpectation box;
        box.text = QStringLiteral("Nie można otworzyć pliku pomocy: ") + folder + QLatin1Char('/') + QLatin1String(file)
                   + QStringLiteral(". Brak programu do wyświetlania ") + QString::fromUtf8(missing) + QLatin1Char('.');
        box.style = ui::vbInformation;
        box.title = QStringLiteral("Błąd otwarcia pliku");
        prompts.expect(box);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The file must exist, so the message is the missing-viewer one rather than the
        // missing-file one.
        ASSERT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(c.file)));
        expectNoViewer(c.file, c.missing);
        EXPECT_TRUE(window->runCommand(QString::fromLatin1(c.command)));
    }
    // Without a viewer the launcher is never called.
    EXPECT_TRUE(calls().isEmpty());

    registerHelpViewers();
    // Viewers are registered but the launcher refuses, so each command calls it once, three in
    // all, and still shows the message.
    launcher.opens = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        expectNoViewer(c.file, c.missing);
        EXPECT_TRUE(window->runCommand(QString::fromLatin1(c.command)));
    }
    EXPECT_EQ(calls().size(), 3);
}

// The home page and the question to the support on a desktop without a browser or a mail
// program: the desktop would fail out of sight, so the user is told, with the address to
// use from elsewhere; with both programs the page is opened and the question handed over.
TEST_F(MainCommandsTest, PageAndQuestionWithoutBrowserOrMailProgramSaySoWithTheAddress)
{
    testing::forgetDesktopPrograms();
    const testing::BareDesktop bareDesktop(dir.filePath(QStringLiteral("pusty-pulpit")));
    const QString noBrowser =
        QStringLiteral("Nie można otworzyć strony https://www.brenvo.pl/: brak przeglądarki internetowej.");
    const QString noMailProgram =
        QStringLiteral("Nie można utworzyć wiadomości do pytania@zedezaz.pl: brak programu pocztowego.");
    // Every mail mode from "0" to "3" gives the same message when no mail program exists, and the
    // message is the command's only effect.
    for (const char* mode : {"0", "1", "2", "3"}) {
        settings().MailMode = QString::fromLatin1(mode);
        prompts.expectMessage(noMailProgram, ui::vbOK, ui::vbInformation);
        EXPECT_TRUE(window->runCommand(QStringLiteral("mnuPomocPytanie"))) << mode;
    }
    prompts.expectMessage(noBrowser, ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuPomocInternet")));
    EXPECT_TRUE(calls().isEmpty()) << calls().join(QLatin1Char('\n')).toStdString();

    testing::registerDesktopPrograms({QStringLiteral("x-scheme-handler/https"), QStringLiteral("x-scheme-handler/mailto")});
    settings().MailMode = QStringLiteral("0");
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuPomocInternet")));
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuPomocPytanie")));
    ASSERT_EQ(calls().size(), 2);
    EXPECT_EQ(calls()[0], QStringLiteral("open https://www.brenvo.pl/"));
    // In mode "0" the question goes through a started mail program, with the address as its last
    // argument.
    EXPECT_TRUE(calls()[1].startsWith(QStringLiteral("start xdg-email|"))) << calls()[1].toStdString();
    EXPECT_TRUE(calls()[1].endsWith(QStringLiteral("|pytania@zedezaz.pl"))) << calls()[1].toStdString();

    // A desktop that names programs but does not take the page or the mail link.
    launcher.opens = false;
    settings().MailMode = QStringLiteral("1");
    prompts.expectMessage(noBrowser, ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuPomocInternet")));
    prompts.expectMessage(noMailProgram, ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuPomocPytanie")));
}

// The launcher of the running program, which also keeps the id of the program it started.
class StartingLauncher : public mail::DesktopLauncher {
public:
    bool openUrl(const QUrl&) override { return false; }
    bool startDetached(const QString& program, const QStringList& arguments, qint64* processId) override
    {
        // The id is always taken into started_, even when the caller asks for none, so the test
        // can stop the program it started.
        const bool started = DesktopLauncher::startDetached(program, arguments, &started_);
        if (processId)
            *processId = started_;
        return started;
    }
    qint64 started_ = 0;
};

// "&Daroduv bazy..." starts the real creator; a database it registers while it runs joins the
// picker when it ends, tested and logged in as at start-up, while the open database and its
// row stay as they were and no window is closed.
TEST_F(MainCommandsTest, TheCreatorsDatabasesJoinThePickerWhenItEnds)
{
    const QString firma = openDatabase(QStringLiteral("firma.mdb"));
    BaseList().push_back(BaseListEntry{.BaseName = QStringLiteral("firma"), .BasePath = firma});
    window->basePicker().AddEntry(firma, QStringLiteral("firma"));
    window->basePicker().setValue(firma);
    RegBaseKeySave(QStringLiteral("firma"), firma);
    // BaseKeys is refilled from the registry so it holds the keys as they stand before the creator
    // runs.
    BaseKeys().clear();
    RegKeysEnum(baseListKey(), BaseKeys());
    auto* editor = new FakeListWindow(QStringLiteral("dokMGDOK"), true);

    // The creator, a program of its own, reads and writes the registry of this test.
    const QByteArray configDir = qgetenv("ZEDEZAZ_CONFIG_DIR");
    // The creator runs as its own process and reads the configuration folder from this variable,
    // so it is pointed at the test's directory until the second run below has registered its
    // database.
    qputenv("ZEDEZAZ_CONFIG_DIR", QFile::encodeName(dir.path()));
    settings().FolderPakiet = QFileInfo(QStringLiteral(DARODUV_PATH)).absolutePath();
    StartingLauncher starting;
    mail::ScopedLauncher startingScope(&starting);
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuNarzDaroduv")));
    ASSERT_GT(starting.started_, 0);
    // Whatever the outcome, no creator is left running.
    const auto stopCreator = qScopeGuard([&starting] { ::kill(pid_t(starting.started_), SIGTERM); });

    // While it runs, a database is made and registered as its window makes it.
    const QString biuro = dir.filePath(QStringLiteral("biuro.mdb"));
    // A second run of the creator makes and registers "biuro" while the first one is still
    // running.
    EXPECT_EQ(QProcess::execute(QStringLiteral(DARODUV_PATH), {QStringLiteral("new"), biuro}), 0);
    qputenv("ZEDEZAZ_CONFIG_DIR", configDir);
    {
        // Gives the new database the administrator with the known password, so the login at
        // joining can succeed.
        dao::Workspace ws = dao::dbEngine().CreateWorkspace(QString(), QStringLiteral("Admin"));
        dao::Database db = ws.OpenDatabase(biuro, true);
        ensureAdministrator(db);
        db.Execute(QStringLiteral("UPDATE dboso SET Haslo = ? WHERE Indoso = 'AD'"), dao::dbFailOnError,
                   {hashUserPassword(testing::AdminPassword)});
        db.Close();
        ws.Close();
    }
    QTest::qWait(300);
    // The picker is read again only when the creator ends, so after the wait it still holds one
    // entry.
    EXPECT_EQ(window->basePicker().ListCount(), 1) << "read again only when the creator ends";

    testing::ModalDriver modal;
    // The login is scripted before the creator is stopped, since joining logs into the new
    // database as at start-up.
    modal.login();
    ::kill(pid_t(starting.started_), SIGTERM);
    // Polls every 20 ms for up to 20 seconds for the picker to grow to two entries after the
    // creator ends.
    QDeadlineTimer deadline(20000);
    while (window->basePicker().ListCount() < 2 && !deadline.hasExpired())
        QTest::qWait(20);
    EXPECT_TRUE(modal.done());
    ASSERT_EQ(window->basePicker().ListCount(), 2);
    EXPECT_EQ(window->basePicker().ItemText(1), QStringLiteral("biuro"));
    EXPECT_EQ(window->basePicker().ItemValue(1), QFileInfo(biuro).absoluteFilePath());
    // The picker's selection and the open database stay on "firma"; only the new entry and its
    // last user are added, and the refusing editor is still loaded.
    EXPECT_EQ(window->basePicker().Value(), firma);
    EXPECT_EQ(BaseDb().Name(), firma);
    ASSERT_EQ(BaseList().size(), 2);
    EXPECT_EQ(BaseList()[1].LastUser, QStringLiteral("AD"));
    EXPECT_EQ(findLoadedWindow(QStringLiteral("dokMGDOK")), editor);
    discardWindow(editor);
}

TEST_F(MainCommandsTest, TilingAcrossStacksTheWindowsAndDownPutsThemSideBySide)
{
    window->resize(800, 600);
    window->show();
    QWidget* a = addChild(new QWidget);
    QWidget* b = addChild(new QWidget);
    // "Poziomo" stacks the children: both frames are as wide as the viewport, share a left edge,
    // and b starts on the row after a ends.
    window->runCommand(QStringLiteral("mnuOknoPoziomo"));
    const QRect ra = a->parentWidget()->geometry();
    const QRect rb = b->parentWidget()->geometry();
    EXPECT_EQ(ra.width(), window->mdiArea()->viewport()->width());
    EXPECT_EQ(ra.left(), rb.left());
    EXPECT_EQ(ra.bottom() + 1, rb.top());
    // "Pionowo" puts them side by side: both frames are as tall as the viewport, share a top edge,
    // and b starts on the column after a ends.
    window->runCommand(QStringLiteral("mnuOknoPionowo"));
    const QRect da = a->parentWidget()->geometry();
    const QRect db = b->parentWidget()->geometry();
    EXPECT_EQ(da.height(), window->mdiArea()->viewport()->height());
    EXPECT_EQ(da.top(), db.top());
    EXPECT_EQ(da.right() + 1, db.left());
}

} // namespace
} // namespace zz

#include "main_commands_test.moc"
