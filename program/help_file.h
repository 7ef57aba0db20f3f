// Where the program's help file is: set at start-up and again when the program settings
// are saved; the help command opens it when it exists.
#pragma once
#include <QString>

namespace zz {

// With the setting "Folder pomoc" empty: the program's folder + "/Help/Zedezaz.chm";
// otherwise that folder + "/Zedezaz.chm".
void HelpFileSet();
// The path HelpFileSet chose; empty before.
QString helpFile();

} // namespace zz
