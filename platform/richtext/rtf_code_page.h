// The code pages of RTF's 8-bit text: Polish text is written in Windows code page 1250 (the
// program's one table, behind vb::Chr and vb::Asc); texts from elsewhere may name another
// page through a font's character set or the document's \ansicpg.
#pragma once
#include <QChar>
#include <QString>

namespace richtext {

// The Windows code page of an RTF font character set (\fcharsetN); 0 when the set names
// none (1, the default set, and unknown sets), so that the document's page applies.
int codePageOfCharset(int charset);

// The character of byte `byte` (0..255) in Windows code page `codePage`. Page 1250 and any
// page this system cannot decode use the table of code page 1250.
QString decodeByte(int byte, int codePage);

// The code page 1250 byte of `c`, or -1 when the page has no such character.
int cp1250Byte(QChar c);

} // namespace richtext
