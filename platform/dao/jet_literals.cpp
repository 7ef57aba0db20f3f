// The token-level rewrites of the Jet dialect adapter: literals, True/False, DISTINCTROW,
// DELETE * and the Left/Right function names (see jet_rewrites.h).
#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include "platform/dao/jet_rewrites.h"

namespace dao::jet {

namespace {

using Kind = Node::Kind;
using Nodes = std::vector<Node>;

// Quotes inside are doubled: it's becomes 'it''s'.
QString singleQuoted(const QString& content)
{
    QString inner = content;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

// "text" with "" for a quote inside -> 'text'; an unterminated literal stays as it is.
QString doubleToSingleQuoted(const QString& literal)
{
    // A lone `"` or a literal without its closing quote is returned as lexed.
    if (literal.size() < 2 || !literal.endsWith(u'"'))
        return literal;
    // "say ""hi""" has the content say "hi", which becomes 'say "hi"'.
    QString content = literal.mid(1, literal.size() - 2);
    content.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return singleQuoted(content);
}

QString bracketToQuotedName(const QString& name)
{
    if (!name.endsWith(u']'))
        return name;
    QString inner = name.mid(1, name.size() - 2);
    // [a"b] becomes "a""b"; a name without its "]" is kept as lexed.
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

// Jet's date literal, #m/d/yyyy#, #yyyy-mm-dd#, either with a time "h:mm[:ss] [AM|PM]", or a
// time alone; the ISO text the database stores, or an empty string when it is no date.
QString dateLiteralToIso(const QString& literal)
{
    // The date part and the time part are each optional; text that is only blanks also matches,
    // which the emptiness check below turns away.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:(?:(\d{1,2})/(\d{1,2})/(\d{1,4}))|(?:(\d{4})-(\d{1,2})-(\d{1,2})))?)"
        R"(\s*(?:(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*([AaPp][Mm])?)?\s*$)"));
    const QString content = literal.mid(1, literal.size() - 2);
    const QRegularExpressionMatch m = re.match(content);
    if (!m.hasMatch() || content.trimmed().isEmpty())
        return {};
    // A time written alone is put on 1899-12-30.
    QDate date(1899, 12, 30);
    if (m.capturedLength(1) > 0) {
        int year = m.captured(3).toInt();
        // One- or two-digit years: below 30 go to 20xx, the rest to 19xx, so #1/2/29# is 2029 and
        // #1/2/30# is 1930.
        if (m.capturedLength(3) <= 2)
            year += year < 30 ? 2000 : 1900;
        // Month first: #3/4/2024# gives 2024-03-04; an impossible day such as 2/30 makes the date
        // invalid and the result empty.
        date = QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
    } else if (m.capturedLength(4) > 0) {
        date = QDate(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    }
    if (!date.isValid())
        return {};
    QString iso = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (m.capturedLength(7) > 0) {
        int hour = m.captured(7).toInt();
        const QString ampm = m.captured(10).toUpper();
        if (!ampm.isEmpty()) {
            if (hour < 1 || hour > 12)
                return {};
            // 12 AM becomes 0, 12 PM stays 12, 1 PM becomes 13; an hour of 0 with AM/PM is turned
            // away above.
            hour = hour % 12 + (ampm == u"PM" ? 12 : 0);
        }
        // Missing seconds read as 0; 25:00 or a minute of 60 makes the time invalid.
        const QTime time(hour, m.captured(8).toInt(), m.captured(9).toInt());
        if (!time.isValid())
            return {};
        // Midnight is left out, so #1/2/2024 0:00# gives '2024-01-02'.
        if (time != QTime(0, 0))
            iso += u' ' + time.toString(QStringLiteral("HH:mm:ss"));
    }
    return iso;
}

bool isQualified(const Nodes& items, qsizetype i)
{
    const qsizetype p = prevNonSpace(items, i);
    return p >= 0 && items[size_t(p)].isSymbol(QLatin1String("."));
}

} // namespace

// Literal and keyword rewrites that need no context beyond the neighbouring tokens.
void rewriteLiterals(Nodes& items)
{
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        Node& n = items[size_t(i)];
        switch (n.kind) {
        case Kind::Group:
            rewriteLiterals(n.children);
            break;
        case Kind::String:
            // Single-quoted literals already have SQLite's form.
            if (n.text.startsWith(u'"'))
                n.text = doubleToSingleQuoted(n.text);
            break;
        case Kind::Name:
            n.text = bracketToQuotedName(n.text);
            break;
        case Kind::DateLit: {
            const QString iso = dateLiteralToIso(n.text);
            if (iso.isEmpty())
                n.text += u' '; // stays "#...#": SQLite refuses it instead of misreading it
            else {
                // The node becomes a String marked ValueType::Date, so later passes can treat it
                // as a date (for example jet_datetext in "&").
                n = Node::leaf(Kind::String, singleQuoted(iso));
                n.valueType = ValueType::Date;
            }
            break;
        }
        case Kind::Word:
            if (isQualified(items, i))
                break;
            if (n.isWord(QLatin1String("True"))) {
                // Jet's True is -1, and the node is marked Integer for the later passes.
                n = Node::leaf(Kind::Raw, QStringLiteral("-1"));
                n.valueType = ValueType::Integer;
            } else if (n.isWord(QLatin1String("False"))) {
                n = Node::leaf(Kind::Raw, QStringLiteral("0"));
                n.valueType = ValueType::Integer;
            } else if (n.isWord(QLatin1String("Left")) || n.isWord(QLatin1String("Right"))) {
                // A blank before the "(" still counts as a call, since nextNonSpace skips it; LEFT
                // JOIN has no group after it and is left alone.
                const qsizetype next = nextNonSpace(items, i + 1);
                if (next < qsizetype(items.size()) && items[size_t(next)].isParenGroup())
                    n.text = u'"' + n.text + u'"'; // a function call, not a join
            } else if (n.isWord(QLatin1String("DISTINCTROW"))) {
                // DISTINCTROW and one blank token after it are erased. Stepping i back makes the
                // loop's ++i visit the token that moved into position i: "SELECT DISTINCTROW a"
                // becomes "SELECT a".
                const qsizetype next = i + 1;
                items.erase(items.begin() + i,
                            items.begin() + (next < qsizetype(items.size())
                                                     && items[size_t(next)].isSpace()
                                                 ? next + 1
                                                 : next));
                --i;
            }
            break;
        default:
            break;
        }
    }
}

// DELETE * FROM t, DELETE t.* FROM t -> DELETE FROM t.
void rewriteDeleteStar(Nodes& items)
{
    // Only the top level is scanned; a DELETE inside parentheses is not rewritten.
    for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
        if (!items[size_t(i)].isWord(QLatin1String("DELETE")))
            continue;
        const qsizetype a = nextNonSpace(items, i + 1);
        qsizetype end = -1;
        // After DELETE comes either "*" or a name other than FROM followed by "." and "*".
        if (a < qsizetype(items.size()) && items[size_t(a)].isSymbol(QLatin1String("*"))) {
            end = a + 1;
        } else if (a < qsizetype(items.size())
                   && (items[size_t(a)].kind == Kind::Word || items[size_t(a)].kind == Kind::Name)
                   && !items[size_t(a)].isWord(QLatin1String("FROM"))) {
            const qsizetype dot = nextNonSpace(items, a + 1);
            const qsizetype star = nextNonSpace(items, dot + 1);
            if (star < qsizetype(items.size()) && items[size_t(dot)].isSymbol(QLatin1String("."))
                && items[size_t(star)].isSymbol(QLatin1String("*")))
                end = star + 1;
        }
        if (end < 0)
            continue;
        // Only a FROM right after the star allows the erase. The range runs from the star up to
        // FROM, so "DELETE * FROM t" becomes "DELETE FROM t" and keeps the blank after DELETE.
        const qsizetype from = nextNonSpace(items, end);
        if (from < qsizetype(items.size()) && items[size_t(from)].isWord(QLatin1String("FROM")))
            items.erase(items.begin() + a, items.begin() + from);
    }
}

} // namespace dao::jet
