// The user's guide as its source is written: a small Markdown dialect read into blocks.
//
//   % Title                       the guide's title (once, at the top)
//   # Chapter / ## Section / ### Subsection
//   paragraph lines, a blank line between paragraphs
//   - item (two more spaces of indent for a nested item), 1. numbered item
//   | cell | cell |               a table; its first row is the header, a |---| row is skipped
//   ![caption](obrazy/file.png)   a picture on a line of its own
//   > text                        a note set apart from the text
//   <!-- ... -->                  a comment, left out
//
// Inline markup (**bold**, *italic*, `code`, [text](#anchor), {{index terms}}) stays in the
// block's text; guide_inline.h turns it into HTML.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace helpgen {

enum class BlockKind { Heading, Paragraph, List, Table, Picture, Note };

struct ListItem {
    int level = 0; // 0 top level, 1 nested
    bool ordered = false;
    QString text;
};

struct Block {
    BlockKind kind = BlockKind::Paragraph;
    int level = 0;          // a heading's level: 1 chapter, 2 section, 3 subsection
    QString text;           // a heading's title, a paragraph's or note's text, a picture's caption
    QString id;             // a heading's anchor, unique in the guide
    QString number;         // a chapter's or section's number ("3", "3.2"); empty for subsections
    QString path;           // a picture's file, relative to the source's folder
    QList<ListItem> items;  // a list's items
    QList<QStringList> rows; // a table's rows, the header first
};

struct Guide {
    QString title;
    QList<Block> blocks;
    QStringList problems; // what could not be read, with its line number; empty when all is well
};

// Reads the guide's text. Chapters and sections are numbered in order; every heading gets
// an anchor made from its title (its number added when two titles give the same anchor).
Guide parseGuide(const QString& text);

// The anchor of a heading titled `title`: lower case, Polish letters without their marks,
// every other run of characters a single hyphen ("Dane firmy" gives "dane-firmy").
QString headingAnchor(const QString& title);

// The guide's chapters (level 1 headings), in order.
QList<const Block*> chapters(const Guide& guide);

} // namespace helpgen
