#include "platform/vb/c_numeric.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace vb {
namespace {

// Makes the C locale the calling thread's own for as long as it lives (uselocale touches
// no other thread and not the process's setlocale).
class CLocaleScope {
public:
    CLocaleScope() : m_previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    locale_t m_previous;
};

} // namespace

std::string cNumberText(const char* format, int precision, double x)
{
    const CLocaleScope scope;
    char small[64];
    const int n = std::snprintf(small, sizeof small, format, precision, x);
    if (n < 0)
        return {};
    if (n < int(sizeof small))
        return std::string(small, std::size_t(n));
    std::string big(std::size_t(n) + 1, '\0');
    std::snprintf(big.data(), big.size(), format, precision, x);
    big.resize(std::size_t(n));
    return big;
}

double cNumberValue(const std::string& text)
{
    const CLocaleScope scope;
    return std::strtod(text.c_str(), nullptr);
}

} // namespace vb
