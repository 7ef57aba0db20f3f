// Path and period splitting; both tolerate any input, because they run on values typed
// or stored long ago.
#include "app/database/text_split.h"

#include "platform/vb/numbers.h"

namespace zz {

void PathSplit(const QString& path, QString& folder, QString& file)
{
    const qsizetype at = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (at < 0) {
        folder.clear();
        file = path;
        return;
    }
    folder = path.left(at);
    file = path.mid(at + 1);
}

void PeriodSplit(const vb::Variant& period, std::uint8_t& month, std::int16_t& year)
{
    if (period.isNull()) {
        month = 0;
        year = 0;
        return;
    }
    QString text;
    try {
        text = period.toString();
    } catch (...) {
        return;
    }
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 1)
        return;
    try {
        month = vb::toByte(vb::Val(text.left(dot)));
    } catch (...) {
    }
    try {
        year = vb::toInteger(vb::Val(text.mid(dot + 1)));
    } catch (...) {
    }
}

} // namespace zz
