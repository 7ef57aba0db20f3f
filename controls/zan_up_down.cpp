// ZanUpDown: the buddy link between box and spinner, the correction on leaving, the layout.
#include "controls/zan_up_down.h"

#include <QLineEdit>

#include "controls/bag_keys.h"
#include "controls/control_error.h"
#include "controls/focus_watch.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "controls/text_box_limit.h"
#include "controls/up_down_spinner.h"
#include "platform/ui/twips.h"
#include "platform/vb/numbers.h"

namespace zan {
namespace {

constexpr int kBoxBorder = 1;          // one window-border pixel
// Spinner width in twips. layOut turns it into pixels with ui::twipsToPixelsX.
constexpr double kSpinnerTwips = 216;
// Smallest width and height in twips that layOut allows. A border pixel is added on each side of
// both.
constexpr double kMinimumTwips = 150;

} // namespace

// The box starts with no length limit and the text Text1. These are the defaults ReadProperties
// reads and WriteProperties compares against, so a fresh control writes an empty bag.
ZanUpDown::ZanUpDown(QWidget* parent)
    : ZanControl(parent), m_box(new QLineEdit(this)), m_spinner(new UpDownSpinner(this))
{
    m_box->setObjectName(QStringLiteral("txtUpDown"));
    m_spinner->setObjectName(QStringLiteral("cmdUpDown"));
    m_box->setMaxLength(kNoLimit);
    m_box->setText(QStringLiteral("Text1"));
    // The spinner shows its value by setting the box's text. That setText fires textChanged, which
    // hands the same number back to the spinner.
    m_spinner->writeBuddy = [this](const QString& text) { m_box->setText(text); };
    setConstituent(m_box);
    setAutoFillBackground(true);
    resize(80, m_box->sizeHint().height());

    // Every text change, typed or set, goes through textChanged. So the spinner follows the box,
    // and one setText raises one Change.
    connect(m_box, &QLineEdit::textChanged, this, &ZanUpDown::textChanged);

    // Keys typed into the box are raised as this control's KeyDown, KeyPress and KeyUp. Their code
    // arguments are passed by reference to the handlers.
    auto* keys = new KeyRouter(m_box);
    keys->keyDown = [this](qint16& c, qint16& s) { Q_EMIT KeyDown(c, s); };
    keys->keyPress = [this](qint16& a) { Q_EMIT KeyPress(a); };
    keys->keyUp = [this](qint16& c, qint16& s) { Q_EMIT KeyUp(c, s); };

    auto* focus = new FocusWatch(this, m_box);
    // Only leaving the box corrects its text to Min..Max. While the user types, the box may hold
    // any text, letters included.
    focus->boxOut = [this] { boxLostFocus(); };

    // A click on the box is raised as Click. The relay on the control's own surface is handed to
    // relayMouseButtons.
    auto* boxMouse = new MouseRelay(m_box);
    boxMouse->click = [this] { Q_EMIT Click(); };
    auto* mouse = new MouseRelay(this);
    relayMouseButtons(mouse, this);
}

ZanUpDown::~ZanUpDown() = default;

void ZanUpDown::setControlEnabled(bool enabled)
{
    // The spinner is switched here; the base class is called afterwards with the same flag.
    m_spinner->setEnabled(enabled);
    ZanControl::setControlEnabled(enabled);
}

void ZanUpDown::setBackStyle(qint16 style)
{
    m_backStyle = style;
    // A style of 0 leaves the background unfilled so the parent shows through. Any other value
    // fills it.
    setAutoFillBackground(style != 0);
    notifyChanged(QStringLiteral("BackStyle"));
}

// Read back from the box's frame, so any nonzero style that was set reads as 1.
qint16 ZanUpDown::BorderStyle() const { return m_box->hasFrame() ? 1 : 0; }

void ZanUpDown::setBorderStyle(qint16 style)
{
    m_box->setFrame(style != 0);
    notifyChanged(QStringLiteral("BorderStyle"));
}

void ZanUpDown::Refresh() { m_box->update(); }

QString ZanUpDown::Text() const { return m_box->text(); }

void ZanUpDown::setText(const QString& text)
{
    m_box->setText(text);
    notifyChanged(QStringLiteral("Text"));
}

qint32 ZanUpDown::Value() const { return m_spinner->Value(); }

void ZanUpDown::setValue(qint32 value)
{
    // Values of 0 or less are stored as 0, so -4 gives 0. A value outside Min..Max throws from the
    // spinner before the box or the notification is touched.
    m_spinner->setValue(value > 0 ? value : 0);
    const QString shown = QString::number(m_spinner->Value());
    // The box is rewritten only when it shows something else. When the text already matches, no
    // second textChanged and no extra Change follow.
    if (m_box->text() != shown)
        m_box->setText(shown);
    notifyChanged(QStringLiteral("Value"));
}

qint32 ZanUpDown::Max() const { return m_spinner->Max(); }

void ZanUpDown::setMax(qint32 max)
{
    m_spinner->setMax(max);
    notifyChanged(QStringLiteral("Max"));
}

qint32 ZanUpDown::MaxLength() const
{
    // A length of kNoLimit or more is reported as 0, the value meaning no limit.
    return m_box->maxLength() >= kNoLimit ? 0 : m_box->maxLength();
}

void ZanUpDown::setMaxLength(qint32 length)
{
    // A negative length is refused before anything changes. A length of 0 is stored as kNoLimit.
    if (length < 0)
        throw ControlError(InvalidPropertyValue);
    m_box->setMaxLength(length == 0 ? kNoLimit : length);
    notifyChanged(QStringLiteral("MaxLength"));
}

qint32 ZanUpDown::Min() const { return m_spinner->Min(); }

void ZanUpDown::setMin(qint32 min)
{
    m_spinner->setMin(min);
    notifyChanged(QStringLiteral("Min"));
}

qint32 ZanUpDown::Increment() const { return m_spinner->Increment(); }

void ZanUpDown::setIncrement(qint32 step)
{
    m_spinner->setIncrement(step);
    notifyChanged(QStringLiteral("Increment"));
}

void ZanUpDown::textChanged()
{
    try {
        // Val reads the leading number of the text and toLong rounds it, halves to the even
        // neighbour. Typing "7.5" one key at a time gives 7, 7, then 8, and the spinner writes "8"
        // back. Typing "6.5" rounds to 6, which is already held, so the box keeps "6.5". A number
        // the spinner refuses throws here.
        m_spinner->setValue(vb::toLong(vb::Val(m_box->text())));
    } catch (const std::exception&) {
        // A number the spinner cannot take leaves it where it was.
    }
    // Change is raised on every text change, including one whose number the spinner refused, such
    // as "250" with Max 100.
    Q_EMIT Change();
}

void ZanUpDown::boxLostFocus()
{
    // The two checks run in turn on the current text. "0" with Min 1 becomes "1", and "250" with
    // Max 100 becomes "100". Text without a number has Val 0 and is raised to Min. Each setText
    // runs textChanged, so the spinner takes the corrected value.
    if (vb::Val(m_box->text()) < m_spinner->Min())
        m_box->setText(QString::number(m_spinner->Min()));
    if (vb::Val(m_box->text()) > m_spinner->Max())
        m_box->setText(QString::number(m_spinner->Max()));
}

void ZanUpDown::resizeEvent(QResizeEvent* event)
{
    ZanControl::resizeEvent(event);
    layOut();
}

void ZanUpDown::layOut()
{
    // The minimum is 150 twips in pixels plus a border pixel on each side. If 150 twips were 10
    // pixels, the minimum would be 12 by 12.
    const int minimumW = 2 * kBoxBorder + ui::twipsToPixelsX(kMinimumTwips);
    const int minimumH = 2 * kBoxBorder + ui::twipsToPixelsY(kMinimumTwips);
    // A control below the minimum is enlarged on the short sides only and not laid out now. The
    // resize calls resizeEvent again, which lays it out at the new size.
    if (height() < minimumH || width() < minimumW) {
        resize(std::max(width(), minimumW), std::max(height(), minimumH));
        return; // laid out by the resize this causes
    }
    // The box fills the control except for the bottom border pixel.
    m_box->setGeometry(0, 0, width(), height() - kBoxBorder);
    const int spinnerW = ui::twipsToPixelsX(kSpinnerTwips);
    // The spinner sits inside the box's right edge, two border pixels in from the right and the
    // top, and is four pixels shorter than the box. With a box 80 wide and a spinner 14 wide, it
    // starts at x = 64.
    m_spinner->setGeometry(m_box->width() - spinnerW - 2 * kBoxBorder, 2 * kBoxBorder, spinnerW,
                           m_box->height() - 4 * kBoxBorder);
}

void ZanUpDown::InitProperties() {}

void ZanUpDown::ReadProperties(const PropertyBag& bag)
{
    // Max is read before Min, and Text before Value, so the Text's number reaches the spinner
    // first. A stored Value replaces it only if the spinner accepts it: with Max 99999, Min 1,
    // Text 12 and Value 200000, the Value step throws and 12 remains. Enabled is read twice, once
    // for the box and once for the spinner.
    const std::vector<std::function<void()>> steps{
        [&] { setBackColor(bag.read(QStringLiteral("BackColor"), uint(SysWindow)).toUInt()); },
        [&] { setForeColor(bag.read(QStringLiteral("ForeColor"), uint(SysWindowText)).toUInt()); },
        [&] { m_box->setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool()); },
        [&] { m_spinner->setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool()); },
        [&] { setControlFont(bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>()); },
        [&] { setBackStyle(qint16(bag.read(QStringLiteral("BackStyle"), 1).toInt())); },
        [&] { setBorderStyle(qint16(bag.read(QStringLiteral("BorderStyle"), 1).toInt())); },
        [&] { setMax(bag.read(QStringLiteral("Max"), 10).toInt()); },
        [&] { setMin(bag.read(QStringLiteral("Min"), 0).toInt()); },
        [&] { setText(bag.read(QStringLiteral("Text"), QStringLiteral("Text1")).toString()); },
        [&] { m_spinner->setValue(bag.read(QStringLiteral("Value"), 0).toInt()); },
        [&] { setIncrement(bag.read(QStringLiteral("Increment"), 1).toInt()); },
        [&] { setMaxLength(bag.read(QStringLiteral("MaxLength"), 0).toInt()); },
    };
    // A value the box or the spinner refuses is skipped; loading goes on with the next key.
    for (const auto& step : steps) {
        try {
            step();
        } catch (const std::exception&) {
        }
    }
    // MaxLength is raised to the number of characters of Max written out. Max 99999 with a stored
    // MaxLength 3 gives 5. A MaxLength of 0, meaning no limit, becomes a limit of 3 for Max 250.
    const int maxDigits = int(QString::number(m_spinner->Max()).length());
    if (MaxLength() < maxDigits)
        m_box->setMaxLength(maxDigits);
}

void ZanUpDown::WriteProperties(PropertyBag& bag) const
{
    // As the bag tests show, a key equal to its third argument is not written. A fresh control
    // therefore leaves the bag empty.
    writeBagKeys(bag, *this, colorFontKeys<ZanUpDown>());
    // BackStyle comes from the stored field, while BorderStyle is read from the box's frame.
    bag.write(QStringLiteral("BackStyle"), int(m_backStyle), 1);
    bag.write(QStringLiteral("BorderStyle"), int(BorderStyle()), 1);
    bag.write(QStringLiteral("Text"), Text(), QStringLiteral("Text1"));
    bag.write(QStringLiteral("Value"), Value(), 0);
    bag.write(QStringLiteral("Max"), Max(), 10);
    bag.write(QStringLiteral("MaxLength"), MaxLength(), 0);
    bag.write(QStringLiteral("Min"), Min(), 0);
    bag.write(QStringLiteral("Increment"), Increment(), 1);
}

} // namespace zan
