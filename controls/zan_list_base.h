// What ZanCombo, ZanList and ZanListCheck share: entries made of a key (any Variant, Null
// included) and a shown text, the row source in SQL, the fill operation Refresh with its
// keeping of the chosen key, selection by key or text, and the Click / Refreshed events.
// Each control supplies only its item widget through the small protected interface below.
#pragma once
#include <memory>
#include <QList>
#include <QString>

#include "controls/bag_keys.h"
#include "controls/row_source.h"
#include "controls/zan_control.h"
#include "platform/vb/variant.h"

class QKeyEvent;

namespace zan {

class ZanListBase : public ZanControl {
    Q_OBJECT
    Q_PROPERTY(QString SQL READ SQL WRITE setSQL)
    Q_PROPERTY(QString NullString READ NullString WRITE setNullString)
    Q_PROPERTY(QString Slownik READ Slownik WRITE setSlownik)
    Q_PROPERTY(bool CanBeNull READ CanBeNull WRITE setCanBeNull)
    Q_PROPERTY(bool DataChanged READ DataChanged WRITE setDataChanged)
    Q_PROPERTY(bool BlockUpDown READ BlockUpDown WRITE setBlockUpDown)
    Q_PROPERTY(bool BlockClick READ BlockClick WRITE setBlockClick)
    Q_PROPERTY(bool HasValues READ HasValues)
    Q_PROPERTY(qint16 ListCount READ ListCount)
    Q_PROPERTY(QString Text READ Text WRITE setText)

public:
    explicit ZanListBase(QWidget* parent = nullptr);
    ~ZanListBase() override;

    // `database`: the host's database the queries run on. The control shares it and lets
    // it go when destroyed; nullptr unsets it. No notification.
    void setDatabase(std::shared_ptr<RowSource> database);

    // The row source; setting it does not reload the list.
    QString SQL() const { return m_sql; }
    void setSQL(const QString& sql);
    QString NullString() const { return m_nullString; }
    void setNullString(const QString& text);
    // The dictionary code the host uses to find lists to reload; stored only.
    QString Slownik() const { return m_slownik; }
    void setSlownik(const QString& code);
    // The list begins with the null entry (key Null, text NullString) from the next load
    // or Refresh on.
    bool CanBeNull() const { return m_canBeNull; }
    void setCanBeNull(bool canBeNull);
    // Set when a selection is made; cleared by Refresh; host-owned otherwise.
    bool DataChanged() const { return m_dataChanged; }
    void setDataChanged(bool changed) { m_dataChanged = changed; }
    bool BlockUpDown() const { return m_blockUpDown; }
    void setBlockUpDown(bool block);
    // While true, selections raise no Click.
    bool BlockClick() const { return m_blockClick; }
    void setBlockClick(bool block);

    // True when the list holds at least one entry (the null entry counts).
    bool HasValues() const { return m_hasValues; }
    // Number of entries, the null entry included.
    qint16 ListCount() const;
    // Index of the selected entry, -1 when none.
    qint16 ListIndex() const;
    // Selects entry `index` (-1: none) and runs the selection handling. ZanCombo ignores an
    // index it lacks; the list boxes raise ControlError 380.
    virtual void setListIndex(qint16 index);

    // Key of the selected entry; Null when none is selected or the list has no entries.
    vb::Variant Value() const;
    // Selects the first entry whose key equals `v` (VB equality: Null equals nothing, a
    // number never equals a text), else entry 0, and runs the selection handling once.
    // Missing counts as Null. Nothing happens on a list without entries.
    void setValue(const vb::Variant& v = vb::Variant::missing());
    // Text of the selected entry; "" when none.
    QString Text() const;
    // Selects the first entry with exactly this text, else entry 0, as setValue does.
    void setText(const QString& text);

    // Appends an entry; the selection does not change and no event is raised.
    void AddEntry(const vb::Variant& wartosc, const QString& nazwa);
    // Reloads the list from SQL, keeping the chosen key where it is still present, then
    // raises at most one Click (when the selection moved) and Refreshed. A query without
    // rows ends early with nothing selected and no event; an error ends it quietly with the
    // rows read so far; with neither a database nor a literal list only Refreshed is raised.
    void Refresh() override;
    // Removes every entry; no event.
    void Clear();
    // True when an entry's key equals `val`.
    bool Exists(const vb::Variant& val) const;

    // Keys of the entries, in list order.
    const QList<vb::Variant>& keys() const { return m_keys; }

Q_SIGNALS:
    void Click();
    // A key reached the control; the host may change both arguments (0 swallows the key).
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void Refreshed();

protected:
    // The item widget.
    virtual int itemCount() const = 0;
    virtual QString itemText(int index) const = 0;
    virtual void appendItem(const QString& text) = 0;   // without reporting a selection
    virtual void clearItems() = 0;                      // without reporting a selection
    virtual int selectedItem() const = 0;               // -1 when none
    virtual void selectItem(int index) = 0;             // without reporting a selection

    // Hooks around the fill of Refresh (the check list keeps its ticks through them).
    virtual void beforeRefreshFill() {}
    virtual void afterRefreshRepaint() {}
    virtual void afterClear() {}
    // Key of the null entry added when the control is loaded.
    virtual vb::Variant loadedNullKey() const { return vb::Variant::null(); }

    // The widget reported a selection made by the user.
    void userSelected();
    // DataChanged and Click, unless a Refresh is restoring the selection.
    void runSelectionHandling();
    // Selects entry `index` and runs the selection handling once.
    void selectByCode(int index);
    // ListIndex let on an index known to be valid (-1 clears the selection silently).
    void applyListIndex(int index);
    bool restoring() const { return m_restoring; }

    // Raises KeyDown for `event`. Returns true when the event must not reach `target`: the
    // host swallowed it (KeyCode 0) or changed it, in which case the changed key has been
    // sent to `target` instead. `swallow` drops the key after the event in any case.
    bool relayKeyDown(QWidget* target, QKeyEvent* event, bool swallow = false);
    bool resendingKey() const { return m_resendingKey; }

    // Property-bag keys shared by the three controls, in their load order: BackColor,
    // ForeColor, Enabled, HelpText (the item widget's tooltip), Font, SQL, Slownik,
    // CanBeNull, NullString.
    static const BagKeys<ZanListBase>& commonBagKeys();
    // The start of loading: an empty list, the common keys, the null entry.
    void readCommonProperties(const PropertyBag& bag);

private:
    int indexOfKey(const vb::Variant& v) const;

    std::shared_ptr<RowSource> m_database;
    QList<vb::Variant> m_keys;
    QString m_sql;
    QString m_nullString;
    QString m_slownik;
    bool m_canBeNull = false;
    bool m_hasValues = false;
    bool m_dataChanged = false;
    bool m_blockClick = false;
    bool m_blockUpDown = false;
    bool m_restoring = false;
    bool m_resendingKey = false;
};

// VB's "=" on two keys: true only when the comparison gives True (never with Null).
bool keysEqual(const vb::Variant& a, const vb::Variant& b);

} // namespace zan
