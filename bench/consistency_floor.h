// The floor of the consistency test's check run: the passes a set-based check could not do
// without, in raw SQLite, over one register's rows. The consistency benchmark and the firm's
// benchmark both put the check run beside it.
#pragma once
#include <sqlite3.h>

namespace bench {

// Reads register `registerId`'s document lines four times, its lots three times, its sheet
// lines and its headers twice, each table in its stored order (through an index on the
// register each row would be fetched apart, which is no floor), every value in its stored
// type. Answers a sum of what was read, for the caller to keep.
double readConsistencyFloor(sqlite3* db, int registerId);

} // namespace bench
