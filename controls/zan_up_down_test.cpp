// ZanUpDown: the box and the spinner kept equal, correction to the limits on leaving,
// MaxLength raised on loading, the minimum size and the property bag.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/input_test_support.h"
#include "controls/control_error.h"
#include "controls/up_down_spinner.h"
#include "controls/zan_up_down.h"
#include "platform/ui/twips.h"

namespace zan {
namespace {

using test::HostWindow;

// Each test places a fresh control, 80 by 24, in a shown host window and counts its Change
// signals.
class ZanUpDownTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = host.place(new ZanUpDown, 80, 24);
        ASSERT_TRUE(host.show());
        QObject::connect(control, &ZanUpDown::Change, [this] { ++changes; });
    }

    HostWindow host;
    ZanUpDown* control = nullptr;
    int changes = 0;
};

// With Min 1 and Max 100, each case selects the whole text, types the characters one by one, then
// moves the focus away. "250" is refused at its last key, leaving 25, and leaving the box sets it
// to 100. "abc" reads as 0 and is raised to 1.
TEST_F(ZanUpDownTest, TypedTextIsCorrectedToTheLimitsOnLeaving)
{
    control->setMax(100);
    control->setMin(1);
    struct Case {
        const char* typed;
        QString shown;
        qint32 value;
    };
    const std::vector<Case> cases{
        {"0", QStringLiteral("1"), 1},     {"250", QStringLiteral("100"), 100},
        {"42", QStringLiteral("42"), 42},  {"abc", QStringLiteral("1"), 1},
        // Halves go to the even neighbour; a new value is written back into the box.
        {"7.5", QStringLiteral("8"), 8}, {"6.5", QStringLiteral("6.5"), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        control->textBox()->setFocus(Qt::TabFocusReason);
        control->textBox()->selectAll();
        QTest::keyClicks(control->textBox(), QLatin1String(c.typed));
        host.leave();
        EXPECT_EQ(control->Text(), c.shown);
        EXPECT_EQ(control->Value(), c.value);
    }
}

// Text drives Value and Value drives Text. The spinner's own buttons step by Increment and stop at
// Max.
TEST_F(ZanUpDownTest, TextAndValueFollowEachOther)
{
    control->setText(QStringLiteral("7"));
    EXPECT_EQ(control->Value(), 7);
    // Exactly one Change for one setText.
    EXPECT_EQ(changes, 1);

    // -4 is stored as 0, and the box is rewritten to show it.
    control->setValue(-4);
    EXPECT_EQ(control->Value(), 0);
    EXPECT_EQ(control->Text(), QStringLiteral("0"));
    EXPECT_THROW(control->setValue(11), ControlError); // outside the spinner's 0..10

    control->setValue(9);
    // From 9, the first click reaches 10 and the second stays there.
    control->spinner()->upButton()->click();
    control->spinner()->upButton()->click();
    EXPECT_EQ(control->Value(), 10); // stops at Max
    EXPECT_EQ(control->Text(), QStringLiteral("10"));
    control->setIncrement(4);
    // With Increment 4, one click down from 10 gives 6.
    control->spinner()->downButton()->click();
    EXPECT_EQ(control->Text(), QStringLiteral("6"));
}

// Letters are not filtered out of the box. The events arrive in the order down, press, up,
// carrying the key code for X (88) and the character code for x (120).
TEST_F(ZanUpDownTest, EveryKeyIsRelayedAndLettersCanBeTyped)
{
    QStringList events;
    QObject::connect(control, &ZanUpDown::KeyDown, [&](qint16& c, qint16&) { events << QStringLiteral("D%1").arg(c); });
    QObject::connect(control, &ZanUpDown::KeyPress, [&](qint16& a) { events << QStringLiteral("P%1").arg(a); });
    QObject::connect(control, &ZanUpDown::KeyUp, [&](qint16& c, qint16&) { events << QStringLiteral("U%1").arg(c); });
    control->textBox()->setFocus(Qt::TabFocusReason);
    control->textBox()->clear();
    QTest::keyClicks(control->textBox(), QStringLiteral("x"));
    EXPECT_EQ(control->Text(), QStringLiteral("x"));
    EXPECT_EQ(events, (QStringList{"D88", "P120", "U88"}));
}

TEST_F(ZanUpDownTest, ASmallControlIsEnlarged)
{
    // Shrinking to 1 by 1 makes layOut grow both sides back to 150 twips in pixels plus two border
    // pixels.
    control->resize(1, 1);
    const int minimumW = 2 + ui::twipsToPixelsX(150);
    const int minimumH = 2 + ui::twipsToPixelsY(150);
    EXPECT_EQ(control->size(), QSize(minimumW, minimumH));
}

// A fresh control writes nothing, and a loaded one writes back only its non-default keys. Reading
// that bag into a new control and writing it again must give the same bag.
TEST(ZanUpDownBag, RoundTripAndMaxLength)
{
    ZanUpDown fresh;
    PropertyBag empty;
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(',').toStdString();

    // MaxLength grows to the digits of Max; a stored Value outside the range is skipped.
    PropertyBag design{{QStringLiteral("Max"), 99999}, {QStringLiteral("Min"), 1},
                       {QStringLiteral("Text"), QStringLiteral("12")},
                       {QStringLiteral("Value"), 200000}, {QStringLiteral("MaxLength"), 3},
                       {QStringLiteral("Increment"), 5}, {QStringLiteral("Enabled"), false}};
    ZanUpDown loaded;
    loaded.ReadProperties(design);
    // Max 99999 has five digits, so the stored MaxLength of 3 is raised to 5.
    EXPECT_EQ(loaded.MaxLength(), 5);
    // Text 12 sets the value. The stored Value 200000 lies outside 1..99999 and is skipped.
    EXPECT_EQ(loaded.Value(), 12);
    EXPECT_EQ(loaded.Increment(), 5);
    // Enabled false reaches both the box and the spinner.
    EXPECT_FALSE(loaded.ControlEnabled());
    EXPECT_FALSE(loaded.spinner()->isEnabled());

    PropertyBag saved;
    loaded.WriteProperties(saved);
    // Keys come out in WriteProperties' order, without BackStyle and BorderStyle, which are at
    // their defaults.
    EXPECT_EQ(saved.keys(), (QStringList{"Enabled", "Text", "Value", "Max", "MaxLength", "Min", "Increment"}));
    ZanUpDown again;
    again.ReadProperties(saved);
    PropertyBag resaved;
    again.WriteProperties(resaved);
    EXPECT_EQ(resaved, saved);

    // With no MaxLength stored, the three digits of Max 250 become the limit.
    PropertyBag noLimit{{QStringLiteral("Max"), 250}};
    ZanUpDown limited;
    limited.ReadProperties(noLimit);
    EXPECT_EQ(limited.MaxLength(), 3);
}

} // namespace
} // namespace zan
