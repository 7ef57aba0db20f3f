// Jet's LIKE: "*" any run of characters, "?" one character, "#" one digit, "[abc]" and
// "[a-c]" one character of a set, "[!abc]" one character outside it; "[*]" matches a star.
// Letters compare without case (Polish letters included); ranges follow the Polish order.
#pragma once
#include <optional>
#include <vector>
#include <QString>

namespace dao {

class JetLikePattern {
public:
    // nullopt when the pattern is malformed (a "[" without its "]").
    static std::optional<JetLikePattern> compile(QStringView pattern);

    // Whether the whole text matches.
    bool matches(QStringView text) const;

private:
    struct Range {
        char32_t low;
        char32_t high;
    };
    struct Element {
        enum class Kind { Char, AnyChar, Digit, AnyRun, Set } kind = Kind::Char;
        char32_t c = 0;            // Char: folded character
        std::vector<Range> ranges; // Set
        bool negated = false;      // Set: [!...]
    };

    bool matchesOne(const Element& e, char32_t c) const;

    std::vector<Element> m_elements;
};

} // namespace dao
