// The HTML exports: a golden page, values escaped and read back by Python's html.parser,
// and pages split into files with their navigator.
#include <QFile>
#include <gtest/gtest.h>

#include "platform/report/export_test_support.h"
#include "platform/report/html_export_writer.h"
#include "platform/report/sample_report_test_support.h"

namespace report {
namespace {

using testing::fileBytes;

QString exportHtml(ReportDefinition& rep, int format, const QString& path, bool split = false, bool navigator = false)
{
    // Resetting first keeps options from an earlier export of the same report out of this one.
    rep.ExportOptions = ExportOptions{};
    rep.ExportOptions.FormatType = format;
    rep.ExportOptions.DiskFileName = path;
    rep.ExportOptions.HTMLFileName = path;
    rep.ExportOptions.HTMLEnableSeparatedPages = split;
    rep.ExportOptions.HTMLHasPageNavigator = navigator;
    rep.Export(false);
    return QString::fromUtf8(fileBytes(path));
}

TEST(HtmlExport, GoldenStandardPage)
{
    testing::ExportData data;
    testing::ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    const QString html = exportHtml(rep, exportFormatHtml32, data.path(QStringLiteral("kontrahenci.html")));
    // The second row's Null date and the third row's Null quantity print nothing, and readingLines
    // drops empty texts, so those rows have three cells. The tab in the name becomes &#9;.
    // Currency raw 12345678 is 1234.5678, shown as "1 234,57" with a no-break space.
    EXPECT_EQ(html, QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n<html>\n<head>\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>kontrahenci</title>\n</head>\n<body>\n"
        "<a name=\"strona1\"></a>\n<table border=\"0\">\n"
        "<tr><td>Kontrahenci</td></tr>\n"
        "<tr><td>Nazwa</td><td>Ilość</td><td>Kwota</td><td>Data</td></tr>\n"
        "<tr><td>Zakład &lt;&quot;Łódź&quot; &amp; Syn&gt;&#9;żółć</td><td>1,1</td><td>1\u00a0234,57</td><td>2024-03-05</td></tr>\n"
        "<tr><td>Prosty, z przecinkiem</td><td>2,5</td><td>-0,50</td></tr>\n"
        "<tr><td>Dwie\nlinie</td><td>0,00</td><td>1999-12-31</td></tr>\n"
        "<tr><td>Stopka</td></tr>\n"
        "</table>\n</body>\n</html>\n"));
}

// The texts of the cells (HTML 3.2) or positioned blocks (DHTML) as html.parser reads them.
const QString cellReader = QStringLiteral(
    "import json, sys\n"
    "from html.parser import HTMLParser\n"
    "class P(HTMLParser):\n"
    "    def __init__(self):\n"
    "        super().__init__(convert_charrefs=True)\n"
    "        self.cells, self.depth, self.charset = [], 0, None\n"
    "    def handle_starttag(self, tag, attrs):\n"
    "        a = dict(attrs)\n"
    "        if tag == 'meta' and 'charset=utf-8' in (a.get('content') or ''):\n"
    "            self.charset = 'utf-8'\n"
    "        if tag in ('td', 'div'):\n"
    "            self.cells.append('')\n"
    "            self.depth += 1\n"
    "    def handle_endtag(self, tag):\n"
    "        if tag in ('td', 'div'):\n"
    "            self.depth -= 1\n"
    "    def handle_data(self, data):\n"
    "        if self.depth:\n"
    "            self.cells[-1] += data\n"
    "p = P()\n"
    "p.feed(open(sys.argv[1], encoding='utf-8').read())\n"
    "print(json.dumps({'charset': p.charset, 'cells': p.cells}, ensure_ascii=True))\n");

TEST(HtmlExport, EveryFormatEscapesTheValuesAndReadsBack)
{
    testing::ExportData data;
    testing::ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    // Each format writes to the same path, so each export replaces the file the previous format
    // wrote.
    for (int format : {exportFormatHtml32, exportFormatHtml32Extended, exportFormatDhtml40}) {
        const QString path = data.path(QStringLiteral("odczyt.html"));
        const QString html = exportHtml(rep, format, path);
        // The raw file must hold neither the unescaped quoted run nor a tab. The parsed cells
        // below must give both back.
        EXPECT_FALSE(html.contains(QStringLiteral("<\"Łódź\""))) << format;
        EXPECT_FALSE(html.contains(QLatin1Char('\t'))) << format;
        const QString read = testing::runPython(cellReader, {path});
        EXPECT_TRUE(read.startsWith(QStringLiteral("{\"charset\": \"utf-8\", \"cells\": [\"Kontrahenci\", \"Nazwa\", \"Ilo\\u015b\\u0107\", \"Kwota\", \"Data\", "
                                                   "\"Zak\\u0142ad <\\\"\\u0141\\u00f3d\\u017a\\\" & Syn>\\t\\u017c\\u00f3\\u0142\\u0107\", \"1,1\"")))
            << format << " " << read.toStdString();
    }
}

TEST(HtmlExport, SeparatePagesWithANavigatorReplaceTheOldFilesTogether)
{
    testing::SampleData data;
    testing::SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    // layOut gives the page count. With three or more pages, some page has previous and next links
    // that differ from first and last, and raport_2.html exists.
    const int pages = rep.layOut().pageCount();
    ASSERT_GE(pages, 3);
    const QString first = data.path(QStringLiteral("raport.html"));
    exportHtml(rep, exportFormatHtml32Extended, first, true, true);
    for (int p = 0; p < pages; ++p) {
        const QString html = QString::fromUtf8(fileBytes(htmlPageFile(first, p)));
        // Page p (0-based) is named raport_{p+1}.html, except page 0, which keeps the bare name.
        // So every page links to raport_<pages>.html as the last page and raport.html as the
        // first.
        EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"raport_%1.html\">Ostatnia</a>").arg(pages))) << p;
        EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"raport.html\">Pierwsza</a>"))) << p;
    }
    EXPECT_TRUE(QFile::exists(data.path(QStringLiteral("raport_2.html"))));
    // No file exists for index pages, one past the last page.
    EXPECT_FALSE(QFile::exists(htmlPageFile(first, pages)));
    EXPECT_TRUE(QString::fromUtf8(fileBytes(first)).contains(QStringLiteral("Pozycja 01")));

    // A failing export leaves every page of the earlier one.
    const QByteArray before = fileBytes(htmlPageFile(first, 1));
    // This directory does not exist, so the first page's add already throws. ExportFiles then
    // discards what was staged, and the earlier page files stay byte for byte.
    rep.ExportOptions.HTMLFileName = data.path(QStringLiteral("brak/raport.html"));
    EXPECT_ANY_THROW(rep.Export(false));
    EXPECT_EQ(fileBytes(htmlPageFile(first, 1)), before);
}

} // namespace
} // namespace report
