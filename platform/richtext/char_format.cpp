// The effective font of a run, and renaming a font throughout a document.
#include "platform/richtext/char_format.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace richtext {

// The Qt 6 families list wins over the single FontFamily property, and an empty first entry or
// empty property falls through, so a format with no family of its own reports the document's
// default family.
QString fontFamilyOf(const QTextCharFormat& format, const QTextDocument& document)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    if (format.hasProperty(QTextFormat::FontFamily) && !format.stringProperty(QTextFormat::FontFamily).isEmpty())
        return format.stringProperty(QTextFormat::FontFamily);
    return document.defaultFont().family();
}

double pointSizeOf(const QTextCharFormat& format, const QTextDocument& document)
{
    // A default font sized in pixels answers -1 from pointSizeF, and an explicit size of 0 is no
    // better; both fall back to 12 points.
    const double points = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                         : document.defaultFont().pointSizeF();
    return points > 0 ? points : 12.0;
}

void renameFontFamily(QTextDocument& document, const QString& from, const QString& to)
{
    // The default font is renamed before the runs are gathered, so runs without a family of their
    // own now report `to` and are left without an explicit family.
    if (document.defaultFont().family() == from) {
        QFont font = document.defaultFont();
        font.setFamily(to);
        document.setDefaultFont(font);
    }
    QTextCharFormat renamed;
    renamed.setFontFamilies(QStringList{to});
    // Positions first, formats after: changing a format may merge fragments.
    std::vector<std::pair<int, int>> runs;
    std::vector<int> emptyBlocks;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        // An empty block has no fragments, so its block character format, which text typed into it
        // takes, is collected apart.
        if (b.text().isEmpty() && fontFamilyOf(b.charFormat(), document) == from)
            emptyBlocks.push_back(b.position());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (fontFamilyOf(it.fragment().charFormat(), document) == from)
                runs.emplace_back(it.fragment().position(), it.fragment().length());
    }
    QTextCursor cursor(&document);
    for (const auto& [position, length] : runs) {
        cursor.setPosition(position);
        cursor.setPosition(position + length, QTextCursor::KeepAnchor);
        // Merging sets only the family; size, weight and other properties of the run stay.
        cursor.mergeCharFormat(renamed);
    }
    for (int position : emptyBlocks) {
        cursor.setPosition(position);
        QTextCharFormat mark = cursor.blockCharFormat();
        mark.setFontFamilies(QStringList{to});
        cursor.setBlockCharFormat(mark);
    }
}

} // namespace richtext
