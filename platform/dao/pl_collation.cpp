// Polish text order (see pl_collation.h); dao::comparePl is declared in sql_functions.h.
#include "platform/dao/pl_collation.h"

#include <array>
#include <QChar>
#include <QString>

#include "platform/dao/sql_functions.h"

namespace dao::pl {

namespace {

constexpr int kLetterBase = 1000;   // letters after ASCII digits and punctuation
constexpr int kLetterStep = 4;      // room for accented variants of a base letter
constexpr int kOtherLetter = 10000; // letters of other scripts: by code point after Latin
constexpr int kOther = 0x200000;    // non-ASCII symbols: after every letter

const char16_t kAlphabet[] = u"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";

int polishRank(char32_t lower)
{
    for (int i = 0; kAlphabet[i]; ++i)
        if (kAlphabet[i] == lower)
            return i;
    return -1;
}

int computeWeight(char32_t c)
{
    if (c < 0x80 && !QChar::isLetter(c))
        return int(c);
    if (!QChar::isLetter(c))
        return kOther + int(c);
    const char32_t lower = QChar::toLower(c);
    const int rank = polishRank(lower);
    if (rank >= 0)
        return kLetterBase + rank * kLetterStep;
    // another accented Latin letter: right after its base letter
    const QString decomposed = QChar::decomposition(lower);
    if (!decomposed.isEmpty()) {
        const int base = polishRank(decomposed.front().toLower().unicode());
        if (base >= 0)
            return kLetterBase + base * kLetterStep + 1;
    }
    return kOtherLetter + int(lower);
}

const std::array<int, 0x250>& weightTable()
{
    static const std::array<int, 0x250> table = [] {
        std::array<int, 0x250> t{};
        for (char32_t c = 0; c < t.size(); ++c)
            t[c] = computeWeight(c);
        return t;
    }();
    return table;
}

// Reads one code point; malformed bytes count as themselves (U+0080..U+00FF are never
// produced by valid UTF-8 lead bytes, so they stay distinct from real characters' weights).
char32_t nextUtf8(const unsigned char*& p, const unsigned char* end)
{
    const unsigned char b = *p++;
    if (b < 0x80)
        return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0 || end - p < extra)
        return 0xDC00 + b; // a lone surrogate value: never a letter
    char32_t c = b & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0xDC00 + b;
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += extra;
    return c;
}

char32_t nextUtf16(const char16_t*& p, const char16_t* end)
{
    const char16_t u = *p++;
    if (QChar::isHighSurrogate(u) && p != end && QChar::isLowSurrogate(*p))
        return QChar::surrogateToUcs4(u, *p++);
    return u;
}

template <class Char, class Next>
int compareWith(const Char* a, const Char* endA, const Char* b, const Char* endB, Next next)
{
    int tie = 0;
    for (;;) {
        if (a == endA || b == endB)
            return a == endA && b == endB ? tie : (a == endA ? -1 : 1);
        const char32_t ca = next(a, endA);
        const char32_t cb = next(b, endB);
        if (ca == cb)
            continue;
        const int wa = weight(ca);
        const int wb = weight(cb);
        if (wa != wb)
            return wa < wb ? -1 : 1;
        if (tie == 0) {
            const char32_t fa = fold(ca);
            const char32_t fb = fold(cb);
            if (fa != fb)
                tie = fa < fb ? -1 : 1;
        }
    }
}

} // namespace

int weight(char32_t c)
{
    const auto& table = weightTable();
    return c < table.size() ? table[c] : computeWeight(c);
}

char32_t fold(char32_t c)
{
    return c < 0x80 ? (c >= 'A' && c <= 'Z' ? c + 32 : c) : QChar::toLower(c);
}

int compareUtf8(const char* a, std::size_t lengthA, const char* b, std::size_t lengthB)
{
    auto* pa = reinterpret_cast<const unsigned char*>(a);
    auto* pb = reinterpret_cast<const unsigned char*>(b);
    // Equal characters decide nothing, so the bytes both texts share are passed over at once
    // (names in a firm's lists share long beginnings). The comparison resumes at the last byte
    // before the first difference that is not a continuation byte: no character takes in such
    // a byte, so the characters before it are read alike from both texts and end there.
    const std::size_t shorter = lengthA < lengthB ? lengthA : lengthB;
    std::size_t same = 0;
    while (same < shorter && pa[same] == pb[same])
        ++same;
    if (same == lengthA && same == lengthB)
        return 0;
    while (same > 0) {
        --same;
        if ((pa[same] & 0xC0) != 0x80)
            break;
    }
    return compareWith(pa + same, pa + lengthA, pb + same, pb + lengthB, nextUtf8);
}

} // namespace dao::pl

namespace dao {

int comparePl(QStringView a, QStringView b)
{
    const char16_t* pa = a.utf16();
    const char16_t* pb = b.utf16();
    return pl::compareWith(pa, pa + a.size(), pb, pb + b.size(), pl::nextUtf16);
}

} // namespace dao
