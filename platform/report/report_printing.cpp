// Pages go to the device in the order of the copies; the device's own copy count stays 1.
#include "platform/report/report_printing.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/dao/file_replace.h"
#include "platform/report/page_painter.h"
#include "platform/report/report_errors.h"
#include "platform/vb/vb_error.h"

namespace report {

namespace {

QPageLayout layoutOf(const PageModel& model)
{
    const QSizeF s = model.pageSize;
    const QSizeF portrait(std::min(s.width(), s.height()) / 20.0, std::max(s.width(), s.height()) / 20.0);
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       s.width() > s.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// False when the device cannot be opened (a printer not there, a file that cannot be made)
// or a page cannot be begun: nothing more is painted.
bool paintSequence(QPagedPaintDevice& device, const PageModel& model, const std::vector<int>& pages, int resolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF target = device.pageLayout().fullRectPixels(resolution);
    bool first = true;
    for (int page : pages) {
        if (!first && !device.newPage()) {
            painter.end();
            return false;
        }
        first = false;
        paintPage(painter, model, page, QRectF(0, 0, target.width(), target.height()));
    }
    return painter.end();
}

// Whether the PDF file at `path` was written to its end: Qt's PDF writer puts the end-of-file
// marker last and reports no failed write (a full disk, a file size limit), so a file cut
// short by one lacks the marker although the painting answered true.
bool wholePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = 32;
    if (file.size() > tail && !file.seek(file.size() - tail))
        return false;
    return file.readAll().trimmed().endsWith("%%EOF");
}

} // namespace

std::vector<int> printSequence(int pageCount, int copies, bool collate, int firstPage, int lastPage)
{
    int first = firstPage <= 0 ? 1 : firstPage;
    int last = firstPage <= 0 || lastPage <= 0 || lastPage > pageCount ? pageCount : lastPage;
    std::vector<int> out;
    if (first > last)
        return out;
    copies = std::max(1, copies);
    if (collate) {
        for (int c = 0; c < copies; ++c)
            for (int p = first; p <= last; ++p)
                out.push_back(p - 1);
    } else {
        for (int p = first; p <= last; ++p)
            for (int c = 0; c < copies; ++c)
                out.push_back(p - 1);
    }
    return out;
}

bool printPages(const PageModel& model, QPrinter& printer, int copies, bool collate, int firstPage, int lastPage)
{
    const std::vector<int> pages = printSequence(model.pageCount(), copies, collate, firstPage, lastPage);
    if (pages.empty())
        return true;
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setPageLayout(layoutOf(model));
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (file.isEmpty())
        return paintSequence(printer, model, pages, printer.resolution());
    const bool written = writeBeside(file, [&](const QString& staged) {
        printer.setOutputFileName(staged);
        return paintSequence(printer, model, pages, printer.resolution()) && wholePdf(staged);
    });
    printer.setOutputFileName(file);
    return written;
}

void writePdf(const PageModel& model, const QString& path, int firstPage, int lastPage)
{
    const std::vector<int> pages = printSequence(model.pageCount(), 1, true, firstPage, lastPage);
    const bool written = !path.isEmpty() && writeBeside(path, [&](const QString& staged) {
        bool painted = false;
        {
            QPdfWriter writer(staged);
            writer.setCreator(QStringLiteral("Zedezaz"));
            writer.setResolution(1200);
            writer.setPageLayout(layoutOf(model));
            painted = paintSequence(writer, model, pages, writer.resolution());
        }
        return painted && wholePdf(staged);
    });
    if (!written)
        throw vb::VbError(errExportFile, QStringLiteral("Report"),
                          QStringLiteral("Nie można zapisać pliku %1").arg(path));
}

bool writeBeside(const QString& path, const std::function<bool(const QString& staged)>& write)
{
    const QString staged = dao::temporaryBeside(path);
    if (write(staged) && QFileInfo(staged).size() > 0 && dao::replaceFileDurably(staged, path))
        return true;
    QFile::remove(staged);
    return false;
}

} // namespace report
