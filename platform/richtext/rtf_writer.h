// Writes a QTextDocument as RTF in the form the program stores: a font table whose fonts
// all carry the Central European character set (238), code page 1250, letters outside ASCII
// as \'hh escapes of that page (\uN with a "?" fall-back for characters the page lacks),
// bullets as RichEdit writes them (a hanging indent of 200 twips), indents in twips, and
// \page before a block that must start a new page.
// Reading what is written gives the same document back, and writing it again the same RTF.
#pragma once
#include <QString>

class QTextDocument;

namespace richtext {

// The RTF of the whole of `document`; pure ASCII.
QString writeRtf(const QTextDocument& document);

} // namespace richtext
