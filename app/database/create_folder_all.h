// Creating a folder together with every missing folder above it (report exports).
#pragma once
#include <QString>

namespace zz {

// True when the folder `path` exists afterwards. Missing parents are created from the
// outermost inwards. A path with no existing ancestor (a relative name whose first folder
// is missing) answers False without creating anything or telling anyone; a folder that
// cannot be created is reported with ErrorShow("CreateFolderAll") and answers False.
bool CreateFolderAll(const QString& path);

} // namespace zz
