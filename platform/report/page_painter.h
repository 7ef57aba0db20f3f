// Paints one laid-out page with QPainter; the preview, the printer and the PDF writer all
// paint through here, so they show the same page.
#pragma once
#include <QFont>
#include <QRectF>

#include "platform/report/page_model.h"

class QPainter;

namespace report {

// Paints page `index` (from 0) of `model` scaled into `target` (device coordinates; its
// width gives the scale, the page keeps its proportions). Fonts are sized for the
// painter's device, so the page looks the same at every resolution.
void paintPage(QPainter& painter, const PageModel& model, int index, const QRectF& target);

// The Qt font a report font prints in at `pointSize` points of the device.
QFont printFont(const ReportFont& font, double pointSize);

} // namespace report
