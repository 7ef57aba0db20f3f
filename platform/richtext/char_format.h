// What a run of a document looks like once the document's defaults fill what its format
// leaves unset: the font name and size that the RTF writer stores and the editor's toolbar
// shows. Also the one renaming of a font across a document.
#pragma once
#include <QString>

class QTextCharFormat;
class QTextDocument;

namespace richtext {

// The font family of `format`, else the document's default family.
QString fontFamilyOf(const QTextCharFormat& format, const QTextDocument& document);
// The size in points of `format`, else the document's default size (12 when it has none).
double pointSizeOf(const QTextCharFormat& format, const QTextDocument& document);

// Every run (and the default font) whose family is exactly `from` gets the family `to`; the
// text itself is not touched, so a typed "MS Shell Dlg;" stays as typed.
void renameFontFamily(QTextDocument& document, const QString& from, const QString& to);

} // namespace richtext
