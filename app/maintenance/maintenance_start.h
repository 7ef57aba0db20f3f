// The opening both scheduled routines share, the compaction and the backup copy: read the
// database's schedule from its list key, and go ahead only when the run is enabled, due,
// allowed (a forced run needs an administrator) and, when the schedule asks, confirmed.
#pragma once
#include <functional>
#include <optional>
#include <QString>

#include "app/maintenance/maintenance_schedule.h"

namespace zz {

struct MaintenanceRun {
    QString name;                 // the database's name, as the messages show it
    QString key;                  // its key in the registered-database list
    MaintenanceSchedule stored;   // the four values as stored
    MaintenanceSchedule values;   // the values the run works with (forced: enabled, asking)
};

// The question's text for the database's name and the stored text of the last run (empty
// when none was recorded).
using MaintenanceQuestion = std::function<QString(const QString& name, const QString& last)>;

// Reads "<prefix>", "<prefix> potwierdz", "<prefix> co dni" and "<prefix> data" of the
// database at `path` and answers the run when it goes ahead; std::nullopt when it is not
// enabled, not due (the status text is then cleared), not allowed, or declined.
std::optional<MaintenanceRun> startMaintenanceRun(const QString& path, const QString& prefix, bool force,
                                                  const MaintenanceQuestion& question, const QString& title);

} // namespace zz
