// Reading the parameter table for the computing reports, and their refusal of a run.
#include "reports/catalogue/computed_report_parameters.h"

#include "platform/vb/dates.h"
#include "platform/vb/functions.h"
#include "reports/engine/rap_par.h"

namespace zz {

namespace {

const RapPar* row(int position)
{
    const std::vector<RapPar>& list = RapParList();
    // Positions count from 1, so slot 0 of the list is never answered. A position at or past the
    // list's size gives null, which each reader below turns into its own empty answer.
    if (position < 1 || position >= int(list.size()))
        return nullptr;
    return &list[std::size_t(position)];
}

const QString badDate = QStringLiteral("Wprowadź poprawną datę w parametrach raportu.");
const QString noRegister = QStringLiteral("Wybierz magazyn w parametrach raportu.");

// A date that may be left empty but, when given, must be a date.
bool optionalDateValid(int position)
{
    // Blank or whitespace-only text passes as an open period end; any other text must parse as a
    // date.
    return reportParameterText(position).trimmed().isEmpty() || reportDate(position).has_value();
}

} // namespace

std::optional<std::int32_t> reportRegister(int position)
{
    const RapPar* r = row(position);
    // Null, Empty, Missing and non-numeric values are turned away before the conversion is tried.
    if (!r || r->Value.isNull() || r->Value.isEmpty() || r->Value.isMissing() || !vb::IsNumeric(r->Value))
        return std::nullopt;
    // Any exception the conversion raises becomes nullopt instead of reaching the caller.
    try {
        return r->Value.toLong();
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<vb::Date> reportDate(int position)
{
    const RapPar* r = row(position);
    if (!r)
        return std::nullopt;
    // The date comes from the displayed text, not from Value.
    return vb::parseDateText(r->ValueText);
}

QString reportParameterText(int position)
{
    const RapPar* r = row(position);
    return r ? r->ValueText : QString();
}

vb::Variant reportParameterValue(int position)
{
    const RapPar* r = row(position);
    return r ? r->Value : vb::Variant::null();
}

QString computedReportRefusal(const QString& templateName)
{
    // For "rapMGSTA1" this gives "MGSTA". A name without the "rap" prefix is refused nothing.
    const QString group = templateName.mid(3, 5);
    if (!templateName.startsWith(QLatin1String("rap")))
        return {};
    if (group == QLatin1String("MGSTA")) {
        // The date is checked before the register, so when both are missing the date message is
        // the one shown.
        if (!reportDate(2))
            return badDate;
        if (!reportRegister(1))
            return noRegister;
    } else if (group == QLatin1String("MGRIN")) {
        // Only the date is checked here; the sheet parameter is not.
        if (!reportDate(2))
            return badDate;
    } else if (group == QLatin1String("MGOBS")) {
        if (!optionalDateValid(2) || !optionalDateValid(3))
            return badDate;
        if (!reportRegister(1))
            return noRegister;
    } else if (group == QLatin1String("MGPRO")) {
        if (!optionalDateValid(2))
            return badDate;
        if (!reportRegister(1))
            return noRegister;
    }
    // Any other group, such as MGDOK, is never refused.
    return {};
}

} // namespace zz
