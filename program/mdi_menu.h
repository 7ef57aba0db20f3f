// mdiMenu: the program's main window. An MDI frame with the menu bar of every command, a
// band bar holding the toolbar, the database, register and month pickers and the progress
// bar, a status bar of seven panels, and the automatic-refresh timer. It owns the pickers of
// the working context and installs the hooks through which the login, the registered
// databases, the status routines and the broadcasts reach it.
//
// A command's enabled state is the meeting of separate gates, so that none overrides
// another: the open database (MenuBaseEnable), the user's rights (BaseSetUser), the active
// card file (the card-window commands), the command being available at all (its window
// registered, or its handler installed), and no consistency-test run holding it. A direct write of a command's enabled state (the
// card-window routines find the commands by name) counts as the card-file gate.
#pragma once
#include <functional>
#include <memory>
#include <QHash>
#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;

namespace zan { class ZanCombo; }

namespace zz {

class AutoRefresh;
class BandBar;
class ComboBasePicker;

class mdiMenu : public QMainWindow {
    Q_OBJECT

public:
    // Which gate a state belongs to.
    enum class Gate { Database, Rights, CardFile, Available, Running };

    // Builds the window hidden and installs its hooks (initialisation steps 1 to 8); show()
    // it afterwards. Only one exists at a time.
    explicit mdiMenu(QWidget* parent = nullptr);
    ~mdiMenu() override;

    // The running main window; nullptr when there is none.
    static mdiMenu* instance();

    // The command `name` (a menu item, a whole menu by its menu name, or "toolMenu(i)").
    QAction* command(const QString& name) const;
    // Sets one gate of command `name`; the command is enabled when every gate is open.
    void setCommandGate(const QString& name, Gate gate, bool open);
    bool commandGate(const QString& name, Gate gate) const;
    // Runs command `name` as its click does, when it is enabled. False when it is not.
    bool runCommand(const QString& name);
    // Installs the handler of a command whose behaviour lives elsewhere; the command becomes
    // available (an empty handler makes it unavailable again).
    void setCommandHandler(const QString& name, std::function<void()> handler);
    // Recomputes the availability gates from the registered windows and handlers.
    void refreshAvailability();

    // Switches every database-dependent command, every toolbar button and the pickers.
    void MenuBaseEnable(bool enabled);
    // The state after the current database was closed and could not be opened again: the
    // working context emptied (its pickers without rows), the database and print commands
    // off; the open command stays.
    void withoutDatabase();
    // The replica commands follow the database entry's "Replika" setting.
    void MenuReplicaEnable();
    // The print commands (MenuPrintEnable of the card-window commands): off when the user
    // may only read, unless his rights are "P+W"; taken as the card-file gate.
    void MenuPrintEnable(bool enabled);
    // Opens the start window chosen in "Okno start" while a database is open.
    void StartOkno();

    // The toolbar's click with the clicked button's tool tip.
    void toolbarClick(const QString& toolTip);
    // A double-click on status-bar panel `panel` (from 1).
    void statusPanelDoubleClick(int panel);

    // Parts other windows use.
    zan::ZanCombo* cmbBaza() const { return m_cmbBaza; }
    zan::ZanCombo* cmbMgRejestr() const { return m_cmbMgRejestr; }
    zan::ZanCombo* cmbOkres() const { return m_cmbOkres; }
    ComboBasePicker& basePicker() const { return *m_basePicker; }
    QProgressBar* Probar() const { return m_probar; }
    QMdiArea* mdiArea() const { return m_mdi; }
    BandBar* coolMenu() const { return m_cool; }
    QToolBar* toolMenu() const { return m_tool; }
    QMenu* popupMenu() const { return m_popup; }
    AutoRefresh* autoRefresh() const { return m_autoRefresh; }
    // Status-bar panel `panel` (1 to 7).
    QLabel* statusPanel(int panel) const;

public Q_SLOTS:
    // The register wizard (public: the register check offers it).
    void mnuNarzKreRejestr_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Gates {
        bool database = true;
        bool rights = true;
        bool cardFile = true;
        bool available = true;
        bool running = true;
    };

    void buildMenus();
    void buildToolbar();
    void buildBands();
    // Widens the toolbar's band to show every button and each picker's band to show its
    // caption and its longest entry; a band never narrows here.
    void fitBandsToContents();
    void buildStatusBar();
    void installHooks();
    void uninstallHooks();
    // While a consistency-test run is under way: its command, the commands that close or
    // switch the database, and the database and register pickers are held, and given back as
    // they were when it ends.
    void holdForConsistencyRun(bool running);
    void applyGates(const QString& name);
    void watchDirectWrites(QAction* action);
    void dispatch(const QString& name);
    void openWindowCommand(const QString& command);
    void databasePickerClick();
    void openDatabaseCommand();
    void changeUserCommand();
    void fillWindowMenu();

    QMdiArea* m_mdi = nullptr;
    BandBar* m_cool = nullptr;
    QToolBar* m_tool = nullptr;
    zan::ZanCombo* m_cmbBaza = nullptr;
    zan::ZanCombo* m_cmbMgRejestr = nullptr;
    zan::ZanCombo* m_cmbOkres = nullptr;
    std::unique_ptr<ComboBasePicker> m_basePicker;
    QProgressBar* m_probar = nullptr;
    QList<QLabel*> m_panels;
    QMenu* m_popup = nullptr;
    QMenu* m_windowMenu = nullptr;
    AutoRefresh* m_autoRefresh = nullptr;
    QHash<QString, QAction*> m_commands;
    QHash<QString, Gates> m_gates;
    // Toolbar button name -> the menu command it runs ("" for "Nowy dokument", which has none).
    QHash<QString, QString> m_toolTargets;
    QHash<QString, std::function<void()>> m_handlers;
    int m_panel1MinWidth = 0;
    std::pair<bool, bool> m_pickersBeforeRun{true, true}; // database and register picker
    bool m_applying = false;
};

} // namespace zz
