// The entry list and the fill operation shared by the three list controls.
#include "controls/zan_list_base.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "controls/key_codes.h"
#include "controls/row_source_text.h"
#include "platform/vb/operators.h"

namespace zan {

bool keysEqual(const vb::Variant& a, const vb::Variant& b)
{
    try {
        const vb::Variant r = vb::equals(a, b);
        return !r.isNull() && r.toBool();
    } catch (const std::exception&) {
        return false; // values VB cannot compare (byte arrays) are never equal
    }
}

namespace {

// VB's "<>" as an If sees it: false when either side is Null.
bool keysDiffer(const vb::Variant& a, const vb::Variant& b)
{
    try {
        const vb::Variant r = vb::notEquals(a, b);
        return !r.isNull() && r.toBool();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

ZanListBase::ZanListBase(QWidget* parent) : ZanControl(parent) {}

ZanListBase::~ZanListBase() = default;

void ZanListBase::setDatabase(std::shared_ptr<RowSource> database)
{
    m_database = std::move(database);
}

void ZanListBase::setSQL(const QString& sql)
{
    m_sql = sql;
    notifyChanged(QStringLiteral("SQL"));
}

void ZanListBase::setNullString(const QString& text)
{
    m_nullString = text;
    notifyChanged(QStringLiteral("NullString"));
}

void ZanListBase::setSlownik(const QString& code)
{
    m_slownik = code;
    notifyChanged(QStringLiteral("Slownik"));
}

void ZanListBase::setCanBeNull(bool canBeNull)
{
    m_canBeNull = canBeNull;
    notifyChanged(QStringLiteral("CanBeNull"));
}

void ZanListBase::setBlockUpDown(bool block)
{
    m_blockUpDown = block;
    notifyChanged(QStringLiteral("BlockUpDown"));
}

void ZanListBase::setBlockClick(bool block)
{
    m_blockClick = block;
    notifyChanged(QStringLiteral("BlockClick"));
}

qint16 ZanListBase::ListCount() const
{
    return qint16(itemCount());
}

qint16 ZanListBase::ListIndex() const
{
    return qint16(selectedItem());
}

void ZanListBase::setListIndex(qint16 index)
{
    // Accepts -1 through ListCount - 1; e.g. with 3 entries, 3 or -2 return here with no selection
    // change and no event.
    if (index < -1 || index >= itemCount())
        return;
    applyListIndex(index);
}

void ZanListBase::applyListIndex(int index)
{
    if (index < 0)
        selectItem(-1); // nothing is selected, so nothing is reported
    else
        selectByCode(index);
}

int ZanListBase::indexOfKey(const vb::Variant& v) const
{
    // Linear search that returns the first match, so with duplicate keys the later entries are
    // never found. A Null `v` never matches because keysEqual never yields true for Null.
    for (int i = 0; i < m_keys.size(); ++i)
        if (keysEqual(m_keys[i], v))
            return i;
    return -1;
}

vb::Variant ZanListBase::Value() const
{
    const int i = selectedItem();
    // Checks m_keys as well as the widget, since an index the widget reports may exceed the key
    // list.
    if (!m_hasValues || i < 0 || i >= m_keys.size())
        return vb::Variant::null();
    return m_keys[i];
}

void ZanListBase::setValue(const vb::Variant& v)
{
    if (!m_hasValues || itemCount() == 0)
        return;
    // A key that is not found, Null included, falls back to entry 0. So setValue(Null) on a list
    // whose null entry is first selects that entry, but only through the fallback.
    const int i = indexOfKey(v.isMissing() ? vb::Variant::null() : v);
    selectByCode(i >= 0 ? i : 0);
}

QString ZanListBase::Text() const
{
    const int i = selectedItem();
    if (!m_hasValues || i < 0)
        return QString();
    return itemText(i);
}

void ZanListBase::setText(const QString& text)
{
    if (!m_hasValues || itemCount() == 0)
        return;
    int found = 0;
    // Exact, case-sensitive QString comparison; the first equal text wins.
    for (int i = 0; i < itemCount(); ++i) {
        if (itemText(i) == text) {
            found = i;
            break;
        }
    }
    selectByCode(found);
}

void ZanListBase::AddEntry(const vb::Variant& wartosc, const QString& nazwa)
{
    // The key is appended before the widget item, so the key at index i always belongs to widget
    // row i.
    m_keys.append(wartosc);
    appendItem(nazwa);
    m_hasValues = true;
}

void ZanListBase::Clear()
{
    m_keys.clear();
    m_hasValues = false;
    clearItems();
    // Runs after the widget is emptied, so subclasses reset their own state against an empty list.
    afterClear();
}

bool ZanListBase::Exists(const vb::Variant& val) const
{
    return m_hasValues && indexOfKey(val) >= 0;
}

void ZanListBase::Refresh()
{
    const int selected = selectedItem();
    // With no selection, `previous` is a default Variant, which setValue treats like an unknown
    // key, so entry 0 gets selected after the fill.
    const vb::Variant previous =
        (selected >= 0 && selected < m_keys.size()) ? m_keys[selected] : vb::Variant();

    // Neither a database nor a literal list: the entries stay as they are and only Refreshed is
    // raised.
    if (!m_database && !isLiteralListText(m_sql)) {
        Q_EMIT Refreshed();
        return;
    }

    try {
        // The hook runs before Clear so a subclass can still read the old entries.
        beforeRefreshFill();
        Clear();
        if (m_canBeNull)
            AddEntry(vb::Variant::null(), m_nullString);

        if (isQueryText(m_sql)) {
            // A query with no database, or a failing open, ends in the catch block below.
            std::unique_ptr<RowCursor> rows = m_database->open(m_sql);
            // The early return also skips afterRefreshRepaint and Refreshed.
            if (!rows->hasRows())
                return; // nothing selected, no events
            for (; !rows->atEnd(); rows->next()) {
                const vb::Variant key = rows->value(0);
                const vb::Variant text = rows->value(1);
                // A Null text lists as an empty one rather than ending the list.
                AddEntry(key, text.isNull() ? QString() : text.toString());
            }
        } else if (isLiteralListText(m_sql)) {
            for (const LiteralItem& item : parseLiteralList(m_sql))
                AddEntry(item.key, item.text);
        }

        // m_restoring makes the selectByCode inside setValue run no selection handling. This stops
        // a Click for every refill; the comparison below then decides on a single Click.
        m_restoring = true;
        setValue(previous);
        m_dataChanged = false;
        m_restoring = false;

        // For example, if "WZ" was chosen and the new rows lack it, entry 0 ("RW") gets selected,
        // the keys differ, and one Click is raised, which sets DataChanged back to true. A Null
        // `previous` never counts as a difference.
        if (keysDiffer(previous, Value()))
            runSelectionHandling();
        update();
        afterRefreshRepaint();
    } catch (...) {
        // The rows read so far stay; the host learns of the failure only by the missing
        // Refreshed event, as a refill must never take the window down.
        m_restoring = false;
        m_dataChanged = false;
        return;
    }
    Q_EMIT Refreshed();
}

void ZanListBase::userSelected()
{
    runSelectionHandling();
}

void ZanListBase::runSelectionHandling()
{
    if (m_restoring)
        return;
    // DataChanged is set even when BlockClick suppresses the Click.
    m_dataChanged = true;
    if (!m_blockClick)
        Q_EMIT Click();
}

void ZanListBase::selectByCode(int index)
{
    selectItem(index);
    runSelectionHandling();
}

bool ZanListBase::relayKeyDown(QWidget* target, QKeyEvent* event, bool swallow)
{
    const qint16 originalCode = keyCodeFromQt(event->key());
    // Keys with no VB code raise no KeyDown; only `swallow` decides whether they pass.
    if (originalCode == 0)
        return swallow;
    const qint16 originalShift = shiftFromQt(event->modifiers());
    qint16 code = originalCode;
    qint16 shift = originalShift;
    Q_EMIT KeyDown(code, shift);
    if (swallow || code == 0)
        return true;
    // Unchanged arguments let the original event go through untouched.
    if (code == originalCode && shift == originalShift)
        return false;
    const int key = qtKeyFromKeyCode(code);
    if (key != 0) {
        Qt::KeyboardModifiers mods;
        // Only the Shift, Ctrl and Alt bits of the changed Shift value are carried over to the new
        // event.
        if (shift & vbShiftMask)
            mods |= Qt::ShiftModifier;
        if (shift & vbCtrlMask)
            mods |= Qt::ControlModifier;
        if (shift & vbAltMask)
            mods |= Qt::AltModifier;
        QKeyEvent changed(QEvent::KeyPress, key, mods);
        // The flag lets the caller's event filter recognise its own resent key while sendEvent
        // runs synchronously. If the new code has no Qt key, the original is still consumed.
        m_resendingKey = true;
        QCoreApplication::sendEvent(target, &changed);
        m_resendingKey = false;
    }
    return true;
}

const BagKeys<ZanListBase>& ZanListBase::commonBagKeys()
{
    using C = ZanListBase;
    // A function-local static built once; the order of its entries is the order in which keys are
    // read from the bag.
    static const BagKeys<C> keys{
        backColorKey<C>(),
        foreColorKey<C>(),
        enabledKey<C>(),
        {QStringLiteral("HelpText"), fixedDefault<C>(QString()),
         [](const C& c) { return QVariant(c.constituent()->toolTip()); },
         [](C& c, const QVariant& v) { c.constituent()->setToolTip(v.toString()); }},
        fontKey<C>(),
        {QStringLiteral("SQL"), fixedDefault<C>(QString()),
         [](const C& c) { return QVariant(c.SQL()); },
         [](C& c, const QVariant& v) { c.setSQL(v.toString()); }},
        {QStringLiteral("Slownik"), fixedDefault<C>(QString()),
         [](const C& c) { return QVariant(c.Slownik()); },
         [](C& c, const QVariant& v) { c.setSlownik(v.toString()); }},
        {QStringLiteral("CanBeNull"), fixedDefault<C>(false),
         [](const C& c) { return QVariant(c.CanBeNull()); },
         [](C& c, const QVariant& v) { c.setCanBeNull(v.toBool()); }},
        {QStringLiteral("NullString"), fixedDefault<C>(QStringLiteral("...")),
         [](const C& c) { return QVariant(c.NullString()); },
         [](C& c, const QVariant& v) { c.setNullString(v.toString()); }},
    };
    return keys;
}

void ZanListBase::readCommonProperties(const PropertyBag& bag)
{
    // Clears first, so entries left from an earlier load or Refresh never survive reading the bag.
    Clear();
    readBagKeys(bag, *this, commonBagKeys());
    if (m_canBeNull)
        AddEntry(loadedNullKey(), m_nullString);
    // Loading always ends with no restore in progress and DataChanged false.
    m_restoring = false;
    m_dataChanged = false;
}

} // namespace zan
