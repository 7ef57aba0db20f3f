// Page numbers are found by laying the document out: the contents and the index are written
// with the pages of the last layout until the layout gives the same pages again.
#include "docs/helpgen/guide_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

#include "docs/helpgen/guide_html.h"

namespace helpgen {

namespace {

constexpr int ManualDpi = 96;      // layout units: the pixels the screenshots were taken in
constexpr qreal FooterHeight = 28; // below the text on each page: the page number

const QString ManualStyle = QStringLiteral(
    "h1 { font-size: 18pt; color: #1f3a5f; margin-top: 0px; margin-bottom: 12px; }"
    "h2 { font-size: 13.5pt; color: #1f3a5f; margin-top: 16px; margin-bottom: 6px; }"
    "h3 { font-size: 11pt; margin-top: 12px; margin-bottom: 4px; }"
    "p { margin-top: 0px; margin-bottom: 6px; }"
    "li { margin-bottom: 2px; }"
    "th, td { font-size: 9pt; }"
    "p.tytul { font-size: 24pt; font-weight: bold; color: #1f3a5f; margin-top: 300px; margin-bottom: 18px; }"
    "p.podpis { font-size: 9pt; margin-bottom: 10px; }"
    "p.litera { font-size: 11pt; margin-top: 8px; margin-bottom: 2px; }"
    "p.haslo { font-size: 9pt; margin-top: 0px; margin-bottom: 0px; }"
    "code { font-family: 'DejaVu Sans Mono'; }");

// The manual's text font. A letter spacing too small to see keeps the shaper from joining
// "fi" and "fl" into ligatures, so that the text read back from the file is the text written.
QFont manualFont()
{
    QFont font(QStringLiteral("DejaVu Sans"), 10);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    return font;
}

struct Pictures {
    QHash<QString, QImage> images;
    QHash<QString, int> widths;
};

// The guide's pictures, each as wide as it was taken but no wider than the page and no
// taller than half of it.
bool readPictures(const Guide& guide, const QString& sourceFolder, const QSizeF& page, Pictures& out, QString* error)
{
    for (const Block& b : guide.blocks) {
        if (b.kind != BlockKind::Picture || out.images.contains(b.path))
            continue;
        const QImage image(sourceFolder + QLatin1Char('/') + b.path);
        if (image.isNull()) {
            *error = QStringLiteral("cannot read the picture ") + b.path;
            return false;
        }
        int width = std::min(image.width(), int(page.width()));
        const qreal tallest = page.height() / 2;
        if (width * qreal(image.height()) / image.width() > tallest)
            width = int(tallest * image.width() / image.height());
        out.images.insert(b.path, image);
        out.widths.insert(b.path, width);
    }
    return true;
}

std::unique_ptr<QTextDocument> layOut(const QString& html, const Pictures& pictures, QPaintDevice* device,
                                      const QSizeF& page)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(device);
    doc->setDefaultFont(manualFont());
    doc->setDefaultStyleSheet(ManualStyle);
    doc->setDocumentMargin(0);
    doc->setPageSize(page);
    for (auto it = pictures.images.cbegin(); it != pictures.images.cend(); ++it)
        doc->addResource(QTextDocument::ImageResource, QUrl(it.key()), it.value());
    doc->setHtml(html);
    doc->pageCount(); // lays the whole document out
    return doc;
}

// The page of every named anchor in the laid-out document, the title page being page 1.
PageNumbers anchorPages(const QTextDocument& doc, qreal pageHeight)
{
    PageNumbers out;
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QRectF rect = layout->blockBoundingRect(block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QStringList names = fragment.charFormat().anchorNames();
            if (names.isEmpty())
                continue;
            qreal y = rect.top();
            if (const QTextLayout* text = block.layout()) {
                const QTextLine line = text->lineForTextPosition(fragment.position() - block.position());
                if (line.isValid())
                    y += line.y();
            }
            for (const QString& name : names)
                if (!out.contains(name))
                    out.insert(name, int(y / pageHeight) + 1);
        }
    }
    return out;
}

void paintPages(QTextDocument& doc, QPdfWriter& writer, const QSizeF& page)
{
    QPainter painter(&writer);
    const int count = doc.pageCount();
    for (int p = 0; p < count; ++p) {
        if (p > 0)
            writer.newPage();
        const QRectF area(0, p * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        // The layout draws every line that touches the clip, and a line moved to the next
        // page starts exactly at this page's end: a clip a pixel short of both edges keeps
        // the neighbouring pages' lines out of this page's text.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area.adjusted(0, 1, 0, -1);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
        if (p == 0)
            continue; // the title page carries no number
        painter.setPen(QColor(0x1f, 0x3a, 0x5f));
        painter.drawLine(QPointF(0, page.height() + 6), QPointF(page.width(), page.height() + 6));
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        painter.drawText(QRectF(0, page.height() + 8, page.width(), FooterHeight - 8), Qt::AlignCenter,
                         QString::number(p + 1));
    }
}

} // namespace

bool writeManual(const Guide& guide, const QString& version, const QString& sourceFolder, const QString& pdfPath,
                 QString* error)
{
    QSaveFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write ") + pdfPath;
        return false;
    }
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 15, 20, 12), QPageLayout::Millimeter);
    writer.setResolution(ManualDpi);
    writer.setTitle(guide.title);
    writer.setCreator(QStringLiteral("Zedezaz"));
    const QRectF paint = writer.pageLayout().paintRectPixels(ManualDpi);
    const QSizeF page(paint.width(), paint.height() - FooterHeight);

    Pictures pictures;
    if (!readPictures(guide, sourceFolder, page, pictures, error))
        return false;
    PageNumbers pages;
    std::unique_ptr<QTextDocument> doc;
    for (int pass = 0; pass < 5; ++pass) {
        doc = layOut(printDocument(guide, version, pages, pictures.widths), pictures, &writer, page);
        const PageNumbers found = anchorPages(*doc, page.height());
        if (found == pages)
            break;
        pages = found;
    }
    paintPages(*doc, writer, page);
    if (!file.commit()) {
        *error = QStringLiteral("cannot write ") + pdfPath;
        return false;
    }
    return true;
}

} // namespace helpgen
