// Staged export files over QSaveFile.
#include "platform/report/export_file.h"

#include <QSaveFile>

#include "platform/report/report_errors.h"
#include "platform/vb/vb_error.h"

namespace report {

namespace {
vb::VbError cannotWrite(const QString& path)
{
    return vb::VbError(errExportFile, QStringLiteral("Report"), QStringLiteral("Nie można zapisać pliku %1").arg(path));
}
} // namespace

ExportFiles::ExportFiles() = default;

ExportFiles::~ExportFiles()
{
    for (auto& f : m_files)
        f->cancelWriting();
}

void ExportFiles::add(const QString& path, const QByteArray& bytes)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::WriteOnly) || file->write(bytes) != bytes.size())
        throw cannotWrite(path);
    m_files.push_back(std::move(file));
}

void ExportFiles::commit()
{
    for (auto& f : m_files)
        if (!f->commit())
            throw cannotWrite(f->fileName());
    m_files.clear();
}

void writeExportFile(const QString& path, const QByteArray& bytes)
{
    ExportFiles files;
    files.add(path, bytes);
    files.commit();
}

} // namespace report
