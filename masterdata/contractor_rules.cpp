/*
 * Turns the contractor editor's typed texts into stored forms: the term's leading number as a
 * Long, and the term's way of counting and the short name cut to 30 and 60 characters.
 */
#include "masterdata/contractor_rules.h"

#include <cmath>

#include "platform/vb/functions.h"

namespace zz {

qint32 contractorTerDni(const QString& typed)
{
    try {
        const double days = vb::Val(vb::Variant(typed)).toDouble();
        // An infinite value, or one beyond the Long range, gives 0 instead of a failing
        // conversion.
        if (!std::isfinite(days) || std::fabs(days) > 2147483647.0)
            return 0;
        return vb::Variant(days).toLong();
    } catch (...) {
        return 0;
    }
}

QString contractorTerPlat(const QString& typed)
{
    return typed.left(30);
}

QString contractorSkrot(const QString& name)
{
    return name.left(60);
}

} // namespace zz
