#include <gtest/gtest.h>
#include "program/mdi_menu.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include "admin/windows/admin_windows.h"
#include "app/login/base_list_test_support.h"
#include "app/database/register_access.h"
#include "program/auto_refresh.h"
#include "app/shell/band_bar.h"
#include "program/combo_base_picker.h"
#include "program/instance_check.h"
#include "app/shell/form_routines.h"
#include "app/shell/layout_persistence.h"
#include "app/shell/window_factory.h"
#include "program/main_window_startup.h"
#include "program/mdi_menu_items.h"
#include "program/program_test_support.h"
#include "program/startup.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_source.h"
#include "reports/engine/windows/report_settings_windows.h"
#include "controls/zan_combo.h"
#include "platform/ui/twips.h"
#include "stocktaking/windows/consistency_run_hook.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace zz {
namespace {

QStringList& windowCalls()
{
    static QStringList log;
    return log;
}

// A card file or picker of another subsystem as the main window and the timer see it.
class FakeCard : public QWidget {
    Q_OBJECT

public:
    explicit FakeCard(const QString& name, bool failing = false, bool refusesToClose = false)
        : m_failing(failing), m_refuses(refusesToClose)
    {
        setObjectName(name);
        setProperty("Tag", QStringLiteral("kartoteka"));
    }
    // Registered as loaded, the way the window maker registers it.
    static FakeCard* loaded(const QString& name, bool failing = false, bool refuses = false)
    {
        auto* w = new FakeCard(name, failing, refuses);
        w->setAttribute(Qt::WA_DeleteOnClose);
        registerWindow(w);
        return w;
    }

public Q_SLOTS:
    // A failing list answers False, as a list does after reporting its failed reload.
    bool KarRefresh(bool useFilter)
    {
        windowCalls() << objectName() + (useFilter ? QStringLiteral(".KarRefresh(True)") : QStringLiteral(".KarRefresh(False)"));
        return !m_failing;
    }
    void GridRefresh() { windowCalls() << objectName() + QStringLiteral(".GridRefresh"); }
    void cmdNowy_Click() { windowCalls() << objectName() + QStringLiteral(".cmdNowy_Click"); }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_refuses)
            event->ignore();
    }

private:
    bool m_failing;
    bool m_refuses;
};

// The main window's own state around each test.
class MainWindowTest : public testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        windowCalls().clear();
    }
    void TearDown() override
    {
        delete window;
        ShellTest::TearDown();
    }
    mdiMenu* makeWindow()
    {
        window = new mdiMenu;
        return window;
    }
    bool enabled(const QString& name) const { return window->command(name)->isEnabled(); }

    QPointer<mdiMenu> window;
};

TEST_F(MainWindowTest, MenusCarryTheirCaptionsShortcutsAndStartStates)
{
    makeWindow();
    for (const MenuItemDef& def : menuItemDefs()) {
        if (def.name.isEmpty())
            continue;
        QAction* action = window->command(def.name);
        ASSERT_NE(action, nullptr) << def.name.toStdString();
        if (def.caption != QLatin1String("-")) {
            EXPECT_EQ(action->text(), def.caption) << def.name.toStdString();
            EXPECT_EQ(action->shortcut(), QKeySequence(def.shortcut)) << def.name.toStdString();
        }
        EXPECT_EQ(action->isVisible(), !def.hidden) << def.name.toStdString();
        if (def.startsOff) {
            EXPECT_FALSE(action->isEnabled()) << def.name.toStdString();
        }
    }
    EXPECT_EQ(window->command(QStringLiteral("mnuKarSumuj"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(window->command(QStringLiteral("mnuBaza"))->text(), QStringLiteral("&Baza"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Zedezaz"));
    EXPECT_EQ(window->property("Tag").toString(), QStringLiteral("mdi"));
    EXPECT_FALSE(window->statusPanel(3)->text().isEmpty());
    EXPECT_EQ(window->statusPanel(4)->text(), QStringLiteral("FILTR"));
    ASSERT_EQ(window->toolMenu()->actions().size(), 14);
    EXPECT_EQ(window->command(toolButtonName(14))->toolTip(), QStringLiteral("Filtr..."));
    EXPECT_TRUE(window->command(toolButtonName(2))->isSeparator());
}

// Without a database only "Otwórz...", the list of databases, the printer and margins and
// "Zakończ" stay in "&Baza", besides the menus "&Edycja", "&Okno" and "&Pomoc"; rights and
// card-file states are not overridden when the database commands come back.
TEST_F(MainWindowTest, DatabaseCommandsFollowTheDatabaseWithoutOverridingRights)
{
    registerWindowMaker(QStringLiteral("kreRejmg"), [] { return new QWidget; });
    registerWindowMaker(QStringLiteral("karMGDOK"), [] { return new FakeCard(QStringLiteral("karMGDOK")); });
    makeWindow();
    window->MenuBaseEnable(false);
    for (const QString& name : databaseCommandNames())
        EXPECT_FALSE(enabled(name)) << name.toStdString();
    for (int i = 1; i <= 14; ++i)
        if (!window->command(toolButtonName(i))->isSeparator()) {
            EXPECT_FALSE(enabled(toolButtonName(i))) << i;
        }
    EXPECT_FALSE(window->cmbBaza()->isEnabled() && window->cmbBaza()->ControlEnabled());
    EXPECT_FALSE(window->cmbOkres()->ControlEnabled());
    for (const char* kept : {"mnuBazaOtworz", "mnuZakoncz", "mnuBaza", "mnuEdycja", "mnuOkno", "mnuPomoc"})
        EXPECT_TRUE(enabled(QString::fromLatin1(kept))) << kept;
    for (const char* kept : {"mnuBazaLista", "mnuBazaUstawDruk", "mnuBazaUstawMarg", "mnuBazaUstaw"})
        EXPECT_TRUE(window->commandGate(QString::fromLatin1(kept), mdiMenu::Gate::Database)) << kept;

    // A "D" level locks the register wizard; the database coming back does not unlock it.
    UserCommandStates states;
    states.commands = levelLockedStates(RightsEditDocuments);
    userShellHooks().applyCommandStates(states);
    window->MenuBaseEnable(true);
    EXPECT_FALSE(enabled(QStringLiteral("mnuNarzKreRejestr")));
    EXPECT_FALSE(enabled(toolButtonName(1)));
    EXPECT_TRUE(enabled(QStringLiteral("mnuKarDokum")));
    EXPECT_FALSE(enabled(QStringLiteral("mnuKarZnajdz"))); // starts off: a card file is not active
    EXPECT_FALSE(enabled(QStringLiteral("mnuKarPozycje"))); // its window belongs to no one yet
    states.commands = levelLockedStates(RightsEdit);
    userShellHooks().applyCommandStates(states);
    EXPECT_TRUE(enabled(QStringLiteral("mnuNarzKreRejestr")));
    EXPECT_TRUE(enabled(toolButtonName(1)));
}

// Once their windows are registered, "&Styl raportu..." needs a database and "&Marginesy..." is
// offered without one too; each opens its window modal, owned by the main window.
TEST_F(MainWindowTest, ReportStyleNeedsADatabaseAndMarginsDoNot)
{
    report::ListPrinterSource printers({{QStringLiteral("Biuro"), {}, {}, report::a4PageTwips(), {}}},
                                       QStringLiteral("Biuro"));
    report::PrinterSource* previous = report::setPrinterSource(&printers);
    makeWindow();
    EXPECT_FALSE(enabled(QStringLiteral("mnuBazaUstawMarg"))) << "nobody provides the window yet";
    registerReportSettingsWindows();
    delete window;
    makeWindow();
    window->MenuBaseEnable(true);
    EXPECT_TRUE(enabled(QStringLiteral("mnuBazaUstawStyl")));
    EXPECT_TRUE(enabled(QStringLiteral("mnuBazaUstawMarg")));
    window->MenuBaseEnable(false);
    EXPECT_FALSE(enabled(QStringLiteral("mnuBazaUstawStyl")));
    ASSERT_TRUE(enabled(QStringLiteral("mnuBazaUstawMarg")));

    QString opened;
    QTimer::singleShot(0, [&opened, this] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = w->objectName() + (w->parentWidget() == window ? QStringLiteral(" owned by the main window") : QString());
            w->close();
        }
    });
    EXPECT_TRUE(window->runCommand(QStringLiteral("mnuBazaUstawMarg")));
    EXPECT_EQ(opened, QStringLiteral("rapParMargin owned by the main window"));
    report::setPrinterSource(previous);
}

// A toolbar button is enabled exactly when the menu command it runs can be chosen: with and
// without a
// database, with a window that nobody provides yet ("Pozycje dokumentów"), with a command
// that waits for a card file ("Sumuj"), and after a card routine switches the command.
TEST_F(MainWindowTest, ToolbarButtonsFollowTheirMenuCommands)
{
    registerWindowMaker(QStringLiteral("karMGDOK"), [] { return new FakeCard(QStringLiteral("karMGDOK")); });
    makeWindow();
    // A command is reachable when its item and the menu holding it are enabled.
    auto reachable = [&](const QString& name) {
        QAction* action = window->command(name);
        for (QObject* holder : action->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder); menu && !menu->menuAction()->isEnabled())
                return false;
        return action->isEnabled();
    };
    auto expectInStep = [&](const char* when) {
        int index = 0;
        for (const ToolButtonDef& def : toolButtonDefs()) {
            ++index;
            for (const auto& [tip, target] : toolDispatch())
                if (tip == def.toolTip && target != QLatin1String("toolNowy")) {
                    EXPECT_EQ(enabled(toolButtonName(index)), reachable(target))
                        << when << ": " << def.toolTip.toStdString();
                }
        }
    };
    expectInStep("start");
    EXPECT_FALSE(enabled(QStringLiteral("mnuKarSumuj")));
    EXPECT_FALSE(enabled(QStringLiteral("mnuKarPozycje")));
    window->MenuBaseEnable(false);
    expectInStep("no database");
    window->MenuBaseEnable(true);
    expectInStep("database again");
    window->command(QStringLiteral("mnuKarSumuj"))->setEnabled(true); // as a card file does
    EXPECT_TRUE(enabled(QStringLiteral("mnuKarSumuj")));
    expectInStep("card file active");
    window->command(QStringLiteral("mnuKarSumuj"))->setEnabled(false);
    expectInStep("card file gone");
}

TEST_F(MainWindowTest, ToolbarDispatchesByToolTipAndStatusPanelsByDoubleClick)
{
    registerWindowMaker(QStringLiteral("karMGDOK"), [] { return new FakeCard(QStringLiteral("karMGDOK")); });
    makeWindow();
    int filters = 0;
    window->setCommandHandler(QStringLiteral("mnuKarFiltr"), [&] { ++filters; });
    window->toolbarClick(QStringLiteral("Filtr..."));
    EXPECT_EQ(filters, 0); // off while no card file is active
    window->setCommandGate(QStringLiteral("mnuKarFiltr"), mdiMenu::Gate::CardFile, true);
    window->toolbarClick(QStringLiteral("Filtr..."));
    window->statusPanelDoubleClick(4);
    window->statusPanelDoubleClick(3);
    window->toolbarClick(QString()); // a separator
    window->toolbarClick(QStringLiteral("filtr..."));
    EXPECT_EQ(filters, 2);

    // "Nowy dokument" loads the document card file first, then asks it for a new document.
    window->toolbarClick(QStringLiteral("Nowy dokument"));
    EXPECT_EQ(windowCalls(), QStringList{QStringLiteral("karMGDOK.cmdNowy_Click")});
    ASSERT_EQ(window->mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(window->mdiArea()->subWindowList().front()->isMaximized());
    window->toolbarClick(QStringLiteral("Dokumenty magazynowe"));
    EXPECT_EQ(window->mdiArea()->subWindowList().size(), 1); // brought forward, not loaded twice
}

TEST_F(MainWindowTest, ShutDownWritesRememberedValuesOnlyWhenAsked)
{
    const QString path = openDatabase();
    addRegister(2, QStringLiteral("Alfa"), QStringLiteral("PZ"), QString());
    addPeriod(3, 2024);
    for (const char* save : {"0", "1"}) {
        RegPakietKeyCreate();
        RegProgSave(QStringLiteral("Zapisz przy wyjsciu"), QString::fromLatin1(save));
        RegProgSave(QStringLiteral("Rejestr"), QStringLiteral("7"));
        RegProgSave(QStringLiteral("Baza"), QStringLiteral("dawna"));
        RegKeyDeleteTree(ProgKey(), QStringLiteral("Bar Zedezaz"));
        makeWindow();
        window->basePicker().AddEntry(path, QStringLiteral("firma"));
        window->basePicker().setValue(path);
        UstawKontekstBazy();
        window->cmbOkres()->setText(QStringLiteral("03.2024"));
        ASSERT_EQ(AktMiesiac(), 3);

        // A child that refuses to close keeps everything open and saves nothing.
        QPointer<FakeCard> editor = FakeCard::loaded(QStringLiteral("dokSWKON"), false, true);
        EXPECT_FALSE(window->close());
        EXPECT_FALSE(RegKeyExists(bandKey(QStringLiteral("Zedezaz"))));
        EXPECT_EQ(RegProgRead(QStringLiteral("Rejestr"), QString()), QStringLiteral("7"));
        delete editor;

        EXPECT_TRUE(window->close());
        const bool saved = QLatin1String(save) == QLatin1String("1");
        EXPECT_EQ(RegProgRead(QStringLiteral("Rejestr"), QString()), saved ? QStringLiteral("2") : QStringLiteral("7"));
        EXPECT_EQ(RegProgRead(QStringLiteral("Baza"), QString()), saved ? QStringLiteral("firma") : QStringLiteral("dawna"));
        EXPECT_EQ(RegProgRead(QStringLiteral("Miesiac"), QString()), saved ? QStringLiteral("3") : QString());
        EXPECT_EQ(RegProgRead(QStringLiteral("Rok"), QString()), saved ? QStringLiteral("2024") : QString());
        EXPECT_TRUE(RegKeyExists(bandKey(QStringLiteral("Zedezaz")))) << save; // the band layout always
        delete window;
    }
}

TEST_F(MainWindowTest, AutoRefreshRefreshesCardFilesEveryNPlusOneTicks)
{
    QWidget main;
    QPointer<QWidget> active;
    AutoRefresh timer(&main, [&] { return active.data(); });
    settings().AutoRefresh = QStringLiteral("1");
    auto* dok = FakeCard::loaded(QStringLiteral("karMGDOK"));
    FakeCard::loaded(QStringLiteral("dajSWPRO"));
    FakeCard::loaded(QStringLiteral("karSWKON"));
    auto* editor = FakeCard::loaded(QStringLiteral("dokMGDOK"));
    active = dok;

    timer.AutoRefreshSet(autoRefreshMinutes(settings().AutoRefresh));
    EXPECT_TRUE(timer.timer()->isActive());
    EXPECT_EQ(timer.timer()->interval(), 60000);
    const QStringList refresh = {QStringLiteral("karMGDOK.KarRefresh(True)"), QStringLiteral("karSWKON.KarRefresh(True)")};
    timer.AutoRefreshTick();
    EXPECT_TRUE(windowCalls().isEmpty());
    timer.AutoRefreshTick(); // tick N + 1
    EXPECT_EQ(windowCalls(), refresh);
    windowCalls().clear();

    timer.AutoRefreshTick();
    active = editor; // another kind of window at the due tick: the count starts again
    timer.AutoRefreshTick();
    EXPECT_TRUE(windowCalls().isEmpty());
    active = dok;
    timer.AutoRefreshTick();
    EXPECT_TRUE(windowCalls().isEmpty());
    timer.AutoRefreshTick();
    EXPECT_EQ(windowCalls(), refresh);
    windowCalls().clear();

    // While the main window is minimised nothing is refreshed and the count starts again.
    timer.AutoRefreshTick();
    main.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(main.isMinimized());
    timer.AutoRefreshTick(); // would have been the due tick
    EXPECT_TRUE(windowCalls().isEmpty());
    main.setWindowState(Qt::WindowNoState);
    timer.AutoRefreshTick();
    EXPECT_TRUE(windowCalls().isEmpty()) << "the count did not start again";
    timer.AutoRefreshTick();
    EXPECT_EQ(windowCalls(), refresh);
    windowCalls().clear();

    // A failing list stops the timer; the lists after it are not refreshed.
    FakeCard::loaded(QStringLiteral("karMGREM"), true);
    FakeCard::loaded(QStringLiteral("karMGKAR"));
    timer.AutoRefreshTick();
    timer.AutoRefreshTick();
    EXPECT_EQ(windowCalls().last(), QStringLiteral("karMGREM.KarRefresh(True)"));
    EXPECT_FALSE(windowCalls().contains(QStringLiteral("karMGKAR.KarRefresh(True)")));
    EXPECT_FALSE(timer.timer()->isActive());

    windowCalls().clear();
    GridRefreshAll(); // the pickers too
    EXPECT_EQ(windowCalls(), (QStringList{QStringLiteral("karMGDOK.GridRefresh"), QStringLiteral("dajSWPRO.GridRefresh"),
                                    QStringLiteral("karSWKON.GridRefresh"), QStringLiteral("karMGREM.GridRefresh"),
                                    QStringLiteral("karMGKAR.GridRefresh")}));

    for (const auto& [text, minutes] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("0"), 0}, {QString(), 0}, {QStringLiteral("abc"), 0}, {QStringLiteral("2.5"), 2},
             {QStringLiteral("3.5"), 4}, {QStringLiteral("7 min"), 7}}) {
        EXPECT_EQ(autoRefreshMinutes(text), minutes) << text.toStdString();
    }
    timer.AutoRefreshSet(0);
    EXPECT_FALSE(timer.timer()->isActive());
}

TEST_F(MainWindowTest, BandAndColumnLayoutsRoundTripPerWindow)
{
    BandBar bar;
    bar.resize(ui::twipsToPixelsX(9000), 40);
    for (int i = 0; i < 3; ++i)
        bar.addBand(new QWidget, 1000, 300, 1500);
    CoolBarLoad(bar, QStringLiteral("okno"), 1); // nothing stored: the last band widened
    EXPECT_EQ(bar.bandWidth(2), 5000);
    bar.setBandWidth(0, 2000);
    CoolBarSave(bar, QStringLiteral("okno"));
    EXPECT_EQ(RegReadString(bandKey(QStringLiteral("okno")), QStringLiteral("Bar 1 Width"), QString()), QStringLiteral("2000"));

    BandBar other;
    other.resize(ui::twipsToPixelsX(9000), 40);
    for (int i = 0; i < 3; ++i)
        other.addBand(new QWidget, 1000, 300, 1500);
    CoolBarLoad(other, QStringLiteral("okno"), 1);
    EXPECT_EQ(other.bandWidth(0), 2000);
    EXPECT_EQ(other.rowCount(), 1);

    // A bar too narrow for one row: the minimum widths where one row is allowed, the stored
    // widths where two are.
    BandBar narrow;
    narrow.resize(ui::twipsToPixelsX(3000), 40);
    for (int i = 0; i < 3; ++i)
        narrow.addBand(new QWidget, 1000, 300, 1500);
    CoolBarLoad(narrow, QStringLiteral("okno"), 1);
    EXPECT_EQ(narrow.bandWidth(0), 1000);
    EXPECT_EQ(narrow.rowCount(), 2);
    CoolBarLoad(narrow, QStringLiteral("okno"), 2);
    EXPECT_EQ(narrow.bandWidth(0), 2000);

    QStandardItemModel model(2, 4);
    QTableView grid;
    grid.setModel(&model);
    ColumnsSetWidth(grid, QStringLiteral("karX"));
    EXPECT_EQ(RegProgRead(QStringLiteral("Kol karX"), QStringLiteral("?")), QStringLiteral("0"));
    const QString key = columnKey(QStringLiteral("karX"));
    RegProgSave(QStringLiteral("Kol karX"), QStringLiteral("1"));
    RegSaveString(key, QStringLiteral("Kol 3 Width"), QStringLiteral("0"));
    RegSaveString(key, QStringLiteral("Kol 1 Width"), QStringLiteral("1500"));
    RegSaveString(key, QStringLiteral("Row Height"), QStringLiteral("226"));
    const int designedHeight = grid.verticalHeader()->defaultSectionSize();
    ColumnsSetWidth(grid, QStringLiteral("karX"));
    EXPECT_TRUE(grid.isColumnHidden(3));
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(1), ui::twipsToPixelsX(1500));
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), designedHeight);
    RegSaveString(key, QStringLiteral("Row Height"), QStringLiteral("227"));
    ColumnsSetWidth(grid, QStringLiteral("karX"));
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), ui::twipsToPixelsY(227));

    ColumnsSaveWidth(grid, QStringLiteral("karX"), QStringLiteral("1"));
    EXPECT_EQ(RegReadString(key, QStringLiteral("Kol 3 Width"), QString()), QStringLiteral("0"));
    EXPECT_EQ(RegReadString(key, QStringLiteral("Kol 1 Width"), QString()),
              QString::number(ui::pixelsToTwipsX(ui::twipsToPixelsX(1500))));
}

// Minimising the main window hides the pickers; restoring it does not show them again.
// FormsMinimize closes the search and settings windows and minimises the other floating ones.
TEST_F(MainWindowTest, FloatingWindowsGetOutOfTheWay)
{
    makeWindow();
    window->show();
    QPointer<FakeCard> picker = FakeCard::loaded(QStringLiteral("dajSWPRO"));
    QPointer<FakeCard> editor = FakeCard::loaded(QStringLiteral("dokSWKON"));
    picker->show();
    editor->show();
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(editor->isVisible());
    window->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(picker->isVisible());

    QPointer<FakeCard> search = FakeCard::loaded(QStringLiteral("dlgZnajdz"));
    QPointer<FakeCard> settingsWindow = FakeCard::loaded(QStringLiteral("dlgParPakiet"));
    QPointer<QWidget> frameless = FakeCard::loaded(QStringLiteral("dlgBezRamki"));
    frameless->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    FormsMinimize();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(search.isNull());
    EXPECT_TRUE(settingsWindow.isNull());
    EXPECT_TRUE(editor->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(frameless->windowState() & Qt::WindowMinimized);
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(MainWindowTest, MenuBarAccessKeysWinOverAChildWindowsButtons)
{
    makeWindow();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // A list with the buttons "&Nowy" (the key of "&Narzędzia") and "&Usuń" (no menu's).
    FakeCard* list = FakeCard::loaded(QStringLiteral("karMGDOK"));
    auto* layout = new QVBoxLayout(list);
    auto* nowy = new QPushButton(QStringLiteral("&Nowy"), list);
    auto* usun = new QPushButton(QStringLiteral("&Usuń"), list);
    auto* number = new QLineEdit(list);
    for (QWidget* w : {static_cast<QWidget*>(nowy), static_cast<QWidget*>(usun), static_cast<QWidget*>(number)})
        layout->addWidget(w);
    int nowyClicks = 0;
    int usunClicks = 0;
    QObject::connect(nowy, &QPushButton::clicked, [&] { ++nowyClicks; });
    QObject::connect(usun, &QPushButton::clicked, [&] { ++usunClicks; });
    QMdiSubWindow* sub = window->mdiArea()->addSubWindow(list);
    // Maximised, as a card file opens: its frame's buttons go into the menu bar.
    sub->showMaximized();
    window->mdiArea()->setActiveSubWindow(sub);
    number->setFocus();
    ASSERT_TRUE(number->hasFocus());

    // A key no menu uses stays the button's.
    QTest::keyClick(number, Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return usunClicks == 1; })) << "a button's access key clicks it a moment later";

    number->setFocus();
    QMenu* tools = window->command(QStringLiteral("mnuParametry"))->menu();
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->title(), QStringLiteral("&Narzędzia"));
    QTest::keyClick(number, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(tools->isVisible());
    QTest::qWait(300);
    EXPECT_FALSE(nowy->hasFocus());
    EXPECT_EQ(nowyClicks, 0);
    tools->close();
}

TEST_F(MainWindowTest, AListClosedByItsOwnButtonTakesItsFrameAlong)
{
    makeWindow();
    window->show();
    registerWindowMaker(QStringLiteral("karMGDOK"), [] {
        auto* w = new FakeCard(QStringLiteral("karMGDOK"));
        w->setWindowTitle(QStringLiteral("Dokumenty magazynowe"));
        return w;
    });
    const auto frames = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window->mdiArea()->subWindowList().size();
    };
    ASSERT_TRUE(FormShow(QStringLiteral("karMGDOK")));
    ASSERT_EQ(frames(), 1);
    // "Zamknij" closes the list itself, not its frame.
    findLoadedWindow(QStringLiteral("karMGDOK"))->close();
    EXPECT_EQ(frames(), 0) << "no empty frame is left";
    // Opened again (Ctrl+D), it is the only one; closing every window leaves none.
    ASSERT_TRUE(FormShow(QStringLiteral("karMGDOK")));
    EXPECT_EQ(frames(), 1);
    FormCloseAll();
    EXPECT_EQ(frames(), 0);
    resetWindowMakers();
}

TEST_F(MainWindowTest, AnOwnedWindowStaysOverItsOwnerAndIsListedUnderOkno)
{
    makeWindow();
    window->show();
    QPointer<FakeCard> editor = FakeCard::loaded(QStringLiteral("dokMGDOK"));
    editor->setWindowTitle(QStringLiteral("Dokument magazynowy [Nowy]"));
    setWindowOwner(editor, window);
    showInFront(editor);
    // A transient window: the window manager keeps it over the main window.
    EXPECT_EQ(editor->parentWidget(), window.data());
    EXPECT_EQ(editor->windowType(), Qt::Dialog);
    ASSERT_NE(editor->windowHandle(), nullptr);
    EXPECT_EQ(editor->windowHandle()->transientParent(), window->windowHandle());
    EXPECT_TRUE(editor->isVisible());

    // Got out of the way when a list is brought forward: minimised on its own, let go of by
    // the main window meanwhile (window managers minimise an owned window with its owner).
    FormsMinimize();
    EXPECT_TRUE(editor->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(editor->windowType(), Qt::Window);
    EXPECT_EQ(editor->parentWidget(), window.data());
    EXPECT_FALSE(window->windowState() & Qt::WindowMinimized);
    // Chosen under "Okno", it comes back in front, owned again.
    QMenu* okno = window->command(QStringLiteral("mnuOkno"))->menu();
    ASSERT_NE(okno, nullptr);
    Q_EMIT okno->aboutToShow();
    QAction* entry = nullptr;
    for (QAction* a : okno->actions())
        if (a->text().endsWith(QStringLiteral("Dokument magazynowy [Nowy]")))
            entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_FALSE(editor->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowType(), Qt::Dialog);
    EXPECT_EQ(editor->windowHandle()->transientParent(), window->windowHandle());
    delete editor;
}

TEST_F(MainWindowTest, MessagePanelGrowsWithTheWindowAndNeverShrinks)
{
    makeWindow();
    window->setWindowState(Qt::WindowNoState);
    window->show();
    window->resize(700, 500);
    QCoreApplication::processEvents();
    const int before = window->statusPanel(1)->minimumWidth();
    window->resize(1000, 500);
    QCoreApplication::processEvents();
    const int wider = window->statusPanel(1)->minimumWidth();
    EXPECT_GT(wider, before);
    window->resize(600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->statusPanel(1)->minimumWidth(), wider);

    window->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->statusPanel(1)->text(), QStringLiteral(" "));
}

// The replica commands stay hidden and follow the list entry's "Replika" setting.
TEST_F(MainWindowTest, ReplicaCommandsFollowTheEntrysSetting)
{
    const QString path = openDatabase();
    makeWindow();
    window->basePicker().AddEntry(path, QStringLiteral("firma"));
    window->basePicker().setValue(path);
    const QString key = SuiteKey() + QStringLiteral("\\Bazy danych\\firma");
    for (const auto& [replika, on] : {std::pair{"1", true}, std::pair{"0", false}}) {
        RegSaveString(key, QStringLiteral("Replika"), QString::fromLatin1(replika));
        window->MenuReplicaEnable();
        EXPECT_EQ(window->commandGate(QStringLiteral("mnuNarzRepUtworz"), mdiMenu::Gate::Database), on);
        EXPECT_FALSE(window->command(QStringLiteral("mnuNarzRepUtworz"))->isVisible());
    }
    RegSaveString(key, QStringLiteral("Replika"), QStringLiteral("1"));
    BaseDisconnect();
    window->MenuReplicaEnable();
    EXPECT_FALSE(window->commandGate(QStringLiteral("mnuNarzRepWczytaj"), mdiMenu::Gate::Database));
}

// A consistency-test run holds the database and register pickers and the command that opens
// the test, and gives them back as they were.
TEST_F(MainWindowTest, AConsistencyRunHoldsThePickersAndItsCommand)
{
    registerWindowMaker(QStringLiteral("dlgNapraw"), [] { return new QWidget; });
    makeWindow();
    window->refreshAvailability();
    window->MenuBaseEnable(true);
    const QString command = QStringLiteral("mnuNarzTestSpojnosci");
    ASSERT_TRUE(enabled(command));
    ASSERT_TRUE(consistencyRunHook());
    consistencyRunHook()(true);
    EXPECT_FALSE(enabled(command));
    EXPECT_FALSE(window->cmbBaza()->ControlEnabled());
    EXPECT_FALSE(window->cmbMgRejestr()->ControlEnabled());
    EXPECT_TRUE(window->cmbOkres()->ControlEnabled());
    window->setCommandGate(command, mdiMenu::Gate::Database, true);
    EXPECT_FALSE(enabled(command)) << "no other gate opens it during a run";
    consistencyRunHook()(false);
    EXPECT_TRUE(enabled(command));
    EXPECT_TRUE(window->cmbBaza()->ControlEnabled());
    EXPECT_TRUE(window->cmbMgRejestr()->ControlEnabled());

    window->MenuBaseEnable(false);
    consistencyRunHook()(true);
    consistencyRunHook()(false);
    EXPECT_FALSE(window->cmbMgRejestr()->ControlEnabled()) << "given back as it was";
    delete window;
    EXPECT_FALSE(consistencyRunHook());
}

// A run lets window events through between its steps: every command that closes the
// database or opens another is held as the database picker is, and given back afterwards.
TEST_F(MainWindowTest, AConsistencyRunHoldsEveryCommandThatClosesOrSwitchesTheDatabase)
{
    registerWindowMaker(QStringLiteral("dlgNapraw"), [] { return new QWidget; });
    registerAdminWindows();
    makeWindow();
    window->refreshAvailability();
    window->MenuBaseEnable(true);
    const QStringList commands{
        QStringLiteral("mnuBazaOtworz"),  // "&Otwórz..."
        QStringLiteral("mnuNarzOdtworz"), // "&Otwórz kopię..."
        QStringLiteral("mnuNarzArchiw"),  // "&Utwórz kopię..."
        QStringLiteral("mnuNarzZapisz"),  // "Zapisz &jako..."
        QStringLiteral("mnuNarzDefrag"),  // "&Defragmentuj..."
        QStringLiteral("mnuNarzNapraw"),  // "&Napraw..."
        QStringLiteral("mnuBazaZab"),     // "&Właściwości": rename, compaction, password, mode
    };
    for (const QString& name : commands)
        ASSERT_TRUE(enabled(name)) << name.toStdString();
    consistencyRunHook()(true);
    for (const QString& name : commands) {
        EXPECT_FALSE(enabled(name)) << name.toStdString();
        EXPECT_FALSE(window->runCommand(name)) << name.toStdString();
    }
    consistencyRunHook()(false);
    for (const QString& name : commands)
        EXPECT_TRUE(enabled(name)) << name.toStdString();
}

// "Test spójności magazynu..." opens the one consistency-test window, modeless, and shows the
// open one again.
TEST_F(MainWindowTest, TheConsistencyTestCommandOpensOneWindow)
{
    registerStocktakingWindows();
    makeWindow();
    window->refreshAvailability();
    window->MenuBaseEnable(true);
    ASSERT_TRUE(window->runCommand(QStringLiteral("mnuNarzTestSpojnosci")));
    QWidget* test = findLoadedWindow(QStringLiteral("dlgNapraw"));
    ASSERT_NE(test, nullptr);
    EXPECT_TRUE(test->isVisible());
    EXPECT_FALSE(test->isModal());
    EXPECT_EQ(test->windowTitle(), QStringLiteral("Test spójności bazy"));
    ASSERT_TRUE(window->runCommand(QStringLiteral("mnuNarzTestSpojnosci")));
    int loaded = 0;
    for (QWidget* w : loadedWindows())
        loaded += w->objectName() == QLatin1String("dlgNapraw") ? 1 : 0;
    EXPECT_EQ(loaded, 1);
}

TEST_F(MainWindowTest, MainWindowSizeFromTheSetting)
{
    QWidget w;
    MdiSizeSet(w, QStringLiteral("800x600"));
    EXPECT_FALSE(w.isMaximized());
    EXPECT_EQ(w.frameGeometry().size(), QSize(800, 600));
    for (const char* other : {"1280x1024", ""}) {
        MdiSizeSet(w, QString::fromLatin1(other));
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized) << other;
    }
}

// The start-up end to end on a registered database: the pickers filled (the hidden register
// left out, the remembered month chosen), the user in the status bar, the start window open.
class MainStartupTest : public testing::BaseListTest {
protected:
    void SetUp() override
    {
        BaseListTest::SetUp();
        resetWorkingContext();
        resetWindowRegistry();
        windowCalls().clear();
    }
    void TearDown() override
    {
        // The start-up listens as the running copy; no later test may find it.
        instanceStopListening();
        delete mdiMenu::instance();
        for (QWidget* w : loadedWindows())
            discardWindow(w);
        resetWindowRegistry();
        resetWindowMakers();
        resetWorkingContext();
        RegKeyDeleteTree(SuiteKey(), QStringLiteral("Bazy danych"));
        BaseListTest::TearDown();
    }
    static bool runStartup()
    {
        StartupSteps steps;
        addMainWindowSteps(steps);
        return Main(steps);
    }
};

TEST_F(MainStartupTest, ProgramStartsWithItsPickersFilled)
{
    const QString path = makeDatabase(QStringLiteral("firma.mdb"), [](dao::Database& db) {
        for (const auto& [id, name] : {std::pair{1, "Zeta"}, std::pair{2, "Alfa"}, std::pair{3, "Beta"}})
            db.Execute(QStringLiteral("INSERT INTO swrmg (Indrmg, Nazwa, Dokumenty, NumSzablon) VALUES (?, ?, 'PZ', 'Numer')"),
                       dao::dbFailOnError, {id, QString::fromLatin1(name)});
        db.Execute(QStringLiteral("INSERT INTO dboko (Miesiac, Rok) VALUES (3, 2024), (4, 2024)"));
        db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, wartosc) VALUES (?, '3,')"), dao::dbFailOnError,
                   {wykKey(BuiltInAdmin, QStringLiteral("swrmg"))});
    });
    registerBase(QStringLiteral("firma"), {QStringLiteral("Folder"), path, QStringLiteral("Aktywna"), QStringLiteral("1")});
    RegProgSave(QStringLiteral("Rejestr"), QStringLiteral("3"));
    RegProgSave(QStringLiteral("Miesiac"), QStringLiteral("4"));
    RegProgSave(QStringLiteral("Rok"), QStringLiteral("2024"));
    RegProgSave(QStringLiteral("Okno start"), QStringLiteral("Kontrahenci"));
    RegProgSave(QStringLiteral("Auto Refresh"), QStringLiteral("2"));
    registerWindowMaker(QStringLiteral("karSWKON"), [] { return new FakeCard(QStringLiteral("karSWKON")); });
    // The fixture's own driver answers the login; a second one would race it for the window.
    modal.login();

    ASSERT_TRUE(runStartup());
    EXPECT_TRUE(modal.done());
    mdiMenu* w = mdiMenu::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(BaseConnected());
    EXPECT_EQ(w->cmbBaza()->Text(), QStringLiteral("firma"));
    QStringList registers;
    for (int i = 0; i < w->cmbMgRejestr()->ListCount(); ++i)
        registers << w->cmbMgRejestr()->comboBox()->itemText(i);
    EXPECT_EQ(registers, (QStringList{QStringLiteral("Alfa"), QStringLiteral("Zeta")}));
    EXPECT_EQ(w->cmbMgRejestr()->Text(), QStringLiteral("Alfa"));
    EXPECT_EQ(RejestrId(), 2);
    EXPECT_EQ(w->cmbOkres()->Text(), QStringLiteral("04.2024"));
    EXPECT_EQ(AktMiesiac(), 4);
    EXPECT_EQ(w->statusPanel(2)->text(), UserName() + QLatin1Char(' '));
    EXPECT_TRUE(UserLoaded());
    EXPECT_TRUE(w->command(QStringLiteral("mnuKartoteka"))->isEnabled());
    EXPECT_TRUE(w->cmbMgRejestr()->ControlEnabled());
    // The print dialog is installed at start-up; the command then follows the active card file.
    EXPECT_TRUE(w->commandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::Available));
    EXPECT_EQ(w->command(QStringLiteral("mnuBazaDrukuj"))->isEnabled(),
              w->commandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::CardFile));
    EXPECT_TRUE(w->commandGate(QStringLiteral("mnuBazaDrukuj"), mdiMenu::Gate::Database));
    EXPECT_NE(findLoadedWindow(QStringLiteral("karSWKON")), nullptr);
    EXPECT_TRUE(w->autoRefresh()->timer()->isActive());
    EXPECT_TRUE(errors.reports().empty()) << reportedLabels().join(QLatin1Char(',')).toStdString();
}

TEST_F(MainStartupTest, WithoutAnyDatabaseOnlyTheOpenCommandsStay)
{
    ASSERT_TRUE(runStartup());
    mdiMenu* w = mdiMenu::instance();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(BaseConnected());
    for (const QString& name : databaseCommandNames())
        EXPECT_FALSE(w->command(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(w->cmbBaza()->ControlEnabled());
    EXPECT_TRUE(w->command(QStringLiteral("mnuBazaOtworz"))->isEnabled());
    EXPECT_TRUE(w->command(QStringLiteral("mnuZakoncz"))->isEnabled());
    EXPECT_FALSE(w->autoRefresh()->timer()->isActive());
    EXPECT_EQ(w->cmbMgRejestr()->ListCount(), 0);
}

} // namespace
} // namespace zz

#include "main_window_test.moc"
