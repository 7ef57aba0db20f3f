// The printer set-up that "&Drukarkę..." opens: the printer dialog's set-up form showing the
// application printer; the printer chosen there becomes the application printer.
#pragma once
#include <QString>

namespace report {

// Title of the set-up form.
inline const QString printerSetupTitle = QStringLiteral("Ustawienia wydruku");

// Shows the set-up form; the chosen printer becomes the application printer. Cancel
// changes nothing; every error is ignored (a printer that has gone leaves the choice as it
// was).
void chooseApplicationPrinter();

} // namespace report
