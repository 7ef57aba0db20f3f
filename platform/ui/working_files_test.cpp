// Working files: the private folder and owner-only files that never write through a link
// or into someone else's file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/ui/working_files.h"
#include "platform/vb/vb_error.h"

namespace ui {
namespace {

// Uses lstat, so a link reports its own mode and not its target's. Only the permission bits are
// kept, and a missing path reads as 0.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

// Returns the VbError number that fn throws, or 0 when it returns normally; any other exception
// passes through.
long errorOf(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

// An unreadable or missing file reads as empty.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// XDG_DATA_HOME, XDG_RUNTIME_DIR and TMPDIR pointed elsewhere for one test, restored after.
class EnvironmentOverride {
public:
    // Saves the three variables first and writes them back in the destructor, so each test leaves
    // the environment as it found it.
    EnvironmentOverride(const QByteArray& data, const QByteArray& runtime, const QByteArray& temp)
        : m_data(qgetenv("XDG_DATA_HOME")), m_runtime(qgetenv("XDG_RUNTIME_DIR")), m_temp(qgetenv("TMPDIR"))
    {
        qputenv("XDG_DATA_HOME", data);
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("TMPDIR", temp);
    }
    ~EnvironmentOverride()
    {
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        qputenv("TMPDIR", m_temp);
    }

private:
    QByteArray m_data, m_runtime, m_temp;
};

TEST(WorkingFilesTest, PrivateFolderUnderTheDataFolderElseTemporaryFolder)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString data = base.filePath(QStringLiteral("data"));
    const QString runtime = base.filePath(QStringLiteral("run"));
    const QString temp = base.filePath(QStringLiteral("tmp"));
    QDir().mkpath(runtime);
    QDir().mkpath(temp);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    EnvironmentOverride env(QFile::encodeName(data), QFile::encodeName(runtime), QFile::encodeName(temp));

    // Not the runtime folder, which goes at logout with the copies the messages name.
    const QString folder = workingFolder();
    // The data folder does not exist yet; workingFolder creates it and then the private folder
    // beneath it.
    EXPECT_EQ(folder, data + QStringLiteral("/zedezaz-robocze"));
    EXPECT_EQ(modeOf(folder), 0700u);
    // A second call finds the folder already there (mkdir fails with EEXIST) and accepts it after
    // the lstat check.
    EXPECT_EQ(workingFolder(), folder);

    // Without a usable data folder, the temporary folder's private one is used.
    QDir(data).removeRecursively();
    // A plain file where the data folder should be makes mkpath fail, which forces the fallback.
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString fallback = workingFolder();
    // TMPDIR decides QDir::tempPath, and the name carries the effective uid.
    EXPECT_EQ(fallback, temp + QStringLiteral("/zedezaz-") + QString::number(::geteuid()));
    EXPECT_EQ(modeOf(fallback), 0700u);

    // Someone else's link or an open folder in its place is refused.
    QDir(fallback).removeRecursively();
    // The data folder is still blocked, and lstat sees a link rather than a folder, so neither
    // place can be had.
    ASSERT_TRUE(QFile::link(base.path(), fallback));
    EXPECT_EQ(errorOf([] { workingFolder(); }), 76);
    QFile::remove(fallback);
    QDir().mkdir(fallback);
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    EXPECT_EQ(errorOf([] { workingFolder(); }), 76);

    // A configured folder is taken as it is, and has to exist.
    EXPECT_EQ(workingFolder(base.path()), base.path());
    EXPECT_EQ(errorOf([&] { workingFolder(base.filePath(QStringLiteral("brak"))); }), 76);
}

TEST(WorkingFilesTest, FilesAreOwnerOnlyReplacedAndNeverWrittenThroughLinks)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = QStringLiteral("eksport.txt");
    const QString path = dir.filePath(name);

    // The first text is longer than the second, so getting exactly "drugi" back proves that the
    // file is emptied before writing.
    EXPECT_EQ(writeWorkingFile(dir.path(), name, "pierwszy dłuższy tekst"), path);
    EXPECT_EQ(modeOf(path), 0600u);
    // The file is opened to others; the check after the next write proves that fchmod puts it back
    // to 0600.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_EQ(writeWorkingFile(dir.path(), name, "drugi"), path);
    EXPECT_EQ(contents(path), QByteArray("drugi"));
    EXPECT_EQ(modeOf(path), 0600u);

    const QString target = dir.filePath(QStringLiteral("cel"));
    QFile::remove(path);
    // A dangling link: O_NOFOLLOW makes open fail, and the target is not created through it.
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_EQ(errorOf([&] { writeWorkingFile(dir.path(), name, "x"); }), 75);
    EXPECT_FALSE(QFile::exists(target));

    // A second name for an existing file is not emptied.
    QFile::remove(path);
    ASSERT_TRUE(writeWorkingFile(dir.path(), QStringLiteral("inny"), "zostaje").size() > 0);
    // A hard link gives the file a link count of 2, so the file is refused before ftruncate and
    // the other name keeps its text.
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath(QStringLiteral("inny"))).constData(),
                     QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(errorOf([&] { writeWorkingFile(dir.path(), name, "x"); }), 75);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("inny"))), QByteArray("zostaje"));

    // "../ucieczka" is refused for its '/'. "" and the two dot names are refused by name, before
    // the folder is looked at.
    for (const char* bad : {"", "../ucieczka", ".", ".."})
        EXPECT_EQ(errorOf([&] { createWorkingFile(dir.path(), QString::fromLatin1(bad)); }), 75) << bad;
    // The name is valid, so the missing folder is what is reported, as 76.
    EXPECT_EQ(errorOf([&] { createWorkingFile(dir.filePath(QStringLiteral("brak")), name); }), 76);

    // The returned file keeps its position between writes, so successive writes append.
    std::unique_ptr<QFile> file = createWorkingFile(dir.path(), QStringLiteral("strumien"));
    file->write("abc");
    file->write("def");
    file->close();
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("strumien"))), QByteArray("abcdef"));
}

TEST(WorkingFilesTest, SubfoldersAreNewAndOwnerOnlyEachCall)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // mkdtemp picks a fresh name each time, so two calls in the same folder never return the same
    // path.
    const QString first = createWorkingSubfolder(dir.path());
    const QString second = createWorkingSubfolder(dir.path());
    EXPECT_NE(first, second);
    for (const QString& folder : {first, second}) {
        EXPECT_EQ(QFileInfo(folder).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(QFileInfo(folder).isSymLink());
        EXPECT_EQ(modeOf(folder), 0700u);
    }
    EXPECT_EQ(errorOf([&] { createWorkingSubfolder(dir.filePath(QStringLiteral("brak"))); }), 76);
}

} // namespace
} // namespace ui
