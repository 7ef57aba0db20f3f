// Printing and PDF writing of laid-out pages. Copies are made here, page by page: Qt's PDF
// engine makes no copies of its own, and the program wants the same result on every
// printer. A PDF file is whole or not there: it is written beside and moved into place.
#pragma once
#include <functional>
#include <vector>
#include <QString>

#include "platform/report/page_model.h"

class QPagedPaintDevice;
class QPrinter;

namespace report {

// The 0-based pages that `copies` copies of pages first..last print, in order: collated
// (1 2 3, 1 2 3) or not (1 1, 2 2, 3 3). first 0 or less: every page; last 0 or less, or
// beyond the report: to the end. Empty when the range holds no page.
std::vector<int> printSequence(int pageCount, int copies, bool collate, int firstPage, int lastPage);

// Prints the pages of the sequence on `printer`, the page set up from the model (paper size
// and orientation, no margins: the model holds its own). A printer into a PDF file writes it
// beside the file (as writeBeside) and puts it in place when every page is in and the file was
// written to its end. False when the printer or its file cannot be opened or written (a full
// disk too): then no file is written and an older file of that name is left as it was.
bool printPages(const PageModel& model, QPrinter& printer, int copies, bool collate, int firstPage, int lastPage);

// Writes pages first..last (as printSequence reads them, one copy) to the PDF file `path`, as
// writeBeside. Raises errExportFile when the file cannot be written whole.
void writePdf(const PageModel& model, const QString& path, int firstPage = 0, int lastPage = 0);

// Has `write` write a file under a hidden name beside `path` (dao::temporaryBeside) and, when
// it answers true and wrote something, puts it in the place of `path` (dao::replaceFileDurably).
// False, with nothing left beside and `path` as it was, otherwise.
bool writeBeside(const QString& path, const std::function<bool(const QString& staged)>& write);

} // namespace report
