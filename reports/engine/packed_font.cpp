#include "reports/engine/packed_font.h"

#include <cmath>

#include "platform/vb/numbers.h"
#include "reports/engine/rap_styl.h"

namespace zz {

namespace {

// The leading field of `rest` up to its next comma, as Val reads it; the rest moves past
// the comma. Without a comma the field stays 0 and the rest stays whole.
double takeField(QString& rest)
{
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    if (comma < 0)
        return 0;
    const double value = vb::Val(rest.left(comma));
    rest = rest.mid(comma + 1);
    return value;
}

bool isOn(double field)
{
    return std::lround(field) == 1;
}

} // namespace

std::optional<PackedFont> parsePackedFont(const QString& setting)
{
    if (setting.isEmpty())
        return std::nullopt;
    QString rest = setting;
    PackedFont font;
    font.bold = isOn(takeField(rest));
    font.italic = isOn(takeField(rest));
    font.underline = isOn(takeField(rest));
    const double colour = std::nearbyint(vb::Val(rest));
    font.colour = colour >= -2147483648.0 && colour <= 2147483647.0 ? static_cast<std::int32_t>(colour) : RapKeepColour;
    return font;
}

QString packFont(const PackedFont& font)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return flag(font.bold) + QLatin1Char(',') + flag(font.italic) + QLatin1Char(',') + flag(font.underline) +
           QLatin1Char(',') + QString::number(font.colour);
}

} // namespace zz
