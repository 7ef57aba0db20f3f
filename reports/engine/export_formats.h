// The fifteen export formats the export dialog offers, in its order: the runtime's format
// code, the text in the list, the file mask and the file-dialog filter, and whether the
// export parameters window may be opened for it; and the proposed file name when the format
// changes.
#pragma once
#include <QString>
#include <vector>

namespace zz {

struct ExportFormat {
    int code;
    QString text;    // in the list
    QString mask;    // "*.pdf"
    QString filter;  // description, "|", mask
    bool parameters; // "&Parametry" available
};

// The formats in list order.
const std::vector<ExportFormat>& exportFormats();
// The format of `code`, or nullptr.
const ExportFormat* exportFormat(int code);

// UstawFiltrPliku: the mask and filter of `code` (empty for an unknown code); answers
// whether "&Parametry" is available (not for 8 and 14).
bool UstawFiltrPliku(int code, QString& mask, QString& filter);

// The path proposed when format `code` is chosen for the path `path` (folder and name split
// at the last "/" by PathSplit): in a name holding ".", everything after its first "."
// becomes the mask's extension ("WZ Nr 12-2024.pdf" -> "WZ Nr 12-2024.xls"); a name without
// "." keeps its text; the answer is folder + "/" + name (a path without folder gives "/name").
QString exportFileForFormat(const QString& path, int code);

} // namespace zz
