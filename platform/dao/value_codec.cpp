// Conversions between Variants and the stored forms of the Jet column types.
#include "platform/dao/value_codec.h"

#include <limits>
#include <sqlite3.h>

#include "platform/dao/connection.h"
#include "platform/dao/dao_error.h"
#include "platform/vb/dates.h"
#include "platform/vb/numbers.h"

namespace dao {

namespace {

void bindText(sqlite3_stmt* stmt, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because utf8 is a
    // local array freed when bindText returns.
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

} // namespace

void bindVariant(sqlite3_stmt* stmt, int index, const vb::Variant& v)
{
    using vb::VarType;
    // Each Variant type is bound as one SQLite storage class; the stored forms chosen here are the
    // ones readValue expects back for the matching column type.
    switch (v.type()) {
    case VarType::Empty:
    case VarType::Null:
    case VarType::Error:
        sqlite3_bind_null(stmt, index);
        return;
    case VarType::Boolean:
        // Jet's True is -1, so a stored Yes reads back as non-zero and compares equal to True in
        // SQL written for Jet.
        sqlite3_bind_int(stmt, index, v.get<bool>() ? -1 : 0);
        return;
    case VarType::Byte:
        sqlite3_bind_int(stmt, index, v.get<std::uint8_t>());
        return;
    case VarType::Integer:
        sqlite3_bind_int(stmt, index, v.get<std::int16_t>());
        return;
    case VarType::Long:
        sqlite3_bind_int(stmt, index, v.get<std::int32_t>());
        return;
    case VarType::LongLong:
        sqlite3_bind_int64(stmt, index, v.get<std::int64_t>());
        return;
    case VarType::Single:
        sqlite3_bind_double(stmt, index, double(v.get<float>()));
        return;
    case VarType::Double:
        sqlite3_bind_double(stmt, index, v.get<double>());
        return;
    case VarType::Currency:
        // Currency is bound as a real, so a value like 12.3456 is stored as that double, not as a
        // scaled integer.
        sqlite3_bind_double(stmt, index, v.get<vb::Currency>().toDouble());
        return;
    case VarType::Date:
        // Dates go in as ISO text; readValue parses that text back for Date columns.
        bindText(stmt, index, vb::toIsoText(v.get<vb::Date>()));
        return;
    case VarType::String:
        bindText(stmt, index, v.get<QString>());
        return;
    case VarType::ByteArray: {
        const QByteArray& bytes = v.get<QByteArray>();
        sqlite3_bind_blob(stmt, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        return;
    }
    }
    // Reached only for a type code outside the cases above; it binds NULL.
    sqlite3_bind_null(stmt, index);
}

vb::Variant convertForField(const vb::Variant& value, DataType type, const QString& source)
{
    // Empty, Null and Missing all end as Null before any conversion is tried, so no conversion
    // error can come from them.
    if (value.isEmpty() || value.isNull() || value.isMissing())
        return vb::Variant::null();
    try {
        switch (type) {
        case DataType::Boolean:
            return vb::Variant(value.toBool());
        case DataType::Byte:
            // Byte and Integer go through Double first and are narrowed by vb::toByte and
            // vb::toInteger; a VbError they raise becomes error 3421 below.
            return vb::Variant(vb::toByte(value.toDouble()));
        case DataType::Integer:
            return vb::Variant(vb::toInteger(value.toDouble()));
        case DataType::Long:
            return vb::Variant(value.toLong());
        case DataType::BigInt:
            return vb::Variant(std::int64_t(vb::roundHalfEven(value.toDouble())));
        case DataType::Currency:
            return vb::Variant(value.toCurrency());
        case DataType::Single:
            return vb::Variant(vb::toSingle(value.toDouble()));
        case DataType::Double:
            return vb::Variant(value.toDouble());
        case DataType::Date:
            return vb::Variant(value.toDate());
        case DataType::Binary:
        case DataType::LongBinary:
            // A string assigned to a binary field is stored as its UTF-8 bytes; any other value
            // goes through toBytes.
            return vb::Variant(value.isString() ? value.get<QString>().toUtf8() : value.toBytes());
        case DataType::Text:
        case DataType::Memo:
        case DataType::Guid:
            return vb::Variant(value.toString());
        }
    } catch (const vb::VbError&) {
        // Every VbError from the conversions above is reported as a DaoError naming `source`, so
        // callers see a database error and not a VB one.
        raise(err::ConversionError, source);
    }
    // Reached only for a type code outside the switch: the value passes unchanged.
    return value;
}

vb::Variant readValue(sqlite3_stmt* stmt, int col, DataType type)
{
    const int stored = sqlite3_column_type(stmt, col);
    // NULL is checked first, so no case below has to handle it.
    if (stored == SQLITE_NULL)
        return vb::Variant::null();
    switch (type) {
    case DataType::Boolean:
        // Any non-zero integer reads as True, so both -1 and 1 are Yes.
        return vb::Variant(sqlite3_column_int64(stmt, col) != 0);
    case DataType::Byte:
        return vb::Variant(std::uint8_t(sqlite3_column_int(stmt, col)));
    case DataType::Integer:
        return vb::Variant(std::int16_t(sqlite3_column_int(stmt, col)));
    case DataType::Long:
        // Long, Currency, Single and Double take only numeric storage; text or a blob in such a
        // column breaks out to the read by storage class below.
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return vb::Variant(std::int32_t(sqlite3_column_int64(stmt, col)));
        break;
    case DataType::BigInt:
        return vb::Variant(std::int64_t(sqlite3_column_int64(stmt, col)));
    case DataType::Currency:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return vb::Variant(vb::Currency::fromDouble(sqlite3_column_double(stmt, col)));
        break;
    case DataType::Single:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return vb::Variant(float(sqlite3_column_double(stmt, col)));
        break;
    case DataType::Double:
        if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT)
            return vb::Variant(sqlite3_column_double(stmt, col));
        break;
    case DataType::Date:
        // A Date column holds ISO text or a day number; text that does not parse falls through and
        // is returned as the text itself.
        if (stored == SQLITE_TEXT) {
            if (auto d = vb::fromIsoText(columnText(stmt, col)))
                return vb::Variant(*d);
        } else if (stored == SQLITE_INTEGER || stored == SQLITE_FLOAT) {
            return vb::Variant(vb::Date{sqlite3_column_double(stmt, col)});
        }
        break;
    case DataType::Binary:
    case DataType::LongBinary:
        // Binary columns are read as the raw bytes with their byte count.
        return vb::Variant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, col)),
                                      sqlite3_column_bytes(stmt, col)));
    case DataType::Text:
    case DataType::Memo:
    case DataType::Guid:
        return vb::Variant(columnText(stmt, col));
    }
    // A stored value that does not fit its declared type is returned as it is stored.
    switch (stored) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_column_int64(stmt, col);
        // Whole numbers that fit 32 bits come back as Long, larger ones as Double: 3000000000
        // reads as the Double 3e9.
        if (n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max())
            return vb::Variant(std::int32_t(n));
        return vb::Variant(double(n));
    }
    case SQLITE_FLOAT:
        return vb::Variant(sqlite3_column_double(stmt, col));
    case SQLITE_BLOB:
        return vb::Variant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, col)),
                                      sqlite3_column_bytes(stmt, col)));
    default:
        // Only SQLITE_TEXT is left here, since NULL returned at the top.
        return vb::Variant(columnText(stmt, col));
    }
}

DataType typeOfValue(sqlite3_stmt* stmt, int col, DataType fallback)
{
    // The same 32-bit split as the read by storage class in readValue, so the reported type
    // matches the value read: 2147483647 gives Long, 2147483648 gives Double.
    switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_column_int64(stmt, col);
        return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()
                   ? DataType::Long : DataType::Double;
    }
    case SQLITE_FLOAT:
        return DataType::Double;
    case SQLITE_TEXT:
        return DataType::Text;
    case SQLITE_BLOB:
        return DataType::LongBinary;
    default:
        // NULL carries no type, so the caller's fallback is used.
        return fallback;
    }
}

int sizeOfType(DataType type, int width)
{
    switch (type) {
    case DataType::Boolean:
    case DataType::Byte:
        return 1;
    case DataType::Integer:
        return 2;
    case DataType::Long:
    case DataType::Single:
        return 4;
    case DataType::Currency:
    case DataType::Double:
    case DataType::Date:
    case DataType::BigInt:
        return 8;
    case DataType::Guid:
        return 16;
    case DataType::Text:
    case DataType::Binary:
        // Text and Binary report the declared width; Memo and LongBinary have no fixed width and
        // report 0.
        return width;
    case DataType::Memo:
    case DataType::LongBinary:
        return 0;
    }
    // Reached only for a type code outside the enumerators.
    return 0;
}

} // namespace dao
