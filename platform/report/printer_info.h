// What the program knows of one installed printer: its names and its paper.
#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace report {

struct PrinterInfo {
    QString deviceName; // the name the user sees and the program stores
    QString driverName;
    QString port;
    QSizeF pageSize;      // twips, portrait
    QRectF printableArea; // twips from the page's top left corner, portrait
};

// A4 portrait in twips (210 x 297 mm).
inline QSizeF a4PageTwips() { return QSizeF(11906, 16838); }

} // namespace report
