/*
 * Keeps the running copy's title in a file-level variable that setProgramTitle replaces, and joins
 * the three build-time version numbers with dots, e.g. 2, 5, 0 give "2.5.0".
 */
#include "app/shell/program_info.h"

namespace zz {
namespace {
QString g_title = QStringLiteral("Zedezaz");
}

QString productName() { return QStringLiteral("Zedezaz"); }
QString programTitle() { return g_title; }
void setProgramTitle(const QString& title) { g_title = title; }
QString versionText()
{
    return QString::number(VersionMajor) + QLatin1Char('.') + QString::number(VersionMinor)
        + QLatin1Char('.') + QString::number(VersionRevision);
}

} // namespace zz
