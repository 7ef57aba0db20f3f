// The row-source text of the list controls (also written by the parameter sheet and the
// grid for their combo columns): a query beginning "SELECT", or a literal list beginning
// "LIST" whose items are key;text, each closed by "|" (the last "|" may be left out).
#pragma once
#include <QList>
#include <QString>

namespace zan {

// True when the first six characters are "SELECT", in any case.
bool isQueryText(const QString& sql);
// True when the first four characters are "LIST", in any case.
bool isLiteralListText(const QString& sql);

struct LiteralItem {
    QString key;   // always text, never a number
    QString text;
    friend bool operator==(const LiteralItem&, const LiteralItem&) = default;
};

// The items of a literal list, keys and texts with blanks around them removed. A key ends
// at the first ";" of its item, the text runs to the "|". Parsing stops at the first item
// whose ";" is missing or lies after its "|": that item and the rest are left out.
QList<LiteralItem> parseLiteralList(const QString& sql);

} // namespace zan
