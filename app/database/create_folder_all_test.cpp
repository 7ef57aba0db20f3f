// Folder creation with missing parents, on a temporary tree.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/database/create_folder_all.h"
#include "app/shell/error_show.h"

namespace zz {
namespace {

TEST(CreateFolderAllTest, CreatesMissingParentsOrNothing)
{
    RecordingErrorReporter errors;
    ScopedErrorReporter scope(&errors);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());

    EXPECT_TRUE(CreateFolderAll(root.path()));
    const QString deep = root.filePath(QStringLiteral("raporty/2024/marzec"));
    EXPECT_TRUE(CreateFolderAll(deep));
    EXPECT_TRUE(QFileInfo(deep).isDir());
    EXPECT_TRUE(CreateFolderAll(deep + QLatin1Char('/')));

    // A relative name with no existing first folder has nothing to build on.
    const QString relative = QStringLiteral("nie-ma-takiego-%1/a/b").arg(QCoreApplication::applicationPid());
    EXPECT_FALSE(CreateFolderAll(relative));
    EXPECT_FALSE(QFileInfo::exists(relative.section(QLatin1Char('/'), 0, 0)));
    EXPECT_FALSE(CreateFolderAll(QString()));
    EXPECT_TRUE(errors.reports().empty());

    // A plain file in the way cannot become a folder: reported once.
    QFile file(root.filePath(QStringLiteral("plik")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(CreateFolderAll(root.filePath(QStringLiteral("plik/podfolder"))));
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("CreateFolderAll"));
}

} // namespace
} // namespace zz
