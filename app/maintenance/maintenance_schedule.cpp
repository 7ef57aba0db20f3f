// The due rule of the scheduled compaction and backup copy.
#include "app/maintenance/maintenance_schedule.h"

#include <cmath>

#include "platform/vb/dates.h"
#include "platform/vb/functions.h"
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"

namespace zz {

MaintenanceSchedule effectiveSchedule(MaintenanceSchedule schedule, bool force)
{
    if (force) {
        // Only enabled and confirm change; interval and last are kept as read.
        schedule.enabled = QStringLiteral("1");
        schedule.confirm = QStringLiteral("1");
    }
    return schedule;
}

bool maintenanceDue(const MaintenanceSchedule& schedule, bool force, vb::Date now)
{
    const MaintenanceSchedule values = effectiveSchedule(schedule, force);
    // Only the exact text "1" enables a run; "01" or "True" do not.
    if (values.enabled != QLatin1String("1"))
        return false;
    if (force)
        return true;
    // vb::Val reads the number at the start of the text, so a missing or non-numeric interval
    // gives 0.
    const double days = vb::Val(values.interval);
    const std::optional<vb::Date> last = vb::parseDateText(values.last);
    if (!last)
        return true; // unknown: taken as a run the interval and one day ago
    // floor drops the time of day. For example, last 100.75 with interval 7 gives 107: due at now
    // 107.5, not due at now 107.0, since the comparison is strict.
    return std::floor(last->serial) + days < now.serial;
}

QString lastRunSentence(const QString& what, const QString& last)
{
    // Only the first letter is raised: "kopia" becomes "Kopia tej bazy nie była jeszcze
    // wykonywana."
    if (last.isEmpty())
        return what.left(1).toUpper() + what.mid(1) + QStringLiteral(" tej bazy nie była jeszcze wykonywana.");
    return QStringLiteral("Ostatni raz ") + what + QStringLiteral(" została wykonana: ") + last + QLatin1Char('.');
}

bool readsAsSet(const QString& value)
{
    try {
        // CBool throws VbError for text that is no Boolean. That is caught below, so only a value
        // read as False disables.
        return vb::CBool(vb::Variant(value)).toBool();
    } catch (const vb::VbError&) {
        return true;
    }
}

QString scheduleDateText(vb::Date moment)
{
    return vb::dateToString(moment);
}

} // namespace zz
