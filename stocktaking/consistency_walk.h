// What the steps of the consistency test share: quantities read as the decimals of three
// places they are stored at and compared at those places, the source key that names a lot in the
// findings grid, and the progress of a walk that only reads the records that may fail. A walk
// over a million lots reads them all in one query that keeps the records whose figures can
// only pass; the steps then examine the others one by one, and the progress counter still
// grows by every record walked.
#pragma once
#include <QString>

#include "platform/vb/variant.h"
#include "stocktaking/consistency_run.h"

namespace stock {

// The quantity that stands for a missing receipt or sheet line.
inline constexpr double BrakPrzychodu = -1.0;

// A stored quantity or a sum of them (Null counts 0) at its three places, as the engine takes
// it (stock::Quantity), carried by a double: 2,9 + 5,901 summed as doubles is 8,801. What a
// repair stores for a quantity.
double roundedQuantity(const vb::Variant& value);
double roundedQuantity(double value);
// A quantity or a sum of them in whole thousandths (stock::Quantity's).
qint64 inThousandths(double value);
// True when the two quantities differ at the stored three places (as stock::Quantity).
bool quantitiesDiffer(double a, double b);
// True when x, a figure at its three places, is the marker of a missing line.
bool isMissingMarker(double x);

// "<kind> Nr <number> Poz. <position>", each as stored (Null as nothing).
QString sourceKey(const vb::Variant& kind, const vb::Variant& number, const vb::Variant& position);

// The progress of a walk over many records of which only some are read: each record read counts
// as it is walked (one advance), and once the walk ends or stops, the counter is raised to
// every record walked, the ones that passed unread included.
class WalkProgress {
public:
    explicit WalkProgress(ConsistencyContext& ctx) : m_ctx(ctx), m_base(ctx.Licznik) {}
    // One record read and walked.
    void advance() { m_ctx.advance(); }
    // `walked` records walked in all since the walk began.
    void walkedTo(long walked);

private:
    ConsistencyContext& m_ctx;
    long m_base;
};

// The one SQL expression for a quantity in whole thousandths, halves away from zero, exact for
// quantities below 1000 in size; `x` is an expression that is never Null. The candidate queries
// of the lot and line steps compare their figures with it in the database's own arithmetic.
QString thousandths(const QString& x);
// The SQL condition that `x` (never Null) is not a three-decimal number below 1000 in size, to
// within a binary tail: such a figure is left to the exact comparison.
QString notPlainQuantity(const QString& x);

// The conditions on one lot (register, product, document kind, number, position) and on one
// line of the opening-balance sheet (register, product, position), as the repairs bind them;
// the sheet line's condition also finds that line's lot (kind "BO", number "0").
inline const QString LotWhere =
    QStringLiteral(" WHERE Indrmg = ? AND Indpro = ? AND Inddok = ? AND Numer = ? AND Pozycja = ?");
inline const QString SheetLineWhere =
    QStringLiteral(" WHERE Indrmg = ? AND Indpro = ? AND Inddok = 'BO' AND Numer = '0' AND Pozycja = ?");

// A repair's sheet line for an opening-balance lot: the line of sheet "0" (kind "BO") at
// `position`, dated `data`, with `product`'s stored symbol, catalogue number, name and unit,
// `ilosc` at `cenazak` and its value, and the remark `uwagi` (Null when empty). Written inside
// the caller's transaction; a key collision throws.
void wpiszLinieBilansuOtwarcia(ConsistencyContext& ctx, long position, const vb::Variant& data, qint32 product,
                               double ilosc, const vb::Variant& cenazak, const QString& uwagi);
// Moves the opening-balance lot of `product` from position `from` to `to` together with the
// issue lines that name it as their source. Inside the caller's transaction.
void przeniesPartieBilansuOtwarcia(ConsistencyContext& ctx, qint32 product, const vb::Variant& from, long to);

} // namespace stock
