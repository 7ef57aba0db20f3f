// The fixed names of the numbering routines.
#include "stock/numbering_names.h"

#include <limits>

#include "platform/vb/vb_error.h"

namespace stock::detail {

namespace {

QString accepted(const QString& name, const QString& only)
{
    // Case is ignored in the comparison, yet the fixed spelling is returned: "MGDOK" comes back as
    // "mgdok", so the caller's text never reaches the SQL.
    if (name.compare(only, Qt::CaseInsensitive) != 0)
        vb::raise(vb::err::InvalidCall);
    return only;
}

} // namespace

QString documentTableName(const QString& name)
{
    return accepted(name, QStringLiteral("mgdok"));
}

QString registerTableName(const QString& name)
{
    return accepted(name, QStringLiteral("swrmg"));
}

QString dateColumnName(const QString& name)
{
    return accepted(name, QStringLiteral("data"));
}

QString registerKeyColumn(const QString& registerTable)
{
    // "swrmg".right(3) is "rmg", which gives "indrmg"; a rejected name raises before this line.
    return QStringLiteral("ind") + registerTableName(registerTable).right(3);
}

qint64 leadingRunningNumber(const QString& number)
{
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        // Trace of "12/03": 1, then 12, then "/" stops the loop. Once value exceeds (max −
        // digit)/10, multiplying would overflow, so the value stays at max.
        value = value > (most - digit) / 10 ? most : value * 10 + digit;
    }
    return value;
}

} // namespace stock::detail
