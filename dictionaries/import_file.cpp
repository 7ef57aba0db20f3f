// Reading and cutting the lines of an import file, and the number reading of its cells.
#include "dictionaries/import_file.h"

#include "platform/vb/numbers.h"

namespace zz {

QStringList splitImportLine(const QString& line, const QString& separator)
{
    // KeepEmptyParts turns "a,,b" into three fields, and a trailing separator gives a trailing
    // empty field. An empty line gives one empty field.
    return line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

int importColumnWidth(const QString& caption)
{
    // Uses the first "[" and the first "]" after it. The row-number caption "  " has neither, so
    // it gives -1. "[]" or "[abc]" fails toInt and also gives -1; trimmed() lets "[ 30 ]" read as
    // 30.
    const qsizetype open = caption.indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : caption.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return -1;
    bool ok = false;
    const int width = caption.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
    return ok ? width : -1;
}

QString importCellText(const QString& field, int width)
{
    // The leading quote is dropped before truncating, so it does not use up the width. The
    // trailing quote is checked after truncating. For "\"abcdef\"" with width 3, this gives
    // "abcdef\"", then "abc", and no trailing quote is left to drop. The width counts QString
    // characters, not bytes.
    QString text = field.startsWith(QLatin1Char('"')) ? field.mid(1) : field;
    if (width >= 0)
        text.truncate(width);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);
    return text;
}

double importNumber(const QString& cell)
{
    return vb::Val(cell);
}

vb::Currency importPrice(const QString& cell)
{
    QString text = cell;
    // The comma becomes a dot before Val reads the text. So "1 234,50" is read as "1 234.50",
    // which the tests expect to give 1234.5.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return vb::Currency::fromDouble(vb::Val(text));
}

namespace {

// Follows UTF-8 over bytes handed in pieces: valid as long as every sequence is well formed
// (no overlong form, no surrogate, nothing above U+10FFFF) and none is left open at the end.
class Utf8Check {
public:
    // A state machine. m_pending counts the continuation bytes still expected, and m_low..m_high
    // bound the next one. After that byte the bounds go back to 0x80..0xBF. The lead bytes E0, ED,
    // F0 and F4 narrow only the first continuation byte. C0, C1, F5..FF and a stray continuation
    // byte all reach the final else.
    void add(const QByteArray& bytes)
    {
        for (const char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            // Once invalid, the check stays invalid. The rest of this piece and all later add
            // calls are ignored.
            if (!m_valid)
                return;
            // The state carries over between calls, so a sequence split across two 64 KiB pieces
            // is checked as one. Example: C5 sets m_pending to 1, and 82 is within 80..BF, so the
            // sequence is complete.
            if (m_pending > 0) {
                if (b < m_low || b > m_high) {
                    m_valid = false;
                    return;
                }
                m_low = 0x80;
                m_high = 0xBF;
                --m_pending;
                continue;
            }
            if (b < 0x80)
                continue;
            // Only a non-ASCII lead byte sets this, so an all-ASCII file is never taken for UTF-8
            // and stays Windows-1250.
            m_above127 = true;
            m_low = 0x80;
            m_high = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                m_pending = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                m_pending = 2;
                if (b == 0xE0)
                    m_low = 0xA0;
                else if (b == 0xED)
                    m_high = 0x9F;
            } else if (b >= 0xF0 && b <= 0xF4) {
                m_pending = 3;
                if (b == 0xF0)
                    m_low = 0x90;
                else if (b == 0xF4)
                    m_high = 0x8F;
            } else {
                m_valid = false;
            }
        }
    }
    // Valid UTF-8 holding at least one byte above 127.
    bool utf8Text() const { return m_valid && m_pending == 0 && m_above127; }

private:
    bool m_valid = true;
    bool m_above127 = false;
    int m_pending = 0;
    unsigned char m_low = 0x80;
    unsigned char m_high = 0xBF;
};

const char* decoderName(ImportEncoding encoding)
{
    switch (encoding) {
    case ImportEncoding::Utf8: return "UTF-8";
    case ImportEncoding::Utf16LE: return "UTF-16LE";
    case ImportEncoding::Utf16BE: return "UTF-16BE";
    // Windows1250 leaves the switch to share the fallback return with any other value.
    case ImportEncoding::Windows1250: break;
    }
    return "windows-1250";
}

} // namespace

bool ImportFileReader::open(const QString& path)
{
    // Resets the error, encoding, pending LF and notText from a previous file, so one reader can
    // open file after file.
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    // peek does not consume the bytes. Only a recognised mark is skipped, and three bytes cover
    // the longest mark. The UTF-8 mark is checked first.
    const QByteArray start = m_file.peek(3);
    bool marked = true;
    if (start.startsWith("\xEF\xBB\xBF")) {
        m_encoding = ImportEncoding::Utf8;
        m_file.skip(3);
    } else if (start.startsWith("\xFF\xFE")) {
        m_encoding = ImportEncoding::Utf16LE;
        m_file.skip(2);
    } else if (start.startsWith("\xFE\xFF")) {
        m_encoding = ImportEncoding::Utf16BE;
        m_file.skip(2);
    } else {
        marked = false;
    }
    // UTF-16 skips the scan: its ASCII characters hold zero bytes, so notText stays false.
    if (m_encoding != ImportEncoding::Utf16LE && m_encoding != ImportEncoding::Utf16BE) {
        // The whole file decides, read in pieces and not kept.
        const qint64 textStart = m_file.pos();
        Utf8Check check;
        while (!m_file.atEnd()) {
            const QByteArray piece = m_file.read(1 << 16);
            // An empty read together with an error tells a failure apart from the end of the file.
            // On failure the file is closed.
            if (piece.isEmpty() && m_file.error() != QFileDevice::NoError) {
                m_error = m_file.errorString();
                m_file.close();
                return false;
            }
            check.add(piece);
            // A marked UTF-8 file is still scanned for NUL bytes.
            m_notText = m_notText || piece.contains('\0');
        }
        // The scan only decides the encoding of an unmarked file. A marked UTF-8 file with bad
        // bytes stays UTF-8, and the decoder refuses that line later.
        if (!marked)
            m_encoding = check.utf8Text() ? ImportEncoding::Utf8 : ImportEncoding::Windows1250;
        m_file.seek(textStart);
    }
    // Each line is decoded on its own; no decoder state carries over to the next line.
    m_decoder = QStringDecoder(decoderName(m_encoding), QStringDecoder::Flag::Stateless);
    // When no decoder of that name is available, the error holds only the encoding name.
    if (!m_decoder.isValid()) {
        m_error = QString::fromLatin1(decoderName(m_encoding));
        m_file.close();
        return false;
    }
    return true;
}

// Outside UTF-16 the unit is the raw byte, used only to spot CR and LF. UTF-8 lead and
// continuation bytes are all at least 0x80, so 0x0D and 0x0A can only be line ends. In UTF-16LE
// the bytes 0D 00 give 0x000D.
bool ImportFileReader::nextUnit(char16_t& unit, QByteArray& bytes)
{
    char first = 0;
    if (!m_file.getChar(&first))
        return false;
    bytes.append(first);
    const bool utf16 = m_encoding == ImportEncoding::Utf16LE || m_encoding == ImportEncoding::Utf16BE;
    if (!utf16) {
        unit = static_cast<unsigned char>(first);
        return true;
    }
    char second = 0;
    if (!m_file.getChar(&second)) {
        // The odd last byte is still appended. 0xFFFF is neither CR nor LF, so the line goes to
        // the decoder with its half unit.
        unit = 0xFFFF; // half a unit: the decoder refuses it
        return true;
    }
    bytes.append(second);
    const auto lo = static_cast<unsigned char>(m_encoding == ImportEncoding::Utf16LE ? first : second);
    const auto hi = static_cast<unsigned char>(m_encoding == ImportEncoding::Utf16LE ? second : first);
    unit = char16_t(hi << 8 | lo);
    return true;
}

std::optional<QString> ImportFileReader::nextLine()
{
    // After a failure no more lines come out, even if the file holds more.
    if (!m_file.isOpen() || failed())
        return std::nullopt;
    QByteArray bytes;
    bool any = false;
    char16_t unit = 0;
    for (;;) {
        // Each unit goes straight into the line; a line end is taken off again.
        const qsizetype before = bytes.size();
        if (!nextUnit(unit, bytes))
            break;
        // An LF right after a CR that ended the previous line is dropped and does not count as a
        // line. So "a\n\r\nb" gives "a", "", "b".
        if (m_pendingLf) {
            m_pendingLf = false;
            if (unit == u'\n') {
                bytes.truncate(before);
                continue;
            }
        }
        // Any unit other than a dropped LF sets this flag. So "\r\n\r\n" still yields an empty
        // line, while the end of the file right after the last line end yields nullopt, not an
        // extra empty line.
        any = true;
        if (unit == u'\r' || unit == u'\n') {
            bytes.truncate(before);
            m_pendingLf = unit == u'\r';
            break;
        }
    }
    if (!any) {
        // Both the end of the file and a read error land here; only QFile's error tells them
        // apart.
        if (m_file.error() != QFileDevice::NoError)
            m_error = m_file.errorString();
        return std::nullopt;
    }
    QString line = m_decoder.decode(bytes);
    // Setting m_error makes failed() true, so the next call returns nullopt at once.
    if (m_decoder.hasError()) {
        m_error = QStringLiteral("Plik zawiera znaki, które nie są tekstem.");
        return std::nullopt;
    }
    return line;
}

void ImportFileReader::close()
{
    if (m_file.isOpen())
        m_file.close();
    m_error.clear();
    m_pendingLf = false;
    // The decoder is not reset; open replaces it.
    m_encoding = ImportEncoding::Windows1250;
    m_notText = false;
}

} // namespace zz
