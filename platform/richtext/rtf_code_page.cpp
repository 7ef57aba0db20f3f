// Code page look-ups: 1250 through the program's table (vb::Chr, vb::Asc), the other
// Windows pages through Qt's converters.
#include "platform/richtext/rtf_code_page.h"

#include <QStringDecoder>

#include "platform/vb/functions.h"
#include "platform/vb/variant.h"

namespace richtext {

int codePageOfCharset(int charset)
{
    switch (charset) {
    case 0: return 1252;   // ANSI
    case 2: return 1252;   // symbol fonts: their bytes are taken as Western
    case 77: return 10000; // Macintosh Roman
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    default: return 0;
    }
}

QString decodeByte(int byte, int codePage)
{
    if (byte < 0x80)
        return QString(QChar(char16_t(byte)));
    if (codePage != 1250) {
        const QByteArray name = codePage == 10000 ? QByteArray("macintosh")
                                                  : "windows-" + QByteArray::number(codePage);
        QStringDecoder decoder(name.constData());
        if (decoder.isValid()) {
            const char raw = char(byte);
            QString s = decoder.decode(QByteArrayView(&raw, 1));
            if (!decoder.hasError() && s.size() == 1)
                return s;
        }
    }
    return vb::Chr(vb::Variant(byte)).toString();
}

int cp1250Byte(QChar c)
{
    if (c.unicode() < 0x80)
        return c.unicode();
    const int code = vb::Asc(vb::Variant(QString(c))).toLong();
    // Asc answers '?' for a character the page lacks.
    return code == '?' ? -1 : code;
}

} // namespace richtext
