// The laid-out report: pages of placed items in twips, with the text already formatted. The
// preview, the printer and every export paint or write from this model, so they all show
// the same pages.
#pragma once
#include <cstdint>
#include <vector>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/report/report_font.h"
#include "platform/report/report_object.h"

namespace report {

struct PageItem {
    enum class Kind { Text, Line, Box, Picture };
    Kind kind = Kind::Text;
    QString name;       // the object's name
    QString section;    // the section's name
    QRectF rect;        // twips from the page's top left corner
    QString text;
    ReportFont font;
    TextAlign align = TextAlign::Left;
    std::int32_t textColor = 0;
    std::int32_t borderColor = 0;
    int topLine = 0, bottomLine = 0, leftLine = 0, rightLine = 0;
    bool shadow = false;
    int lineStyle = 1;
    std::int32_t lineColor = 0;
    int lineThickness = 0;
    std::int32_t fillColor = -1;
    QImage picture;
    // Fields: the value behind the text (Empty for other items and for a field whose text
    // was set); the record exports write it instead of the text.
    vb::Variant value;
    bool field = false;
    // The section instance the item belongs to, counted from 1 over the whole report: the
    // record exports take one record per details instance.
    int instance = 0;
};

struct ReportPage {
    std::vector<PageItem> items;
    // The texts of the page's items named `name`, in placing order.
    QStringList textsOf(const QString& name) const;
    // Every text of the page, in placing order.
    QStringList texts() const;
};

struct PageModel {
    QSizeF pageSize;  // twips
    std::vector<ReportPage> pages;
    int pageCount() const { return int(pages.size()); }
    // A line per item (page, section, name, rectangle, text): two layouts of the same
    // report compare equal exactly when they place the same things.
    QString describe() const;
};

} // namespace report
