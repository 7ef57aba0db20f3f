// Bringing an older database structure up to date through the suite's creator program,
// daroduv: it runs as a separate process on the closed file and answers through the
// registry value "Aktualizacja status" of the suite key's subkey "Daroduv bazy".
#pragma once
#include <QString>

namespace zz {

// The creator's file name.
QString daroduvFileName();
// The creator's path: in the suite folder (setting "Folder pakiet") first, then beside the
// program; empty when neither holds it.
QString daroduvPath();
// suite key + "\Daroduv bazy"
QString updateStatusKey();

// Upgrades the closed database `path` (`fileName` names it in the messages). The creator
// gets the path as its one argument and the password (when there is one) on its standard
// input, never on its command line. The windows are repainted while it works and the call
// returns when it has ended. True only when it ended with exit code 0 and reported "Ok";
// otherwise the user is told (a missing creator, a failed update) or the error is reported
// with ErrorShow("BaseStructUpdate:" + process id).
bool BaseStructUpdate(const QString& path, const QString& fileName, const QString& password);

} // namespace zz
