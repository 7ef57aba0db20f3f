// A pair comparison: a database of version 3.0 is newer than 2.3, not older because its
// minor number is below 3.
#include "app/schema/base_structure_version.h"

#include "app/shell/program_info.h"

namespace zz {
namespace {
long numberOr(const vb::Variant& v, long fallback)
{
    return v.isNull() || v.isEmpty() ? fallback : long(v.toLong());
}
} // namespace

StructureAge compareStructureVersion(const vb::Variant& major, const vb::Variant& minor)
{
    const long ma = numberOr(major, VersionMajor);
    const long mi = numberOr(minor, VersionMinor);
    if (ma > VersionMajor)
        return StructureAge::NewerMajor;
    if (ma < VersionMajor || mi < VersionMinor)
        return StructureAge::Older;
    return StructureAge::Current;
}

} // namespace zz
