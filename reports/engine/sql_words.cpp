// Keyword search and replacement outside literals, over the dialect's tokenizer.
#include "reports/engine/sql_words.h"

#include "platform/dao/jet_lexer.h"

namespace zz {

namespace {

// Overwrites the characters of every literal token in `masked` (a copy of the query of the
// same length), walking the tree in text order; `at` is the running offset.
void maskLiterals(const std::vector<dao::jet::Node>& nodes, QString& masked, qsizetype& at)
{
    using Kind = dao::jet::Node::Kind;
    for (const dao::jet::Node& n : nodes) {
        if (n.kind == Kind::Group) {
            at += n.open.size();
            maskLiterals(n.children, masked, at);
            at += n.close.size();
            continue;
        }
        if (n.kind == Kind::String || n.kind == Kind::Name || n.kind == Kind::DateLit) {
            for (qsizetype i = 0; i < n.text.size() && at + i < masked.size(); ++i)
                masked[at + i] = QChar(0);
        }
        at += n.text.size();
    }
}

// The query with the characters of its literals replaced by a character no keyword holds.
QString masked(const QString& sql)
{
    QString out = sql;
    qsizetype at = 0;
    maskLiterals(dao::jet::parse(sql), out, at);
    return out;
}

} // namespace

qsizetype sqlIndexOf(const QString& sql, const QString& word, qsizetype from)
{
    if (word.isEmpty())
        return -1;
    return masked(sql).indexOf(word, from, Qt::CaseSensitive);
}

QString sqlReplace(const QString& sql, const QString& word, const QString& with)
{
    if (word.isEmpty())
        return sql;
    const QString m = masked(sql);
    QString out;
    qsizetype last = 0;
    for (qsizetype at = m.indexOf(word, 0, Qt::CaseSensitive); at >= 0;
         at = m.indexOf(word, at + word.size(), Qt::CaseSensitive)) {
        out += QStringView(sql).mid(last, at - last);
        out += with;
        last = at + word.size();
    }
    out += QStringView(sql).mid(last);
    return out;
}

} // namespace zz
