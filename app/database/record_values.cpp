// Field values as text and number. Conversions go through the VB layer so that every
// window prints numbers and dates alike.
#include "app/database/record_values.h"

#include "app/shell/error_show.h"
#include "platform/dao/field.h"
#include "platform/dao/recordset.h"
#include "platform/vb/functions.h"

namespace zz {

// Null becomes Empty, Text is returned unchanged with its spaces, and a Boolean becomes the
// Integer 0 or 1. Any other type goes through CStr, so numbers and dates follow the regional
// format, e.g. 12.25 as "12,25". Any failure is reported and gives Empty.
vb::Variant RstToText(const dao::Field& field)
{
    try {
        const vb::Variant value = field.Value();
        if (value.isNull())
            return {};
        switch (field.Type()) {
        case dao::DataType::Text:
            return value;
        case dao::DataType::Boolean:
            return vb::Variant(std::int16_t(value.toBool() ? 1 : 0));
        default:
            return vb::CStr(value);
        }
    } catch (...) {
        QString label;
        // Reading the field's table or name may itself throw. In that case the label is
        // "RstToText(.)".
        try {
            label = QStringLiteral("RstToText(") + field.SourceTable() + QLatin1Char('.') + field.Name()
                    + QLatin1Char(')');
        } catch (...) {
            label = QStringLiteral("RstToText(.)");
        }
        ErrorShow(label);
    }
    return {};
}

// Reads one column by name and passes it through RstToText, returning the result as a QString.
QString rstText(const dao::Recordset& rs, const char* column)
{
    return RstToText(rs.Fields(QLatin1String(column))).toString();
}

vb::Variant RstToNumber(const dao::Field& field)
{
    try {
        const vb::Variant value = field.Value();
        // A Null gives the Integer 0, so callers can add it up. Other values keep their type.
        if (value.isNull())
            return vb::Variant(std::int16_t(0));
        return value;
    } catch (...) {
        QString name;
        try {
            name = field.Name();
        } catch (...) {
        }
        ErrorShow(QStringLiteral("RstToNumber:") + name);
    }
    return {};
}

vb::Variant EmptyToNull(const vb::Variant& value)
{
    // Only Empty and the zero-length string become Null. " ", zero and dates pass through
    // unchanged.
    if (value.isEmpty() || (value.isString() && value.get<QString>().isEmpty()))
        return vb::Variant::null();
    return value;
}

// Returns the next record's value in field `name` and puts the cursor back. At the last record it
// returns the previous record's value instead. With a single record it returns Empty and leaves
// the cursor before the first record.
vb::Variant RstNextValue(dao::Recordset& rs, const QString& name)
{
    // Each step on its own: a failing move or read does not stop the ones after it.
    const auto attempt = [](auto&& step) {
        try {
            step();
        } catch (...) {
        }
    };
    vb::Variant result;
    bool pastEnd = false;
    attempt([&] { rs.MoveNext(); });
    attempt([&] { pastEnd = rs.Eof(); });
    if (!pastEnd) {
        attempt([&] { result = rs.Fields(name).Value(); });
        attempt([&] { rs.MovePrevious(); });
        return result;
    }
    // The first MovePrevious returns from past the end to the current record, and the second
    // reaches its predecessor.
    attempt([&] { rs.MovePrevious(); });
    attempt([&] { rs.MovePrevious(); });
    bool beforeStart = false;
    attempt([&] { beforeStart = rs.Bof(); });
    if (beforeStart)
        return {};
    attempt([&] { result = rs.Fields(name).Value(); });
    attempt([&] { rs.MoveNext(); });
    return result;
}

} // namespace zz
