// The text files the dictionary import reads: one record a line, fields cut at a separator,
// in the encoding the file is written in (see ImportFileReader). Plain functions and one
// reader, so the import can be tested and timed without its dialog.
#pragma once
#include <memory>
#include <optional>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include "platform/vb/currency.h"

namespace zz {

// Cuts `line` at every occurrence of `separator` (exact, case-sensitive; a separator may be
// longer than one character); empty fields are kept. Quotes do not protect a separator.
QStringList splitImportLine(const QString& line, const QString& separator);

// The largest number of characters a column keeps: the number between "[" and "]" of its
// caption ("A.Nazwa kontrahenta* [255]" -> 255); -1 when the caption has none.
int importColumnWidth(const QString& caption);

// A field as its cell keeps it: one leading double quote dropped, the first `width`
// characters kept (all when width < 0), then one trailing double quote dropped.
QString importCellText(const QString& field, int width);

// The number that begins a cell (blanks ignored, "." as the decimal point, 0 when there is
// none): "14 dni" -> 14.
double importNumber(const QString& cell);
// A price cell: every "," read as ".", then the leading number rounded to a currency amount
// ("12,50" -> 12.5, "1 234,50" -> 1234.5, "12.50 zł" -> 12.5).
vb::Currency importPrice(const QString& cell);

// How an import file's bytes are read.
enum class ImportEncoding { Windows1250, Utf8, Utf16LE, Utf16BE };

// Reads an import file one line at a time, never holding it whole. A line ends at CR, CR LF
// or LF. The encoding is the file's own: a byte-order mark of UTF-8 or UTF-16 says it;
// without one, a file that is valid UTF-8 and holds bytes above 127 is UTF-8 (what most
// tools write now; Polish text in Windows-1250 is practically never valid UTF-8), anything
// else Windows-1250, the code page of older programs.
class ImportFileReader {
public:
    // Opens `path` for reading and settles its encoding and whether it is text at all (a pass
    // over the file unless it is UTF-16). False, with the reason in error(), when it cannot
    // be opened or read.
    bool open(const QString& path);
    ImportEncoding encoding() const { return m_encoding; }
    // True when a file of single-byte or UTF-8 text holds a NUL byte, which no text file
    // does: a spreadsheet, an archive or a picture chosen by mistake.
    bool notText() const { return m_notText; }
    // The next line without its end, or nullopt at the end of the file or on a read error
    // (bytes that are no text in the file's encoding count as one); see failed().
    std::optional<QString> nextLine();
    // True when reading stopped on an error rather than at the end of the file.
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    void close();

private:
    // The next code unit (one byte, or two in UTF-16), its bytes appended to `bytes`; false
    // at the end, with nothing appended.
    bool nextUnit(char16_t& unit, QByteArray& bytes);

    QFile m_file;
    QStringDecoder m_decoder;
    ImportEncoding m_encoding = ImportEncoding::Windows1250;
    bool m_notText = false;
    QString m_error;
    bool m_pendingLf = false; // the last line ended at CR: a LF right after it belongs to it
};

} // namespace zz
