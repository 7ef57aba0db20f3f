// Helpers shared by the tests of platform/vb.
#pragma once
#include <functional>
#include <ostream>
#include <QDateTime>
#include <QString>

#include "platform/vb/dates.h"
#include "platform/vb/variant.h"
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

// Short makers of the values the tables of cases are written in.
inline const Variant Null = Variant::null();
inline const Variant Empty;
inline Variant L(std::int32_t v) { return Variant(v); }
inline Variant I(std::int16_t v) { return Variant(v); }
inline Variant S(const char* v) { return Variant(QString::fromUtf8(v)); }

// A date with its time of day.
inline Date at(int y, int m, int d, int h = 0, int n = 0, int sec = 0)
{
    return Date::fromQDateTime(QDateTime(QDate(y, m, d), QTime(h, n, sec)));
}

} // namespace vb::test

namespace vb {
// Shows a Variant in test failures as its type code and its CStr text.
inline void PrintTo(const Variant& v, std::ostream* os)
{
    *os << "VarType " << int(v.type()) << " ";
    if (v.isNull())
        *os << "Null";
    else if (v.isMissing())
        *os << "Missing";
    else if (v.holds<QByteArray>())
        *os << "bytes(" << v.get<QByteArray>().size() << ")";
    else
        *os << '"' << v.toString().toStdString() << '"';
}
} // namespace vb

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
