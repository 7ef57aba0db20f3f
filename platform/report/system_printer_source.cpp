// The system's print queues through Qt; page and printable area from each queue's default
// paper.
#include "platform/report/printer_source.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace report {

std::vector<PrinterInfo> SystemPrinterSource::printers() const
{
    std::vector<PrinterInfo> out;
    for (const QPrinterInfo& q : QPrinterInfo::availablePrinters()) {
        PrinterInfo info;
        info.deviceName = q.printerName();
        info.driverName = q.makeAndModel();
        info.port = q.location();
        // A queue whose default paper is not valid is treated as A4.
        const QPageSize size = q.defaultPageSize().isValid() ? q.defaultPageSize() : QPageSize(QPageSize::A4);
        const QSizeF points = size.size(QPageSize::Point);
        // Qt gives sizes in points; they are stored in twips, 20 per point, so 595 points become
        // 11900 twips.
        info.pageSize = QSizeF(points.width() * 20, points.height() * 20);
        // A printer is built per queue only to read the paint rectangle of that paper in portrait;
        // its offsets and size are likewise turned into twips.
        QPrinter printer(q, QPrinter::HighResolution);
        printer.setPageSize(size);
        printer.setPageOrientation(QPageLayout::Portrait);
        const QRectF paint = printer.pageLayout().paintRect(QPageLayout::Point);
        info.printableArea = QRectF(paint.left() * 20, paint.top() * 20, paint.width() * 20, paint.height() * 20);
        out.push_back(info);
    }
    return out;
}

QString SystemPrinterSource::defaultPrinterName() const
{
    return QPrinterInfo::defaultPrinterName();
}

} // namespace report
