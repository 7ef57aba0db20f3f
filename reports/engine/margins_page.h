// The picture of a printer's page in the margins window, as numbers: the template widths
// the window offers, the page outline fitted into the picture's frame, the printer's
// unprintable edges, the scales between page and picture, and the report area that a
// template width and a set of margins take on the page. Kept apart from the window so that
// the drawing can be checked without one.
#pragma once
#include <vector>

#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/report/printer_info.h"

namespace zz {

// One entry of the template width list.
struct TemplateWidth {
    QString code;    // the width code margins are stored under: the templates' paper code
    QString caption; // the entry's text in the list
    int width = 0;   // twips of the page that the template's report area takes
    bool landscape = false; // the templates of this width print on the page turned
};

// The two entries in list order: "A4" (portrait templates) and "A4<->" (landscape ones).
const std::vector<TemplateWidth>& templateWidths();
// The entry whose code is `code`; the first entry for any other code.
const TemplateWidth& templateWidth(const QString& code);

// The unprintable edges of a page in twips.
struct PageEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const PageEdges&, const PageEdges&) = default;
};

// The printer's page as templates of that orientation print on it: as the printer gives it
// for portrait, width and height swapped for landscape.
QSizeF turnedPage(const report::PrinterInfo& printer, bool landscape);
// The printer's unprintable edges from its printable area, each rounded to whole twips; for
// landscape turned with the page a quarter turn to the left (the portrait top edge becomes
// the left one). A printer without a printable area has no edges.
PageEdges OdczytMarginesyDrukarki(const report::PrinterInfo& printer, bool landscape);

// The outline of a page `pageWidth` x `pageHeight` in the frame `frame` (twips): as high as
// the frame and centred across it when it fits so, else as wide as the frame and centred
// down it; positions and sizes cut to whole twips.
QRect fitPage(const QRect& frame, double pageWidth, double pageHeight);

// One printer's page drawn in the picture for one template width.
class MarginsPage {
public:
    // The page of `printer` turned for `entry`, fitted into `frame` (twips). Throws
    // std::invalid_argument for a page without a width or height.
    MarginsPage(const QRect& frame, const report::PrinterInfo& printer, const TemplateWidth& entry);

    // The page outline in the frame's coordinates, and its shadow 30 twips right and down.
    QRect outline() const { return m_outline; }
    QRect shadow() const;
    // The page (turned for the entry) and its unprintable edges, in printer twips.
    QSizeF page() const { return m_page; }
    const PageEdges& edges() const { return m_edges; }
    // Printer twips per twip of the picture, across and down.
    double sx() const { return m_sx; }
    double sy() const { return m_sy; }

    // The grey lines of the unprintable edges, in twips from the outline's top left corner:
    // the left and right ones across, the top and bottom ones down.
    double leftLine() const;
    double rightLine() const;
    double topLine() const;
    double bottomLine() const;

    // The report area for top, bottom and left margins in millimetres, in twips from the
    // outline's top left corner: the template width across, from the top margin down to the
    // bottom margin.
    QRectF reportArea(int top, int bottom, int left) const;
    // The right margin in whole millimetres that the page leaves beside the template with
    // the left margin `left`; negative when the template does not fit.
    int rightMargin(int left) const;

private:
    QRect m_outline;
    QSizeF m_page;
    PageEdges m_edges;
    int m_templateWidth = 0;
    double m_sx = 0;
    double m_sy = 0;
};

} // namespace zz
