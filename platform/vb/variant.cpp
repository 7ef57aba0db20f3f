// Variant coercions (stub implementations; being filled in).
#include "platform/vb/variant.h"
#include "platform/vb/vb_error.h"

namespace vb {
VarType Variant::type() const { return VarType::Empty; }
bool Variant::isNumeric() const { return false; }
double Variant::toDouble() const { raise(13); }
std::int32_t Variant::toLong() const { raise(13); }
bool Variant::toBool() const { raise(13); }
Currency Variant::toCurrency() const { raise(13); }
Date Variant::toDate() const { raise(13); }
QString Variant::toString() const { raise(13); }
QByteArray Variant::toBytes() const { raise(13); }
} // namespace vb
