// Runs one upgrade for the command line and reports it to the waiting program.
#include "creator/upgrade_command.h"

#include <QScopeGuard>

#include "creator/database_creator.h"
#include "creator/update_status.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/password_gate.h"

namespace creator {

int runUpgradeCommand(const QString& path, const std::function<QString()>& askPassword,
                      QTextStream& out, QTextStream& err)
{
    bool ok = false;
    try {
        UpgradeReport report;
        try {
            // The first attempt uses no password.
            report = upgradeDatabase(path, QString());
        } catch (const dao::DaoError& e) {
            // Any other error, or a missing askPassword, goes on to the outer handlers; the
            // password is asked for once, and a failing retry propagates too.
            if (e.number() != dao::err::WrongPassword || !askPassword)
                throw;
            QString password = askPassword();
            // The guard wipes the password when the scope ends, whether the retry returns or
            // throws.
            const auto wipe = qScopeGuard([&] { dao::wipePassword(password); });
            report = upgradeDatabase(path, password);
        }
        for (const QString& line : report.changes)
            out << line << '\n';
        for (const QString& line : report.differences)
            out << QStringLiteral("Uwaga: ") << line << '\n';
        out << QStringLiteral("Struktura bazy %1 jest aktualna.").arg(path) << '\n';
        ok = true;
    } catch (const vb::VbError& e) {
        err << QStringLiteral("Aktualizacja bazy %1 nie powiodła się: błąd %2: %3")
                   .arg(path).arg(e.number()).arg(e.description())
            << '\n';
    } catch (const std::exception& e) {
        err << QStringLiteral("Aktualizacja bazy %1 nie powiodła się: %2").arg(path, QString::fromUtf8(e.what()))
            << '\n';
    }
    out.flush();
    err.flush();
    // Both outcomes reach this point; ok is true only after the whole report was written.
    writeUpdateStatus(ok);
    return ok ? 0 : 1;
}

} // namespace creator
