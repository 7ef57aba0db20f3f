// Staged export files over QSaveFile.
#include "platform/report/export_file.h"

#include <QSaveFile>

#include "platform/report/report_errors.h"
#include "platform/vb/vb_error.h"

namespace report {

// Stages each export file in a QSaveFile, which writes beside the target, and renames them all
// into place only in commit. The destructor cancels whatever was never committed. The single-file
// helpers take the same stage-and-commit path. Every failure comes out as one errExportFile error
// that names the path.
vb::VbError exportFileError(const QString& path)
{
    return vb::VbError(errExportFile, QStringLiteral("Report"), QStringLiteral("Nie można zapisać pliku %1").arg(path));
}

ExportFiles::ExportFiles() = default;

ExportFiles::~ExportFiles()
{
    for (auto& f : m_files)
        f->cancelWriting();
}

void ExportFiles::add(const QString& path, const QByteArray& bytes)
{
    auto file = std::make_unique<QSaveFile>(path);
    // An empty path is refused before QSaveFile opens anything, and a short write counts as a
    // failure. On a throw, the unique_ptr drops the staged file, so the target is untouched.
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
        throw exportFileError(path);
    m_files.push_back(std::move(file));
}

void ExportFiles::commit()
{
    for (auto& f : m_files)
        if (!f->commit())
            throw exportFileError(f->fileName());
    m_files.clear();
}

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    ExportFiles files;
    files.add(path, bytes);
    files.commit();
}

void writeExportFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || !write(file) || !file.commit()) {
        file.cancelWriting();
        throw exportFileError(path);
    }
}

} // namespace report
