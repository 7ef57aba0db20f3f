// Asks xdg-utils for the program that opens a MIME type; run with an argument list, never
// through a shell.
#include "platform/ui/file_association.h"

#include <QMimeDatabase>
#include <QProcess>

namespace ui {
namespace {

QString defaultApplication(const QString& mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForStarted() || !query.waitForFinished(10000)) {
        query.kill();
        query.waitForFinished();
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

} // namespace

QString associatedApplication(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (!type.isValid())
        return {};
    return defaultApplication(type.name());
}

QString schemeHandler(const QString& scheme)
{
    if (scheme.isEmpty())
        return {};
    return defaultApplication(QStringLiteral("x-scheme-handler/") + scheme.toLower());
}

} // namespace ui
