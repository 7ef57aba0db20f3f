// The RTF and Word exports: pages in reading order joined by \page, Polish letters and
// specials escaped, the page range, and the files read back by unrtf when it is installed
// and by the program's own RTF reader.
#include <iostream>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/report/export_test_support.h"
#include "platform/report/sample_report_test_support.h"
#include "platform/richtext/rtf_reader.h"

namespace report {
namespace {

using testing::fileBytes;

QByteArray exportRtf(ReportDefinition& rep, int format, const QString& path, bool all = true, int first = 1, int last = 1)
{
    rep.ExportOptions = ExportOptions{};
    rep.ExportOptions.FormatType = format;
    rep.ExportOptions.DiskFileName = path;
    rep.ExportOptions.RTFExportAllPages = all;
    rep.ExportOptions.RTFFirstPageNumber = first;
    rep.ExportOptions.RTFLastPageNumber = last;
    rep.Export(false);
    return fileBytes(path);
}

TEST(RtfExport, TheTrickyNameIsEscapedAndReadsBack)
{
    testing::ExportData data;
    testing::ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    for (int format : {exportFormatRtf, exportFormatWord}) {
        const QString path = data.path(format == exportFormatRtf ? QStringLiteral("k.rtf") : QStringLiteral("k.doc"));
        const QByteArray rtf = exportRtf(rep, format, path);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << format;
        EXPECT_TRUE(rtf.contains("Zak\\'b3ad <\"\\'a3\\'f3d\\'9f\" & Syn>\\tab \\'bf\\'f3\\'b3\\'e6")) << rtf.toStdString();
        QTextDocument doc;
        ASSERT_TRUE(richtext::readRtfBytes(rtf, doc));
        EXPECT_TRUE(doc.toPlainText().contains(testing::trickyName)) << format;

        if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) {
            std::cout << "unrtf is not installed (scripts/setup installs it); read back by the program's RTF reader only\n";
            continue;
        }
        QProcess unrtf;
        unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
        unrtf.waitForFinished(60000);
        const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
        // unrtf writes Polish letters as character references; read its page as a browser would.
        QTextDocument page;
        page.setHtml(html);
        const QString text = page.toPlainText();
        for (const QString& word :
             {QStringLiteral("Zakład"), QStringLiteral("Łódź"), QStringLiteral("żółć"), QStringLiteral("& Syn")})
            EXPECT_TRUE(text.contains(word)) << word.toStdString() << html.toStdString();
    }
}

TEST(RtfExport, PagesJoinedByPageBreaksAndTheRange)
{
    testing::SampleData data;
    testing::SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    const int pages = rep.layOut().pageCount();
    ASSERT_GE(pages, 3);
    const QByteArray all = exportRtf(rep, exportFormatRtf, data.path(QStringLiteral("r.rtf")));
    EXPECT_EQ(all.count("\\page\n"), pages - 1);
    EXPECT_LT(all.indexOf("Pozycja 01"), all.indexOf("Pozycja 02")); // reading order
    const QByteArray range = exportRtf(rep, exportFormatRtf, data.path(QStringLiteral("r.rtf")), false, 2, 3);
    EXPECT_EQ(range.count("\\page\n"), 1);
    EXPECT_FALSE(range.contains("Pozycja 01"));
    EXPECT_FALSE(range.contains("Zestawienie pr")); // the title prints on page 1 only
    // Word writes every page whatever the range says.
    const QByteArray word = exportRtf(rep, exportFormatWord, data.path(QStringLiteral("r.doc")), false, 2, 3);
    EXPECT_EQ(word.count("\\page\n"), pages - 1);
}

} // namespace
} // namespace report
