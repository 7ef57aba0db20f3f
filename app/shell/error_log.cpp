// Writing of the error log.
#include "app/shell/error_log.h"

#include "app/shell/error_files.h"
#include "app/shell/program_info.h"
#include "platform/registry/ini_file.h"
#include "platform/vb/regional.h"

namespace zz {

QString errorLogSectionName(const QDateTime& when)
{
    // With a short time format of hours and minutes, errors logged at 15:03:10 and at 15:03:50 get
    // the same name.
    const auto regional = vb::regionalSettings();
    return regional->locale.toString(when.date(), regional->shortDateFormat) + QLatin1Char(' ')
        + regional->locale.toString(when.time(), regional->shortTimeFormat);
}

QString appendErrorLog(const ErrorLogEntry& entry, const QDateTime& when)
{
    registry::IniFile log(errorLogPath());
    const QString base = errorLogSectionName(when);
    QString section = base;
    // The counter starts at 2. If "14.12.2026 15:03" and "14.12.2026 15:03 (2)" are already in the
    // log, the third error of that minute goes under " (3)".
    for (int n = 2; log.hasSection(section); ++n)
        section = base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    // Keys are written one after another in this order, and the log test checks that order in the
    // raw file text.
    log.write(section, QStringLiteral("Program"), programTitle() + QStringLiteral(" ver. ") + versionText());
    log.write(section, QStringLiteral("Źródło"), entry.source);
    log.write(section, QStringLiteral("Numer"), entry.number);
    log.write(section, QStringLiteral("Obiekt"), entry.label);
    log.write(section, QStringLiteral("Opis"), entry.description);
    return section;
}

} // namespace zz
