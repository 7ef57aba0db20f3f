#include "program/main_window_startup.h"

#include <QCoreApplication>

#include "admin/windows/admin_windows.h"
#include "app/cardtools/windows/card_tools_windows.h"
#include "app/database/base_connection.h"
#include "dictionaries/windows/dictionary_windows.h"
#include "masterdata/windows/masterdata_windows.h"
#include "dictionaries/windows/import_window.h"
#include "documents/windows/documents_windows.h"
#include "stocktaking/windows/stocktaking_windows.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/engine/windows/rap_print.h"
#include "reports/engine/windows/report_settings_windows.h"
#include "program/base_list_startup.h"
#include "app/login/base_picker_rows.h"
#include "program/auto_refresh.h"
#include "program/combo_base_picker.h"
#include "program/mdi_menu.h"
#include "app/shell/program_settings.h"
#include "stock/working_context.h"

namespace zz {

namespace {

// The database picker as the start-up's database steps see it: the main window's cmbBaza
// once the window is loaded (it is built by a later step than the one that hands out the
// picker), plain rows before.
class MainWindowPicker : public BasePicker {
public:
    bool Exists(const QString& value) const override { return picker().Exists(value); }
    void AddEntry(const QString& value, const QString& text) override { picker().AddEntry(value, text); }
    QString Value() const override { return picker().Value(); }
    QString Text() const override { return picker().Text(); }
    void setValue(const QString& value) override { picker().setValue(value); }
    void setText(const QString& text) override { picker().setText(text); }
    int ListIndex() const override { return picker().ListIndex(); }
    int ListCount() const override { return picker().ListCount(); }
    QString ItemValue(int index) const override { return picker().ItemValue(index); }
    QString ItemText(int index) const override { return picker().ItemText(index); }
    void Clear() override { picker().Clear(); }
    void setBlockClick(bool block) override { picker().setBlockClick(block); }

private:
    BasePicker& picker() const
    {
        if (mdiMenu* w = mdiMenu::instance())
            return w->basePicker();
        return m_rows;
    }
    mutable BasePickerRows m_rows;
};

template <class Action>
void onMainWindow(const Action& action)
{
    if (mdiMenu* w = mdiMenu::instance())
        action(*w);
}

} // namespace

void registerProgramWindows()
{
    registerDictionaryWindows();
    registerMasterdataWindows();
    registerImportWindow();
    registerCardToolsWindows();
    registerAdminWindows();
    registerDocumentWindows();
    registerStocktakingWindows();
    // The print dialog is installed before the main window decides its print commands.
    registerReportCatalogue();
    installReportPrint();
    registerReportSettingsWindows();
}

void addMainWindowSteps(StartupSteps& steps)
{
    static MainWindowPicker picker;
    steps.loadMainWindow = [] {
        // The subsystems' windows are known before the main window decides which of its
        // commands are available.
        registerProgramWindows();
        auto* window = new mdiMenu;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    };
    addDatabaseSteps(steps, picker);
    // The working context is built between opening the database and loading its user.
    steps.withDatabase.insert(1, [] { UstawKontekstBazy(); });
    steps.withDatabase.append([] {
        onMainWindow([](mdiMenu& w) {
            w.MenuPrintEnable(false);
            // The database may still have failed to open after its test passed.
            if (!BaseConnected())
                w.MenuBaseEnable(false);
        });
    });
    steps.withDatabase.append([] { onMainWindow([](mdiMenu& w) { w.StartOkno(); }); });
    steps.withDatabase.append([] { AutoRefreshSet(autoRefreshMinutes(settings().AutoRefresh)); });
    // The login windows took the keyboard; it comes back to the main window, so that its
    // menus and shortcuts answer at once.
    steps.withDatabase.append([] { onMainWindow([](mdiMenu& w) { w.activateWindow(); }); });
    steps.withoutDatabase.append([] { onMainWindow([](mdiMenu& w) { w.MenuBaseEnable(false); }); });
    steps.withoutDatabase.append([] { onMainWindow([](mdiMenu& w) { w.MenuPrintEnable(false); }); });
}

} // namespace zz
