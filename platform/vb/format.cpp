// VB's Format (stub implementations; being filled in).
#include "platform/vb/format.h"
#include "platform/vb/vb_error.h"

namespace vb {
Variant Format(const Variant& v, const QString& mask) { return v.isNull() ? v : Variant(formatText(v, mask)); }
QString formatText(const Variant& v, const QString&) { return v.isNull() ? QString() : v.toString(); }
QString formatNumber(double value, const QString&) { return QString::number(value); }
QString formatDate(Date value, const QString&) { return value.toQDate().toString(); }
} // namespace vb
