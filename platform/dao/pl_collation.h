// The Polish text order shared by the collation "PL", Jet's LIKE and the C++ sort code:
// letters compare without case in the Polish alphabet (a ą b c ć d e ę f g h i j k l ł m n ń
// o ó p q r s ś t u v w x y z ź ż), other accented Latin letters right after their base
// letter, digits and ASCII punctuation before letters, everything else after them by code
// point. Two texts are equal only when they differ in case alone.
#pragma once
#include <cstddef>
#include <QStringView>

namespace dao::pl {

// The primary weight of one character (case and, for letters outside the Polish alphabet,
// the accent ignored).
int weight(char32_t c);
// The character in lower case (the secondary key).
char32_t fold(char32_t c);

// Order of two UTF-8 byte strings (not NUL-terminated): negative, zero or positive.
int compareUtf8(const char* a, std::size_t lengthA, const char* b, std::size_t lengthB);

} // namespace dao::pl
