// The structure upgrade as the program starts it ("A|FILE"): runs the upgrade, tells the
// waiting program the outcome through the registry and answers with the exit code.
#pragma once
#include <functional>
#include <QString>
#include <QTextStream>

namespace creator {

// Upgrades `path`. The file is first opened without a password; when it needs one,
// `askPassword` supplies it (once; the text it gives is wiped after use). Writes "Ok" or
// "Error" to the status value on every outcome and a one-line account to `out`/`err`.
// Returns 0 on success, 1 on failure.
int runUpgradeCommand(const QString& path, const std::function<QString()>& askPassword,
                      QTextStream& out, QTextStream& err);

} // namespace creator
