/*
 * Builds the program's main window: a menu bar and a toolbar from definition tables, a band bar
 * holding the toolbar, the database, register and month pickers and a progress bar, a row of
 * status panels, and the MDI area the lists open in. Every command is a QAction kept by name, and
 * it is enabled only when all of its gates (database, rights, card file, available, running) are
 * open; a toolbar button also follows the menu command it dispatches to. Menu clicks and most
 * toolbar clicks go through runCommand, which refuses a disabled command, then dispatch, which
 * tries an installed handler, then a window-opening entry, then the window's own commands. The
 * constructor hands the shared modules hooks that call back into this window, and the destructor
 * takes them back only while this is still the current window.
 */
#include "program/mdi_menu.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QAbstractItemModel>
#include <QToolButton>
#include <QVBoxLayout>

#include "admin/admin_hooks.h"
#include "app/database/base_connection.h"
#include "app/login/base_list.h"
#include "app/login/base_list_entry.h"
#include "app/login/base_list_hooks.h"
#include "app/login/base_login.h"
#include "app/login/base_set_user.h"
#include "app/database/current_user.h"
#include "app/maintenance/base_repair.h"
#include "app/maintenance/maintenance_commands.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/cardfile/menu_card.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/guarded_step.h"
#include "program/auto_refresh.h"
#include "program/help_file.h"
#include "app/shell/band_bar.h"
#include "program/baza_zmien.h"
#include "program/combo_base_picker.h"
#include "app/shell/form_routines.h"
#include "app/shell/layout_persistence.h"
#include "program/main_commands.h"
#include "program/mdi_menu_items.h"
#include "program/menu_access_keys.h"
#include "app/shell/program_info.h"
#include "app/shell/program_settings.h"
#include "app/shell/registry_routines.h"
#include "app/shell/status_text.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"
#include "stock/working_context.h"
#include "controls/zan_combo.h"
#include "platform/ui/twips.h"
#include "platform/vb/format.h"
#include "stock/windows/register_commands.h"
#include "stocktaking/windows/consistency_run_hook.h"

namespace zz {

namespace {

// The most recently constructed main window; a QPointer, so instance() returns null once that
// window is destroyed.
QPointer<mdiMenu>& current()
{
    static QPointer<mdiMenu> window;
    return window;
}

// A band's picture box: the label at the top, the picker below it, both at the left edge;
// the picker takes the box's width less 30 twips.
class PickerBox : public QWidget {
public:
    // The label and picker become children of the box, so they are deleted with it.
    PickerBox(const QString& name, QLabel* label, QWidget* picker) : m_label(label), m_picker(picker)
    {
        setObjectName(name);
        label->setParent(this);
        picker->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // The label is 225 twips high at 45 twips from the top; the picker starts at 270 twips, is
        // at least 315 twips high (more if its own hint asks) and never gets a negative width.
        m_label->setGeometry(0, ui::twipsToPixelsY(45), width(), ui::twipsToPixelsY(225));
        m_picker->setGeometry(0, ui::twipsToPixelsY(270), std::max(0, width() - ui::twipsToPixelsX(30)),
                              std::max(ui::twipsToPixelsY(315), m_picker->sizeHint().height()));
    }
    QSize sizeHint() const override
    {
        // The height matches the picker's bottom edge laid out in resizeEvent; the width hint is a
        // fixed 100 pixels.
        return {100, ui::twipsToPixelsY(270) + std::max(ui::twipsToPixelsY(315), m_picker->sizeHint().height())};
    }

private:
    QLabel* m_label;
    QWidget* m_picker;
};

// Commands whose behaviour this window carries itself.
const QStringList& ownCommands()
{
    // These three are handled by name at the end of dispatch, and refreshAvailability counts them
    // as always available.
    static const QStringList names = {
        QStringLiteral("mnuBazaOtworz"),
        QStringLiteral("mnuZakoncz"),
        QStringLiteral("mnuNarzZmienUzyt"),
    };
    return names;
}

// Null when the name is not a window-opening command; dispatch and refreshAvailability use that to
// tell these commands from the rest.
const WindowCommand* windowCommand(const QString& command)
{
    for (const WindowCommand& c : windowCommands())
        if (c.command == command)
            return &c;
    return nullptr;
}

// Picture numbers outside 1 to 9 are clamped: 0 gets the first icon and 12 the ninth.
QIcon toolIcon(int picture)
{
    static const char* const pictures[] = {
        "new-document", "documents", "lines", "print", "stock-card", "contractors", "products", "sum", "filter",
    };
    return QIcon(QStringLiteral(":/icons/") + QLatin1String(pictures[std::clamp(picture, 1, 9) - 1])
                 + QStringLiteral(".svg"));
}

} // namespace

mdiMenu::mdiMenu(QWidget* parent) : QMainWindow(parent)
{
    // Set first so that instance() returns the newest window; the destructor takes the hooks back
    // only while this is still the one held here.
    current() = this;
    setObjectName(MainWindowName);
    setProperty("Tag", QStringLiteral("mdi"));
    registerWindow(this);

    m_mdi = new QMdiArea;
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setBackground(palette().brush(QPalette::Dark));

    // The order matters: the band bar takes the toolbar as its first band, the layout needs the
    // band bar, and the hooks installed below use the pickers, the base picker, the status panels
    // and the auto-refresh object made here.
    buildMenus();
    giveMenuBarAccessKeysFirst(this);
    buildToolbar();
    buildBands();
    buildStatusBar();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_cool);
    layout->addWidget(m_mdi, 1);
    setCentralWidget(central);

    m_autoRefresh = new AutoRefresh(this, {}, this);
    installHooks();
    installMainCommands(*this);
    stock::installRegisterWizard(this);

    // Initialisation: the design width, the caption, the start date, the first band wide
    // enough for the buttons up to "Kartoteka", the remembered size and band layout.
    resize(ui::twipsToPixelsX(9600), ui::twipsToPixelsY(7200));
    QApplication::processEvents();
    setWindowTitle(programTitle());
    runIgnoringErrors([&] {
        const vb::Variant today(vb::Date::fromQDate(QDate::currentDate()));
        // Panel 3 shows today's date as the weekday name followed by the long date.
        statusPanel(3)->setText(vb::formatText(today, QStringLiteral("dddd")) + QStringLiteral(", ")
                                + vb::formatText(today, QStringLiteral("dddddd")));
    });
    runIgnoringErrors([&] {
        // Measured with every button laid out, before the band narrows the toolbar.
        m_tool->resize(m_tool->sizeHint());
        m_tool->layout()->activate();
        // The room of the toolbar's overflow button is kept too, so that it never covers them.
        auto* overflow = m_tool->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        const int extra = overflow ? overflow->sizeHint().width() : 0;
        // The first band is kept at least as wide as the left edge of the eighth toolbar entry
        // plus the overflow button, so the entries before it are never pushed into the overflow
        // menu.
        if (QWidget* button8 = m_tool->widgetForAction(command(toolButtonName(8))))
            m_cool->setBandMinWidth(0, ui::pixelsToTwipsX(button8->geometry().left() + extra));
    });
    // The remembered size is applied and the layout activated before the band layout is loaded,
    // and the bands are then only widened to fit their contents, so a remembered width that is
    // already large enough stays.
    MdiSizeSet(*this, settings().MdiSize);
    QMainWindow::layout()->activate(); // the band bar gets its width before its rows are counted
    CoolBarLoad(*m_cool, windowTitle(), 1);
    fitBandsToContents();
    m_tool->update();
}

void mdiMenu::fitBandsToContents()
{
    const int grip = ui::twipsToPixelsX(150); // the band's grip and the gap before its child
    // Only widens a band: with 15 twips a pixel, the grip is 10 pixels, so a 200-pixel toolbar
    // needs 210 pixels, 3150 twips; a band already at least that wide is left alone.
    auto grow = [&](int band, int pixels) {
        const int twips = ui::pixelsToTwipsX(pixels + grip);
        if (m_cool->bandWidth(band) < twips)
            m_cool->setBandWidth(band, twips);
    };
    grow(0, m_tool->sizeHint().width());
    const QFontMetrics metrics = fontMetrics();
    // Bands 1 to 3 hold the pickers in the order buildBands adds them.
    const std::pair<int, zan::ZanCombo*> pickers[] = {{1, m_cmbBaza}, {2, m_cmbMgRejestr}, {3, m_cmbOkres}};
    for (const auto& [band, picker] : pickers) {
        const QComboBox* box = picker->findChild<QComboBox*>();
        // The band must hold the widest of its caption and every entry now in the list.
        int text = metrics.horizontalAdvance(m_cool->bandChild(band)->findChild<QLabel*>()->text());
        for (int i = 0; i < box->count(); ++i)
            text = std::max(text, metrics.horizontalAdvance(box->itemText(i)));
        // Room for the drop-down arrow and the box's frame beside the text.
        grow(band, text + box->sizeHint().height() + 3 * metrics.averageCharWidth());
    }
}

mdiMenu::~mdiMenu()
{
    // A window that is no longer current leaves alone the hooks a newer window installed.
    if (current() == this)
        uninstallHooks();
    unregisterWindow(this);
}

mdiMenu* mdiMenu::instance()
{
    return current().data();
}

void mdiMenu::buildMenus()
{
    // Menus by name, so that items and sub-menus defined afterwards can find the menu they belong
    // to.
    QHash<QString, QMenu*> menus;
    for (const MenuDef& def : menuDefs()) {
        QMenu* menu = nullptr;
        // This menu is kept off the menu bar and held in m_popup.
        if (def.name == QLatin1String("mnuRSlownik")) {
            menu = new QMenu(def.caption, this);
            m_popup = menu;
        } else if (def.parent.isEmpty()) {
            menu = menuBar()->addMenu(def.caption);
        } else {
            // A menu with a parent is made free-standing here; it is put into its parent when the
            // items table lists an entry of the same name.
            menu = new QMenu(def.caption, this);
        }
        menu->setObjectName(def.name);
        menu->menuAction()->setObjectName(def.name);
        menu->menuAction()->setProperty("HelpContextID", def.help);
        menus.insert(def.name, menu);
        // A menu's own action is registered as a command too, so its state can be gated like an
        // item's.
        m_commands.insert(def.name, menu->menuAction());
        watchDirectWrites(menu->menuAction());
    }
    for (const MenuItemDef& def : menuItemDefs()) {
        QMenu* menu = menus.value(def.menu);
        QAction* action = nullptr;
        if (def.caption == QLatin1String("-")) {
            action = menu->addSeparator();
        } else if (QMenu* sub = menus.value(def.name); sub && def.name != def.menu) {
            action = menu->addMenu(sub);
            continue; // the sub-menu's action is already known by its name
        } else {
            action = menu->addAction(def.caption);
            if (!def.shortcut.isEmpty())
                action->setShortcut(QKeySequence(def.shortcut));
            action->setCheckable(def.checkable);
            action->setProperty("HelpContextID", def.help);
            const QString name = def.name;
            connect(action, &QAction::triggered, this, [this, name, action] {
                // A check mark belongs to the command: the click's own toggle is undone.
                if (action->isCheckable()) {
                    const QSignalBlocker block(action);
                    action->setChecked(!action->isChecked());
                }
                runCommand(name);
            });
        }
        action->setVisible(!def.hidden);
        if (!def.name.isEmpty()) {
            action->setObjectName(def.name);
            m_commands.insert(def.name, action);
            watchDirectWrites(action);
            // Such an item starts with its card-file gate shut and stays disabled until something
            // opens that gate, such as a direct write seen by watchDirectWrites.
            if (def.startsOff)
                m_gates[def.name].cardFile = false;
        }
    }
    m_windowMenu = menus.value(QStringLiteral("mnuOkno"));
    // The list of open windows is rebuilt every time the menu is about to show.
    connect(m_windowMenu, &QMenu::aboutToShow, this, &mdiMenu::fillWindowMenu);
}

void mdiMenu::buildToolbar()
{
    m_tool = new QToolBar;
    m_tool->setObjectName(QStringLiteral("toolMenu"));
    m_tool->setIconSize(QSize(24, 24));
    m_tool->setMovable(false);
    // Separators are counted too, so a button's name follows its 1-based position in the table:
    // toolButtonName(8) is the eighth entry whatever it holds.
    int index = 0;
    for (const ToolButtonDef& def : toolButtonDefs()) {
        ++index;
        QAction* action = nullptr;
        if (def.key.isEmpty()) {
            action = m_tool->addSeparator();
        } else {
            action = m_tool->addAction(toolIcon(def.picture), def.toolTip);
            action->setToolTip(def.toolTip);
            action->setData(def.key);
            action->setCheckable(def.checkable);
        }
        action->setObjectName(toolButtonName(index));
        m_commands.insert(toolButtonName(index), action);
        // A button is tied to the menu command that shares its tooltip, so applyGates can follow
        // that command; toolNowy is left out because toolbarClick handles it itself.
        for (const auto& [tip, cmd] : toolDispatch())
            if (!def.key.isEmpty() && tip == def.toolTip && cmd != QLatin1String("toolNowy"))
                m_toolTargets.insert(toolButtonName(index), cmd);
        if (!action->isSeparator())
            watchDirectWrites(action);
    }
    // Clicks are dispatched by tooltip, so buttons with the same tooltip run the same command.
    connect(m_tool, &QToolBar::actionTriggered, this, [this](QAction* a) { toolbarClick(a->toolTip()); });
}

void mdiMenu::buildBands()
{
    m_cool = new BandBar;
    m_cool->setObjectName(QStringLiteral("coolMenu"));

    auto makeCombo = [](const QString& name) {
        auto* combo = new zan::ZanCombo;
        combo->setObjectName(name);
        combo->InitProperties();
        return combo;
    };
    m_cmbBaza = makeCombo(QStringLiteral("cmbBaza"));
    m_cmbMgRejestr = makeCombo(QStringLiteral("cmbMgRejestr"));
    m_cmbMgRejestr->setSQL(stock::RejestryListaSql);
    m_cmbMgRejestr->setSlownik(QStringLiteral("SWRMG"));
    m_cmbOkres = makeCombo(QStringLiteral("cmbOkres"));
    m_cmbOkres->setSQL(MonthPickerSql);
    m_cmbOkres->setSlownik(QStringLiteral("DBOKO"));
    m_cmbOkres->setCanBeNull(true);
    m_cmbOkres->setNullString(QStringLiteral("..."));
    // The base picker wraps the database combo; database switching and the maintenance hooks work
    // through it.
    m_basePicker = std::make_unique<ComboBasePicker>(m_cmbBaza);

    auto label = [](const QString& name, const QString& text) {
        auto* l = new QLabel(text);
        l->setObjectName(name);
        return l;
    };
    auto* pboxBaza = new PickerBox(QStringLiteral("pboxBaza"), label(QStringLiteral("labBaza"), QStringLiteral("Baza")),
                                   m_cmbBaza);
    auto* pboxDzial = new PickerBox(QStringLiteral("pboxDzial"),
                                    label(QStringLiteral("labMagazyn"), QStringLiteral("Zedezaz")), m_cmbMgRejestr);
    auto* pboxMiesiac = new PickerBox(QStringLiteral("pboxMiesiac"),
                                      label(QStringLiteral("labMiesiac"), QStringLiteral("Miesiąc")), m_cmbOkres);
    m_probar = new QProgressBar;
    m_probar->setObjectName(QStringLiteral("Probar"));
    m_probar->setTextVisible(false);
    m_probar->setValue(0);

    // The bands are added in the order the rest of the window counts them: 0 toolbar, 1 database,
    // 2 register, 3 month, 4 progress bar.
    m_cool->addBand(m_tool, 2100, 690, 2100);
    m_cool->addBand(pboxBaza, 1395, 645, 1695);
    m_cool->addBand(pboxDzial, 795, 645, 945);
    m_cool->addBand(pboxMiesiac, 1005, 645, 1005);
    m_cool->addBand(m_probar, 0, 645, 495);

    // A picker's band follows its entries whenever the list is filled again.
    for (zan::ZanCombo* picker : {m_cmbBaza, m_cmbMgRejestr, m_cmbOkres}) {
        // The inner QComboBox's model is watched, so any refill of a picker's list re-fits all
        // bands.
        QAbstractItemModel* entries = picker->findChild<QComboBox*>()->model();
        for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(entries, signal, this, [this] { fitBandsToContents(); });
        connect(entries, &QAbstractItemModel::modelReset, this, [this] { fitBandsToContents(); });
    }
    connect(m_cmbBaza, &zan::ZanListBase::Click, this, &mdiMenu::databasePickerClick);
    connect(m_cmbMgRejestr, &zan::ZanListBase::Click, this, [] { RejestrZmiana(); });
    connect(m_cmbOkres, &zan::ZanListBase::Click, this, [] { monthChangeBroadcast(); });
}

void mdiMenu::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusMenu"));
    // Seven panels, reached 1-based through statusPanel: the first stretches over the free room,
    // the rest sit at the right.
    const QStringList texts = {QString(), QString(), QString(), QStringLiteral("FILTR"),
                               QStringLiteral("CAPS"), QStringLiteral("NUM"), QStringLiteral("INS")};
    for (int i = 0; i < texts.size(); ++i) {
        auto* panel = new QLabel(texts[i]);
        panel->setObjectName(QStringLiteral("StatusMenu.Panel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setContentsMargins(4, 0, 4, 0);
        // The filter passes double-clicks on a panel to statusPanelDoubleClick.
        panel->installEventFilter(this);
        if (i == 0)
            bar->addWidget(panel, 1);
        else
            bar->addPermanentWidget(panel);
        m_panels.append(panel);
    }
    // Panels 4 to 7 start disabled; panel 4 is switched later by the status target installed in
    // installHooks.
    m_panels[3]->setEnabled(false);
    m_panels[4]->setEnabled(false);
    m_panels[5]->setEnabled(false);
    m_panels[6]->setEnabled(false);
}

QLabel* mdiMenu::statusPanel(int panel) const
{
    // 1-based; a number outside 1 to 7 gives null from QList::value.
    return m_panels.value(panel - 1);
}

void mdiMenu::installHooks()
{
    UserShellHooks user;
    user.databasePickerText = [this] { return m_cmbBaza->Text(); };
    user.showUserName = [this](const QString& name) {
        statusPanel(2)->setText(name);
        statusPanel(2)->adjustSize();
    };
    user.applyCommandStates = [this](const UserCommandStates& states) {
        for (const CommandState& c : states.commands)
            setCommandGate(c.name, Gate::Rights, c.enabled);
        if (!states.printCommandsEnabled)
            MenuPrintEnable(false);
    };
    user.refreshRegisters = [] { refreshRegistersForUser(); };
    user.listEntryReadOnly = [this] {
        const int index = m_cmbBaza->ListIndex();
        // The read-only flag comes from the base-list entry at the picker's position; with nothing
        // picked the index is -1 and the answer is false.
        return index >= 0 && index < BaseList().size() && BaseList()[index].IsReadOnly;
    };
    user.closeAllWindows = [] { return FormCloseAll(); };
    setUserShellHooks(user);

    BaseListHooks list = baseListHooks();
    list.statusMessage = [](const QString& text) { StatusMessage(text); };
    list.menuBaseEnable = [this](bool enabled) { MenuBaseEnable(enabled); };
    list.scheduledMaintenance = [](const QString& path, const QString& password) {
        BaseScheduledMaintenance(path, password);
    };
    list.repairDamaged = [](const QString& path) { return BaseRepairDamaged(path); };
    setBaseListHooks(list);

    // The maintenance commands close every other window, work on the closed file and open
    // it again; the context and the user are then rebuilt as after a database switch.
    MaintenanceHooks maintenance;
    maintenance.otherWindowsLoaded = [this] {
        const QList<QWidget*> windows = loadedWindows();
        // True when any loaded window other than this main window remains.
        return std::any_of(windows.begin(), windows.end(), [this](QWidget* w) { return w != this; });
    };
    maintenance.databasePicker = [this]() -> BasePicker* { return m_basePicker.get(); };
    maintenance.afterReopen = [this] {
        // The context still holds the register the user worked in; the rebuild alone would
        // fall back to the one remembered at start-up.
        const qint32 worked = RejestrId();
        const QString workedName = workingContext().RejestrNazwa;
        UstawKontekstBazy();
        const int index = m_basePicker->ListIndex();
        if (BaseConnected() && index >= 0 && index < BaseList().size())
            BaseSetUser(BaseDb(), BaseList()[index].LastUser);
        // Runs last, once the context and the user are rebuilt, so the register kept or named is
        // checked against the reopened database.
        keepWorkingRegister(worked, workedName);
    };
    maintenance.withoutDatabase = [this] { withoutDatabase(); };
    setMaintenanceHooks(maintenance);

    AdminShellHooks admin;
    admin.menuReplicaEnable = [this] { MenuReplicaEnable(); };
    admin.helpFileSet = [] { HelpFileSet(); };
    admin.autoRefreshSet = [](qint16 minutes) { AutoRefreshSet(minutes); };
    admin.mdiSizeSet = [this](const QString& size) { MdiSizeSet(*this, size); };
    admin.gridRefreshAll = [] { GridRefreshAll(); };
    setAdminShellHooks(admin);

    // Status texts go to panel 1, the filter indicator switches panel 4, and the third callback
    // keeps the grid-sum menu in step.
    setStatusTarget({[this](const QString& text) { statusPanel(1)->setText(text); },
                     [this](bool on) { statusPanel(4)->setEnabled(on); }, [] { GridSumMenuSync(); }});
    setContextPickers(m_cmbMgRejestr, m_cmbOkres);
    setMdiHost(m_mdi);
    setProgramAutoRefresh(m_autoRefresh);
    setConsistencyRunHook([this](bool running) { holdForConsistencyRun(running); });
}

void mdiMenu::holdForConsistencyRun(bool running)
{
    // The run's own command and every database-switching command are shut through the running gate
    // alone, so the other gates keep their state for the moment the run ends.
    setCommandGate(QStringLiteral("mnuNarzTestSpojnosci"), Gate::Running, !running);
    // The run lets window events through between its steps: nothing may close the database
    // under it or put another in its place.
    for (const QString& name : databaseSwitchCommandNames())
        setCommandGate(name, Gate::Running, !running);
    if (running) {
        // The pickers' states are saved before they are disabled, so the end of the run restores
        // them as they were, for example still disabled when no database is open.
        m_pickersBeforeRun = {m_cmbBaza->ControlEnabled(), m_cmbMgRejestr->ControlEnabled()};
        m_cmbBaza->setControlEnabled(false);
        m_cmbMgRejestr->setControlEnabled(false);
    } else {
        m_cmbBaza->setControlEnabled(m_pickersBeforeRun.first);
        m_cmbMgRejestr->setControlEnabled(m_pickersBeforeRun.second);
    }
}

void mdiMenu::uninstallHooks()
{
    setUserShellHooks({});
    // Only the fields installed here are cleared; the rest of the base-list hooks are kept as they
    // are.
    BaseListHooks list = baseListHooks();
    list.statusMessage = {};
    list.menuBaseEnable = {};
    list.scheduledMaintenance = {};
    list.repairDamaged = {};
    setBaseListHooks(list);
    setMaintenanceHooks({});
    setAdminShellHooks({});
    setStatusTarget({});
    setContextPickers(nullptr, nullptr);
    setRegisterWizard({});
    setMdiHost(nullptr);
    setProgramAutoRefresh(nullptr);
    setConsistencyRunHook({});
}

QAction* mdiMenu::command(const QString& name) const
{
    // Null for a name that no menu, item or toolbar entry registered.
    return m_commands.value(name);
}

void mdiMenu::applyGates(const QString& name)
{
    QAction* action = command(name);
    if (!action || action->isSeparator())
        return;
    const Gates g = m_gates.value(name);
    // The running gate counts here but not in watchDirectWrites' comparison.
    bool enabled = g.database && g.rights && g.cardFile && g.available && g.running;
    // A toolbar button runs a menu command: it is enabled exactly when that command is.
    if (const QString target = m_toolTargets.value(name); !target.isEmpty())
        enabled = enabled && command(target) && command(target)->isEnabled();
    {
        // m_applying marks this write as the window's own, so the changed handler in
        // watchDirectWrites ignores it; the rollback clears it when the block ends.
        QScopedValueRollback applying(m_applying, true);
        action->setEnabled(enabled);
    }
    // Once a menu command's state is set, every toolbar button targeting it is re-evaluated.
    for (auto it = m_toolTargets.cbegin(); it != m_toolTargets.cend(); ++it)
        if (it.value() == name)
            applyGates(it.key());
}

void mdiMenu::watchDirectWrites(QAction* action)
{
    // The card-window routines switch commands by writing the action's enabled state
    // directly: such a write is taken as the card-file gate, and the other gates still hold.
    connect(action, &QAction::changed, this, [this, action] {
        if (m_applying)
            return;
        const QString name = action->objectName();
        const Gates g = m_gates.value(name);
        // A write that matches the other four gates is taken as no change. Example: rights shut
        // and a routine enables the action; enabled differs from false, so the card-file gate
        // becomes open and applyGates disables the action again until the rights gate opens.
        if (action->isEnabled() == (g.database && g.rights && g.cardFile && g.available))
            return;
        m_gates[name].cardFile = action->isEnabled();
        applyGates(name);
    });
}

void mdiMenu::setCommandGate(const QString& name, Gate gate, bool open)
{
    Gates& g = m_gates[name];
    switch (gate) {
    case Gate::Database: g.database = open; break;
    case Gate::Rights: g.rights = open; break;
    case Gate::CardFile: g.cardFile = open; break;
    case Gate::Available: g.available = open; break;
    case Gate::Running: g.running = open; break;
    }
    // The action is updated at once, and so is any toolbar button that follows it.
    applyGates(name);
}

bool mdiMenu::commandGate(const QString& name, Gate gate) const
{
    const Gates g = m_gates.value(name);
    switch (gate) {
    case Gate::Database: return g.database;
    case Gate::Rights: return g.rights;
    case Gate::CardFile: return g.cardFile;
    case Gate::Available: return g.available;
    case Gate::Running: return g.running;
    }
    // Reached only with a value outside the enumeration.
    return false;
}

void mdiMenu::setCommandHandler(const QString& name, std::function<void()> handler)
{
    // An empty function removes the handler; either way every command's available gate is
    // recomputed.
    if (handler)
        m_handlers.insert(name, std::move(handler));
    else
        m_handlers.remove(name);
    refreshAvailability();
}

void mdiMenu::refreshAvailability()
{
    auto available = [this](const QString& name) {
        // A command is available with an installed handler, as one of the window's own three, or
        // as a window command whose window has a maker.
        if (m_handlers.contains(name) || ownCommands().contains(name))
            return true;
        const WindowCommand* c = windowCommand(name);
        return c && hasWindowMaker(c->window);
    };
    for (const MenuItemDef& def : menuItemDefs())
        if (!def.name.isEmpty() && def.caption != QLatin1String("-") && !m_commands.value(def.name)->menu())
            setCommandGate(def.name, Gate::Available, available(def.name));
    int index = 0;
    for (const ToolButtonDef& def : toolButtonDefs()) {
        ++index;
        if (def.key.isEmpty())
            continue;
        QString target;
        // When several entries share the tooltip, the last one decides.
        for (const auto& [tip, cmd] : toolDispatch())
            if (tip == def.toolTip)
                target = cmd;
        // toolNowy is available when the document window it opens has a maker.
        const bool on = target == QLatin1String("toolNowy") ? hasWindowMaker(QStringLiteral("karMGDOK")) : available(target);
        setCommandGate(toolButtonName(index), Gate::Available, on);
    }
}

bool mdiMenu::runCommand(const QString& name)
{
    QAction* action = command(name);
    // An unknown or disabled command is refused with false; dispatch itself checks no gate.
    if (!action || !action->isEnabled())
        return false;
    dispatch(name);
    return true;
}

void mdiMenu::dispatch(const QString& name)
{
    // An error no command caught is reported under the command's name and the program goes on.
    runReportingErrors(name + QStringLiteral("_Click"), [this, &name] {
        if (const auto it = m_handlers.constFind(name); it != m_handlers.constEnd()) {
            // Copied so that a handler which replaces or removes its own entry through
            // setCommandHandler does not destroy the function while it runs.
            const std::function<void()> handler = *it; // a command may install the table again
            handler();
            return;
        }
        // Installed handlers take precedence over window commands, and both over the window's own
        // three commands.
        if (windowCommand(name)) {
            openWindowCommand(name);
            return;
        }
        if (name == QLatin1String("mnuBazaOtworz"))
            openDatabaseCommand();
        else if (name == QLatin1String("mnuZakoncz"))
            close();
        else if (name == QLatin1String("mnuNarzZmienUzyt"))
            changeUserCommand();
    });
}

void mdiMenu::openWindowCommand(const QString& name)
{
    const WindowCommand* c = windowCommand(name);
    if (!c)
        return;
    if (c->kind == OpenKind::CardFile) {
        FormShow(c->window);
        return;
    }
    // The busy cursor covers only finding or loading the window and is restored before it shows,
    // so a modal window never runs under it.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QWidget* w = nullptr;
    // A modal window is always loaded anew; any other is reused when FormFind already has it open.
    if (c->kind != OpenKind::Modal)
        FormFind(c->window, w);
    if (!w)
        w = loadWindow(c->window);
    QApplication::restoreOverrideCursor();
    if (!w)
        return;
    if (c->kind == OpenKind::Modal) {
        // The Qt::Dialog flag keeps the reparented window a separate top-level window instead of a
        // child widget drawn inside this one.
        if (w->parentWidget() != this)
            w->setParent(this, w->windowFlags() | Qt::Dialog);
    } else {
        setWindowOwner(w, this);
    }
    // These two windows need a setup call by member name before they are shown.
    if (c->window == QLatin1String("sloSWGPR"))
        callMember(w, "UstawMagazyn");
    else if (c->window == QLatin1String("sloSWWKS"))
        callMember(w, "UstawProgram", {QStringLiteral("MG"), QStringLiteral("Wyróżniki księgowe")});
    switch (c->kind) {
    case OpenKind::Modal:
        showWindowModal(w, this);
        break;
    default:
        // A dictionary or a modeless window, opened or chosen again: in its normal state,
        // in front.
        showInFront(w);
        break;
    }
}

void mdiMenu::mnuNarzKreRejestr_Click()
{
    dispatch(QStringLiteral("mnuNarzKreRejestr"));
}

void mdiMenu::databasePickerClick()
{
    runIgnoringErrors([this] {
        // The database commands are switched only when BazaZmien returns true, and then follow
        // whether a database is connected.
        if (BazaZmien(*m_basePicker, false, false))
            MenuBaseEnable(BaseConnected());
    });
}

void mdiMenu::openDatabaseCommand()
{
    runIgnoringErrors([this] {
        // The check of the chosen file logged the user in.
        if (BaseListAdd(*m_basePicker)) {
            BazaZmien(*m_basePicker, true, true);
            MenuBaseEnable(BaseConnected());
        }
    });
}

void mdiMenu::changeUserCommand()
{
    runIgnoringErrors([this] {
        if (!BaseConnected())
            return;
        QString code;
        // A cancelled log-on or an empty code leaves the current user as it is.
        if (!BaseLogin(BaseDb(), code, true) || code.isEmpty())
            return;
        const int index = m_cmbBaza->ListIndex();
        // Recorded as the entry's last user, so the afterReopen hook logs this user in again after
        // a maintenance command.
        if (index >= 0 && index < BaseList().size())
            BaseList()[index].LastUser = code;
        BaseSetUser(BaseDb(), code);
    });
}

void mdiMenu::fillWindowMenu()
{
    // Entries from the previous opening are marked with windowEntry; they are removed and deleted
    // later, leaving the menu's fixed commands in place.
    for (QAction* a : m_windowMenu->actions())
        if (a->property("windowEntry").toBool())
            m_windowMenu->removeAction(a), a->deleteLater();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    // The editors, pickers and other windows open beside the lists, so that one gone behind
    // another program can be found and brought forward.
    QList<QWidget*> owned;
    for (QWidget* w : loadedWindows())
        if (w != this && w->isWindow() && w->isVisible() && !w->isModal())
            owned << w;
    // Nothing open: no separator and no entries are added.
    if (windows.isEmpty() && owned.isEmpty())
        return;
    QAction* sep = m_windowMenu->addSeparator();
    sep->setProperty("windowEntry", true);
    int n = 0;
    const auto entry = [this, &n](const QString& title, bool current) {
        ++n;
        // The first nine entries get access keys 1 to 9; from the tenth on there is none, for
        // example "&3 Ceny" but "12 Ceny".
        QAction* a = m_windowMenu->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(title)
                                                    : QStringLiteral("%1 %2").arg(n).arg(title));
        a->setProperty("windowEntry", true);
        a->setCheckable(true);
        a->setChecked(current);
        return a;
    };
    for (QMdiSubWindow* sub : windows) {
        QAction* a = entry(sub->windowTitle(), sub == m_mdi->activeSubWindow());
        // QPointer, so choosing an entry whose window has closed since the menu opened does
        // nothing.
        connect(a, &QAction::triggered, m_mdi, [this, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub)
                m_mdi->setActiveSubWindow(sub);
        });
    }
    for (QWidget* w : owned) {
        QAction* a = entry(w->windowTitle(), w == QApplication::activeWindow());
        connect(a, &QAction::triggered, this, [w = QPointer<QWidget>(w)] {
            if (w)
                showInFront(w);
        });
    }
}

void mdiMenu::MenuBaseEnable(bool enabled)
{
    for (const QString& name : databaseCommandNames())
        setCommandGate(name, Gate::Database, enabled);
    // Every toolbar position is gated, separators included; applyGates skips the separators.
    for (int i = 1; i <= int(toolButtonDefs().size()); ++i)
        setCommandGate(toolButtonName(i), Gate::Database, enabled);
    for (zan::ZanCombo* picker : {m_cmbBaza, m_cmbMgRejestr, m_cmbOkres})
        picker->setControlEnabled(enabled);
}

void mdiMenu::withoutDatabase()
{
    UstawKontekstBazy();
    MenuBaseEnable(false);
    MenuPrintEnable(false);
}

void mdiMenu::MenuReplicaEnable()
{
    runIgnoringErrors([this] {
        const QString name = m_cmbBaza->Text();
        // The replica commands are enabled only when a database is connected, its picker text does
        // not contain "Replika", and the "Replika" value in its base-list registry key is "1".
        const bool on = BaseConnected() && !name.contains(QLatin1String("Replika"))
                        && RegReadString(baseListKey() + QLatin1Char('\\') + name, QStringLiteral("Replika"), QString())
                               == QLatin1String("1");
        setCommandGate(QStringLiteral("mnuNarzRepUtworz"), Gate::Database, on);
        setCommandGate(QStringLiteral("mnuNarzRepWczytaj"), Gate::Database, on);
    });
}

void mdiMenu::MenuPrintEnable(bool enabled)
{
    // Delegates to the free function of the same name.
    zz::MenuPrintEnable(enabled);
}

void mdiMenu::StartOkno()
{
    runIgnoringErrors([this] {
        if (!BaseConnected())
            return;
        // Only the available gate is checked and dispatch is called directly, so the start window
        // opens whatever the other gates say.
        const QString name = startWindowCommand(RegProgRead(QStringLiteral("Okno start"), QString()));
        if (!name.isEmpty() && commandGate(name, Gate::Available))
            dispatch(name);
    });
}

void mdiMenu::toolbarClick(const QString& toolTip)
{
    for (const auto& [tip, name] : toolDispatch()) {
        if (tip != toolTip)
            continue;
        // toolNowy opens the document list if it is not open and then calls its cmdNowy_Click on
        // it.
        if (name == QLatin1String("toolNowy")) {
            runIgnoringErrors([] {
                QWidget* list = nullptr;
                if (!FormFind(QStringLiteral("karMGDOK"), list))
                    FormShow(QStringLiteral("karMGDOK"));
                if (FormFind(QStringLiteral("karMGDOK"), list))
                    callMember(list, "cmdNowy_Click");
            });
        } else {
            runCommand(name);
        }
        // Only the first entry matching the tooltip acts.
        return;
    }
}

void mdiMenu::statusPanelDoubleClick(int panel)
{
    // Panel 2 shows the user's name and panel 4 the filter indicator; the double-click runs the
    // matching command through runCommand, so a disabled command is refused.
    if (panel == 2)
        runCommand(QStringLiteral("mnuNarzZmienUzyt"));
    else if (panel == 4)
        runCommand(QStringLiteral("mnuKarFiltr"));
}

bool mdiMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // indexOf gives -1 for a watched object that is not one of the panels, including one that
        // is not a QLabel, whose cast yields null.
        const int panel = int(m_panels.indexOf(qobject_cast<QLabel*>(watched)));
        if (panel >= 0) {
            statusPanelDoubleClick(panel + 1);
            // The double-click is consumed and goes no further.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void mdiMenu::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized()) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        // On minimising the other forms are hidden through FormsVisible, under a busy cursor.
        FormsVisible(QStringLiteral("daj"), false);
        QApplication::restoreOverrideCursor();
    } else if (isMaximized()) {
        StatusMessage(QStringLiteral(" "));
    }
}

void mdiMenu::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Panel 1 is only sized in the normal state.
    if (isMinimized() || isMaximized())
        return;
    int others = 0;
    for (int i = 1; i < m_panels.size(); ++i)
        others += m_panels[i]->isVisible() ? m_panels[i]->width() : m_panels[i]->sizeHint().width();
    // Example: a window 800 pixels wide, the other panels 300 and a 20-pixel margin leave 480 for
    // panel 1.
    const int free = width() - others - ui::twipsToPixelsX(300);
    // m_panel1MinWidth only grows, so the first panel's minimum width never shrinks when the
    // window is made narrower.
    if (statusPanel(1)->width() < free && free > m_panel1MinWidth) {
        m_panel1MinWidth = free;
        statusPanel(1)->setMinimumWidth(free);
    }
}

void mdiMenu::closeEvent(QCloseEvent* event)
{
    // The child windows close first; one that refuses keeps everything open.
    if (!FormCloseAll()) {
        event->ignore();
        return;
    }
    // After the loaded windows, the remaining MDI children are closed; one that refuses keeps the
    // main window open.
    m_mdi->closeAllSubWindows();
    if (!m_mdi->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    // Errors while saving are ignored so that closing goes on.
    runIgnoringErrors([this] { saveRememberedValues(m_cmbBaza->Text()); });
    CoolBarSave(*m_cool, windowTitle());
    // Stopped only once closing is certain, so a refused close keeps the auto-refresh running.
    m_autoRefresh->timer()->stop();
    event->accept();
}

} // namespace zz
