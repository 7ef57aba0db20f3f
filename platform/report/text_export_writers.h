// The writers of the record formats and of plain text: CSV, TSV, character-separated text,
// tab-separated text (TTX), DIF and MS-DOS text. Each writes its whole file beside the old
// one and puts it in place only when it is complete.
#pragma once
#include <QByteArray>
#include <QString>

#include "platform/report/export_writer.h"

namespace report {

// CSV (5), TSV (6), character-separated (7) and TTX (9): one line per details record, CR LF,
// UTF-8 with a byte-order mark. CSV and character-separated use CharFieldDelimiter ("," when
// empty) and CharStringDelimiter; TSV a tab with CharStringDelimiter; a field is enclosed in
// the qualifier (doubled inside) when it holds the delimiter, the qualifier or a line break.
// TTX: a tab and no qualifier, so tabs and line breaks inside a value become blanks.
class DelimitedExportWriter : public ExportWriter {
public:
    explicit DelimitedExportWriter(int formatType) : m_format(formatType) {}
    void write(const PageModel& pages, const ExportOptions& options) override;

private:
    int m_format;
};

// DIF (2) in code page 1250 (DIF names no encoding): the TABLE, VECTORS (columns), TUPLES
// (records) and DATA header, then per record a BOT tuple and its values (numbers as numeric
// tuples with a decimal point unless NumbersAsInReport, everything else as strings with
// quotes doubled), closed by EOD.
class DifExportWriter : public ExportWriter {
public:
    void write(const PageModel& pages, const ExportOptions& options) override;
};

// MS-DOS text (8): every page's lines in reading order, each item at the column of its left
// edge (144 twips a character), pages separated by a form feed; code page 852, CR LF, "?"
// for characters the code page lacks.
class DosTextExportWriter : public ExportWriter {
public:
    void write(const PageModel& pages, const ExportOptions& options) override;
};

// `text` in the code page named `codec` (as QStringEncoder names it), "?" for every
// character the page lacks.
QByteArray encodeWithQuestionMarks(const QString& text, const char* codec);

// A number as the record formats write it plainly: decimal point, no grouping, Singles
// by their 7 significant digits, Currency exactly.
QString plainNumber(const vb::Variant& value);

} // namespace report
