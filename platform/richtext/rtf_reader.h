// Reads RTF, as the program's editor writes it and as word processors and other copies of
// the program hand it over, into a QTextDocument: fonts, sizes, bold, italic, underline,
// colour, alignment, bullets, left and first-line indents and paragraphs. Everything else
// (pictures, tables, styles, document information, destinations marked ignorable) is left
// out together with its text.
//
// The text comes from outside (files, rows written by other copies), so the reader is
// iterative and bounded: groups nested deeper than MaxGroupDepth, braces that do not
// balance, an escape cut short, an over-long control word or a \bin longer than what
// follows make the whole text unreadable as RTF.
#pragma once
#include <QByteArray>
#include <QString>

class QTextDocument;

namespace richtext {

inline constexpr int MaxGroupDepth = 256;

// Reads `rtf`, held as a string (as the database and the editor hold it), into `document`,
// replacing its content. Characters above 0x7F outside escapes are taken as they stand.
// Returns false, leaving `document` untouched, when the text cannot be read as RTF.
bool readRtf(const QString& rtf, QTextDocument& document);

// The same for the bytes of an RTF file: bytes above 0x7F outside escapes are characters of
// the code page in force (the font's, else the document's, else 1250).
bool readRtfBytes(const QByteArray& rtf, QTextDocument& document);

} // namespace richtext
