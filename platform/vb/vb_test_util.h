// Helpers shared by the tests of platform/vb.
#pragma once
#include <functional>
#include <ostream>
#include <QString>

#include "platform/vb/vb_error.h"

namespace vb::test {

// The VB error number a call raises, 0 when it raises none.
inline long errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace vb::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
