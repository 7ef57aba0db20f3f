// The association query against a desktop set-up of the test's own: a default program
// declared in the user's mimeapps.list is found, for a file's type or an address's scheme;
// a type nobody opens gives nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/ui/file_association.h"

namespace ui {
namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(FileAssociationTest, DefaultProgramOfTheFilesType)
{
    // The test process's own XDG folders (see testing/test_environment.h).
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    ASSERT_FALSE(config.isEmpty());
    ASSERT_FALSE(data.isEmpty());
    const QString list = config + QStringLiteral("/mimeapps.list");
    const QString entry = data + QStringLiteral("/applications/zz-viewer.desktop");
    writeFile(list, "[Default Applications]\napplication/pdf=zz-viewer.desktop\nx-scheme-handler/mailto=zz-viewer.desktop\n");
    writeFile(entry, "[Desktop Entry]\nType=Application\nName=Viewer\nExec=true %f\n"
                     "MimeType=application/pdf;x-scheme-handler/mailto;\n");

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Zedezaz.pdf"));
    const QString other = dir.filePath(QStringLiteral("dane.zzx"));
    writeFile(pdf, "%PDF-1.4\n");
    writeFile(other, QByteArray("\x01\x02\x03\x00\xff", 5));

    EXPECT_EQ(associatedApplication(pdf), QStringLiteral("zz-viewer.desktop"));
    EXPECT_EQ(associatedApplication(other), QString());
    // Addresses: the program of their scheme, whatever case it is written in.
    EXPECT_EQ(schemeHandler(QStringLiteral("mailto")), QStringLiteral("zz-viewer.desktop"));
    EXPECT_EQ(schemeHandler(QStringLiteral("MAILTO")), QStringLiteral("zz-viewer.desktop"));
    EXPECT_EQ(schemeHandler(QString()), QString());

    QFile::remove(list);
    QFile::remove(entry);
}

} // namespace
} // namespace ui
