// The stored text is kept as it is, so the settings window shows and writes back exactly
// what it read; the colour is worked out only when a control is painted.
#include "app/shell/back_color.h"

#include <QGuiApplication>

#include "app/shell/registry_routines.h"
#include "controls/ole_color.h"

namespace zz {
namespace {
const QString DefaultReference = QStringLiteral("-2147483624");
QString g_kolorTla;
} // namespace

QString KolorTla()
{
    return g_kolorTla;
}

void BackColorRead()
{
    g_kolorTla = RegReadString(ProgKey(), QStringLiteral("Kolor tla"), DefaultReference);
}

QColor colorFromReference(const QString& reference, const QPalette& palette)
{
    bool ok = false;
    qint64 number = reference.trimmed().toLongLong(&ok);
    if (!ok || number < -2147483648LL || number > 0xFFFFFFFFLL)
        number = DefaultReference.toLongLong();
    return zan::toQColor(zan::OleColor(quint32(number)), palette);
}

QColor backColor()
{
    return colorFromReference(g_kolorTla, QGuiApplication::palette());
}

} // namespace zz
