// Which texts of laid-out pages are wider than their objects, measured in the font they
// print in: a cut figure on paper is a wrong figure. Included by *_test.cpp files only.
#pragma once
#include <string>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include "platform/report/page_model.h"
#include "platform/report/page_painter.h"

namespace report::testing {

// "name: text" of every one-line text of `model` that does not fit its object's width, joined
// by "; " (empty when everything fits).
inline std::string cutTexts(const PageModel& model)
{
    // A device of 1440 dots to the inch measures in twips.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(1440 / 0.0254));
    device.setDotsPerMeterY(qRound(1440 / 0.0254));
    QStringList cut;
    for (const ReportPage& page : model.pages)
        for (const PageItem& item : page.items) {
            if (item.kind != PageItem::Kind::Text || item.text.isEmpty() || item.text.contains(QLatin1Char('\n')))
                continue;
            const QFontMetricsF metrics(printFont(item.font, item.font.Size), &device);
            if (metrics.horizontalAdvance(item.text) > item.rect.width())
                cut << item.name + QStringLiteral(": ") + item.text;
        }
    return cut.join(QStringLiteral("; ")).toStdString();
}

} // namespace report::testing
