// One named value of the registry store: text, a 32-bit number, or some other type that the
// program does not use itself but must recognise (and replace) when it finds one.
#pragma once
#include <QByteArray>
#include <QString>

namespace registry {

enum class ValueKind { Missing, Text, Number, Other };

struct RegistryValue {
    ValueKind kind = ValueKind::Missing;
    QString text;        // Text
    quint32 number = 0;  // Number (REG_DWORD)
    int otherType = 0;   // Other: the platform's type code
    QByteArray raw;      // Other: the stored bytes

    static RegistryValue fromText(const QString& t) { RegistryValue v; v.kind = ValueKind::Text; v.text = t; return v; }
    static RegistryValue fromNumber(quint32 n) { RegistryValue v; v.kind = ValueKind::Number; v.number = n; return v; }
    static RegistryValue fromOther(int type, const QByteArray& bytes)
    {
        RegistryValue v; v.kind = ValueKind::Other; v.otherType = type; v.raw = bytes; return v;
    }
    bool isMissing() const { return kind == ValueKind::Missing; }
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

} // namespace registry
