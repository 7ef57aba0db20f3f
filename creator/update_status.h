// The answer daroduv gives the program that started a structure upgrade: the value
// "Aktualizacja status" of the suite key's subkey "Daroduv bazy", which the program set to
// "?" before starting daroduv and polls until it reads "Ok" or "Error".
#pragma once
#include <QString>

namespace creator {

// suite key + "\Daroduv bazy"
QString updateStatusKey();
inline const QString UpdateStatusValue = QStringLiteral("Aktualizacja status");

// Writes "Ok" (succeeded) or "Error", creating the key when it is missing.
void writeUpdateStatus(bool succeeded);

} // namespace creator
