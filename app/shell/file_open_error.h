// The check made before a help file is handed to the desktop: the file has to be there and
// some program has to be associated with its type, else the user is told what to look at.
#pragma once
#include <functional>
#include <QString>

namespace zz {

// Which program opens the file at a path; empty when none (ui::associatedApplication).
using AssociatedApplication = std::function<QString(const QString& path)>;

// The path of `fileName` in `folder`, as the check and its messages name it.
QString fileOpenPath(const QString& folder, const QString& fileName);

// True when the file `fileName` in `folder` exists and a program is associated with its
// type; nothing is shown. Otherwise shows why it cannot be opened, with the title "Błąd
// otwarcia pliku", and returns False: a missing file, the advice to check it and the
// program's folders; a file that no program opens, `explanation` alone. `application`
// answers the association question; the desktop's own by default.
bool FileOpenError(const QString& fileName, const QString& folder, const QString& explanation,
                   const AssociatedApplication& application = {});

} // namespace zz
