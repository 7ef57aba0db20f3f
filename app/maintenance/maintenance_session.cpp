// Shared steps of the maintenance commands.
#include "app/maintenance/maintenance_session.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/form_routines.h"
#include "app/shell/program_settings.h"
#include "app/shell/window_registry.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/working_files.h"
#include "platform/vb/vb_error.h"

namespace zz {

// When the picker hook is installed and returns a picker, its index wins and the path is never
// searched. An out-of-range index then gives -1 rather than a path match. A hook that returns null
// falls back to the path search.
int currentBaseEntryIndex(const QString& path)
{
    const QList<BaseListEntry>& list = BaseList();
    if (maintenanceHooks().databasePicker)
        if (const BasePicker* picker = maintenanceHooks().databasePicker()) {
            const int index = picker->ListIndex();
            return index >= 0 && index < list.size() ? index : -1;
        }
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).BasePath == path)
            return i;
    return -1;
}

BaseListEntry currentBaseEntry(const QString& path)
{
    const int index = currentBaseEntryIndex(path);
    // With no entry, the result is a default BaseListEntry, so callers read no password and no
    // replica flag.
    return index >= 0 ? BaseList().at(index) : BaseListEntry{};
}

bool maintenanceAllowed(const QString& path)
{
    // The administrator check comes first, so a non-administrator gets that message even for a
    // replica.
    if (!UserLoaded() || !UserAdmin()) {
        ui::MsgBox(QStringLiteral("Operacja dostępna jest tylko dla administratora."), ui::vbExclamation,
                   QStringLiteral("Komunikat"));
        return false;
    }
    if (currentBaseEntry(path).IsReplica) {
        ui::MsgBox(QStringLiteral("Operacja nie jest dostępna dla repliki bazy."), ui::vbExclamation,
                   QStringLiteral("Komunikat"));
        return false;
    }
    return true;
}

bool closeOtherWindows(const QString& question, QWidget* keep, const QString& title, int style)
{
    if (keep) {
        // A window that stays open asks about the others only, and keeps itself open.
        const QList<QWidget*> windows = loadedWindows();
        // The main window never counts as another window, so a lone `keep` plus the main window
        // asks nothing.
        const bool others = std::any_of(windows.begin(), windows.end(), [keep](QWidget* w) {
            return w != keep && w->objectName() != MainWindowName;
        });
        if (!others)
            return true;
        if (ui::MsgBox(question, style, title) != ui::vbYes)
            return false;
        return FormCloseAll(keep);
    }
    // Without `keep`, a missing otherwiseWindowsLoaded hook counts as no other windows, and the
    // caller goes on without a question.
    if (!maintenanceHooks().otherWindowsLoaded || !maintenanceHooks().otherWindowsLoaded())
        return true;
    if (ui::MsgBox(question, style, title) != ui::vbYes)
        return false;
    // A missing closeAllWindows hook counts as all windows closed.
    return !userShellHooks().closeAllWindows || userShellHooks().closeAllWindows();
}

void afterReopening()
{
    const MaintenanceHooks& hooks = maintenanceHooks();
    // The connection state is read again here rather than passed in, so every caller that tried to
    // reopen gets the matching follow-up.
    if (BaseConnected()) {
        if (hooks.afterReopen)
            hooks.afterReopen();
    } else if (hooks.withoutDatabase) {
        hooks.withoutDatabase();
    }
}

bool reopenCurrentDatabase(const QString& path, const QString& failureText, int style)
{
    const BaseListEntry entry = currentBaseEntry(path);
    const bool open = BaseConnect(path, entry.BasePwd, entry.IsReadOnly, false);
    // This runs before the failure message, so the program is already in its state with or without
    // a database when the user sees it.
    afterReopening();
    if (!open)
        ui::MsgBox(failureText, style, QStringLiteral("Błąd otwarcia bazy"));
    return open;
}

QString maintenanceWorkingFolder()
{
    return ui::workingFolder(settings().FolderRoboczy);
}

QString handledErrorDescription()
{
    try {
        // This rethrows the exception being handled, so it only works inside a catch block; with
        // none active, std::terminate is called. VbError is tried before std::exception.
        throw;
    } catch (const vb::VbError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    } catch (...) {
        return QString();
    }
}

std::unique_ptr<dao::LockFile> lockForMaintenance(const QString& path, const QString& source)
{
    // Exclusive mode refuses while any handle, this program's included, holds the file, so the
    // database must already be closed.
    return dao::LockFile::acquire(path, dao::LockFile::Mode::Exclusive, false, source);
}

} // namespace zz
