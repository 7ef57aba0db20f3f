// Writes the upgrade's outcome where the waiting program reads it.
#include "creator/update_status.h"

#include "app/shell/registry_routines.h"

namespace creator {

QString updateStatusKey()
{
    return zz::SuiteKey() + QStringLiteral("\\Daroduv bazy");
}

void writeUpdateStatus(bool succeeded)
{
    zz::RegSaveString(updateStatusKey(), UpdateStatusValue,
                      succeeded ? QStringLiteral("Ok") : QStringLiteral("Error"));
}

} // namespace creator
