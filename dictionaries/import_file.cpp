// Reading and cutting the lines of an import file, and the number reading of its cells.
#include "dictionaries/import_file.h"

#include "platform/vb/numbers.h"

namespace zz {

QStringList splitImportLine(const QString& line, const QString& separator)
{
    return line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

int importColumnWidth(const QString& caption)
{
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
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return vb::Currency::fromDouble(vb::Val(text));
}

bool ImportFileReader::open(const QString& path)
{
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    const QByteArray bom("\xEF\xBB\xBF");
    const bool utf8 = m_file.peek(3) == bom;
    if (utf8)
        m_file.skip(3);
    m_decoder = QStringDecoder(utf8 ? "UTF-8" : "windows-1250", QStringDecoder::Flag::Stateless);
    if (!m_decoder.isValid()) {
        m_error = QStringLiteral("windows-1250");
        m_file.close();
        return false;
    }
    return true;
}

std::optional<QString> ImportFileReader::nextLine()
{
    if (!m_file.isOpen() || failed())
        return std::nullopt;
    QByteArray bytes;
    bool any = false;
    char c = 0;
    while (m_file.getChar(&c)) {
        if (m_pendingLf) {
            m_pendingLf = false;
            if (c == '\n')
                continue;
        }
        any = true;
        if (c == '\r') {
            m_pendingLf = true;
            break;
        }
        if (c == '\n')
            break;
        bytes.append(c);
    }
    if (!any) {
        if (m_file.error() != QFileDevice::NoError)
            m_error = m_file.errorString();
        return std::nullopt;
    }
    QString line = m_decoder.decode(bytes);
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
}

} // namespace zz
