// Jet's LIKE matching (see jet_like.h).
#include "platform/dao/jet_like.h"

#include "platform/dao/pl_collation.h"

namespace dao {

namespace {

// A surrogate pair becomes one code point, so "?" consumes one whole character; a lone surrogate
// is kept as its own unit.
std::vector<char32_t> codePoints(QStringView s)
{
    std::vector<char32_t> out;
    out.reserve(size_t(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            out.push_back(QChar::surrogateToUcs4(u, s[++i].unicode()));
        else
            out.push_back(u);
    }
    return out;
}

} // namespace

std::optional<JetLikePattern> JetLikePattern::compile(QStringView pattern)
{
    JetLikePattern result;
    const std::vector<char32_t> p = codePoints(pattern);
    for (size_t i = 0; i < p.size(); ++i) {
        Element e;
        switch (p[i]) {
        case U'*':
            // Consecutive "*" collapse into one AnyRun, so "a**b" compiles the same as "a*b".
            if (!result.m_elements.empty() && result.m_elements.back().kind == Element::Kind::AnyRun)
                continue;
            e.kind = Element::Kind::AnyRun;
            break;
        case U'?':
            e.kind = Element::Kind::AnyChar;
            break;
        case U'#':
            e.kind = Element::Kind::Digit;
            break;
        case U'[': {
            // After "[", a leading "!" negates the set. "x-y" is a range unless the "-" is
            // followed by "]", so "[a-]" holds "a" and "-". "[]" closes at once with no ranges and
            // matches no character.
            size_t j = i + 1;
            e.kind = Element::Kind::Set;
            if (j < p.size() && p[j] == U'!') {
                e.negated = true;
                ++j;
            }
            bool closed = false;
            for (; j < p.size(); ++j) {
                if (p[j] == U']') {
                    closed = true;
                    break;
                }
                if (j + 2 < p.size() && p[j + 1] == U'-' && p[j + 2] != U']') {
                    e.ranges.push_back({p[j], p[j + 2]});
                    j += 2;
                } else {
                    e.ranges.push_back({p[j], p[j]});
                }
            }
            if (!closed)
                return std::nullopt;
            i = j;
            break;
        }
        default:
            // Plain characters are stored folded so that matchesOne only has to fold the text
            // side.
            e.c = pl::fold(p[i]);
            break;
        }
        result.m_elements.push_back(std::move(e));
    }
    return result;
}

bool JetLikePattern::matchesOne(const Element& e, char32_t c) const
{
    switch (e.kind) {
    case Element::Kind::Char:
        return pl::fold(c) == e.c;
    case Element::Kind::AnyChar:
        return true;
    case Element::Kind::Digit:
        return c >= U'0' && c <= U'9';
    case Element::Kind::Set: {
        const char32_t folded = pl::fold(c);
        bool in = false;
        for (const Range& r : e.ranges) {
            // A single character compares folded; a range compares the pl::weight of the text
            // character with the weights of its two ends.
            if (r.low == r.high) {
                in = pl::fold(r.low) == folded;
            } else {
                const int w = pl::weight(c);
                in = pl::weight(r.low) <= w && w <= pl::weight(r.high);
            }
            if (in)
                break;
        }
        return in != e.negated;
    }
    // matches() handles AnyRun itself before calling this, so here it matches nothing.
    case Element::Kind::AnyRun:
        break;
    }
    return false;
}

bool JetLikePattern::matches(QStringView textView) const
{
    const std::vector<char32_t> text = codePoints(textView);
    // Greedy matching that backtracks to the last "*" only: linear in practice.
    size_t t = 0;
    size_t e = 0;
    std::optional<size_t> starElement;
    size_t starText = 0;
    while (t < text.size()) {
        if (e < m_elements.size() && m_elements[e].kind == Element::Kind::AnyRun) {
            starElement = e++;
            starText = t;
        } else if (e < m_elements.size() && matchesOne(m_elements[e], text[t])) {
            ++e;
            ++t;
        } else if (starElement) {
            e = *starElement + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc*" matches "abc". An empty pattern matches only
    // empty text.
    while (e < m_elements.size() && m_elements[e].kind == Element::Kind::AnyRun)
        ++e;
    return e == m_elements.size();
}

} // namespace dao
