// A control's property-bag keys as a table: each key with its default and how it is read
// from and applied to the control. Loading and saving walk the table in its order, so the
// order in which a design is applied is written down once per control.
#pragma once
#include <functional>
#include <vector>
#include <QFont>
#include <QString>
#include <QVariant>

#include "controls/ole_color.h"
#include "controls/property_bag.h"
#include "controls/zan_control.h"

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

// The rows that open most controls' tables, read from and applied through ZanControl's
// members: BackColor and ForeColor (a box's window colours unless told), Enabled (true) and
// Font (the ambient font). One place, so that every control stores them alike.
template <class Control>
BagKey<Control> colorKey(const QString& name, OleColor byDefault, OleColor (ZanControl::*get)() const,
                         void (ZanControl::*set)(OleColor))
{
    return {name, fixedDefault<Control>(uint(byDefault)),
            [get](const Control& c) { return QVariant(uint((c.*get)())); },
            [set](Control& c, const QVariant& v) { (c.*set)(v.toUInt()); }};
}

template <class Control>
BagKey<Control> backColorKey(OleColor byDefault = SysWindow)
{
    return colorKey<Control>(QStringLiteral("BackColor"), byDefault, &ZanControl::BackColor, &ZanControl::setBackColor);
}

// BackColor applied as the base control's own colour only, for the controls whose setter
// also paints a panel that loading leaves alone (ZanClick, ZanMultiText).
template <class Control>
BagKey<Control> boxBackColorKey()
{
    BagKey<Control> key = backColorKey<Control>();
    key.set = [](Control& c, const QVariant& v) { c.ZanControl::setBackColor(v.toUInt()); };
    return key;
}

template <class Control>
BagKey<Control> foreColorKey(OleColor byDefault = SysWindowText)
{
    return colorKey<Control>(QStringLiteral("ForeColor"), byDefault, &ZanControl::ForeColor, &ZanControl::setForeColor);
}

template <class Control>
BagKey<Control> enabledKey()
{
    return {QStringLiteral("Enabled"), fixedDefault<Control>(true),
            [](const Control& c) { return QVariant(c.ControlEnabled()); },
            [](Control& c, const QVariant& v) { c.setControlEnabled(v.toBool()); }};
}

template <class Control>
BagKey<Control> fontKey()
{
    return {QStringLiteral("Font"), [](const Control& c) { return QVariant::fromValue(c.ambientFont()); },
            [](const Control& c) { return QVariant::fromValue(c.ControlFont()); },
            [](Control& c, const QVariant& v) { c.setControlFont(v.value<QFont>()); }};
}

// BackColor, ForeColor, Enabled and Font with a box's defaults, in that order.
template <class Control>
BagKeys<Control> colorFontKeys()
{
    return {backColorKey<Control>(), foreColorKey<Control>(), enabledKey<Control>(), fontKey<Control>()};
}

// The same with BackColor loaded as the base control's own colour (boxBackColorKey).
template <class Control>
BagKeys<Control> boxColorFontKeys()
{
    return {boxBackColorKey<Control>(), foreColorKey<Control>(), enabledKey<Control>(), fontKey<Control>()};
}

} // namespace zan
