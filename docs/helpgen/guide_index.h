// The guide's index: its terms in Polish alphabetical order, grouped under their first
// letter, each with the places where it stands (one per section).
#pragma once
#include <QList>
#include <QString>

#include "docs/helpgen/guide_inline.h"

namespace helpgen {

struct IndexPlace {
    QString anchor;  // where the term stands
    QString section; // the section's title
};

struct IndexTerm {
    QString term;
    QList<IndexPlace> places; // in the order of the guide
};

struct IndexGroup {
    QString letter; // upper case; "#" for terms that do not begin with a letter
    QList<IndexTerm> terms;
};

// The entries gathered, merged by term (letter case ignored; the first spelling is kept) and
// by section, sorted as a Polish dictionary sorts them.
QList<IndexGroup> buildIndex(const QList<IndexEntry>& entries);

} // namespace helpgen
