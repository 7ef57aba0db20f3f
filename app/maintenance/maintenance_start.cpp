// The shared opening of the scheduled compaction and backup copy.
#include "app/maintenance/maintenance_start.h"

#include <QChar>

#include "app/login/base_list.h"
#include "app/login/base_list_hooks.h"
#include "app/maintenance/maintenance_files.h"
#include "app/maintenance/maintenance_session.h"
#include "app/shell/registry_routines.h"
#include "platform/ui/prompt_service.h"
#include "platform/vb/dates.h"

namespace zz {

// The steps run in order: read the stored schedule, apply force, test enabled, test due, check
// rights for a forced run, then ask. The first failure stops the run.
std::optional<MaintenanceRun> startMaintenanceRun(const QString& path, const QString& prefix, bool force,
                                                  const MaintenanceQuestion& question, const QString& title)
{
    MaintenanceRun run;
    run.name = databaseName(path);
    // The schedule lives under the database's own subkey of the list key: baseListKey() + "\" +
    // name.
    run.key = baseListKey() + QLatin1Char('\\') + run.name;
    const auto read = [&](const QString& suffix) { return RegReadString(run.key, prefix + suffix, QString()); };
    // Values are read in the order enabled, confirm, interval, last; each missing value reads as
    // empty.
    run.stored = {read(QString()), read(QStringLiteral(" potwierdz")), read(QStringLiteral(" co dni")),
                  read(QStringLiteral(" data"))};
    run.values = effectiveSchedule(run.stored, force);
    if (run.values.enabled != QLatin1String("1"))
        return std::nullopt;
    // The due test gets the stored values, not the forced ones, and applies force itself.
    if (!maintenanceDue(run.stored, force, vb::now())) {
        // A run that is not due clears the status text, while the other refusals leave it alone.
        baseStatusMessage(QString());
        return std::nullopt;
    }
    // Only a forced run checks rights; a scheduled run that is due goes on to the question without
    // it.
    if (force && !maintenanceAllowed(path))
        return std::nullopt;
    if (run.values.confirm == QLatin1String("1")
        && ui::MsgBox(question(run.name, run.values.last),
                      ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2, title)
               != ui::vbYes)
        return std::nullopt;
    return run;
}

} // namespace zz
