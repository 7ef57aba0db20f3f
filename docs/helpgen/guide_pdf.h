// The printed manual: the guide laid out on A4 pages by Qt's text document and written by
// Qt's PDF writer, its pages numbered at the foot and in the contents and the index.
#pragma once
#include <QString>

#include "docs/helpgen/guide_document.h"

namespace helpgen {

// Writes the manual of `guide` to `pdfPath`; pictures are read from `sourceFolder`. False
// with `error` set when a picture cannot be read or the file cannot be written; an existing
// file is replaced only by a complete new one.
bool writeManual(const Guide& guide, const QString& version, const QString& sourceFolder, const QString& pdfPath,
                 QString* error);

} // namespace helpgen
