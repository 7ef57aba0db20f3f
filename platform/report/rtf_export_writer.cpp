// The pages turned into one text document, then into RTF.
#include "platform/report/rtf_export_writer.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/report/export_file.h"
#include "platform/report/export_records.h"
#include "platform/richtext/rtf_writer.h"

namespace report {

namespace {
QTextCharFormat charFormat(const ReportFont& font)
{
    QTextCharFormat f;
    f.setFontFamilies({font.family});
    // A font size of 0 or less falls back to 9 points, so every run gets a usable size.
    f.setFontPointSize(font.Size > 0 ? font.Size : 9);
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic);
    f.setFontUnderline(font.underline);
    return f;
}
} // namespace

QString pagesAsRtf(const PageModel& pages, const std::vector<int>& pageIndexes)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // The document starts with one empty block. firstBlock makes the first line reuse that block
    // through setBlockFormat instead of leaving an empty paragraph ahead of it.
    bool firstBlock = true;
    for (std::size_t n = 0; n < pageIndexes.size(); ++n) {
        const auto lines = readingLines(pages.pages[std::size_t(pageIndexes[n])]);
        // Every page after the first opens with a block that breaks before it. pageStart is reset
        // after one block, so only a page's first block takes the break.
        bool pageStart = n > 0;
        auto newBlock = [&] {
            QTextBlockFormat block;
            if (pageStart)
                block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            pageStart = false;
            if (firstBlock)
                cursor.setBlockFormat(block);
            else
                cursor.insertBlock(block);
            firstBlock = false;
        };
        // An empty page still gets one block, so its page break is kept and the page still counts
        // in the output.
        if (lines.empty())
            newBlock();
        for (const auto& line : lines) {
            newBlock();
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (i > 0)
                    cursor.insertText(QStringLiteral("\t"), charFormat(line[i]->font));
                QString text = line[i]->text;
                // The CR LF pair is replaced before a lone LF, so a two-character line end becomes
                // one line separator rather than two. Line separators keep the item's lines inside
                // its block.
                text.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
                text.replace(QLatin1Char('\n'), QChar::LineSeparator);
                cursor.insertText(text, charFormat(line[i]->font));
            }
        }
    }
    return richtext::writeRtf(document);
}

void RtfExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    // m_allPages, set for the Word export, forces every page whatever RTFExportAllPages and the
    // range say.
    const std::vector<int> range = exportPageRange(pages.pageCount(), m_allPages || options.RTFExportAllPages,
                                                    options.RTFFirstPageNumber, options.RTFLastPageNumber);
    writeExportFile(options.DiskFileName, pagesAsRtf(pages, range).toLatin1());
}

} // namespace report
