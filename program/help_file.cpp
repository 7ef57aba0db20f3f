/*
 * Keeps the help path chosen by HelpFileSet in one file-level string, which helpFile returns; the
 * string is empty until HelpFileSet runs.
 */
#include "program/help_file.h"

#include <QCoreApplication>

#include "app/shell/program_settings.h"

namespace zz {
namespace {
QString g_helpFile;
} // namespace

void HelpFileSet()
{
    const QString folder = settings().FolderPomoc;
    g_helpFile = (folder.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Help") : folder)
                 + QLatin1Char('/') + HelpContentsFile;
}

QString helpFile()
{
    return g_helpFile;
}

} // namespace zz
