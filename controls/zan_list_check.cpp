// The check marks live in the list box items; the control turns them into and out of the
// separator-joined key text and relays the box's own reports of changed marks.
#include "controls/zan_list_check.h"

#include <QListWidget>

#include "controls/control_error.h"
#include "platform/vb/functions.h"

namespace zan {
namespace {

// A key as it appears in the ticked-keys text; Null and unprintable keys give "".
QString keyText(const vb::Variant& key)
{
    try {
        // The catch turns keys that cannot become text into "" instead of failing the whole read
        // or write of the ticks.
        return vb::Nz(key).toString();
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace

ZanListCheck::ZanListCheck(QWidget* parent) : ZanList(parent)
{
    listWidget()->setObjectName(QStringLiteral("CheckList"));
    connect(listWidget(), &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // filling() keeps fills from reporting ticks, and BlockClick drops them entirely. Ticks
        // never touch DataChanged or Click.
        if (filling() || BlockClick())
            return;
        qint16 index = qint16(listWidget()->row(item));
        Q_EMIT ItemCheck(index);
    });
}

ZanListCheck::~ZanListCheck() = default;

void ZanListCheck::appendItem(const QString& text)
{
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    // The item gets its unchecked state before it joins the widget, and the blocker keeps the
    // addition from raising itemChanged, so appending never raises ItemCheck.
    const QSignalBlocker block(listWidget());
    listWidget()->addItem(item);
}

bool ZanListCheck::isTicked(int index) const
{
    const QListWidgetItem* item = listWidget()->item(index);
    return item && item->checkState() == Qt::Checked;
}

void ZanListCheck::setTicked(int index, bool ticked)
{
    QListWidgetItem* item = listWidget()->item(index);
    // Writes only a real change, so itemChanged, and with it ItemCheck, fires once for each entry
    // whose tick actually flips.
    if (item && isTicked(index) != ticked)
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QString ZanListCheck::ValueChecked() const
{
    QString s;
    if (HasValues()) {
        for (int i = 0; i < itemCount(); ++i)
            if (isTicked(i))
                s += keyText(keys().value(i)) + m_separator;
    }
    // Mutable cache: WriteProperties saves the text from the most recent read or set, not the
    // current ticks.
    m_savedValueChecked = s;
    return s;
}

void ZanListCheck::setValueChecked(const QString& text)
{
    if (HasValues()) {
        // The leading separator puts the first key between separators too. For example, "PZ;RW"
        // becomes ";PZ;RW", which contains ";PZ;" but not ";RW;", so only PZ is ticked; key "P"
        // looks for ";P;" and is not matched by "PZ".
        const QString s = m_separator + text;
        for (int i = 0; i < itemCount(); ++i)
            setTicked(i, s.contains(m_separator + keyText(keys().value(i)) + m_separator));
        m_savedValueChecked = s;
    }
    // Notifies even when the list has no entries and nothing was ticked.
    notifyChanged(QStringLiteral("ValueChecked"));
}

QString ZanListCheck::TextChecked() const
{
    QString s;
    if (HasValues()) {
        for (int i = 0; i < itemCount(); ++i)
            if (isTicked(i))
                s += itemText(i) + m_separator;
    }
    m_savedTextChecked = s;
    return s;
}

void ZanListCheck::setSeparator(const QString& separator)
{
    // Throws at run time before the assignment, so the separator stays unchanged.
    requireDesignForSet();
    m_separator = separator;
    notifyChanged(QStringLiteral("Separator"));
}

bool ZanListCheck::Selected() const
{
    const int i = selectedItem();
    return i >= 0 && isTicked(i);
}

void ZanListCheck::setSelected(bool ticked)
{
    const int i = selectedItem();
    // Checks before any change, so a failed call leaves every tick as it was.
    if (i < 0)
        throw ControlError(InvalidPropertyArrayIndex);
    setTicked(i, ticked);
    notifyChanged(QStringLiteral("Selected"));
}

qint16 ZanListCheck::SelCount() const
{
    qint16 n = 0;
    for (int i = 0; i < itemCount(); ++i)
        if (isTicked(i))
            ++n;
    return n;
}

void ZanListCheck::setListIndex(qint16 index)
{
    ZanList::setListIndex(index);
    notifyChanged(QStringLiteral("ListIndex"));
}

void ZanListCheck::setControlFont(const QFont& font)
{
    // Calls the ZanListBase version directly, so ZanList's own override and its re-fit are
    // bypassed.
    ZanListBase::setControlFont(font);
}

void ZanListCheck::beforeRefreshFill()
{
    // Refresh's Clear removes every item and its tick, so the keys are saved as text first.
    m_rememberedChecks = ValueChecked();
}

void ZanListCheck::afterRefreshRepaint()
{
    // Reapplies the ticks by key after the new rows and the selection are in place, whatever the
    // new order. Keys that are gone are dropped, and new keys start unticked.
    setValueChecked(m_rememberedChecks);
}

void ZanListCheck::afterClear()
{
    // After Clear, WriteProperties writes the defaults until the ticks are read or set again.
    m_savedValueChecked.clear();
    m_savedTextChecked.clear();
}

void ZanListCheck::mouseMoved(qint16& button, qint16& shift, float& x, float& y)
{
    Q_EMIT MouseMove(button, shift, x, y);
}

void ZanListCheck::InitProperties()
{
    ZanList::InitProperties();
    m_savedValueChecked.clear();
    m_savedTextChecked.clear();
    m_separator = QStringLiteral(";");
    m_database = 0;
}

void ZanListCheck::ReadProperties(const PropertyBag& bag)
{
    readListHead(bag);
    setBlockUpDown(bag.read(QStringLiteral("BlockUpDown"), false).toBool());
    setToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
    setBlockClick(bag.read(QStringLiteral("BlockClick"), false).toBool());
    // Both tick texts are only stored for the next save; loading ticks no entries.
    m_savedValueChecked = bag.read(QStringLiteral("ValueChecked"), QString()).toString();
    m_database = bag.read(QStringLiteral("Database"), 0).toInt();
    m_separator = bag.read(QStringLiteral("Separator"), QStringLiteral(";")).toString();
    m_savedTextChecked = bag.read(QStringLiteral("TextChecked"), QString()).toString();
}

void ZanListCheck::WriteProperties(PropertyBag& bag) const
{
    writeListHead(bag);
    bag.write(QStringLiteral("BlockUpDown"), BlockUpDown(), false);
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    bag.write(QStringLiteral("BlockClick"), BlockClick(), false);
    bag.write(QStringLiteral("ValueChecked"), m_savedValueChecked, QString());
    bag.write(QStringLiteral("Database"), m_database, 0);
    bag.write(QStringLiteral("Separator"), m_separator, QStringLiteral(";"));
    bag.write(QStringLiteral("TextChecked"), m_savedTextChecked, QString());
}

} // namespace zan
