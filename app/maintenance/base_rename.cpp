// BaseRename: a new file name for the current database, its registry entry and its list
// entry.
#include "app/maintenance/base_rename.h"

#include <QDir>
#include <QFileInfo>

#include "app/database/base_connection.h"
#include "app/login/base_list.h"
#include "app/login/base_list_entry.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_hooks.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/wait_cursor.h"

namespace zz {

namespace {

// Label under which both maintenance locks in BaseRename are taken, one on the old name and one on
// the new.
const QString RenameLabel = QStringLiteral("BaseRename");

// The registry key, the list entry and the picker follow the new name.
void recordNewName(const QString& path, const QString& oldName, const QString& newName, const QString& target)
{
    const int index = currentBaseEntryIndex(path);
    // As the rename test checks, the old key disappears and the key under the new name keeps the
    // old values (such as "Kopia") with Folder set to the target.
    RegBaseKeyRename(oldName, newName, target);
    if (index >= 0) {
        BaseList()[index].BasePath = target;
        BaseList()[index].BaseName = newName;
    }
    // The hook may be unset, or may return no picker; either way the picker is skipped.
    if (maintenanceHooks().databasePicker)
        if (BasePicker* picker = maintenanceHooks().databasePicker()) {
            // The list is refilled from the updated BaseList before the target is selected, so the
            // picker shows the new name.
            ComboFillBaseList(*picker);
            picker->setValue(target);
        }
}

} // namespace

QString renameTarget(const QString& path, const QString& newName)
{
    // Only the file name changes: for a path in folder "baza" and newName "nowa", the result is
    // ".../baza/nowa.mdb".
    return QDir(databaseFolder(path)).filePath(newName + QStringLiteral(".mdb"));
}

bool isPlainFileName(const QString& name)
{
    // For example, "../baza2" and "kopie/baza" are refused for their '/', and ".." is refused by
    // name.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0))
           && name != QLatin1String(".") && name != QLatin1String("..");
}

bool BaseRename(const QString& path, const QString& oldName, const QString& newName)
{
    // Equal names return true before any check, prompt or disconnect, so the database stays open
    // and is not reopened.
    if (newName == oldName)
        return true;
    // Stays false on every early return and when the outer catch is reached.
    bool renamed = false;
    try {
        if (!maintenanceAllowed(path))
            return false;
        const QString target = renameTarget(path, newName);
        // A target that is the current file itself is refused with the same message as an invalid
        // name.
        if (!isPlainFileName(newName) || sameFile(target, path)) {
            ui::MsgBox(QStringLiteral("Niepoprawna nazwa bazy: ") + newName, ui::vbExclamation,
                       QStringLiteral("Błąd zmiany nazwy bazy danych"));
            return false;
        }
        // The default button is No, and any answer other than Yes leaves everything untouched;
        // after Yes, the existing file at the target is replaced by the rename.
        if (QFileInfo::exists(target)
            && ui::MsgBox(QStringLiteral("Baza danych o nazwie: ") + newName
                              + QStringLiteral(" istnieje na dysku. Baza może zawierać dane. Zamiana nazwy bazy spowoduje "
                                               "usunięcie istniejącego pliku bazy. Operacja jest nieodwracalna. Kontynuować?"),
                          ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2)
                   != ui::vbYes)
            return false;

        BaseDisconnect();
        // Records the last step begun: the inner catch swallows the error, and this value alone
        // picks the message below.
        enum class Step { Copy, Rename, Done } reached = Step::Copy;
        {
            ui::WaitCursor wait;
            try {
                const auto lock = lockForMaintenance(path, RenameLabel);
                // The new name's lock file stays only when the database came to bear it.
                CopyLockFiles targetLockFile({target});
                const auto targetLock = lockForMaintenance(target, RenameLabel);
                const QString saved = QDir(maintenanceWorkingFolder())
                                          .filePath(oldName + QStringLiteral(" przed zmianą nazwy.mdb"));
                // Any earlier saved copy is removed so that the copy below can write a fresh one.
                removeQuietly(saved);
                copyDatabaseChecked(path, saved, OwnerOnly);
                // Reached only after the saved copy exists, so a failure from here on means the
                // rename itself failed.
                reached = Step::Rename;
                renameReplacing(path, target); // keeps the file mode; the old name goes only now
                targetLockFile.keep(target);
                reached = Step::Done;
            } catch (const std::exception&) {
            }
        }
        if (reached == Step::Copy)
            ui::MsgBox(QStringLiteral("Błąd kopiowania pliku: ") + path
                           + QStringLiteral(". Sprawź czy baza nie jest otwarta przez inny program i/lub użytkownika oraz "
                                            "ilość wolnego miejsca na dysku."),
                       ui::vbExclamation, QStringLiteral("Błąd zmiany bazy danych"));
        else if (reached == Step::Rename)
            ui::MsgBox(QStringLiteral("Błąd zmiany nazwy bazy: ") + oldName
                           + QStringLiteral(". Sprawź czy baza nie jest otwarta przez inny program i/lub użytkownika."),
                       ui::vbExclamation, QStringLiteral("Błąd zmiany nazwy bazy danych"));
        renamed = reached == Step::Done;
        if (renamed)
            recordNewName(path, oldName, newName, target);
        // Reopens the new name after a rename, otherwise the old path, including after a failed
        // copy or rename.
        reopenCurrentDatabase(renamed ? target : path,
                              QStringLiteral("Ponowne otwarcie bazy po zmianie nazwy nie powiodło się. Zamknij i uruchom "
                                             "program ponownie."),
                              ui::vbOKOnly);
    } catch (const std::exception&) {
        // Every step reports its own failure; nothing else is said.
    }
    return renamed;
}

} // namespace zz
