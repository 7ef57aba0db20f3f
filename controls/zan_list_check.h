// ZanListCheck: ZanList with a check box in front of every entry. The ticked entries are
// read and set as one text of their keys, each followed by the separator ("PZ;RW;"); the
// program keeps the document kinds of a register this way.
#pragma once
#include "controls/zan_list.h"

namespace zan {

class ZanListCheck : public ZanList {
    Q_OBJECT
    Q_PROPERTY(QString ValueChecked READ ValueChecked WRITE setValueChecked)
    Q_PROPERTY(QString TextChecked READ TextChecked)
    Q_PROPERTY(QString Separator READ Separator WRITE setSeparator)
    Q_PROPERTY(qint16 SelCount READ SelCount)

public:
    explicit ZanListCheck(QWidget* parent = nullptr);
    ~ZanListCheck() override;

    // The keys of the ticked entries in list order, each as text followed by Separator;
    // a Null key counts as "".
    QString ValueChecked() const;
    // Ticks exactly the entries whose key, with Separator before and after it, occurs in
    // Separator + `text` (so `text` ends with the separator, as ValueChecked gives it).
    void setValueChecked(const QString& text);
    // The texts of the ticked entries, each followed by Separator.
    QString TextChecked() const;
    QString Separator() const { return m_separator; }
    // Only in a designer; at run time ControlError 382 and the separator stays.
    void setSeparator(const QString& separator);
    // The tick of the selected entry; false when none is selected.
    bool Selected() const;
    // Ticks or unticks the selected entry; ControlError 381 when none is selected.
    void setSelected(bool ticked);
    // Number of ticked entries.
    qint16 SelCount() const;
    // An index the list lacks raises ControlError 380; notifies "ListIndex".
    void setListIndex(qint16 index) override;
    // Relayed without re-fitting the control.
    void setControlFont(const QFont& font) override;

    void InitProperties() override;
    // Keys: ZanList's up to BorderStyle (the null entry's key is "" after loading), then
    // BlockUpDown, ToolTipText, BlockClick, ValueChecked, Database, Separator, TextChecked.
    void ReadProperties(const PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) const override;

Q_SIGNALS:
    // The tick of entry `Item` changed (not while BlockClick is set).
    void ItemCheck(qint16& Item);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);

protected:
    void appendItem(const QString& text) override;
    void beforeRefreshFill() override;
    void afterRefreshRepaint() override;
    void afterClear() override;
    vb::Variant loadedNullKey() const override { return QString(); }
    void mouseMoved(qint16& button, qint16& shift, float& x, float& y) override;

private:
    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);

    QString m_separator = QStringLiteral(";");
    mutable QString m_savedValueChecked;
    mutable QString m_savedTextChecked;
    QString m_rememberedChecks;
    int m_database = 0; // kept for the design's "Database" key; drives nothing
};

} // namespace zan
