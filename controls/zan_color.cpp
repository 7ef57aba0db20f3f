// ZanColor: the palette search of Value, the colour dialog and the layout.
#include "controls/zan_color.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QSignalBlocker>
#include <QToolButton>

#include "controls/bag_keys.h"
#include "controls/color_palette.h"
#include "controls/key_router.h"
#include "controls/mouse_relay.h"
#include "platform/ui/prompt_service.h"
#include "platform/ui/twips.h"

namespace zan {
namespace {

// Widths in pixels of the swatch at the left and of the frame that holds the "..." button at the
// right; the list takes all the width left between them.
constexpr int kSwatchWidth = 20;
constexpr int kFrameWidth = 20;
// Inset of the button inside its frame, used twice on each side: with a 20 pixel frame the button
// is 20 - 4 = 16 pixels wide and h - 4 high.
constexpr int kColorBorder = 1;

} // namespace

ZanColor::ZanColor(QWidget* parent)
    : ZanControl(parent), m_swatchBox(new QFrame(this)), m_list(new QComboBox(this)),
      m_buttonFrame(new QFrame(this)), m_button(new QToolButton(m_buttonFrame))
{
    m_swatchBox->setObjectName(QStringLiteral("picColor"));
    m_swatchBox->setFrameShape(QFrame::Box);
    m_swatchBox->setAutoFillBackground(true);
    m_list->setObjectName(QStringLiteral("cmbColor"));
    m_list->setEditable(false);
    m_buttonFrame->setObjectName(QStringLiteral("picBack"));
    m_button->setObjectName(QStringLiteral("cmdColor"));
    m_button->setText(QStringLiteral("..."));
    // Each palette entry becomes one list item whose data is its colour number; select, setValue
    // and otherColor read colours back from that data, never from the caption.
    for (const PaletteEntry& entry : colorPalette())
        m_list->addItem(QString::fromUtf16(entry.caption), uint(entry.color));
    setConstituent(m_list);

    // activated fires only for the user's picks; select blocks the list's own signals while it
    // moves the index from code.
    connect(m_list, &QComboBox::activated, this, &ZanColor::select);
    connect(m_button, &QToolButton::clicked, this, &ZanColor::chooseColor);

    auto* keys = new KeyRouter(m_list);
    // Code 117 opens the colour dialog first and is then passed on as KeyDown, so the host sees
    // the key only after the dialog has closed.
    keys->keyDown = [this](qint16& code, qint16& shift) {
        if (code == 117)
            chooseColor();
        Q_EMIT KeyDown(code, shift);
    };
    auto* mouse = new MouseRelay(this);
    relayMouseButtons(mouse, this);

    // Starts on the default entry; Click is raised here too, before anyone can have connected to
    // it.
    select(0);
    resize(150, m_list->sizeHint().height());
}

ZanColor::~ZanColor() = default;

void ZanColor::setControlEnabled(bool enabled)
{
    m_button->setEnabled(enabled);
    ZanControl::setControlEnabled(enabled);
}

void ZanColor::Refresh() { m_list->update(); }

OleColor ZanColor::otherColor() const
{
    return OleColor(m_list->itemData(OtherColorIndex).toUInt());
}

void ZanColor::select(int index)
{
    {
        // Blocked so that moving the index from code raises no index signals from the list; the
        // Click below is the only report.
        const QSignalBlocker block(m_list);
        m_list->setCurrentIndex(index);
    }
    m_swatch = OleColor(m_list->itemData(index).toUInt());
    paintSwatch();
    Q_EMIT Click();
}

void ZanColor::paintSwatch()
{
    QPalette palette = m_swatchBox->palette();
    // The test expects colour 1 from the default entry to paint as the plain colour 1, not as a
    // system colour.
    palette.setColor(QPalette::Window, toQColor(m_swatch, QApplication::palette()));
    m_swatchBox->setPalette(palette);
}

void ZanColor::setValue(OleColor color)
{
    // A number that is no colour, such as 0x81000000 in the test, also clears the other colour to
    // 0 and falls back to entry 0, whose data gives Value 1.
    if (!isValidOleColor(color)) {
        m_list->setItemData(OtherColorIndex, 0u);
        select(0);
        notifyChanged(QStringLiteral("Value"));
        return;
    }
    m_swatch = color;
    paintSwatch();
    int found = -1;
    // The first match wins. After a reset, 0 finds the earlier named entry before entry 17, which
    // also holds 0. A number already stored as the other colour is found again in entry 17.
    for (int i = 0; i <= OtherColorIndex && found < 0; ++i)
        if (OleColor(m_list->itemData(i).toUInt()) == color)
            found = i;
    if (found < 0) {
        m_list->setItemData(OtherColorIndex, uint(color));
        found = OtherColorIndex;
    }
    select(found);
    notifyChanged(QStringLiteral("Value"));
}

void ZanColor::chooseColor()
{
    const std::optional<QColor> chosen = ui::ShowColor(toQColor(m_swatch, QApplication::palette()));
    if (!chosen)
        return;
    setValue(oleColorOf(*chosen));
    // Stored even when the colour matched a named entry, so a confirmed red (255) leaves
    // otherColor at 255.
    m_list->setItemData(OtherColorIndex, uint(m_swatch));
    m_list->setFocus(Qt::OtherFocusReason);
}

void ZanColor::resizeEvent(QResizeEvent* event)
{
    ZanControl::resizeEvent(event);
    layOut();
}

void ZanColor::layOut()
{
    const int h = m_list->sizeHint().height();
    const int minW = kSwatchWidth + kFrameWidth + ui::twipsToPixelsX(315);
    // A wrong height or a width under the minimum is corrected first. resize raises another
    // resizeEvent, which lays out at the corrected size, so returning here avoids a layout at the
    // stale size.
    if (height() != h || width() < minW) {
        resize(std::max(width(), minW), h);
        return;
    }
    m_swatchBox->setGeometry(0, 0, kSwatchWidth, h);
    const int listW = width() - kSwatchWidth - kFrameWidth;
    m_list->setGeometry(kSwatchWidth, 0, listW, h);
    m_buttonFrame->setGeometry(kSwatchWidth + listW, 0, kFrameWidth, h);
    m_button->setGeometry(2 * kColorBorder, 2 * kColorBorder, kFrameWidth - 4 * kColorBorder, h - 4 * kColorBorder);
}

void ZanColor::InitProperties()
{
    // Entry 13, which the test reads back as 255.
    select(13);
}

void ZanColor::ReadProperties(const PropertyBag& bag)
{
    readBagKeys(bag, *this, colorFontKeys<ZanColor>());
    // A missing Value gives SysButtonFace, which no entry holds, so the list shows "Inny
    // kolor...". WriteProperties leaves out the same default, so a fresh control with Value 1 does
    // write its Value.
    setValue(bag.read(QStringLiteral("Value"), uint(SysButtonFace)).toUInt());
    setToolTipText(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
}

void ZanColor::WriteProperties(PropertyBag& bag) const
{
    writeBagKeys(bag, *this, colorFontKeys<ZanColor>());
    bag.write(QStringLiteral("Value"), uint(m_swatch), uint(SysButtonFace));
    bag.write(QStringLiteral("ToolTipText"), ToolTipText(), QString());
}

} // namespace zan
