// The record and plain-text export writers.
#include "platform/report/text_export_writers.h"

#include <QStringEncoder>

#include "platform/report/export_file.h"
#include "platform/report/export_records.h"
#include "platform/vb/numbers.h"

namespace report {

namespace {
// Every writer ends its lines with CR LF, whatever the platform.
const QString crlf = QStringLiteral("\r\n");

// A bare CR counts as a line break just as LF does.
bool holdsLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// CR LF pairs become one blank first, so "a\r\nb" turns into "a b" rather than "a  b". Each
// remaining tab, CR or LF then becomes a single blank.
QString flattened(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : s)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return s;
}

// Quotes only when needed. With delimiter "," and qualifier '"', the text a,"b" becomes "a,""b""",
// while plain text passes through unchanged. An empty qualifier turns quoting off, and an empty
// delimiter is never searched for.
QString qualified(const QString& s, const QString& delimiter, const QString& qualifier)
{
    if (qualifier.isEmpty())
        return s;
    const bool need = (!delimiter.isEmpty() && s.contains(delimiter)) || s.contains(qualifier) || holdsLineBreak(s);
    if (!need)
        return s;
    return qualifier + QString(s).replace(qualifier, qualifier + qualifier) + qualifier;
}
} // namespace

// First tries to encode the whole text in one pass. Only after an error does it go character by
// character: ASCII is copied as is, and a character that fails or yields no bytes becomes "?". A
// fresh encoder for each character keeps one failure from marking the rest.
QByteArray encodeWithQuestionMarks(const QString& text, const char* codec)
{
    {
        QStringEncoder whole(codec);
        QByteArray bytes = whole(text);
        if (!whole.hasError())
            return bytes;
    }
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        QStringEncoder one(codec);
        const QByteArray b = one(QString(c));
        out += (one.hasError() || b.isEmpty()) ? QByteArray("?") : b;
    }
    return out;
}

// Treats the last four digits of the Currency's raw integer as the fraction. For example, raw
// -12500 becomes "12500", then "1.2500", then "1.25", then "-1.25". Raw 30000 gives "3.0000", then
// "3.", then "3", and raw 5 is padded to "00005", giving "0.0005".
QString plainNumber(const vb::Variant& value)
{
    if (value.holds<vb::Currency>()) {
        const std::int64_t raw = value.get<vb::Currency>().raw();
        QString s = QString::number(raw < 0 ? -raw : raw);
        s = s.rightJustified(5, QLatin1Char('0'));
        s.insert(s.size() - 4, QLatin1Char('.'));
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
        return raw < 0 ? QLatin1Char('-') + s : s;
    }
    // Singles are widened through vb::singleToDouble rather than converted directly; 'g' with 15
    // digits drops trailing zeros.
    const double d = value.holds<float>() ? vb::singleToDouble(value.get<float>()) : value.toDouble();
    return QString::number(d, 'g', 15);
}

// The delimiter defaults to a tab. CSV and character-separated take CharFieldDelimiter, or ","
// when it is empty. TTX clears the qualifier and flattens values instead of quoting them, while
// TSV keeps the qualifier.
void DelimitedExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    QString delimiter = QStringLiteral("\t");
    QString qualifier = options.CharStringDelimiter;
    if (m_format == exportFormatCsv || m_format == exportFormatCharSeparated)
        delimiter = options.CharFieldDelimiter.isEmpty() ? QStringLiteral(",") : options.CharFieldDelimiter;
    if (m_format == exportFormatTabText)
        qualifier.clear();
    const ExportRecords records = exportRecords(pages);
    QString out;
    for (const auto& row : records.rows) {
        // Delimiters go between fields only; every row, the last included, ends with CR LF.
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                out += delimiter;
            const QString text = recordText(row[c], options);
            out += m_format == exportFormatTabText ? flattened(text) : qualified(text, delimiter, qualifier);
        }
        out += crlf;
    }
    // The byte-order mark is put in front of the UTF-8 bytes.
    writeExportFile(options.DiskFileName, QByteArray("\xEF\xBB\xBF") + out.toUtf8());
}

void DifExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    const ExportRecords records = exportRecords(pages);
    // The VECTORS count is the widest row's length, so ragged rows still fit it.
    std::size_t columns = 0;
    for (const auto& row : records.rows)
        columns = std::max(columns, row.size());
    // String values are flattened to one line, and their inner quotes are doubled inside the
    // enclosing quotes.
    auto text = [](const QString& s) -> QString { return QLatin1Char('"') + flattened(s).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"'); };
    QString out;
    // Each header item is written as three lines: its name, a "0,n" count line and an empty string
    // line.
    out += QStringLiteral("TABLE") + crlf + QStringLiteral("0,1") + crlf + QStringLiteral("\"\"") + crlf;
    out += QStringLiteral("VECTORS") + crlf + QStringLiteral("0,%1").arg(columns) + crlf + QStringLiteral("\"\"") + crlf;
    out += QStringLiteral("TUPLES") + crlf + QStringLiteral("0,%1").arg(records.rows.size()) + crlf + QStringLiteral("\"\"") + crlf;
    out += QStringLiteral("DATA") + crlf + QStringLiteral("0,0") + crlf + QStringLiteral("\"\"") + crlf;
    for (const auto& row : records.rows) {
        out += QStringLiteral("-1,0") + crlf + QStringLiteral("BOT") + crlf;
        for (const ExportCell& cell : row) {
            const vb::Variant& v = cell.value;
            // Booleans are written as strings even though they are numeric. With NumbersAsInReport
            // set, every value is written as a string, so numbers keep their report text.
            if (v.isNumeric() && !v.holds<bool>() && !options.NumbersAsInReport)
                out += QStringLiteral("0,") + plainNumber(v) + crlf + QStringLiteral("V") + crlf;
            else
                out += QStringLiteral("1,0") + crlf + text(recordText(cell, options)) + crlf;
        }
    }
    out += QStringLiteral("-1,0") + crlf + QStringLiteral("EOD") + crlf;
    writeExportFile(options.DiskFileName, encodeWithQuestionMarks(out, "windows-1250"));
}

void DosTextExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    // At 144 twips a character, an item with its left edge at 1440 twips starts at column 10.
    constexpr double twipsPerChar = 144;
    QString out;
    for (std::size_t p = 0; p < pages.pages.size(); ++p) {
        if (p > 0)
            out += QLatin1Char('\f');
        for (const auto& line : readingLines(pages.pages[p])) {
            QString text;
            for (const PageItem* item : line) {
                const int column = int(item->rect.left() / twipsPerChar);
                if (text.size() < column)
                    text += QString(column - text.size(), QLatin1Char(' '));
                else if (!text.isEmpty())
                    text += QLatin1Char(' ');
                text += flattened(item->text);
            }
            out += text + crlf;
        }
    }
    writeExportFile(options.DiskFileName, encodeWithQuestionMarks(out, "IBM852"));
}

} // namespace report
