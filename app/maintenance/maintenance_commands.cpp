// The compaction and backup commands of the main window.
#include "app/maintenance/maintenance_commands.h"

#include "app/database/base_connection.h"
#include "app/maintenance/base_defrag.h"
#include "app/maintenance/base_to_archiw.h"
#include "app/maintenance/maintenance_session.h"
#include "platform/ui/prompt_service.h"

namespace zz {

namespace {

using Routine = void (*)(const QString&, const QString&, bool);

void runForced(const QString& path, const QString& question, Routine routine)
{
    // maintenanceAllowed is asked first, and closeOtherWindows only when it agrees. Either refusal
    // returns before anything is disconnected, so the database stays open.
    if (!maintenanceAllowed(path) || !closeOtherWindows(question))
        return;
    // The routine runs on a closed database, as the tests do by calling BaseDisconnect before
    // every forced run. Once this point is reached, reopenCurrentDatabase below runs whatever the
    // routine answered or did.
    BaseDisconnect();
    // The password comes from the entry of `path` in the current list, and true forces the run, so
    // the routine's schedule settings do not stop it.
    routine(path, currentBaseEntry(path).BasePwd, true);
    reopenCurrentDatabase(path,
                          QStringLiteral("Ponowne otwarcie bazy po defragmentacji nie powiodło się. Zamknij i uruchom "
                                         "program ponownie."),
                          ui::vbOKOnly);
}

} // namespace

void BaseDefragCommand(const QString& path)
{
    runForced(path,
              QStringLiteral("Przed wykonaniem defragmentacji bazy wymagane jest zamknięcie wszystkich okien programu. "
                             "Zamknąć okna i kontynuować?"),
              &BaseDefrag);
}

void BaseToArchiwCommand(const QString& path)
{
    runForced(path,
              QStringLiteral("Przed wykonaniem archiwizacji bazy wymagane jest zamknięcie wszystkich okien programu. "
                             "Zamknąć okna i kontynuować?"),
              &BaseToArchiw);
}

// Force is off, so each routine decides from its own schedule. When both are due, the compaction
// runs first, and the backup copy is then made of the compacted file.
void BaseScheduledMaintenance(const QString& path, const QString& password)
{
    BaseDefrag(path, password, false);
    BaseToArchiw(path, password, false);
}

} // namespace zz
