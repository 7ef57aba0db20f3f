// The guide's inline markup turned into HTML, and the index terms gathered on the way.
//
//   **bold**  *italic*  `code`  \* (a character taken as it is)
//   [text](#anchor)      a reference to a heading of the guide
//   [text](https://...)  a web address
//   {{term}}             the term, shown and entered in the index
//   {{text|term}}        the text shown, the term entered in the index
//   {{|term}}            nothing shown; the term is entered in the index at this section
//
// Each shown index term gets an anchor of its own; the anchors are numbered in the order of
// the text, so the browser pages and the printed manual name the same places alike.
#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace helpgen {

struct IndexEntry {
    QString term;
    QString anchor;  // where the term stands
    QString section; // the title of the heading it stands under
    QString sectionAnchor;
};

enum class Target {
    Browser, // references are links
    Print    // references are plain text (a printed page has nothing to click)
};

class InlineWriter {
public:
    // `anchors`: the guide's heading anchors, which references may name.
    InlineWriter(Target target, const QSet<QString>& anchors);

    // The section that the following text stands in.
    void setSection(const QString& title, const QString& anchor);
    // The HTML of `text`; index terms are added to entries(), faults to problems().
    QString html(const QString& text);

    const QList<IndexEntry>& entries() const { return m_entries; }
    const QStringList& problems() const { return m_problems; }

private:
    QString indexTerm(const QString& inner);
    QString reference(const QString& shown, const QString& address);

    Target m_target;
    QSet<QString> m_anchors;
    QString m_section;
    QString m_sectionAnchor;
    int m_nextAnchor = 0;
    QList<IndexEntry> m_entries;
    QStringList m_problems;
};

} // namespace helpgen
