// The valuation method's stored text both ways.
#include "stock/valuation_method.h"

#include "stock/consistency.h"

namespace stock {

std::optional<MetodaWyceny> metodaWycenyZTekstu(const QString& stored)
{
    // The comparison is exact, so "fifo" or "FIFO " gives nullopt.
    if (stored == QLatin1String("FIFO"))
        return MetodaWyceny::FIFO;
    if (stored == QLatin1String("LIFO"))
        return MetodaWyceny::LIFO;
    return std::nullopt;
}

QString tekstMetodyWyceny(std::optional<MetodaWyceny> method)
{
    // nullopt is written as the empty text, which metodaWycenyZTekstu reads back as nullopt.
    if (!method)
        return QString();
    // Any method other than FIFO is written as "LIFO", the enum's only other value.
    return *method == MetodaWyceny::FIFO ? QStringLiteral("FIFO") : QStringLiteral("LIFO");
}

QString nieznanaMetodaWycenyKomunikat()
{
    return refusalText(QStringLiteral("Rejestr magazynowy nie ma ustalonej metody wyceny dokumentów rozchodowych "
                                      "(FIFO lub LIFO). Ustal ją w parametrach rejestru."));
}

} // namespace stock
