// The folder browser through which the settings and database windows let the user pick a
// folder: the desktop's folder dialog, opened on the given folder.
#pragma once
#include <QString>

namespace zz {

// Shows the folder dialog titled `title`, opened on `startFolder` (the user's home folder
// when it is empty or missing). On OK `startFolder` becomes the chosen folder and is
// returned; on cancel `startFolder` is returned unchanged. Only file-system folders can be
// chosen, anywhere on the computer.
QString BrowseFolder(const QString& title, QString& startFolder);

} // namespace zz
