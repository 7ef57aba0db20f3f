/*
 * Writes a mimeapps.list and one desktop entry into the test's own XDG config and data folders, so
 * the desktop's program lookup names the test's viewer for the given types; forgetDesktopPrograms
 * deletes both files. BareDesktop saves XDG_DATA_DIRS and XDG_CONFIG_DIRS, points both at a folder
 * holding only a link to the machine's MIME folder, and on destruction restores or unsets them.
 */
#include "testing/test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace zz::testing {
namespace {

const QString ViewerEntry = QStringLiteral("zz-test-viewer.desktop");

QString mimeAppsList()
{
    // Read on every call, so the path follows whatever XDG_CONFIG_HOME isolateProcess set.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/mimeapps.list");
}

QString viewerEntryPath()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/applications/") + ViewerEntry;
}

void writeDesktopFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // A failed open or a short write only records a non-fatal failure; the test goes on.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
}

std::optional<QByteArray> savedVariable(const char* name)
{
    // Keeps unset apart from set-but-empty, so the destructor can bring back exactly either state.
    return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
}

void restoreVariable(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

void registerDesktopPrograms(const QStringList& types)
{
    QByteArray list = "[Default Applications]\n";
    // For example, "application/pdf" gives the line "application/pdf=zz-test-viewer.desktop".
    for (const QString& type : types)
        list += type.toUtf8() + '=' + ViewerEntry.toUtf8() + '\n';
    // The truncating write replaces the whole list, so types from an earlier call drop out.
    writeDesktopFile(mimeAppsList(), list);
    // MimeType ends with ';', e.g. "application/pdf;x-scheme-handler/https;".
    writeDesktopFile(viewerEntryPath(), "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %u\nMimeType="
                                            + types.join(QLatin1Char(';')).toUtf8() + ";\n");
}

void forgetDesktopPrograms()
{
    QFile::remove(mimeAppsList());
    QFile::remove(viewerEntryPath());
}

BareDesktop::BareDesktop(const QString& folder)
    : m_dataDirs(savedVariable("XDG_DATA_DIRS")), m_configDirs(savedVariable("XDG_CONFIG_DIRS"))
{
    QDir().mkpath(folder);
    // The file types stay: Qt's type database reads the data folders again now and then,
    // and without them it would know no type, so no lookup of a program would run at all.
    const QString types = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("mime"),
                                                 QStandardPaths::LocateDirectory);
    // No link is made when no mime folder is found.
    if (!types.isEmpty())
        QFile::link(types, folder + QStringLiteral("/mime"));
    // One folder serves as the only data and only config folder.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(folder));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(folder));
}

BareDesktop::~BareDesktop()
{
    restoreVariable("XDG_DATA_DIRS", m_dataDirs);
    restoreVariable("XDG_CONFIG_DIRS", m_configDirs);
}

} // namespace zz::testing
