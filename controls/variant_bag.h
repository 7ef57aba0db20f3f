// Variant values (Null, dates, numbers of any VB type) in a property bag, whose entries are
// QVariants. A control writes a vb::Variant wrapped whole, so that Null, Empty and the
// number's type survive a save and a load; a window's design table may also hold plain
// values (an int, a text, a QDate), which read back as the nearest VB type.
#pragma once
#include <QMetaType>
#include <QVariant>

#include "platform/vb/variant.h"

Q_DECLARE_METATYPE(vb::Variant)

namespace zan {

// The bag entry for `value`.
QVariant toBagValue(const vb::Variant& value);
// The value of a bag entry: a wrapped vb::Variant as it is; an invalid QVariant is Null;
// bool, whole numbers, reals, texts and dates become Boolean, Long, Double, String, Date.
vb::Variant fromBagValue(const QVariant& value);

} // namespace zan
