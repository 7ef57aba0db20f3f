// How the structure version a database carries for this program (row "MG" of dbprg)
// compares with the version the program needs.
#pragma once
#include "platform/vb/variant.h"

namespace zz {

enum class StructureAge {
    Current,    // the needed version, or a newer minor version of the same major one
    Older,      // older: the creator can bring it up to date
    NewerMajor, // made for a newer major version of the program: it cannot be used
};

// Compares (major, minor) as a pair with the program's own (VersionMajor, VersionMinor).
// A Null or empty number counts as the program's own, so it never makes the structure
// older.
StructureAge compareStructureVersion(const vb::Variant& major, const vb::Variant& minor);

} // namespace zz
