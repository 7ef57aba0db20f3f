// The two questions every window asks before it lets the user change data or print.
#pragma once
#include <QString>

namespace zz {

// True when the current user may only read. `table` is empty for the general question, or
// the register table a window works in ("swrmg") with `key` its current register (0: none,
// which is always read-only). Read-only when: no user rights are loaded; the level holds
// "P"; the current database was opened read-only or its list entry is marked read-only
// (whatever a register's item says); the register's UPR item is "p". A register's "e" item
// opens it for a read-only level. When any of this cannot be read the answer is read-only.
bool RightsReadOnly(const QString& table = QString(), long key = 0);

// True when the current user may print (the level holds "W").
bool RightsPrint();

} // namespace zz
