// The combo box is filled and selected with its signals blocked, so that only the user's
// own picks reach the selection handling; the control reports code selections itself.
#include "controls/zan_combo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "controls/key_codes.h"

namespace zan {

ZanCombo::ZanCombo(QWidget* parent) : ZanListBase(parent), m_combo(new QComboBox(this))
{
    m_combo->setObjectName(QStringLiteral("cmbCombo"));
    m_combo->setEditable(false);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    // Both the box and its popup view are filtered, so key presses reach handleKey whether or not
    // the list is open.
    m_combo->installEventFilter(this);
    m_combo->view()->installEventFilter(this);
    // Only activated, the user's pick, leads to userSelected; selections made from code are
    // blocked in selectItem and appendItem.
    connect(m_combo, &QComboBox::activated, this, [this](int) { userSelected(); });
    setConstituent(m_combo);
    resize(120, m_combo->sizeHint().height());
}

ZanCombo::~ZanCombo() = default;

int ZanCombo::itemCount() const { return m_combo->count(); }

QString ZanCombo::itemText(int index) const { return m_combo->itemText(index); }

void ZanCombo::appendItem(const QString& text)
{
    const QSignalBlocker block(m_combo);
    const int before = m_combo->currentIndex();
    m_combo->addItem(text);
    // Restores the index from before the add. With an empty box that index is -1, so filling a
    // list selects nothing.
    m_combo->setCurrentIndex(before); // the box selects its first item on its own
    // The size hint depends on the entries, so layouts are told to ask for it again.
    updateGeometry();
}

void ZanCombo::clearItems()
{
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    updateGeometry();
}

QSize ZanCombo::sizeHint() const
{
    // Measured as the box measures itself, from the widest entry; the box's own policy is
    // not used, since it would also resize the box inside this control.
    const QFontMetrics metrics = m_combo->fontMetrics();
    // Text width starts at four average characters, so an empty box still gets some width; each
    // wider entry raises it.
    int text = 4 * metrics.averageCharWidth();
    for (int i = 0; i < m_combo->count(); ++i)
        text = std::max(text, metrics.horizontalAdvance(m_combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(m_combo);
    option.editable = false;
    option.frame = true;
    // One average character is added as margin, and the result is never lower than the box's own
    // height hint.
    return m_combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                              QSize(text + metrics.averageCharWidth(), metrics.height()), m_combo)
        .expandedTo(QSize(0, m_combo->sizeHint().height()));
}

QSize ZanCombo::minimumSizeHint() const
{
    // Same as sizeHint, so a layout cannot shrink the control below its widest entry.
    return sizeHint();
}

int ZanCombo::selectedItem() const { return m_combo->currentIndex(); }

void ZanCombo::selectItem(int index)
{
    const QSignalBlocker block(m_combo);
    m_combo->setCurrentIndex(index);
}

bool ZanCombo::handleKey(QKeyEvent* event)
{
    // A key that the relay is sending on again is let through without a second handling.
    if (resendingKey())
        return false;
    const bool listOpen = m_combo->view()->isVisible();
    const qint16 code = keyCodeFromQt(event->key());
    // F5 reloads even while the list is open and never reaches the box.
    if (code == vbKeyF5) {
        Refresh();
        return true;
    }
    // With the list open, the view handles navigation itself.
    if (listOpen)
        return false;
    const qint16 shift = shiftFromQt(event->modifiers());
    const bool arrow = code == vbKeyUp || code == vbKeyDown;
    // Arrows are held back only when BlockUpDown is set and the arrow is pressed alone or with
    // Ctrl alone; other combinations reach the box.
    const bool holdArrow = BlockUpDown() && arrow && (shift == 0 || shift == vbCtrlMask);
    return relayKeyDown(m_combo, event, holdArrow);
}

bool ZanCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress
        && (watched == m_combo || watched == m_combo->view()))
        return handleKey(static_cast<QKeyEvent*>(event));
    return ZanListBase::eventFilter(watched, event);
}

void ZanCombo::resizeEvent(QResizeEvent* event)
{
    ZanListBase::resizeEvent(event);
    const int h = m_combo->sizeHint().height();
    // The box spans the full width and keeps its own one-line height. A differing control height
    // is corrected by resize, which runs this handler once more.
    m_combo->setGeometry(0, 0, width(), h);
    if (height() != h)
        resize(width(), h);
}

void ZanCombo::InitProperties()
{
    // The items are cleared before the flags are reset, so no entries stay from earlier.
    Clear();
    setDataChanged(false);
    setBlockUpDown(false);
    setBlockClick(false);
    setSQL(QString());
    setSlownik(QString());
    setNullString(QString());
    setCanBeNull(false);
}

void ZanCombo::ReadProperties(const PropertyBag& bag)
{
    readCommonProperties(bag);
    // A design saved before "ToolTipText" existed keeps its tooltip under "HelpText" only.
    setToolTipText(bag.read(QStringLiteral("ToolTipText"),
                            bag.read(QStringLiteral("HelpText"), QString())).toString());
    // Enabled is read again after the common keys, defaulting to true when absent.
    setControlEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setBlockUpDown(bag.read(QStringLiteral("BlockUpDown"), false).toBool());
    setBlockClick(bag.read(QStringLiteral("BlockClick"), false).toBool());
}

void ZanCombo::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys<ZanListBase>(bag, *this, commonBagKeys());
    // HelpText is never written, so a design read through the fallback and saved again keeps its
    // tooltip under ToolTipText only.
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
    bag.write(QStringLiteral("BlockUpDown"), BlockUpDown(), false);
    bag.write(QStringLiteral("BlockClick"), BlockClick(), false);
}

} // namespace zan
