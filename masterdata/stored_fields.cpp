#include "masterdata/stored_fields.h"

#include "app/database/record_values.h"

namespace zz {

QString fieldText(const dao::Recordset& rs, const QString& name)
{
    return RstToText(rs.Fields(name)).toString();
}

vb::Variant storedText(const QString& text)
{
    return EmptyToNull(vb::Variant(text));
}

vb::Variant storedValue(const vb::Variant& value)
{
    if (value.isMissing())
        return vb::Variant::null();
    return EmptyToNull(value);
}

} // namespace zz
