// When a scheduled compaction or backup copy is due, from the database's own registry
// values: a run is enabled by "1", repeats every so many days after the day of the last
// successful run, and is due at once when the last run is unknown. A forced run is always
// enabled, always asks and always reports success.
#pragma once
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

// The four registry values of one routine as they were read (missing values read empty).
struct MaintenanceSchedule {
    QString enabled;  // "Defragmentacja" / "Kopia"
    QString confirm;  // "Defragmentacja potwierdz" / "Kopia potwierdz"
    QString interval; // "... co dni": the number at the start of the text, else 0
    QString last;     // "... data": text of the date and time of the last successful run
};

// The values a run works with: force makes enabled and confirm "1".
MaintenanceSchedule effectiveSchedule(MaintenanceSchedule schedule, bool force);

// True when a run is due at `now`: never when enabled is not "1"; always when forced;
// otherwise when the day of the last run (its time of day does not count) plus the
// interval in days lies before `now`. A last value that is no date makes the run due.
bool maintenanceDue(const MaintenanceSchedule& schedule, bool force, vb::Date now);

// The question's sentence on the last run of `what` ("kopia", "defragmentacja"): "Ostatni raz
// kopia została wykonana: " and the stored text, or, when none was ever recorded, that none
// was made yet ("Kopia tej bazy nie była jeszcze wykonywana.").
QString lastRunSentence(const QString& what, const QString& last);

// True unless `value` reads as the Boolean False ("0", "False"); a value that reads as no
// Boolean at all, the empty text too, counts as set.
bool readsAsSet(const QString& value);

// The stored text of a moment (the date and time in the regional format).
QString scheduleDateText(vb::Date moment);

} // namespace zz
