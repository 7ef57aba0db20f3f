// Printing and PDF writing of laid-out pages. Copies are made here, page by page: Qt's PDF
// engine makes no copies of its own, and the program wants the same result on every
// printer.
#pragma once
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
// and orientation, no margins: the model holds its own).
void printPages(const PageModel& model, QPrinter& printer, int copies, bool collate, int firstPage, int lastPage);

// Writes pages first..last (as printSequence reads them, one copy) to the PDF file `path`.
// Raises errExportFile when the file cannot be written.
void writePdf(const PageModel& model, const QString& path, int firstPage = 0, int lastPage = 0);

} // namespace report
