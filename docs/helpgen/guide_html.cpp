// The guide's blocks written as HTML, once for a browser (links, style sheet) and once for
// Qt's text document, which lays out the printed manual (page breaks, page numbers, no links).
#include "docs/helpgen/guide_html.h"

#include <QSet>

#include <algorithm>

#include "docs/helpgen/guide_index.h"
#include "docs/helpgen/guide_inline.h"

namespace helpgen {

namespace {

// This style sheet is inlined into the head of both browser pages. Its class names ("uwaga",
// "nawigacja", "spis", "indeks", "haslo") are those the writers below put on elements. The printed
// document gets none of it, so print output carries its look in attributes instead.
const QString GuideStyle = QStringLiteral(
    "body{font-family:'DejaVu Sans',sans-serif;max-width:60em;margin:1em auto;padding:0 1em;line-height:1.45;"
    "color:#1a1a1a}"
    "h1{border-bottom:2px solid #5b7fa6;padding-bottom:.2em;margin-top:2em}"
    "h2{margin-top:1.6em}h3{margin-top:1.3em}"
    "table{border-collapse:collapse;margin:.6em 0}th,td{border:1px solid #aaa;padding:.25em .5em;"
    "vertical-align:top;text-align:left}th{background:#e8eef5}"
    "figure{margin:1em 0;text-align:center}figure img{max-width:100%;border:1px solid #ccc}"
    "figcaption{font-style:italic;font-size:.9em}"
    ".uwaga{background:#f3f6f9;border-left:4px solid #5b7fa6;padding:.5em .8em}"
    ".nawigacja{font-size:.9em;border-bottom:1px solid #ccc;padding-bottom:.4em}"
    "ul.spis{list-style:none;padding-left:0}ul.spis ul{list-style:none;padding-left:1.6em}"
    "ul.indeks{list-style:none;padding-left:0}.haslo{font-weight:bold}"
    "code{font-family:'DejaVu Sans Mono',monospace;font-size:.95em}");

// Writes the page up to and including the opening body tag; callers append the content and close
// body and html. The title is escaped, the style sheet is not.
QString pageHead(const QString& title)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"pl\">\n<head>\n<meta charset=\"utf-8\">\n<title>") + title.toHtmlEscaped()
           + QStringLiteral("</title>\n<style>") + GuideStyle + QStringLiteral("</style>\n</head>\n<body>\n");
}

QString navigation()
{
    // The same bar heads both pages, so the contents link names the guide page in full rather than
    // a bare fragment. That keeps it working from the index page too.
    return QStringLiteral("<p class=\"nawigacja\"><a href=\"") + GuidePageName + QStringLiteral("#spis-tresci\">Spis treści</a> · <a href=\"")
           + IndexPageName + QStringLiteral("\">Indeks</a> · <a href=\"") + ManualName
           + QStringLiteral("\">Podręcznik użytkownika (PDF)</a></p>\n");
}

QString numberedTitle(const Block& heading)
{
    if (heading.number.isEmpty())
        return heading.text;
    return heading.number + (heading.level == 1 ? QStringLiteral(". ") : QStringLiteral(" ")) + heading.text;
}

// Collects the anchor of every heading; InlineWriter checks each "#" reference against this set.
QSet<QString> headingAnchors(const Guide& guide)
{
    QSet<QString> out;
    for (const Block& b : guide.blocks)
        if (b.kind == BlockKind::Heading)
            out.insert(b.id);
    return out;
}

// Builds nested lists from flat items that carry only a level. An item at level L needs exactly
// L+1 entries in open.
QString listHtml(const QList<ListItem>& items, InlineWriter& writer)
{
    QString out;
    QList<bool> open; // the lists open, by level: ordered or not
    for (const ListItem& item : items) {
        // Lists deeper than this item are closed, each together with its last item. After
        // "pod-punkt" at level 1, an item at level 0 pops one entry and writes "</li></ul>".
        while (open.size() > item.level + 1) {
            out += open.takeLast() ? QStringLiteral("</li></ol>") : QStringLiteral("</li></ul>");
        }
        // At the same depth, only the previous item's li is closed. Otherwise lists are opened
        // until the depth fits, each of this item's kind. An ordered item at a level already open
        // as unordered therefore stays in that ul.
        if (open.size() == item.level + 1) {
            out += QStringLiteral("</li>");
        } else {
            while (open.size() < item.level + 1) {
                open << item.ordered;
                out += item.ordered ? QStringLiteral("<ol>") : QStringLiteral("<ul>");
            }
        }
        // Each li is left open, so a deeper list that follows is written inside it. The next item
        // at this level, or the final loop, closes it.
        out += QStringLiteral("<li>") + writer.html(item.text);
    }
    while (!open.isEmpty())
        out += open.takeLast() ? QStringLiteral("</li></ol>") : QStringLiteral("</li></ul>");
    return out + QLatin1Char('\n');
}

// The first row is the header. Print tables spell out borders, spacing and the header colour as
// attributes, since the printed document has no style sheet. Cells go through the shared writer,
// so terms and references in cells count like any other text.
QString tableHtml(const QList<QStringList>& rows, InlineWriter& writer, Target target)
{
    QString out = target == Target::Print
                      ? QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" style=\"margin-top:4px; margin-bottom:8px\">")
                      : QStringLiteral("<table>");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        out += QStringLiteral("<tr>");
        for (const QString& cell : rows.at(r)) {
            if (r == 0)
                out += (target == Target::Print ? QStringLiteral("<th bgcolor=\"#e8eef5\" align=\"left\">")
                                                : QStringLiteral("<th>"))
                       + writer.html(cell) + QStringLiteral("</th>");
            else
                out += QStringLiteral("<td>") + writer.html(cell) + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table>\n");
}

// Page widths of the pictures in the printed manual, by file; a browser scales them itself.
struct PrintPictures {
    // Null for the browser, whose default PrintPictures carries no map.
    const QHash<QString, int>* widths = nullptr;
};

// A browser figure uses the escaped caption as both alt text and figcaption. Print writes the
// picture and an italic caption as two centred paragraphs.
QString pictureHtml(const Block& b, Target target, const PrintPictures& print)
{
    const QString caption = b.text.toHtmlEscaped();
    if (target == Target::Browser)
        return QStringLiteral("<figure><img src=\"") + b.path.toHtmlEscaped() + QStringLiteral("\" alt=\"") + caption
               + QStringLiteral("\"><figcaption>") + caption + QStringLiteral("</figcaption></figure>\n");
    // With no map, or a path missing from it, the width is 0 and no width attribute is written, so
    // the picture keeps its own size.
    const int width = print.widths ? print.widths->value(b.path, 0) : 0;
    return QStringLiteral("<p align=\"center\"><img src=\"") + b.path.toHtmlEscaped() + QLatin1Char('"')
           + (width > 0 ? QStringLiteral(" width=\"%1\"").arg(width) : QString()) + QStringLiteral("></p>")
           + QStringLiteral("<p align=\"center\" class=\"podpis\"><i>") + caption + QStringLiteral("</i></p>\n");
}

QString headingHtml(const Block& b, Target target)
{
    // The tag follows the level, so a level-2 heading becomes h2.
    const QString tag = QStringLiteral("h%1").arg(b.level);
    const QString title = numberedTitle(b).toHtmlEscaped();
    if (target == Target::Browser)
        return QLatin1Char('<') + tag + QStringLiteral(" id=\"") + b.id + QStringLiteral("\">") + title + QStringLiteral("</")
               + tag + QStringLiteral(">\n");
    // Only chapters start a new page. In print the anchor is an a name around the title, the form
    // these page numbers are keyed by.
    const QString breakBefore = b.level == 1 ? QStringLiteral(" style=\"page-break-before:always\"") : QString();
    return QLatin1Char('<') + tag + breakBefore + QStringLiteral("><a name=\"") + b.id + QStringLiteral("\">") + title
           + QStringLiteral("</a></") + tag + QStringLiteral(">\n");
}

// One pass over the blocks yields three things: the body's HTML, the index entries of headings and
// terms, and the writer's problems.
struct Body {
    QString html;
    QList<IndexEntry> index;
    QStringList problems;
};

// Every block of the guide in order. Headings enter the index under their own title, so a
// window's section is found by the caption the window shows.
Body guideBody(const Guide& guide, Target target, const PrintPictures& print = {})
{
    Body body;
    // One writer serves every block, so term anchors t1, t2 and so on never repeat across the
    // guide. Each term is credited to the heading last seen.
    InlineWriter writer(target, headingAnchors(guide));
    for (const Block& b : guide.blocks) {
        switch (b.kind) {
        case BlockKind::Heading:
            // Set before any of the section's text is written, so terms in the blocks after this
            // heading take its title and anchor.
            writer.setSection(b.text, b.id);
            body.index << IndexEntry{b.text, b.id, b.text, b.id};
            body.html += headingHtml(b, target);
            break;
        case BlockKind::Paragraph:
            body.html += QStringLiteral("<p>") + writer.html(b.text) + QStringLiteral("</p>\n");
            break;
        case BlockKind::Note:
            // In print a note becomes a one-cell table with a background. In a browser it is a
            // paragraph styled by "uwaga".
            body.html += target == Target::Print
                             ? QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"6\"><tr><td "
                                              "bgcolor=\"#eef2f7\">")
                                   + writer.html(b.text) + QStringLiteral("</td></tr></table>\n")
                             : QStringLiteral("<p class=\"uwaga\">") + writer.html(b.text) + QStringLiteral("</p>\n");
            break;
        case BlockKind::List:
            body.html += listHtml(b.items, writer);
            break;
        case BlockKind::Table:
            body.html += tableHtml(b.rows, writer, target);
            break;
        case BlockKind::Picture:
            body.html += pictureHtml(b, target, print);
            break;
        }
    }
    // Heading entries precede term entries in the list, and buildIndex keeps places in entry
    // order, merging them by section title. So a term written inside a section of the same title
    // adds no second place.
    body.index += writer.entries();
    body.problems = writer.problems();
    return body;
}

// Only levels 1 and 2 appear. Sections go into a ul nested in their chapter's li, and the two
// flags record what must be closed before the next chapter and at the end.
QString browserContents(const Guide& guide)
{
    QString out = QStringLiteral("<h1 id=\"spis-tresci\">Spis treści</h1>\n<ul class=\"spis\">");
    bool chapterOpen = false;
    bool sectionsOpen = false;
    for (const Block& b : guide.blocks) {
        if (b.kind != BlockKind::Heading || b.level > 2)
            continue;
        const QString link = QStringLiteral("<a href=\"#") + b.id + QStringLiteral("\">") + numberedTitle(b).toHtmlEscaped()
                             + QStringLiteral("</a>");
        if (b.level == 1) {
            // The section list is closed before the chapter's li that holds it.
            if (sectionsOpen)
                out += QStringLiteral("</ul>");
            if (chapterOpen)
                out += QStringLiteral("</li>\n");
            out += QStringLiteral("<li>") + link;
            chapterOpen = true;
            sectionsOpen = false;
        } else {
            if (!sectionsOpen)
                out += QStringLiteral("<ul>");
            out += QStringLiteral("<li>") + link + QStringLiteral("</li>");
            sectionsOpen = true;
        }
    }
    if (sectionsOpen)
        out += QStringLiteral("</ul>");
    if (chapterOpen)
        out += QStringLiteral("</li>");
    return out + QStringLiteral("</ul>\n");
}

QString letterAnchor(const QString& letter)
{
    // The "#" group, for terms not starting with a letter, gets "litera-0". This keeps a second
    // "#" out of the letter links' fragments.
    return letter == QLatin1String("#") ? QStringLiteral("litera-0") : QStringLiteral("litera-") + letter;
}

QString browserIndex(const QList<IndexGroup>& groups)
{
    // First comes a bar of letter links. Then each letter gets a heading with its anchor and a
    // list of terms. Each place links to the guide page at its anchor, labelled with its section's
    // title; places are joined by "; ".
    QString out = QStringLiteral("<h1>Indeks</h1>\n<p class=\"litery\">");
    for (const IndexGroup& g : groups)
        out += QStringLiteral("<a href=\"#") + letterAnchor(g.letter) + QStringLiteral("\">") + g.letter.toHtmlEscaped()
               + QStringLiteral("</a> ");
    out += QStringLiteral("</p>\n");
    for (const IndexGroup& g : groups) {
        out += QStringLiteral("<h2 id=\"") + letterAnchor(g.letter) + QStringLiteral("\">") + g.letter.toHtmlEscaped()
               + QStringLiteral("</h2>\n<ul class=\"indeks\">\n");
        for (const IndexTerm& t : g.terms) {
            QStringList links;
            for (const IndexPlace& p : t.places)
                links << QStringLiteral("<a href=\"") + GuidePageName + QLatin1Char('#') + p.anchor + QStringLiteral("\">")
                             + p.section.toHtmlEscaped() + QStringLiteral("</a>");
            out += QStringLiteral("<li><span class=\"haslo\">") + t.term.toHtmlEscaped() + QStringLiteral("</span> – ")
                   + links.join(QStringLiteral("; ")) + QStringLiteral("</li>\n");
        }
        out += QStringLiteral("</ul>\n");
    }
    return out;
}

QString pageText(const PageNumbers& pages, const QString& anchor)
{
    // An anchor missing from pages, or mapped to 0, shows as "00".
    const int page = pages.value(anchor, 0);
    return page > 0 ? QString::number(page) : QStringLiteral("00");
}

QString printContents(const Guide& guide, const PageNumbers& pages)
{
    // Each row has a title cell and a page cell 40 wide. chapterCell lacks its closing ">" so the
    // page cell's attributes can follow it; a section row ends with a bare "<td" for the same
    // reason. A chapter "Start" with no page thus ends in `<td style="padding-top:5px"
    // align="right" width="40">00</td>`.
    QString out = QStringLiteral("<h1 style=\"page-break-before:always\">Spis treści</h1>\n"
                                 "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
    const QString chapterCell = QStringLiteral("<td style=\"padding-top:5px\"");
    for (const Block& b : guide.blocks) {
        if (b.kind != BlockKind::Heading || b.level > 2)
            continue;
        const QString title = numberedTitle(b).toHtmlEscaped();
        if (b.level == 1)
            out += QStringLiteral("<tr>") + chapterCell + QStringLiteral("><b>") + title + QStringLiteral("</b></td>")
                   + chapterCell;
        else
            out += QStringLiteral("<tr><td style=\"padding-left:22px\">") + title + QStringLiteral("</td><td");
        out += QStringLiteral(" align=\"right\" width=\"40\">") + pageText(pages, b.id) + QStringLiteral("</td></tr>");
    }
    // The index row looks up "indeks", the anchor printIndex puts on its heading.
    out += QStringLiteral("<tr>") + chapterCell + QStringLiteral("><b>Indeks</b></td>") + chapterCell
           + QStringLiteral(" align=\"right\" width=\"40\">") + pageText(pages, QStringLiteral("indeks"))
           + QStringLiteral("</td></tr>");
    return out + QStringLiteral("</table>\n");
}

QString printIndex(const QList<IndexGroup>& groups, const PageNumbers& pages)
{
    QString out = QStringLiteral("<h1 style=\"page-break-before:always\"><a name=\"indeks\">Indeks</a></h1>\n");
    for (const IndexGroup& g : groups) {
        out += QStringLiteral("<p class=\"litera\"><b>") + g.letter.toHtmlEscaped() + QStringLiteral("</b></p>\n");
        for (const IndexTerm& t : g.terms) {
            QList<int> numbers;
            // Places become page numbers, then are sorted and deduplicated, so two sections on one
            // page show it once. Places without a page all become 0, collapse to one entry and
            // show as "00" before the known pages: {0, 7, 0} prints "00, 7".
            for (const IndexPlace& p : t.places)
                numbers << pages.value(p.anchor, 0);
            std::sort(numbers.begin(), numbers.end());
            numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
            QStringList shown;
            for (int n : numbers)
                shown << (n > 0 ? QString::number(n) : QStringLiteral("00"));
            out += QStringLiteral("<p class=\"haslo\">") + t.term.toHtmlEscaped() + QStringLiteral(", ")
                   + shown.join(QStringLiteral(", ")) + QStringLiteral("</p>\n");
        }
    }
    return out;
}

} // namespace

BrowserPages browserPages(const Guide& guide, const QString& version)
{
    BrowserPages pages;
    // The body is written first so its problems and index entries are known. Only the body's
    // writer reports problems; the contents and index add none.
    const Body body = guideBody(guide, Target::Browser);
    pages.problems = body.problems;
    pages.guide = pageHead(guide.title) + navigation() + QStringLiteral("<p class=\"tytul\"><b>") + guide.title.toHtmlEscaped()
                  + QStringLiteral("</b><br>Wersja programu ") + version.toHtmlEscaped() + QStringLiteral("</p>\n")
                  + browserContents(guide) + body.html + QStringLiteral("</body>\n</html>\n");
    // The index page's title adds " – indeks" to the guide's. Its terms are those gathered while
    // the body was written.
    pages.index = pageHead(guide.title + QStringLiteral(" – indeks")) + navigation() + browserIndex(buildIndex(body.index))
                  + QStringLiteral("</body>\n</html>\n");
    return pages;
}

QString printDocument(const Guide& guide, const QString& version, const PageNumbers& pages,
                      const QHash<QString, int>& pictureWidths)
{
    const Body body = guideBody(guide, Target::Print, PrintPictures{&pictureWidths});
    const QString title = QStringLiteral("<p class=\"tytul\" align=\"center\">") + guide.title.toHtmlEscaped()
                          + QStringLiteral("</p>\n<p align=\"center\">Wersja programu ") + version.toHtmlEscaped()
                          + QStringLiteral("</p>\n");
    // The printed order is title, contents, chapters, index. Pages are looked up in the map given,
    // and those not known yet show "00".
    return QStringLiteral("<html><body>\n") + title + printContents(guide, pages) + body.html
           + printIndex(buildIndex(body.index), pages) + QStringLiteral("</body></html>\n");
}

} // namespace helpgen
