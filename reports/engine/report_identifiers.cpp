// Report identifiers over the database parameter table.
#include "reports/engine/report_identifiers.h"

#include "app/database/base_connection.h"
#include "app/database/database_parameters.h"
#include "app/database/user_rights.h"

namespace zz {

QString RapIdentRead(const QString& designerName)
{
    if (!RightsReadOnly(QString(), 0))
        return BaseParRead(BaseDb(), designerName, QString());
    // A user who may only read leaves the parameter table as it is.
    try {
        return lookupBasePar(BaseDb(), designerName, QString());
    } catch (...) {
        return {};
    }
}

bool RapIdentSave(const QString& designerName, const QString& text)
{
    if (RightsReadOnly(QString(), 0))
        return false;
    return BaseParSave(BaseDb(), designerName, text.left(RapIdentLength));
}

} // namespace zz
