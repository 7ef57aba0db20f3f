// Where the error explanations ("Errormsg.txt") and the error log ("Error.log") live: the
// folder of the setting "Folder pakiet", or the program's own folder when it is empty.
#pragma once
#include <QString>

namespace zz {

// The program's own folder: QCoreApplication::applicationDirPath(), unless overridden.
QString programFolder();
// Overrides the program's folder (tests, so nothing is written beside the test binary);
// an empty text goes back to the real one.
void setProgramFolder(const QString& folder);

// settings().FolderPakiet, or programFolder() when that is empty.
QString errorFilesFolder();
// errorFilesFolder() + "/Errormsg.txt" and + "/Error.log".
QString errorMessagesPath();
QString errorLogPath();

} // namespace zz
