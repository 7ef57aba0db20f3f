// The VB Variant that crosses every layer: database fields, control values and routine
// arguments. Empty (never assigned), Null (no value) and Missing (argument not passed) are
// three different states, as in VB; a Date is the OLE serial day number VB computes with.
#pragma once
#include <variant>
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include "platform/vb/currency.h"

namespace vb {

// VarType codes as VB reports them.
enum class VarType : int {
    Empty = 0, Null = 1, Integer = 2, Long = 3, Single = 4, Double = 5, Currency = 6,
    Date = 7, String = 8, Error = 10, Boolean = 11, Byte = 17, LongLong = 20,
    ByteArray = 8209, // vbArray | vbByte: long binary data
};

struct EmptyT { friend bool operator==(EmptyT, EmptyT) = default; };
struct NullT { friend bool operator==(NullT, NullT) = default; };
struct MissingT { friend bool operator==(MissingT, MissingT) = default; };

// A date and time as VB holds it: days since 1899-12-30, the fraction being the time of day.
struct Date {
    double serial = 0.0;
    static Date fromQDate(const QDate& d);
    static Date fromQDateTime(const QDateTime& dt);
    QDate toQDate() const;
    QDateTime toQDateTime() const;
    bool hasTime() const;
    friend bool operator==(Date a, Date b) = default;

    // Day 0 of the serial numbers.
    static QDate epoch() { return QDate(1899, 12, 30); }
};

class Variant {
public:
    Variant() = default;
    Variant(EmptyT) {}
    Variant(NullT v) : m_value(v) {}
    Variant(MissingT v) : m_value(v) {}
    Variant(bool v) : m_value(v) {}
    Variant(std::uint8_t v) : m_value(v) {}
    Variant(std::int16_t v) : m_value(v) {}
    Variant(std::int32_t v) : m_value(v) {}
    Variant(std::int64_t v) : m_value(v) {}
    Variant(float v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(Currency v) : m_value(v) {}
    Variant(Date v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    Variant(const QByteArray& v) : m_value(v) {}

    static Variant null() { return Variant(NullT{}); }
    static Variant missing() { return Variant(MissingT{}); }

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<EmptyT>(m_value); }
    bool isNull() const { return std::holds_alternative<NullT>(m_value); }
    bool isMissing() const { return std::holds_alternative<MissingT>(m_value); }
    bool isNumeric() const; // Boolean, Byte, Integer, Long, Single, Double, Currency
    bool isString() const { return std::holds_alternative<QString>(m_value); }
    bool isDate() const { return std::holds_alternative<Date>(m_value); }

    template <class T> bool holds() const { return std::holds_alternative<T>(m_value); }
    template <class T> const T& get() const { return std::get<T>(m_value); }

    // Coercions as VB performs them; they throw vb::VbError (13 type mismatch, 94 invalid
    // use of Null, 6 overflow) where VB would raise.
    double toDouble() const;
    std::int32_t toLong() const;   // CLng: rounds halves to even
    bool toBool() const;           // CBool
    Currency toCurrency() const;   // CCur
    Date toDate() const;           // CDate
    QString toString() const;      // CStr under the current regional settings
    QByteArray toBytes() const;

    // Identity of state and value (Empty != Null != Missing; 1 (Long) == 1 (Long)). VB's
    // comparison with Null propagation is vb::compare in platform/vb/operators.h.
    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<EmptyT, NullT, MissingT, bool, std::uint8_t, std::int16_t, std::int32_t,
                 std::int64_t, float, double, Currency, Date, QString, QByteArray>
        m_value;
};

// Holds a value: neither Empty, Null nor Missing.
inline bool hasValue(const Variant& v)
{
    return !v.isNull() && !v.isEmpty() && !v.isMissing();
}

// The value as text, Null and Empty as "".
inline QString textOrEmpty(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

} // namespace vb
