/*
 * Builds the SQL literal text for single values. Text is quoted with its single quotes doubled,
 * numbers use QString::number's 'g' form, and Yes/No becomes -1 or 0. A date becomes DateValue
 * around its ISO text. sqlLiteral picks one of these by the Variant's type.
 */
#include "platform/dao/sql_quote.h"

#include "platform/vb/dates.h"

namespace dao {

QString sqlQuote(const QString& text)
{
    QString quoted = text;
    // Every quote is doubled, not only the first, so text such as x' OR 1=1 stays inside the
    // literal as 'x'' OR 1=1'.
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString sqlNumber(double value)
{
    // QString::number never follows the regional settings, so no decimal comma can appear.
    return QString::number(value, 'g', 15);
}

QString sqlDate(vb::Date date)
{
    return QStringLiteral("DateValue(") + sqlQuote(vb::toIsoText(date)) + QLatin1Char(')');
}

QString sqlBoolean(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QString sqlNull()
{
    return QStringLiteral("Null");
}

QString sqlLiteral(const vb::Variant& value)
{
    switch (value.type()) {
    case vb::VarType::Empty:
    case vb::VarType::Null: return sqlNull();
    case vb::VarType::Boolean: return sqlBoolean(value.toDouble() != 0);
    case vb::VarType::Byte:
    case vb::VarType::Integer:
    case vb::VarType::Long:
    case vb::VarType::LongLong:
    case vb::VarType::Single:
    case vb::VarType::Double:
    case vb::VarType::Currency: return sqlNumber(value.toDouble());
    case vb::VarType::Date: return sqlDate(value.toDate());
    default: return sqlQuote(value.toString());
    }
}

} // namespace dao
