// Locations of the error files.
#include "app/shell/error_files.h"

#include <QCoreApplication>
#include <QDir>

#include "app/shell/program_settings.h"

namespace zz {
namespace {
// Empty means no override, so programFolder() asks Qt for the executable's folder on every call.
QString g_programFolder;
}

QString programFolder()
{
    return g_programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : g_programFolder;
}

void setProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

QString errorFilesFolder()
{
    // FolderPakiet wins whenever it is set, even if that folder does not exist; both error file
    // paths are built from the folder chosen here.
    const QString& pakiet = settings().FolderPakiet;
    return pakiet.isEmpty() ? programFolder() : pakiet;
}

QString errorMessagesPath()
{
    return QDir(errorFilesFolder()).filePath(QStringLiteral("Errormsg.txt"));
}

QString errorLogPath()
{
    return QDir(errorFilesFolder()).filePath(QStringLiteral("Error.log"));
}

} // namespace zz
