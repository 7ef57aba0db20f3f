// Conversions between bag entries and VB values.
#include "controls/variant_bag.h"

#include <QDate>
#include <QDateTime>

namespace zan {

QVariant toBagValue(const vb::Variant& value)
{
    return QVariant::fromValue(value);
}

vb::Variant fromBagValue(const QVariant& value)
{
    // An invalid or null entry reads back as Null.
    if (!value.isValid() || value.isNull())
        return vb::Variant::null();
    // A vb::Variant written by toBagValue comes back whole, keeping Null, Empty and its number
    // type; only plain values reach the switch.
    if (value.metaType() == QMetaType::fromType<vb::Variant>())
        return value.value<vb::Variant>();
    // Unsigned and short whole numbers are narrowed through toInt, 64-bit ones through toLongLong;
    // any type not listed, QString among them, becomes its text through toString.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return vb::Variant(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return vb::Variant(std::int32_t(value.toInt()));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return vb::Variant(std::int64_t(value.toLongLong()));
    case QMetaType::Float:
        return vb::Variant(value.toFloat());
    case QMetaType::Double:
        return vb::Variant(value.toDouble());
    case QMetaType::QDate:
        return vb::Variant(vb::Date::fromQDate(value.toDate()));
    case QMetaType::QDateTime:
        return vb::Variant(vb::Date::fromQDateTime(value.toDateTime()));
    default:
        return vb::Variant(value.toString());
    }
}

} // namespace zan
