// The index made from the terms gathered while the guide was written: one entry per term
// (whatever its case), one place per section, in Polish alphabetical order under letters.
#include "docs/helpgen/guide_index.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

#include <algorithm>

namespace helpgen {

namespace {

QString groupLetter(const QString& term)
{
    for (const QChar c : term) {
        if (c.isLetter())
            return QString(c.toUpper());
        if (c.isDigit())
            return QStringLiteral("#");
    }
    return QStringLiteral("#");
}

} // namespace

QList<IndexGroup> buildIndex(const QList<IndexEntry>& entries)
{
    QList<IndexTerm> terms;
    QHash<QString, qsizetype> byKey;
    for (const IndexEntry& e : entries) {
        const QString key = e.term.toLower();
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            it = byKey.insert(key, terms.size());
            terms << IndexTerm{e.term, {}};
        }
        QList<IndexPlace>& places = terms[*it].places;
        const bool known = std::any_of(places.cbegin(), places.cend(),
                                       [&e](const IndexPlace& p) { return p.section == e.section; });
        if (!known)
            places << IndexPlace{e.anchor, e.section};
    }
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setIgnorePunctuation(true);
    std::stable_sort(terms.begin(), terms.end(), [&collator](const IndexTerm& a, const IndexTerm& b) {
        return collator.compare(a.term, b.term) < 0;
    });

    QList<IndexGroup> groups;
    for (const IndexTerm& t : terms) {
        const QString letter = groupLetter(t.term);
        auto same = std::find_if(groups.begin(), groups.end(), [&letter](const IndexGroup& g) { return g.letter == letter; });
        if (same == groups.end()) {
            groups << IndexGroup{letter, {}};
            same = groups.end() - 1;
        }
        same->terms << t;
    }
    // Groups follow the order of their first terms, which is the alphabet's; "#" goes first.
    std::stable_sort(groups.begin(), groups.end(), [](const IndexGroup& a, const IndexGroup& b) {
        return a.letter == QLatin1String("#") && b.letter != QLatin1String("#");
    });
    return groups;
}

} // namespace helpgen
