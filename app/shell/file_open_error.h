// The check made before a help file is handed to the desktop: the file has to be there and
// some program has to be associated with its type, else the user is told what to look at.
#pragma once
#include <functional>
#include <QString>

namespace zz {

// Which program opens the file at a path; empty when none (ui::associatedApplication).
using AssociatedApplication = std::function<QString(const QString& path)>;

// True when the file `fileName` in `folder` exists and a program is associated with its
// type; nothing is shown. Otherwise shows why it cannot be opened (title "Błąd otwarcia
// pliku", with the reason code in brackets when no program is associated, followed by
// `explanation`) and returns False. `application` answers the association question; the
// desktop's own by default.
bool FileOpenError(const QString& fileName, const QString& folder, const QString& explanation,
                   const AssociatedApplication& application = {});

} // namespace zz
