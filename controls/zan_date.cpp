// ZanDate: the box's key and focus handling, the changed flag and the calendar's opening.
#include "controls/zan_date.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include "controls/bag_keys.h"
#include "controls/control_beep.h"
#include "controls/control_error.h"
#include "controls/date_text.h"
#include "controls/focus_watch.h"
#include "controls/frm_month.h"
#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/popup_placement.h"
#include "controls/variant_bag.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/select_on_entry.h"
#include "platform/vb/dates.h"

namespace zan {
namespace {

// Default FormatMask for a new control and for the bag, so a control on this mask writes no
// FormatMask key.
const QString kShortDate = QStringLiteral("Short Date");

// A 9 by 10 pixel calendar sheet for the button.
QIcon calendarGlyph()
{
    // Drawn inside the 9 by 10 pixmap: an outlined square from row 1, a two-row black band at its
    // top, and six dots on columns 2, 4 and 6 of rows 5 and 7.
    QPixmap pixmap(9, 10);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 1, 8, 8);
    p.fillRect(0, 1, 9, 2, Qt::black);
    for (int y = 5; y <= 7; y += 2)
        for (int x = 2; x <= 6; x += 2)
            p.drawPoint(x, y);
    return QIcon(pixmap);
}

bool isDateLikeZero(const vb::Variant& v)
{
    // Empty text and "0" count as zero.
    if (v.isString())
        return v.get<QString>().isEmpty() || v.get<QString>() == QLatin1String("0");
    // Booleans are numeric but excluded, so False is not taken as a zero date; a number whose
    // conversion throws counts as not zero.
    if (v.isNumeric() && !v.holds<bool>()) {
        try {
            return v.toDouble() == 0;
        } catch (const std::exception&) {
            return false;
        }
    }
    return false;
}

} // namespace

ZanDate::ZanDate(QWidget* parent)
    : ZanButtonBox(parent, 1), m_box(new QLineEdit(panel())), m_regional(RegionalValues::current()),
      m_formatMask(kShortDate)
{
    setBoxAndButton(m_box, new QToolButton(panel()));
    m_box->setObjectName(QStringLiteral("txtDate"));
    m_box->setFrame(false);
    button()->setObjectName(QStringLiteral("cmdDate"));
    button()->setIcon(calendarGlyph());
    // The button takes no focus, so clicking it leaves the focus, and the box's focus handling,
    // where they were.
    button()->setFocusPolicy(Qt::NoFocus);
    setConstituent(m_box);
    resize(100, m_box->sizeHint().height() + 2);

    connect(m_box, &QLineEdit::textChanged, this, &ZanDate::textChanged);
    connect(button(), &QToolButton::clicked, this, &ZanDate::toggleCalendar);

    // The box's key presses go through keyDown and keyPress first; key releases pass straight on
    // as KeyUp.
    auto* keys = new KeyRouter(m_box);
    keys->keyDown = [this](qint16& c, qint16& s) { keyDown(c, s); };
    keys->keyPress = [this](qint16& a) { keyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { Q_EMIT KeyUp(c, s); };

    // boxIn and boxOut follow the box alone; controlExit runs when the focus leaves the whole
    // control.
    auto* focus = new FocusWatch(this, m_box);
    focus->boxIn = [this] { boxGotFocus(); };
    focus->boxOut = [this] { boxLostFocus(); };
    focus->controlExit = [this] { controlLostFocus(); };
    // Entering the box selects its date, also when a click brings the focus.
    ui::selectAllOnEntry(m_box);

    auto* mouse = new MouseRelay(m_box);
    relayMouseButtons(mouse, this);
    mouse->dblClick = [this] { Q_EMIT DblClick(); };
}

ZanDate::~ZanDate()
{
    // The popup is parented to the window, not to this control, so it is deleted here; the
    // QPointer reads null if it is already gone.
    delete m_popup.data();
}

frmMonth* ZanDate::popup() const
{
    return m_popup.data();
}

void ZanDate::showEvent(QShowEvent* event)
{
    ZanButtonBox::showEvent(event);
    // Only a show from the program, not one raised by the window system, resets the value to today
    // when CurrentDate is set, and marks it changed.
    if (m_currentDate && !event->spontaneous()) {
        m_value = vb::Variant(vb::today());
        m_dataChanged = true;
    }
}

void ZanDate::Refresh() { m_box->update(); }

QString ZanDate::Text() const { return m_box->text(); }

void ZanDate::setText(const QString& text)
{
    // Empty text clears the value to null; other text is parsed, and a text that does not parse
    // also leaves null.
    if (text.isEmpty()) {
        m_value = vb::Variant::null();
        m_box->setText(QString());
    } else {
        parseText(text);
    }
    notifyChanged(QStringLiteral("Text"));
    m_dataChanged = true;
}

vb::Variant ZanDate::Value()
{
    // Zero-like values (empty or "0" text, numeric zero) are turned into null and stored that way,
    // so later reads also see null.
    if (isDateLikeZero(m_value))
        m_value = vb::Variant::null();
    return m_value;
}

void ZanDate::setValue(const vb::Variant& value)
{
    // A missing argument counts as null.
    m_value = value.isMissing() ? vb::Variant::null() : value;
    showValue();
    notifyChanged(QStringLiteral("Value"));
    m_dataChanged = true;
}

void ZanDate::showValue()
{
    m_box->setText(dateShownText(m_value, m_formatMask));
}

void ZanDate::setWhatsThisHelpID(qint32 id)
{
    m_whatsThisHelpID = id;
    notifyChanged(QStringLiteral("WhatsThisHelpID"));
}

bool ZanDate::Locked() const { return m_box->isReadOnly(); }

void ZanDate::setLocked(bool locked)
{
    m_box->setReadOnly(locked);
    // Locking also disables the calendar button, so neither typing nor the calendar can change the
    // date.
    button()->setEnabled(!locked);
    notifyChanged(QStringLiteral("Locked"));
}

bool ZanDate::DataChanged()
{
    // The flag is cleared when the text equals the text at focus and no calendar pick happened,
    // even if edits were undone on the way, such as typing a digit and deleting it.
    if (m_box->text() == m_textAtFocus && !m_calendarPicked)
        m_dataChanged = false;
    return m_dataChanged;
}

void ZanDate::setCurrentDate(bool current)
{
    // Throws outside a designer.
    requireDesignForSet();
    m_currentDate = current;
    notifyChanged(QStringLiteral("CurrentDate"));
}

void ZanDate::setBlockUpDown(bool block)
{
    m_blockUpDown = block;
    notifyChanged(QStringLiteral("BlockUpDown"));
}

void ZanDate::setAppearance(AppearanceType appearance)
{
    m_appearance = appearance;
    notifyChanged(QStringLiteral("Appearance"));
}

bool ZanDate::EnabledClick() const { return button()->isEnabled(); }

void ZanDate::setEnabledClick(bool enabled)
{
    button()->setEnabled(enabled);
    notifyChanged(QStringLiteral("EnabledClick"));
}

void ZanDate::setFormatMask(const QString& mask)
{
    m_formatMask = mask;
    // An empty mask drops the value. Otherwise the value is shown in the new mask and that text is
    // parsed back, so m_value becomes what the mask can show.
    if (mask.isEmpty()) {
        m_value = vb::Variant::null();
        m_box->setText(QString());
    } else {
        setValue(m_value);
        parseText(m_box->text());
    }
    notifyChanged(QStringLiteral("FormatMask"));
}

bool ZanDate::parseText(const QString& text)
{
    const std::optional<ParsedDate> parsed = parseDateText(text, m_formatMask, m_regional);
    // On failure the box keeps the typed text while the value becomes null; the caller decides
    // what to do with the text.
    if (!parsed) {
        m_value = vb::Variant::null();
        return false;
    }
    m_value = parsed->value;
    // Empty text leaves the box as it is; any other text is replaced by the parsed date in its
    // shown form.
    if (!text.isEmpty())
        m_box->setText(parsed->shown);
    return true;
}

void ZanDate::textChanged()
{
    // Every text edit, by the user or by code, marks the data changed and raises Change.
    m_dataChanged = true;
    Q_EMIT Change();
}

void ZanDate::boxGotFocus()
{
    // Taking the focus closes an open calendar.
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    // Kept so that DataChanged and the focus loss can tell whether the text ended where it
    // started.
    m_textAtFocus = m_box->text();
    m_box->selectAll();
}

void ZanDate::boxLostFocus()
{
    bool refused = false;
    if (m_box->text().isEmpty()) {
        m_value = vb::Variant::null();
    } else if (!parseText(m_box->text())) {
        refused = true;
        ui::MsgBox(QStringLiteral("Błędna data. Wprowadź datę w formacie: ")
                       + dateMaskForMessage(m_formatMask, m_regional),
                   ui::vbExclamation | ui::vbOKOnly, QStringLiteral("Błąd formatu daty"));
    }
    // Change is raised with the flag set. The flag is then cleared again if the text is back to
    // what it was at focus and no calendar pick happened. The calendar flag is used once.
    m_dataChanged = true;
    Q_EMIT Change();
    if (m_box->text() == m_textAtFocus && !m_calendarPicked)
        m_dataChanged = false;
    m_calendarPicked = false;
    // A refused date puts the focus back into the box after the message.
    if (refused)
        m_box->setFocus(Qt::OtherFocusReason);
}

void ZanDate::controlLostFocus()
{
    // Runs when the focus leaves the whole control; an invalid text here is cleared with a beep
    // instead of a message.
    if (m_box->text().isEmpty()) {
        m_value = vb::Variant::null();
        m_dataChanged = true;
        Q_EMIT Change();
    } else if (!parseText(m_box->text())) {
        controlBeep();
        m_box->setText(QString());
        m_value = vb::Variant::null();
    }
}

void ZanDate::stepDate(int days)
{
    vb::Date base = vb::today();
    // Steps from the shown value, or from today when the box is empty, the value is null or it
    // converts to no date; code 33 on an empty box gives today plus 7.
    if (!m_box->text().isEmpty() && !m_value.isNull()) {
        try {
            base = m_value.toDate();
        } catch (const std::exception&) {
            // A value that is no date steps from today.
        }
    }
    m_value = vb::Variant(vb::Date{base.serial + days});
    showValue();
    m_dataChanged = true;
}

void ZanDate::keyDown(qint16& code, qint16& shift)
{
    QClipboard* clipboard = QApplication::clipboard();
    // With Ctrl, code 67 copies the selection and code 88 copies it and empties the box. The
    // clipboard is cleared first, so an empty selection leaves it empty.
    if (shift == vbCtrlMask && (code == 67 || code == 88)) {
        clipboard->clear();
        clipboard->setText(m_box->selectedText());
        if (code == 88) {
            m_box->setText(QString());
            m_dataChanged = true;
        }
    } else if (shift == vbCtrlMask && code == 86) {
        // Pasting replaces the whole text, not only the selection.
        m_box->setText(clipboard->text());
        m_dataChanged = true;
    } else if (shift == vbCtrlMask && code == vbKeyA) {
        m_box->selectAll();
    } else if ((code == vbKeyUp || code == vbKeyDown) && (shift == 0 || shift == vbCtrlMask)
               && m_blockUpDown) {
        // Relayed before the code is zeroed, so the host sees the arrow while the box ignores it.
        Q_EMIT KeyDown(code, shift);
        code = 0;
        return;
    } else if (code == vbKeyUp || code == vbKeyDown || code == 33 || code == 34) {
        // Up and down step one day; 33 and 34 step a week forward and back.
        const int days = code == vbKeyUp ? 1 : code == vbKeyDown ? -1 : code == 33 ? 7 : -7;
        stepDate(days);
        // Forward steps put the cursor at position 1.
        if (code == vbKeyUp || code == 33)
            m_box->setCursorPosition(1);
        // Keys handled here are zeroed and not relayed.
        code = 0;
        return;
    } else if (code == 45) {
        m_value = vb::Variant(vb::today());
        showValue();
        m_dataChanged = true;
        code = 0;
        return;
    } else if (code == 115) {
        // Code 115 opens or closes the calendar and is still relayed as KeyDown.
        toggleCalendar();
    }
    Q_EMIT KeyDown(code, shift);
}

void ZanDate::keyPress(qint16& ascii)
{
    const QChar c{char16_t(ascii)};
    // Digits, dot, comma, slash and the regional date separator are let through and mark the data
    // changed.
    const bool dateChar = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
                          || c == QLatin1Char(',') || c == QLatin1Char('/')
                          || QString(c) == m_regional.dateSeparator;
    if (dateChar) {
        m_dataChanged = true;
        Q_EMIT KeyPress(ascii);
    } else if (ascii == 8) {
        Q_EMIT KeyPress(ascii);
    } else {
        ascii = 0;
    }
}

void ZanDate::toggleCalendar()
{
    if (!m_popup) {
        // Created once, on the window. Later calls reuse it, and a call while it is shown hides
        // it.
        m_popup = new frmMonth(window());
        m_popup->ParentControl = this;
        m_popup->DateMask = m_formatMask;
    } else if (m_popup->isVisible()) {
        m_popup->hide();
        return;
    }
    try {
        const vb::Variant value = Value();
        // A null value opens at today's date; Value() also turns zero-like values into null here.
        m_popup->showDate(value.isNull() ? QDate::currentDate() : value.toDate().toQDate());
    } catch (const std::exception&) {
        // A value the calendar cannot take leaves it at its previous date.
    }
    // Placed from the control's position and the popup's size before it is shown and activated;
    // Click is raised only on opening.
    m_popup->move(popupPositionFor(this, m_popup->size()));
    m_popup->show();
    m_popup->raise();
    m_popup->activateWindow();
    Q_EMIT Click();
}

void ZanDate::InitProperties()
{
    // The data-changed flag is left as it is.
    m_value = vb::Variant(vb::today());
    m_formatMask = kShortDate;
    showValue();
    m_currentDate = false;
    m_blockUpDown = false;
}

namespace {

using D = ZanDate;

const BagKeys<D>& dateHeadKeys()
{
    // Text writes into the box directly, which runs textChanged and sets the data-changed flag;
    // ReadProperties clears the flag after this list. Locked sets the box read-only without
    // disabling the button, unlike setLocked.
    static const BagKeys<D> keys{
        backColorKey<D>(),
        foreColorKey<D>(),
        enabledKey<D>(),
        fontKey<D>(),
        {QStringLiteral("BorderStyle"), fixedDefault<D>(1),
         [](const D& c) { return QVariant(int(c.BorderStyle())); },
         [](D& c, const QVariant& v) { c.setBorderStyle(BorderStyleType(v.toInt())); }},
        {QStringLiteral("Text"), fixedDefault<D>(QString()),
         [](const D& c) { return QVariant(c.Text()); },
         [](D& c, const QVariant& v) { c.textBox()->setText(v.toString()); }},
        {QStringLiteral("Value"), fixedDefault<D>(toBagValue(vb::Variant::null())),
         [](const D& c) { return toBagValue(c.valueField()); },
         [](D& c, const QVariant& v) { c.setValueField(fromBagValue(v)); }},
        {QStringLiteral("WhatsThisHelpID"), fixedDefault<D>(0),
         [](const D& c) { return QVariant(c.WhatsThisHelpID()); },
         [](D& c, const QVariant& v) { c.setWhatsThisHelpID(v.toInt()); }},
        {QStringLiteral("Locked"), fixedDefault<D>(false),
         [](const D& c) { return QVariant(c.Locked()); },
         [](D& c, const QVariant& v) { c.textBox()->setReadOnly(v.toBool()); }},
        {QStringLiteral("CurrentDate"), fixedDefault<D>(false),
         [](const D& c) { return QVariant(c.CurrentDate()); },
         [](D& c, const QVariant& v) { c.setCurrentDateField(v.toBool()); }},
    };
    return keys;
}

const BagKeys<D>& dateTailKeys()
{
    // Read after the data-changed flag is cleared; FormatMask goes through setFormatMaskField
    // rather than setFormatMask.
    static const BagKeys<D> keys{
        {QStringLiteral("BlockUpDown"), fixedDefault<D>(false),
         [](const D& c) { return QVariant(c.BlockUpDown()); },
         [](D& c, const QVariant& v) { c.setBlockUpDown(v.toBool()); }},
        {QStringLiteral("Appearance"), fixedDefault<D>(1),
         [](const D& c) { return QVariant(int(c.Appearance())); },
         [](D& c, const QVariant& v) { c.setAppearance(AppearanceType(v.toInt())); }},
        {QStringLiteral("EnabledClick"), fixedDefault<D>(true),
         [](const D& c) { return QVariant(c.EnabledClick()); },
         [](D& c, const QVariant& v) { c.setEnabledClick(v.toBool()); }},
        {QStringLiteral("FormatMask"), fixedDefault<D>(kShortDate),
         [](const D& c) { return QVariant(c.FormatMask()); },
         [](D& c, const QVariant& v) { c.setFormatMaskField(v.toString()); }},
    };
    return keys;
}

} // namespace

void ZanDate::ReadProperties(const PropertyBag& bag)
{
    readBagKeys(bag, *this, dateHeadKeys());
    // Loading the head keys, Text among them, set the flag through textChanged, so a loaded
    // control starts unchanged.
    m_dataChanged = false;
    readBagKeys(bag, *this, dateTailKeys());
    // A CurrentDate control ignores the saved value and shows today.
    if (m_currentDate) {
        m_value = vb::Variant(vb::today());
        showValue();
    }
    // Only a borderless control is laid out again here.
    if (BorderStyle() == BorderStyleType::None)
        layOut();
    // ToolTipText is read last, outside the key lists, and defaults to empty.
    setToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
}

void ZanDate::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys(bag, *this, dateHeadKeys());
    writeBagKeys(bag, *this, dateTailKeys());
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
}

} // namespace zan
