// A control's property-bag keys as a table: each key with its default and how it is read
// from and applied to the control. Loading and saving walk the table in its order, so the
// order in which a design is applied is written down once per control.
#pragma once
#include <functional>
#include <vector>
#include <QString>
#include <QVariant>

#include "controls/property_bag.h"

namespace zan {

template <class Control>
struct BagKey {
    QString key;
    std::function<QVariant(const Control&)> defaultValue;
    std::function<QVariant(const Control&)> get;
    std::function<void(Control&, const QVariant&)> set;
};

template <class Control>
using BagKeys = std::vector<BagKey<Control>>;

// Applies every key of `keys`, in order, from `bag` (the default where a key is missing).
template <class Control>
void readBagKeys(const PropertyBag& bag, Control& control, const BagKeys<Control>& keys)
{
    for (const auto& k : keys)
        k.set(control, bag.read(k.key, k.defaultValue(control)));
}

// Writes every key of `keys`, in order, into `bag`; values equal to their default are not
// stored.
template <class Control>
void writeBagKeys(PropertyBag& bag, const Control& control, const BagKeys<Control>& keys)
{
    for (const auto& k : keys)
        bag.write(k.key, k.get(control), k.defaultValue(control));
}

// A default that does not depend on the instance.
template <class Control>
std::function<QVariant(const Control&)> fixedDefault(QVariant value)
{
    return [value](const Control&) { return value; };
}

} // namespace zan
