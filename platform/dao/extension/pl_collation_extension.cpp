// The Polish collation "PL" as a loadable SQLite extension, so that the standard sqlite3
// shell can check and read a database of the program: every text column and index of it
// uses "PL", which SQLite alone does not know. It registers the very comparison the
// program registers on its own connections (dao::pl::compareUtf8).
//
//   sqlite3 baza.mdb
//   sqlite> .load build/bin/libzedezaz_pl
//   sqlite> PRAGMA integrity_check;
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "platform/dao/pl_collation.h"

namespace {

int plCollation(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    return dao::pl::compareUtf8(static_cast<const char*>(a), size_t(lengthA), static_cast<const char*>(b),
                                size_t(lengthB));
}

} // namespace

// The entry point SQLite derives from the file name "libzedezaz_pl".
extern "C" int sqlite3_zedezazpl_init(sqlite3* db, char** /*error*/, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation_v2(db, "PL", SQLITE_UTF8, nullptr, plCollation, nullptr);
}
