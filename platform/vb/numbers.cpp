// VB's numeric rules (stub implementations; being filled in).
#include "platform/vb/numbers.h"
#include "platform/vb/vb_error.h"
#include <cmath>

namespace vb {
float toSingle(double x) { return float(x); }
double singleToDouble(float x) { return x; }
double Round(double x, int) { return std::nearbyint(x); }
double roundHalfEven(double x) { return std::nearbyint(x); }
std::int32_t toLong(double x) { return std::int32_t(std::nearbyint(x)); }
std::int16_t toInteger(double x) { return std::int16_t(std::nearbyint(x)); }
std::uint8_t toByte(double x) { return std::uint8_t(std::nearbyint(x)); }
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }
double Val(const QString& text) { return text.toDouble(); }
bool parseNumber(const QString& text, double* value) { bool ok = false; *value = text.toDouble(&ok); return ok; }
QString doubleToString(double x) { return QString::number(x, 'g', 15); }
QString singleToString(float x) { return QString::number(x, 'g', 7); }
QString currencyToString(Currency c) { return QString::number(c.toDouble(), 'f', 4); }
Currency Currency::fromDouble(double value) { return Currency::fromRaw(std::llround(value * Scale)); }
} // namespace vb
