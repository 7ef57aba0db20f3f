// The HTML export: one page body per report page, joined into one file or split.
#include "platform/report/html_export_writer.h"

#include <functional>
#include <QDir>
#include <QFileInfo>

#include "platform/report/export_file.h"
#include "platform/report/export_records.h"

namespace report {

namespace {
// Renders laid-out pages as HTML in three forms. HTML 3.2 is a borderless table with one row per
// reading line. The extended form adds alignment and font tags to each cell. DHTML 4.0 uses
// absolutely positioned divs measured in pixels. HtmlExportWriter::write builds one document per
// page, or one document for all pages with anchors, optionally with a four-link navigator. It
// stages every file in one ExportFiles, so old files are replaced only after all new ones were
// written.
constexpr double twipsPerPixel = 15;

int px(double twips)
{
    // Rounds to the nearest pixel. For example, 4100 twips is 273.33 + 0.5, which gives 273.
    return int(twips / twipsPerPixel + 0.5);
}

QString alignOf(TextAlign a)
{
    switch (a) {
    case TextAlign::Center:
        return QStringLiteral("center");
    case TextAlign::Right:
        return QStringLiteral("right");
    case TextAlign::Left:
        break;
    }
    // Left, and any value not handled by the switch, comes out as left.
    return QStringLiteral("left");
}

QString styled(const PageItem& item, QString text)
{
    // Tags nest bold, then italic, then underline, so bold italic text becomes <i><b>text</b></i>.
    if (item.font.bold)
        text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
    if (item.font.italic)
        text = QStringLiteral("<i>") + text + QStringLiteral("</i>");
    if (item.font.underline)
        text = QStringLiteral("<u>") + text + QStringLiteral("</u>");
    return text;
}

QString tableBody(const ReportPage& page, bool extended)
{
    QString out = QStringLiteral("<table border=\"0\">\n");
    for (const auto& line : readingLines(page)) {
        out += QStringLiteral("<tr>");
        for (const PageItem* item : line) {
            // Point sizes map to HTML font sizes: 4 for 12 and up, 3 for 10 up to 12, and 2 below
            // that.
            if (extended)
                out += QStringLiteral("<td align=\"%1\"><font face=\"%2\" size=\"%3\">%4</font></td>")
                           .arg(alignOf(item->align), htmlEscaped(item->font.family))
                           .arg(item->font.Size >= 12 ? 4 : item->font.Size >= 10 ? 3 : 2)
                           .arg(styled(*item, htmlEscaped(item->text)));
            else
                out += QStringLiteral("<td>") + htmlEscaped(item->text) + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    }
    return out + QStringLiteral("</table>\n");
}

QString positionedBody(const ReportPage& page, double pageTop)
{
    QString out;
    // pageTop shifts items down when all pages share one document. The divs of page p then sit p
    // page heights below those of page 0.
    for (const auto& line : readingLines(page))
        for (const PageItem* item : line)
            out += QStringLiteral("<div style=\"position:absolute; left:%1px; top:%2px; width:%3px; "
                                  "font-family:'%4'; font-size:%5pt; text-align:%6\">%7</div>\n")
                       .arg(px(item->rect.left()))
                       .arg(px(pageTop + item->rect.top()))
                       .arg(px(item->rect.width()))
                       .arg(htmlEscaped(item->font.family))
                       .arg(item->font.Size)
                       .arg(alignOf(item->align), styled(*item, htmlEscaped(item->text)));
    return out;
}

QString navigator(int page, int count, const std::function<QString(int)>& link)
{
    // Previous and next are clamped to the first and last page, so on page 0 "Poprzednia" links to
    // page 0 itself.
    const struct {
        QString caption;
        int target;
    } links[] = {{QStringLiteral("Pierwsza"), 0},
                 {QStringLiteral("Poprzednia"), std::max(0, page - 1)},
                 {QStringLiteral("Następna"), std::min(count - 1, page + 1)},
                 {QStringLiteral("Ostatnia"), count - 1}};
    QString out = QStringLiteral("<p>");
    for (const auto& l : links)
        out += QStringLiteral("<a href=\"%1\">%2</a> ").arg(htmlEscaped(link(l.target)), l.caption);
    return out + QStringLiteral("</p>\n");
}

QString document(const QString& title, bool dhtml, const QString& body)
{
    const QString doctype = dhtml ? QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">")
                                  : QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">");
    return doctype + QStringLiteral("\n<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>") +
           htmlEscaped(title) + QStringLiteral("</title>\n</head>\n<body>\n") + body + QStringLiteral("</body>\n</html>\n");
}
} // namespace

QString htmlEscaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Works on UTF-16 units. Surrogate halves match no case and pass through unchanged. A tab
    // becomes &#9;, so no raw tab reaches the output.
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        case '\t': out += QLatin1String("&#9;"); break;
        default: out += c;
        }
    }
    return out;
}

QString htmlPageFile(const QString& first, int page)
{
    // Page 0 keeps the given name. Page p becomes name_{p+1} with the same suffix in the same
    // directory; for example, /x/raport.html at page 2 gives /x/raport_3.html. completeBaseName
    // keeps inner dots, so a.b.html at page 1 gives a.b_2.html.
    if (page == 0)
        return first;
    const QFileInfo info(first);
    QString name = info.completeBaseName() + QStringLiteral("_%1").arg(page + 1);
    if (!info.suffix().isEmpty())
        name += QLatin1Char('.') + info.suffix();
    return info.dir().filePath(name);
}

void HtmlExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    // HTMLFileName takes precedence, and DiskFileName is used only when it is empty. The page
    // title is that file's base name.
    const QString file = options.HTMLFileName.isEmpty() ? options.DiskFileName : options.HTMLFileName;
    const QString title = QFileInfo(file).completeBaseName();
    const bool dhtml = m_format == exportFormatDhtml40;
    const int count = pages.pageCount();
    auto body = [&](int p) {
        if (dhtml)
            return positionedBody(pages.pages[std::size_t(p)], options.HTMLEnableSeparatedPages ? 0 : p * pages.pageSize.height());
        return tableBody(pages.pages[std::size_t(p)], m_format == exportFormatHtml32Extended);
    };
    ExportFiles files;
    if (options.HTMLEnableSeparatedPages) {
        // Links in separate files are bare file names, relative to the directory all the pages
        // share.
        auto link = [&](int p) { return QFileInfo(htmlPageFile(file, p)).fileName(); };
        for (int p = 0; p < count; ++p) {
            QString text = body(p);
            if (options.HTMLHasPageNavigator)
                text += navigator(p, count, link);
            files.add(htmlPageFile(file, p), document(title, dhtml, text).toUtf8());
        }
    } else {
        auto link = [](int p) { return QStringLiteral("#strona%1").arg(p + 1); };
        QString text;
        for (int p = 0; p < count; ++p) {
            text += QStringLiteral("<a name=\"strona%1\"></a>\n").arg(p + 1);
            text += body(p);
            if (options.HTMLHasPageNavigator)
                text += navigator(p, count, link);
            // A rule separates table pages. DHTML pages are already set apart by their positions.
            if (!dhtml && p + 1 < count)
                text += QStringLiteral("<hr>\n");
        }
        files.add(file, document(title, dhtml, text).toUtf8());
    }
    // Renames happen only after every file was staged. A throw from add leaves the ExportFiles
    // destructor to discard the staged files.
    files.commit();
}

} // namespace report
