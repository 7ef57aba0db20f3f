/*
 * Writes a Variant as Jet SQL literal text chosen by its type: Null for Empty and Null, -1 or 0
 * for a Boolean, digits for numbers, DateValue around a quoted ISO date, and quoted text
 * otherwise.
 */
#include "app/database/sql_value.h"

#include "platform/dao/sql_quote.h"
#include "platform/vb/dates.h"

namespace zz {

QString sqlValueLiteral(const vb::Variant& value)
{
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: return QStringLiteral("Null");
    case vb::VarType::Boolean: return value.toDouble() != 0 ? QStringLiteral("-1") : QStringLiteral("0");
    case vb::VarType::Byte:
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::LongLong:
    case vb::VarType::Single:
    case vb::VarType::Double:
    // Every numeric type goes through double, with up to 15 significant digits.
    case vb::VarType::Currency: return QString::number(value.toDouble(), 'g', 15);
    case vb::VarType::Date:
        return QStringLiteral("DateValue(") + dao::sqlQuote(vb::toIsoText(value.toDate())) + QLatin1Char(')');
    default: return dao::sqlQuote(value.toString());
    }
}

} // namespace zz
