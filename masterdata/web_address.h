// The contractor's web address as the browser gets it. Only web pages are opened: an
// address without a scheme ("www.firma.pl") is taken as http, and any scheme other than
// http or https (a file, a program, a script) is refused, so that a stored address can
// never make the desktop run or open anything but a page.
#pragma once
#include <optional>
#include <QString>
#include <QUrl>

namespace zz {

// The page to open for the typed address, or nullopt for an empty address, one with
// another scheme, or one that is not a valid URL.
std::optional<QUrl> contractorWebUrl(const QString& address);

} // namespace zz
