// The text files the dictionary import reads: one record a line, fields cut at a separator,
// the Polish ANSI code page (Windows-1250) unless the file begins with a UTF-8 byte-order
// mark. Plain functions and one reader, so the import can be tested and timed without its
// dialog.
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

// Reads an import file one line at a time, never holding it whole. A line ends at CR, CR LF
// or LF. Bytes are Windows-1250 text, or UTF-8 after a byte-order mark.
class ImportFileReader {
public:
    // Opens `path` for reading. False, with the reason in error(), when it cannot be opened.
    bool open(const QString& path);
    // The next line without its end, or nullopt at the end of the file or on a read error
    // (bytes that are no text in the file's code page count as one); see failed().
    std::optional<QString> nextLine();
    // True when reading stopped on an error rather than at the end of the file.
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    void close();

private:
    QFile m_file;
    QStringDecoder m_decoder;
    QString m_error;
    bool m_pendingLf = false; // the last line ended at CR: a LF right after it belongs to it
};

} // namespace zz
