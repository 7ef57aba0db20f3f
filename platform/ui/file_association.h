// Which program the desktop would open a file or an address with: the Linux side of asking
// the shell for the program associated with a file, a web page or a mail link before handing
// it over.
#pragma once
#include <QString>

namespace ui {

// The desktop entry ("org.gnome.Evince.desktop") that opens files of the MIME type of the
// file at `path` (judged by its name and content), as "xdg-mime query default" tells; empty
// when no program is associated or the query cannot be run.
QString associatedApplication(const QString& path);

// The same for addresses of `scheme` ("https": the web browser, "mailto": the mail program).
QString schemeHandler(const QString& scheme);

} // namespace ui
