// ZanColor: the palette search of Value, "Inny kolor...", the colour dialog (confirmed and
// cancelled) and the property bag.
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/color_palette.h"
#include "controls/input_test_support.h"
#include "controls/zan_color.h"
#include "testing/scripted_prompts.h"

namespace zan {
namespace {

using test::HostWindow;

class ZanColorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Placed in a shown host window, 160 by 24 pixels, so key clicks and focus changes reach
        // the list.
        control = host.place(new ZanColor, 160, 24);
        ASSERT_TRUE(host.show());
        // Counts Click signals; each case resets the count to check that every setValue raises
        // exactly one.
        QObject::connect(control, &ZanColor::Click, [this] { ++clicks; });
    }

    QString selected() const { return control->list()->currentText(); }

    HostWindow host;
    ZanColor* control = nullptr;
    int clicks = 0;
};

TEST_F(ZanColorTest, ValueLooksUpThePaletteInOrder)
{
    EXPECT_EQ(control->Value(), 1u); // created with the default entry
    struct Case {
        OleColor value;
        const char16_t* entry;
        OleColor readBack;
    };
    // Cases run in order on one control, so the other colour stored by one case is seen by the
    // next: the repeated 123456 is found in entry 17, and the refused number clears it.
    const std::vector<Case> cases{
        {0, u"Czarny", 0},                  // 0 finds "Czarny" before "Inny kolor..."
        {1, u"...(domyślny)", 1},
        {0xFFFFFF, u"Biały", 0xFFFFFF},
        {255, u"Jasnoczerwony", 255},
        {123456, u"Inny kolor...", 123456},
        {123456, u"Inny kolor...", 123456}, // found again in entry 17
        {0x81000000, u"...(domyślny)", 1},  // no colour: the default entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        clicks = 0;
        control->setValue(c.value);
        EXPECT_EQ(selected(), QString::fromUtf16(c.entry));
        EXPECT_EQ(control->Value(), c.readBack);
        EXPECT_EQ(clicks, 1);
    }
    EXPECT_EQ(control->otherColor(), 0u); // reset by the refused colour
}

TEST_F(ZanColorTest, OtherColourIsKeptWhileNamedEntriesAreChosen)
{
    control->setValue(123456);
    QComboBox* list = control->list();
    // activated does not move the index, so it is set first, as a user's pick would do. The three
    // clicks come from setValue and the two activations.
    list->setCurrentIndex(1);
    Q_EMIT list->activated(1);
    EXPECT_EQ(control->Value(), 0u);
    Q_EMIT list->activated(OtherColorIndex);
    EXPECT_EQ(control->Value(), 123456u);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ZanColorTest, DialogConfirmedAndCancelled)
{
    zz::testing::ScriptedPrompts prompts;
    // The scripted dialog answers the next colour prompt with red, which as a colour number is 255
    // and matches a named entry.
    prompts.expectColour(QString(), QColor(255, 0, 0));
    control->setValue(0x00FF00);
    control->button()->click();
    EXPECT_EQ(selected(), QStringLiteral("Jasnoczerwony"));
    EXPECT_EQ(control->Value(), 255u);
    EXPECT_EQ(control->otherColor(), 255u);
    // The dialog starts at the swatch's colour, which is green from the setValue above.
    EXPECT_EQ(prompts.shown().last().initialColour, QColor(0, 255, 0));

    // F6 in the list opens it too; Esc (cancel) keeps colour and entry.
    prompts.expectColour(QString(), std::nullopt);
    // Collects KeyDown codes to show that the key is still relayed after the cancelled dialog.
    QStringList keys;
    QObject::connect(control, &ZanColor::KeyDown, [&](qint16& c, qint16&) { keys << QString::number(c); });
    control->list()->setFocus();
    QTest::keyClick(control->list(), Qt::Key_F6);
    EXPECT_EQ(selected(), QStringLiteral("Jasnoczerwony"));
    EXPECT_EQ(control->Value(), 255u);
    EXPECT_EQ(keys, QStringList{"117"});
}

TEST_F(ZanColorTest, TheDefaultEntryShowsColourOneNotASystemColour)
{
    control->setValue(1);
    // Value 1, read with red in the low byte, gives QColor(1, 0, 0).
    EXPECT_EQ(control->swatch()->palette().color(QPalette::Window), QColor(1, 0, 0));
}

TEST(ZanColorBag, RoundTrip)
{
    ZanColor fresh;
    PropertyBag saved;
    fresh.WriteProperties(saved);
    // Only Value is written, since the fresh control's 1 differs from the bag default while every
    // other key equals its default.
    EXPECT_EQ(saved.keys(), QStringList{"Value"}); // 1 differs from the default &H8000000F&

    ZanColor loaded;
    loaded.ReadProperties(saved);
    EXPECT_EQ(loaded.Value(), 1u);
    EXPECT_EQ(loaded.list()->currentIndex(), 0);

    ZanColor red;
    red.ReadProperties(PropertyBag{{QStringLiteral("Value"), 255u}, {QStringLiteral("Enabled"), false}});
    EXPECT_EQ(red.list()->currentText(), QStringLiteral("Jasnoczerwony"));
    EXPECT_EQ(red.otherColor(), 0u);
    // Enabled false reaches the button through the setControlEnabled override, not only the list.
    EXPECT_FALSE(red.button()->isEnabled());

    ZanColor missing;
    missing.ReadProperties(PropertyBag{});
    EXPECT_EQ(missing.Value(), SysButtonFace);
    // An empty bag yields SysButtonFace, which is not in the palette, so entry 17 is selected;
    // writing back leaves the bag empty because every value equals its default.
    EXPECT_EQ(missing.list()->currentIndex(), OtherColorIndex);
    PropertyBag empty;
    missing.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty());

    ZanColor designed;
    designed.InitProperties();
    // InitProperties selects the red entry.
    EXPECT_EQ(designed.Value(), 255u);
}

} // namespace
} // namespace zan
