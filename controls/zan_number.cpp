// ZanNumber's two text forms, its key filter and its range check.
#include "controls/zan_number.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "controls/bag_keys.h"
#include "controls/control_error.h"
#include "controls/control_beep.h"
#include "controls/focus_watch.h"
#include "controls/key_codes.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/number_text.h"
#include "controls/text_box_limit.h"
#include "controls/variant_bag.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/select_on_entry.h"
#include "platform/vb/functions.h"

namespace zan {
namespace {

// The default mask, used at construction, by InitProperties and as the MaskPicture bag default.
const QString kDefaultMask = QStringLiteral("#,##0.00");
constexpr qint16 kNumberCtrlAChar = 1; // the character Ctrl+A types

// VB's If on a comparison: Null counts as False.
bool holds(const vb::Variant& v)
{
    return !v.isNull() && v.toBool();
}

// Null or a comparison that throws counts as not less, so range checks let values that cannot be
// compared pass.
bool less(const vb::Variant& a, const vb::Variant& b)
{
    try {
        return holds(vb::lessThan(a, b));
    } catch (const std::exception&) {
        return false;
    }
}

// A comparison that throws counts as a difference, so setValue rewrites the box.
bool differs(const vb::Variant& a, const vb::Variant& b)
{
    try {
        return holds(vb::notEquals(a, b));
    } catch (const std::exception&) {
        return true;
    }
}

} // namespace

// The regional separators are read once here; later changes to them are not seen by this control.
ZanNumber::ZanNumber(QWidget* parent)
    : ZanControl(parent), m_box(new QLineEdit(this)), m_regional(RegionalValues::current()),
      m_maskPicture(kDefaultMask)
{
    m_box->setObjectName(QStringLiteral("txtNumber"));
    m_box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // kNoLimit stands for MaxLength 0, and MaxLength reads it back as 0.
    m_box->setMaxLength(kNoLimit);
    setConstituent(m_box);
    resize(100, m_box->sizeHint().height());

    // Keeps m_value in step with the box's text on every change, unless BlockChange is on.
    connect(m_box, &QLineEdit::textChanged, this, &ZanNumber::textChanged);

    auto* keys = new KeyRouter(m_box);
    keys->keyDown = [this](qint16& c, qint16& s) { keyDown(c, s); };
    keys->keyPress = [this](qint16& a) { keyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { keyUp(c, s); };

    // Entering the box shows the plain number. Leaving the box formats the text and checks the
    // range. controlExit runs the final format and range clear when focus leaves the control.
    auto* focus = new FocusWatch(this, m_box);
    focus->boxIn = [this] { boxGotFocus(); };
    focus->boxOut = [this] { boxLostFocus(); };
    focus->controlExit = [this] { controlLostFocus(); };
    // Entering the box selects its text, also when a click brings the focus.
    ui::selectAllOnEntry(m_box);

    auto* mouse = new MouseRelay(m_box);
    relayMouseButtons(mouse, this);
    mouse->click = [this] { Q_EMIT Click(); };
    mouse->dblClick = [this] { Q_EMIT DblClick(); };
}

ZanNumber::~ZanNumber() = default;

void ZanNumber::resizeEvent(QResizeEvent* event)
{
    ZanControl::resizeEvent(event);
    // The box fills the control. A wider control may now have room for a number shown as marks.
    m_box->setGeometry(rect());
    showMarkedValue();
}

void ZanNumber::showMarkedValue()
{
    // Marks stand for a number the box was too narrow for when it was given (a window laid
    // out after its figures were filled in, or widened since): once it has room, the number.
    if (m_value.isNull() || m_box->hasFocus() || !m_box->text().contains(QLatin1Char('#')))
        return;
    // The number is formatted again from m_value. If it still does not fit, the marks stay.
    const QString s = formatted(m_value.toString());
    if (!fits(s))
        return;
    // The caller's BlockChange setting is saved and restored, so this method does not switch off a
    // block that was already on.
    const bool block = m_blockChange;
    m_blockChange = true; // the value is the one the box held: no change to report
    m_box->setText(s);
    m_blockChange = block;
}

QSize ZanNumber::sizeHint() const
{
    return m_box->sizeHint();
}

QSize ZanNumber::minimumSizeHint() const
{
    return m_box->minimumSizeHint();
}

// Refresh also clears DataChanged.
void ZanNumber::Refresh()
{
    m_box->update();
    m_dataChanged = false;
}

bool ZanNumber::Locked() const { return m_box->isReadOnly(); }

void ZanNumber::setLocked(bool locked)
{
    m_box->setReadOnly(locked);
    notifyChanged(QStringLiteral("Locked"));
}

QWidget* ZanNumber::hWnd() const { return m_box; }

QString ZanNumber::Text() const { return m_box->text(); }

qint32 ZanNumber::MaxLength() const
{
    // Any stored length at or above kNoLimit reads as 0, which means no limit.
    return m_box->maxLength() >= kNoLimit ? 0 : m_box->maxLength();
}

void ZanNumber::setMaxLength(qint32 length)
{
    if (length < 0)
        throw ControlError(InvalidPropertyValue);
    m_box->setMaxLength(length == 0 ? kNoLimit : length);
    notifyChanged(QStringLiteral("MaxLength"));
}

void ZanNumber::setWhatsThisHelpID(qint32 id)
{
    m_whatsThisHelpID = id;
    notifyChanged(QStringLiteral("WhatsThisHelpID"));
}

BorderStyleType ZanNumber::BorderStyle() const
{
    // Only a frame maps to FixedSingle; setting any other style removes the frame.
    return m_box->hasFrame() ? BorderStyleType::FixedSingle : BorderStyleType::None;
}

void ZanNumber::setBorderStyle(BorderStyleType style)
{
    m_box->setFrame(style == BorderStyleType::FixedSingle);
    notifyChanged(QStringLiteral("BorderStyle"));
}

AlignmentType ZanNumber::Alignment() const
{
    // Only the horizontal bits are read. Right is tested first, so a mix of Right and Center flags
    // reads as Right_Justify.
    const Qt::Alignment a = m_box->alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignRight)
        return AlignmentType::Right_Justify;
    if (a & Qt::AlignHCenter)
        return AlignmentType::Center;
    return AlignmentType::Left_Justify;
}

void ZanNumber::setAlignment(AlignmentType alignment)
{
    Qt::Alignment a = Qt::AlignLeft;
    if (alignment == AlignmentType::Right_Justify)
        a = Qt::AlignRight;
    else if (alignment == AlignmentType::Center)
        a = Qt::AlignHCenter;
    m_box->setAlignment(a | Qt::AlignVCenter);
    notifyChanged(QStringLiteral("Alignment"));
}

void ZanNumber::setMaskPicture(const QString& mask)
{
    m_maskPicture = mask;
    notifyChanged(QStringLiteral("MaskPicture"));
}

void ZanNumber::setMaxValue(const vb::Variant& value)
{
    // The bound is narrowed to single precision, so range checks compare against the float nearest
    // the given number.
    m_maxValue = vb::toSingle(value.toDouble());
    notifyChanged(QStringLiteral("MaxValue"));
}

void ZanNumber::setMinValue(const vb::Variant& value)
{
    m_minValue = vb::toSingle(value.toDouble());
    notifyChanged(QStringLiteral("MinValue"));
}

void ZanNumber::setCheckRange(bool check)
{
    m_checkRange = check;
    notifyChanged(QStringLiteral("CheckRange"));
}

void ZanNumber::setAppearance(AppearanceType appearance)
{
    m_appearance = appearance;
    notifyChanged(QStringLiteral("Appearance"));
}

void ZanNumber::setBlockChange(bool block)
{
    m_blockChange = block;
    notifyChanged(QStringLiteral("BlockChange"));
}

// For example, text 50 pixels wide fits only in a box wider than 61 pixels (50 × 1.22 = 61).
bool ZanNumber::fits(const QString& text) const
{
    // The surface's font, which Font does not change, with VB's margin of 22 percent.
    return fontMetrics().horizontalAdvance(text) * 1.22 < m_box->width();
}

QString ZanNumber::formatted(const QString& text) const
{
    return formatNumberText(text, m_maskPicture, m_regional);
}

// Null is never out of range. Both bounds are inclusive, because only a strict "less" fails. With
// the default bounds of 0 and 0, only 0 passes when CheckRange is on.
bool ZanNumber::outOfRange(const vb::Variant& value) const
{
    if (value.isNull())
        return false;
    return less(value, vb::Variant(m_minValue)) || less(vb::Variant(m_maxValue), value);
}

void ZanNumber::setValue(const vb::Variant& value)
{
    vb::Variant v = value;
    // Missing, Empty and an empty string all become Null, which empties the box.
    if (v.isMissing() || v.isEmpty() || (!v.isNull() && v.toString().isEmpty()))
        v = vb::Variant::null();
    // With CheckRange on, the value is clamped. For example, with MinValue 1 and MaxValue 10, 15
    // becomes 10 and −3 becomes 1.
    if (m_checkRange && !v.isNull()) {
        if (less(v, vb::Variant(m_minValue)))
            v = vb::Variant(m_minValue);
        else if (less(vb::Variant(m_maxValue), v))
            v = vb::Variant(m_maxValue);
    }
    if (v.isNull()) {
        m_box->setText(QString());
        m_value = vb::Variant::null(); // also when the box was empty already
    } else {
        QString s = formatted(v.toString());
        // Text that is too wide is cut down by fitTextToWidth, which may return marks.
        if (!fits(s))
            s = fitTextToWidth(s, [this](const QString& t) { return fits(t); });
        // For marks, the box and m_value change only when the value differs, so setting the same
        // value again does not rewrite the marks. textChanged ignores text with '#', so m_value
        // keeps v.
        if (s.contains(QLatin1Char('#'))) {
            if (m_value.isNull() || differs(v, m_value)) {
                m_value = v;
                m_box->setText(s);
            }
        } else {
            // setText below triggers textChanged, which, unless BlockChange is on, replaces
            // m_value with the number read back from the formatted text.
            m_value = v;
            m_box->setText(s);
        }
    }
    // Raised on every call, even when Null is set or nothing changed.
    m_dataChanged = true;
    notifyChanged(QStringLiteral("Value"));
}

void ZanNumber::setText(const QString& text)
{
    // Grouping is removed, and the text counts as numeric with either '.' or the local decimal
    // separator. Val then reads t with '.' as the decimal point.
    const QString t = unformatNumberText(text, m_regional);
    QString local = t;
    local.replace(QLatin1Char('.'), m_regional.decimalSeparator);
    if (vb::IsNumeric(vb::Variant(t)) || vb::IsNumeric(vb::Variant(local))) {
        setValue(vb::Variant(vb::Val(t)));
    } else {
        // Non-numeric text such as "abc" empties the box. Change is raised here as well as by the
        // box's own text change in setValue.
        setValue(vb::Variant::null());
        Q_EMIT Change();
    }
    m_dataChanged = true;
    notifyChanged(QStringLiteral("Text"));
}

void ZanNumber::textChanged()
{
    // With BlockChange on, the value is not updated and Change is not raised.
    if (m_blockChange)
        return;
    const QString text = m_box->text();
    // Empty text makes the value Null, marks leave the value unchanged, and any other text is
    // parsed with the regional separators.
    if (text.isEmpty())
        m_value = vb::Variant::null();
    else if (!text.contains(QLatin1Char('#')))
        m_value = vb::Variant(numberOfText(text, m_regional));
    Q_EMIT Change();
}

void ZanNumber::boxGotFocus()
{
    // The plain form is shown under the block, so entering the box neither raises Change nor
    // alters the value.
    m_blockChange = true;
    m_box->setText(plainNumberText(m_box->text(), m_regional));
    m_blockChange = false;
    m_box->selectAll();
}

void ZanNumber::boxLostFocus()
{
    m_box->setText(formatted(m_box->text()));
    // The check runs on m_value, which textChanged updated during typing and again on the
    // formatting just above.
    const bool refused = m_checkRange && outOfRange(m_value);
    if (refused) {
        ui::MsgBox(QStringLiteral("Przekroczony zakres liczby. Wprowadź liczbę z zakresu: [")
                       + vb::singleToString(m_minValue) + QStringLiteral("...")
                       + vb::singleToString(m_maxValue) + QStringLiteral("]."),
                   ui::vbExclamation, QStringLiteral("Bład zakresu liczby"));
    }
    const QString text = m_box->text();
    // A lone "-" or text that does not match m_value formatted with the mask is cleared. Marks are
    // kept.
    if (!text.contains(QLatin1Char('#'))
        && (text == QLatin1String("-") || text != vb::formatText(m_value, m_maskPicture)))
        m_box->setText(QString());
    if (refused) {
        // The focus has left the control before it is put back: the leaving step runs
        // now (it empties the box), then the user is back in the box.
        controlLostFocus();
        m_box->setFocus(Qt::OtherFocusReason);
    }
}

void ZanNumber::controlLostFocus()
{
    m_box->setText(formatted(m_box->text()));
    if (m_checkRange) {
        // The number read from the text is compared with the float bounds. For example, with
        // MinValue 0 and MaxValue 100, "150" empties the box.
        const double n = numberOfText(m_box->text(), m_regional);
        if (n < m_minValue || n > m_maxValue)
            m_box->setText(QString());
    }
}

void ZanNumber::keyDown(qint16& code, qint16& shift)
{
    // Plain or Ctrl Up/Down are reported to KeyDown, after which the code is set to 0.
    if ((code == vbKeyUp || code == vbKeyDown) && (shift == 0 || shift == vbCtrlMask)) {
        Q_EMIT KeyDown(code, shift);
        code = 0;
        return;
    }
    // Ctrl+Tab (9) is zeroed without being reported.
    if (code == 9 && shift == vbCtrlMask) {
        code = 0;
        shift = 0;
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    // Ctrl+C (67) and Ctrl+X (88) copy the selection to the clipboard. Ctrl+X then empties the
    // whole box, not just the selection.
    if (shift == vbCtrlMask && (code == 67 || code == 88)) {
        clipboard->clear();
        clipboard->setText(m_box->selectedText());
        if (code == 88)
            m_box->setText(QString());
    } else if (shift == vbCtrlMask && code == 86) {
        // Ctrl+V (86) replaces the whole text with the clipboard's text rather than inserting at
        // the cursor.
        m_box->setText(clipboard->text());
    } else if (shift == vbCtrlMask && code == vbKeyA) {
        m_box->selectAll();
    }
    Q_EMIT KeyDown(code, shift);
}

void ZanNumber::keyPress(qint16& ascii)
{
    const QString dec = m_regional.decimalSeparator;
    // Both '.' and ',' become the first character of the local decimal separator. If there is no
    // separator, the key is left as typed.
    if (ascii == '.' || ascii == ',')
        ascii = dec.isEmpty() ? ascii : qint16(dec.at(0).unicode());
    const QChar ch{char16_t(ascii)};
    const QString text = m_box->text();
    const bool wholeSelected = m_box->selectedText().length() == text.length();

    bool acceptAtOnce = false;
    // Unless the whole text is selected, a second separator only moves the cursor past the first
    // one. A first separator is accepted without the length and fit checks.
    if (ch == dec) {
        if (!wholeSelected) {
            const qsizetype at = text.indexOf(dec);
            if (at >= 0) {
                m_box->setCursorPosition(int(at + dec.length()));
                ascii = 0;
                return;
            }
            acceptAtOnce = true;
        }
    } else if (ch == QLatin1Char('-') && !wholeSelected) {
        const qsizetype at = text.indexOf(QLatin1Char('-'));
        if (at >= 0) {
            m_box->setCursorPosition(int(at + 1));
            ascii = 0;
            return;
        }
        m_box->setCursorPosition(0);
    }

    if (!acceptAtOnce) {
        const qint32 maxLength = MaxLength();
        // Without a selection, a character that would make the text longer than MaxLength is
        // refused. Codes 8 and 46 are exempt.
        if (!m_box->hasSelectedText() && maxLength > 0 && ascii != 8 && ascii != 46
            && text.length() + 1 > maxLength) {
            ascii = 0;
            return;
        }
        const bool numberChar = ch == QLatin1Char('-') || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                                || ch == dec;
        if (numberChar) {
            const bool selection = m_box->hasSelectedText();
            bool accept;
            // If the current text fits, the key is accepted when the formatted text with the new
            // character still fits. Otherwise it is accepted only if a decimal separator is
            // already present or text is selected. If the current text does not fit, only typing
            // over a selection is allowed.
            if (fits(text)) {
                if (fits(formatted(text + ch)))
                    accept = true;
                else
                    accept = text.contains(dec) || selection;
            } else {
                accept = selection;
            }
            if (!accept) {
                controlBeep();
                ascii = 0;
                return;
            }
        } else if (ascii == kNumberCtrlAChar) {
            // Its work, the selection, was done on key down; it types nothing.
            ascii = 0;
            return;
        } else if (ascii != 8) {
            controlBeep();
            ascii = 0;
            return;
        }
    }
    Q_EMIT KeyPress(ascii);
}

void ZanNumber::keyUp(qint16& code, qint16& shift)
{
    // Only digit codes 48 to 57 and codes 45, 8 and 46 reach KeyUp; every other key up is not
    // reported.
    if ((code >= 48 && code <= 57) || code == 45 || code == 8 || code == 46)
        Q_EMIT KeyUp(code, shift);
}

void ZanNumber::InitProperties()
{
    // Resets the stored fields to their defaults; Locked, MaxLength and the box's look keep their
    // values.
    m_type = vb::Variant(std::int32_t(0));
    m_value = vb::Variant::null();
    m_maskPicture = kDefaultMask;
    m_maxValue = 0;
    m_minValue = 0;
    m_checkRange = false;
    m_blockChange = false;
}

namespace {

using N = ZanNumber;

// Keys up to "Text"; DataChanged is cleared between the two halves.
const BagKeys<N>& numberHeadKeys()
{
    static const BagKeys<N> keys{
        backColorKey<N>(),
        foreColorKey<N>(),
        enabledKey<N>(),
        fontKey<N>(),
        {QStringLiteral("Type"), fixedDefault<N>(toBagValue(vb::Variant(std::int32_t(0)))),
         [](const N& c) { return toBagValue(c.typeField()); },
         [](N& c, const QVariant& v) { c.setTypeField(fromBagValue(v)); }},
        {QStringLiteral("Locked"), fixedDefault<N>(false),
         [](const N& c) { return QVariant(c.Locked()); },
         [](N& c, const QVariant& v) { c.setLocked(v.toBool()); }},
        {QStringLiteral("Value"), fixedDefault<N>(toBagValue(vb::Variant::null())),
         [](const N& c) { return toBagValue(c.Value()); },
         [](N& c, const QVariant& v) { c.setValueField(fromBagValue(v)); }},
        {QStringLiteral("Text"), fixedDefault<N>(QString()),
         [](const N& c) { return QVariant(c.Text()); },
         [](N& c, const QVariant& v) { c.textBox()->setText(v.toString()); }},
    };
    return keys;
}

const BagKeys<N>& numberTailKeys()
{
    // The BorderStyle and Alignment defaults are 1. The bounds are written as floats, to match
    // their single-precision storage.
    static const BagKeys<N> keys{
        {QStringLiteral("MaxLength"), fixedDefault<N>(0),
         [](const N& c) { return QVariant(c.MaxLength()); },
         [](N& c, const QVariant& v) { c.setMaxLength(v.toInt()); }},
        {QStringLiteral("WhatsThisHelpID"), fixedDefault<N>(0),
         [](const N& c) { return QVariant(c.WhatsThisHelpID()); },
         [](N& c, const QVariant& v) { c.setWhatsThisHelpID(v.toInt()); }},
        {QStringLiteral("BorderStyle"), fixedDefault<N>(1),
         [](const N& c) { return QVariant(int(c.BorderStyle())); },
         [](N& c, const QVariant& v) { c.setBorderStyle(BorderStyleType(v.toInt())); }},
        {QStringLiteral("Alignment"), fixedDefault<N>(1),
         [](const N& c) { return QVariant(int(c.Alignment())); },
         [](N& c, const QVariant& v) { c.setAlignment(AlignmentType(v.toInt())); }},
        {QStringLiteral("MaskPicture"), fixedDefault<N>(kDefaultMask),
         [](const N& c) { return QVariant(c.MaskPicture()); },
         [](N& c, const QVariant& v) { c.setMaskPicture(v.toString()); }},
        {QStringLiteral("MaxValue"), fixedDefault<N>(0.0f),
         [](const N& c) { return QVariant(float(c.MaxValue().toDouble())); },
         [](N& c, const QVariant& v) { c.setMaxValue(vb::Variant(v.toDouble())); }},
        {QStringLiteral("MinValue"), fixedDefault<N>(0.0f),
         [](const N& c) { return QVariant(float(c.MinValue().toDouble())); },
         [](N& c, const QVariant& v) { c.setMinValue(vb::Variant(v.toDouble())); }},
        {QStringLiteral("CheckRange"), fixedDefault<N>(false),
         [](const N& c) { return QVariant(c.CheckRange()); },
         [](N& c, const QVariant& v) { c.setCheckRange(v.toBool()); }},
        {QStringLiteral("Appearance"), fixedDefault<N>(1),
         [](const N& c) { return QVariant(int(c.Appearance())); },
         [](N& c, const QVariant& v) { c.setAppearance(AppearanceType(v.toInt())); }},
        {QStringLiteral("BlockChange"), fixedDefault<N>(false),
         [](const N& c) { return QVariant(c.BlockChange()); },
         [](N& c, const QVariant& v) { c.setBlockChange(v.toBool()); }},
        {QStringLiteral("ToolTipText"), fixedDefault<N>(QString()),
         [](const N& c) { return QVariant(c.ToolTipText()); },
         [](N& c, const QVariant& v) { c.setToolTipText(v.toString()); }},
    };
    return keys;
}

} // namespace

void ZanNumber::ReadProperties(const PropertyBag& bag)
{
    readBagKeys(bag, *this, numberHeadKeys());
    // Clears whatever the head keys did to DataChanged; the tail setters shown do not set it.
    m_dataChanged = false;
    readBagKeys(bag, *this, numberTailKeys());
}

void ZanNumber::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys(bag, *this, numberHeadKeys());
    writeBagKeys(bag, *this, numberTailKeys());
}

} // namespace zan
