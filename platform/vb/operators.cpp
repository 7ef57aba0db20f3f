// VB's operators on Variants (stub implementations; being filled in).
#include "platform/vb/operators.h"
#include "platform/vb/vb_error.h"

namespace vb {
Variant compare(const Variant&, const Variant&, CompareMethod) { raise(5); }
Variant equals(const Variant&, const Variant&, CompareMethod) { raise(5); }
Variant notEquals(const Variant&, const Variant&, CompareMethod) { raise(5); }
Variant lessThan(const Variant&, const Variant&, CompareMethod) { raise(5); }
Variant lessOrEqual(const Variant&, const Variant&, CompareMethod) { raise(5); }
Variant greaterThan(const Variant&, const Variant&, CompareMethod) { raise(5); }
Variant greaterOrEqual(const Variant&, const Variant&, CompareMethod) { raise(5); }
int compareText(const QString& a, const QString& b, CompareMethod) { return a.compare(b) < 0 ? -1 : a == b ? 0 : 1; }
bool isTrue(const Variant& c) { return c.toBool(); }
Variant add(const Variant&, const Variant&) { raise(5); }
Variant subtract(const Variant&, const Variant&) { raise(5); }
Variant multiply(const Variant&, const Variant&) { raise(5); }
Variant divide(const Variant&, const Variant&) { raise(5); }
Variant intDivide(const Variant&, const Variant&) { raise(5); }
Variant modulo(const Variant&, const Variant&) { raise(5); }
Variant negate(const Variant&) { raise(5); }
Variant concat(const Variant&, const Variant&) { raise(5); }
} // namespace vb
