// "Zapisz &jako...": a copy of the current database file under another name.
#pragma once
#include <QString>

namespace zz {

// Lets the user choose a file name (".mdb" made the extension), refuses the current file
// itself (compared as the same file, not as text), asks before replacing an existing file,
// closes the other windows and the database, copies the file under the exclusive locks of
// both files (written beside the target and checked before it takes the name; a replaced
// file keeps its file mode) and opens the current database again. The copy is neither
// opened nor registered. Needs an administrator and a non-replica entry.
void BaseSaveAs(const QString& path);

} // namespace zz
