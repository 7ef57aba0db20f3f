// VB's and Jet's built-in functions (stub implementations; being filled in).
#include "platform/vb/functions.h"
#include "platform/vb/vb_error.h"

namespace vb {
#define STUB1(name) Variant name(const Variant&) { raise(5); }
#define STUB2(name) Variant name(const Variant&, const Variant&) { raise(5); }
#define STUB3(name) Variant name(const Variant&, const Variant&, const Variant&) { raise(5); }
STUB1(CStr) STUB1(CLng) STUB1(CInt) STUB1(CDbl) STUB1(CSng) STUB1(CCur) STUB1(CBool) STUB1(CDate)
Variant CVar(const Variant& v) { return v; }
bool IsNumeric(const Variant&) { return false; }
bool IsDate(const Variant&) { return false; }
bool IsNull(const Variant& v) { return v.isNull(); }
bool IsEmpty(const Variant& v) { return v.isEmpty(); }
STUB1(Val) STUB2(Round) STUB1(Int) STUB1(Fix) STUB1(Abs) STUB1(Sgn)
STUB3(IIf)
Variant Switch(std::span<const Variant>) { raise(5); }
STUB2(Nz)
STUB1(DateValue) STUB1(TimeValue) STUB3(DateSerial)
Variant Today() { return Variant(today()); }
Variant Now() { return Variant(now()); }
STUB1(Year) STUB1(Month) STUB1(Day) STUB1(Weekday) STUB1(Hour) STUB1(Minute) STUB1(Second)
STUB3(DateAdd) STUB3(DateDiff)
STUB2(Left) STUB2(Right) STUB3(Mid) STUB1(Len) STUB1(Trim) STUB1(LTrim) STUB1(RTrim) STUB1(UCase) STUB1(LCase)
STUB2(InStr)
Variant InStr(const Variant&, const Variant&, const Variant&, const Variant&) { raise(5); }
STUB1(Chr) STUB1(ChrW) STUB1(Asc) STUB1(Space) STUB2(String) STUB3(Replace) STUB1(StrReverse)

const std::vector<FunctionInfo>& builtinFunctions()
{
    static const std::vector<FunctionInfo> table;
    return table;
}

const FunctionInfo* findBuiltinFunction(QStringView name)
{
    for (const auto& f : builtinFunctions())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}
} // namespace vb
