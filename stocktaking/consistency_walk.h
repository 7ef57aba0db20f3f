// What the lot and line steps of the consistency test share: quantities read and compared as
// the decimals their single-precision values print as, the source key that names a lot in the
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
inline constexpr float BrakPrzychodu = -1.0f;

// A stored quantity (Null counts 0) as the decimal its Single prints as.
double consistencyQuantity(const vb::Variant& value);
// The same, rounded to 3 decimal places (halves to even) first.
double roundedQuantity(const vb::Variant& value);
// x as the Single a repair stores for it.
double storedSingle(double x);
// True when the two decimals differ (compared exactly at their 7 significant digits).
bool quantitiesDiffer(double a, double b);
// True when x is the marker of a missing line, bit for bit.
bool isMissingMarker(double x);

// "<kind> Nr <number> Poz. <position>", each as stored (Null as nothing).
QString sourceKey(const vb::Variant& kind, const vb::Variant& number, const vb::Variant& position);

// The progress of a walk over `total` records of which only some are read: before a record at
// place `rank` (from 1) is examined the records before it count as walked; after it, it does.
class WalkProgress {
public:
    explicit WalkProgress(ConsistencyContext& ctx) : m_ctx(ctx), m_base(ctx.Licznik) {}
    // The records before place `rank` walked.
    void before(long rank) { to(rank - 1); }
    // The record at place `rank` walked.
    void after(long rank) { to(rank); }
    // Every one of `total` records walked (a walk that was not stopped by the finding limit).
    void finish(long total) { to(total); }

private:
    void to(long walked);
    ConsistencyContext& m_ctx;
    long m_base;
};

} // namespace stock
