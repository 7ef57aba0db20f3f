// The guide written as HTML: the two pages of the help that a browser shows (the guide with
// its contents at the top, and the index), and the one document that is laid out into the
// printed manual.
#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include "docs/helpgen/guide_document.h"

namespace helpgen {

// The names of the help's files in its folder.
inline const QString GuidePageName = QStringLiteral("Zedezaz.html");
inline const QString IndexPageName = QStringLiteral("Zedezaz-indeks.html");
inline const QString ManualName = QStringLiteral("Zedezaz.pdf");

struct BrowserPages {
    QString guide; // the contents, then every chapter
    QString index; // the index, each term linked to the places in the guide
    QStringList problems;
};

// The pages for a browser; `version` is the program's version shown under the title.
BrowserPages browserPages(const Guide& guide, const QString& version);

// Page numbers of the printed manual by anchor: of the headings and of the index terms.
using PageNumbers = QHash<QString, int>;

// The document that is printed: a title page, the contents, the chapters each on a new page
// and the index; the contents and the index give the page numbers in `pages` (blank until
// they are known). `pictureWidths` gives each picture's width on the page by its file (its
// own width when it is missing).
QString printDocument(const Guide& guide, const QString& version, const PageNumbers& pages,
                      const QHash<QString, int>& pictureWidths);

} // namespace helpgen
