// The quantity rules, source key and walk progress of the lot and line steps.
#include "stocktaking/consistency_walk.h"

#include "app/database/record_values.h"
#include "platform/dao/database.h"
#include "platform/vb/functions.h"
#include "stock/stock_lookup.h"
#include "stock/stock_quantity.h"
#include "stocktaking/consistency_recompute.h"

namespace stock {

double roundedQuantity(const vb::Variant& value)
{
    // A Null counts as 0 before it is brought to the three stored places.
    return Quantity::ofValue(vb::Nz(value, 0)).toDouble();
}

double roundedQuantity(double value)
{
    return Quantity::ofDecimal(value).toDouble();
}

// The count of whole thousandths after Quantity's rounding, so 2.5 gives 2500.
qint64 inThousandths(double value)
{
    return Quantity::ofDecimal(value).thousandths();
}

bool quantitiesDiffer(double a, double b)
{
    // The comparison is made after both sides are brought to three places, so binary tails from
    // summing doubles do not count as a difference.
    return Quantity::ofDecimal(a) != Quantity::ofDecimal(b);
}

bool isMissingMarker(double x)
{
    // The comparison with the marker is exact, so `x` must already be at its three places, for
    // example from roundedQuantity.
    return x == BrakPrzychodu;
}

QString sourceKey(const vb::Variant& kind, const vb::Variant& number, const vb::Variant& position)
{
    // Null and Empty both print as nothing, which keeps the separators in place. Kind BO, number 0
    // and position 3 give "BO Nr 0 Poz. 3".
    auto text = [](const vb::Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); };
    return text(kind) + QStringLiteral(" Nr ") + text(number) + QStringLiteral(" Poz. ") + text(position);
}

void WalkProgress::walkedTo(long walked)
{
    // Records that were read have already been counted by advance(), so the counter may already
    // stand at or beyond the target. Example: base 100, 50 walked, counter 112. The counter is set
    // to 149, and the single advance brings it to the target.
    const long target = m_base + walked;
    if (target <= m_ctx.Licznik)
        return;
    // The records in between passed without being read: one advance shows them all.
    m_ctx.Licznik = target - 1;
    m_ctx.advance();
}

QString thousandths(const QString& x)
{
    // Shifted by a million so that the cast, which cuts towards zero, rounds negative values too.
    return QStringLiteral("(CAST((%1) * 1000 + 1000000.5 AS INTEGER) - 1000000)").arg(x);
}

QString notPlainQuantity(const QString& x)
{
    // A figure fails this test when it is 1000 or more in size, or when x*1000 is 0.01 or more
    // away from its rounded thousandths. 1.2345 gives 1234.5 against 1235, so it fails. 1.234
    // differs only by a binary tail, so it passes.
    return QStringLiteral("(abs(%1) >= 1000 OR abs((%1) * 1000 - %2) >= 0.01)").arg(x, thousandths(x));
}

void wpiszLinieBilansuOtwarcia(ConsistencyContext& ctx, long position, const vb::Variant& data, qint32 product,
                               double ilosc, const vb::Variant& cenazak, const QString& uwagi)
{
    QString symbol, unit, catalogue;
    // The product's name, symbol, catalogue number and unit are copied from its stored record. Any
    // of them that is empty is written as Null.
    const QString name = OdczytProduktu(ctx.db, product, symbol, unit, catalogue);
    // The sheet line's value comes from stockValue, with a Null price counted as zero.
    ctx.db.Execute(QStringLiteral("INSERT INTO mgrem (Indrmg, Numer, Inddok, Pozycja, Data, Indpro, Symbol, Numkat, "
                                  "Nazwa, Indjed, Ilosc, Cenazak, WartNetto, Uwagi) "
                                  "VALUES (?, '0', 'BO', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   dao::dbFailOnError,
                   {ctx.registerId, position, data, product, zz::EmptyToNull(symbol), zz::EmptyToNull(catalogue),
                    zz::EmptyToNull(name), zz::EmptyToNull(unit), ilosc, cenazak,
                    stockValue(ilosc, vb::Nz(cenazak, 0).toCurrency()), zz::EmptyToNull(uwagi)});
}

void przeniesPartieBilansuOtwarcia(ConsistencyContext& ctx, qint32 product, const vb::Variant& from, long to)
{
    // The lot is moved first, and then the issue lines that name it are repointed. Both statements
    // filter on the product, so issue lines of another product at the old position keep their
    // source.
    ctx.db.Execute(QStringLiteral("UPDATE mgkar SET Pozycja = ? WHERE Indrmg = ? AND Indpro = ? AND Inddok = 'BO' "
                                  "AND Numer = '0' AND Pozycja = ?"),
                   dao::dbFailOnError, {to, ctx.registerId, product, from});
    ctx.db.Execute(QStringLiteral("UPDATE mgpoz SET ZPozycja = ? WHERE Indrmg = ? AND Indpro = ? AND ZInddok = 'BO' "
                                  "AND ZNumer = '0' AND ZPozycja = ?"),
                   dao::dbFailOnError, {to, ctx.registerId, product, from});
}

} // namespace stock
