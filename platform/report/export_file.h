// Writing export files so that an old file of the same name is replaced only once the new
// export is complete: each file is written beside it and renamed into place when every file
// of the export has been written.
#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <QByteArray>
#include <QString>

#include "platform/vb/vb_error.h"

class QIODevice;
class QSaveFile;

namespace report {

class ExportFiles {
public:
    ExportFiles();
    ~ExportFiles(); // files not committed are discarded; the old files stay
    ExportFiles(const ExportFiles&) = delete;
    ExportFiles& operator=(const ExportFiles&) = delete;

    // Stages `bytes` as the new content of `path`. Raises errExportFile when the file cannot
    // be written.
    void add(const QString& path, const QByteArray& bytes);
    // Puts every staged file in place. Raises errExportFile when one cannot be.
    void commit();

private:
    std::vector<std::unique_ptr<QSaveFile>> m_files;
};

// One file: stages and commits at once.
void writeExportFile(const QString& path, const QByteArray& bytes);
// One file whose bytes `write` writes to the staged file, answering false when a write
// failed; committed when it answers true. Raises errExportFile when it cannot be written.
void writeExportFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// The error of an export file that cannot be written.
vb::VbError exportFileError(const QString& path);

} // namespace report
