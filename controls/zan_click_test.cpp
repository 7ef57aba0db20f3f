// ZanClick: the lookup keys, Delete on a locked box, the Up/Down block, the button's focus
// hand-over, the layout rules and the property bag with its selection keys.
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/button_box_layout.h"
#include "controls/input_test_support.h"
#include "controls/variant_bag.h"
#include "controls/zan_click.h"

namespace zan {
namespace {

using test::HostWindow;

// Each test gets a control placed in a shown host window, its Change, Click, CmdLostFocus and
// KeyDown signals logged in order as text such as KeyDown:38:4, code then shift.
class ZanClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = host.place(new ZanClick, 160, 24);
        ASSERT_TRUE(host.show());
        QObject::connect(control, &ZanClick::Change, [this] { events << QStringLiteral("Change"); });
        QObject::connect(control, &ZanClick::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(control, &ZanClick::CmdLostFocus, [this] { events << QStringLiteral("CmdLostFocus"); });
        QObject::connect(control, &ZanClick::KeyDown, [this](qint16& code, qint16& shift) {
            events << QStringLiteral("KeyDown:%1:%2").arg(code).arg(shift);
        });
    }

    QLineEdit* box() { return control->textBox(); }

    HostWindow host;
    ZanClick* control = nullptr;
    QStringList events;
};

TEST_F(ZanClickTest, ANewInstance)
{
    EXPECT_EQ(control->Text(), QString());
    EXPECT_TRUE(control->Value().isNull());
    EXPECT_FALSE(control->DataChanged());
    EXPECT_TRUE(control->button()->isEnabled());
    EXPECT_EQ(control->ToolButText(), QString());
}

TEST_F(ZanClickTest, LookupKeysRaiseClickWithoutKeyDown)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString event;
    };
    // Alt+Up is the contrast case: it is not a lookup key and reaches the host as KeyDown with
    // shift 4.
    const std::vector<Case> cases{
        {Qt::Key_F4, Qt::NoModifier, "Click"},
        {Qt::Key_F4, Qt::ShiftModifier, "Click"},
        {Qt::Key_F4, Qt::ControlModifier, "Click"},
        {Qt::Key_Down, Qt::AltModifier, "Click"},
        {Qt::Key_Left, Qt::AltModifier, "Click"},
        {Qt::Key_Up, Qt::AltModifier, "KeyDown:38:4"},
    };
    control->setLocked(true);
    control->setEnabledClick(false); // the keys work without the button as well
    box()->setFocus();
    // The log is cleared before each key, so a missing or extra signal shows per case.
    for (const Case& c : cases) {
        events.clear();
        test::press(box(), c.key, c.mods);
        EXPECT_EQ(events, QStringList{c.event}) << c.event.toStdString();
    }
}

TEST_F(ZanClickTest, PolishLettersCarryTheirCodePageNumbers)
{
    QList<int> typed;
    // The handler logs the code it receives and rewrites one in place; the box then inserts the
    // rewritten letter, showing KeyPress can change what is typed.
    QObject::connect(control, &ZanClick::KeyPress, [&](qint16& ascii) {
        typed << ascii;
        if (ascii == 185) // "ą" becomes "ę"
            ascii = 234;
    });
    box()->setFocus();
    test::press(box(), Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ą"));
    test::press(box(), Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ż"));
    EXPECT_EQ(typed, (QList<int>{185, 191}));
    EXPECT_EQ(control->Text(), QStringLiteral("ęż"));
}

TEST_F(ZanClickTest, DeleteClearsALockedBox)
{
    control->setText(QStringLiteral("ABC"));
    control->setValue(vb::Variant(std::int32_t(12)));
    control->setLocked(true);
    control->setDataChanged(false);
    box()->setFocus();
    events.clear();
    // On a locked box the clear comes from keyDown, so Change precedes KeyDown and DataChanged is
    // set although typing is barred.
    QTest::keyClick(box(), Qt::Key_Delete);
    EXPECT_EQ(control->Text(), QString());
    EXPECT_TRUE(control->Value().isNull());
    EXPECT_TRUE(control->DataChanged());
    EXPECT_EQ(events, (QStringList{"Change", "KeyDown:46:0"}));

    control->setLocked(false);
    control->setText(QStringLiteral("ABC"));
    control->setValue(vb::Variant(std::int32_t(12)));
    box()->setCursorPosition(0);
    events.clear();
    // Unlocked, Delete is plain editing: KeyDown first, then the box removes one character and
    // fires Change; Value stays.
    QTest::keyClick(box(), Qt::Key_Delete);
    EXPECT_EQ(control->Text(), QStringLiteral("BC"));
    EXPECT_EQ(control->Value(), vb::Variant(std::int32_t(12)));
    EXPECT_EQ(events, (QStringList{"KeyDown:46:0", "Change"}));
}

TEST_F(ZanClickTest, BlockUpDownHoldsPlainAndCtrlArrows)
{
    control->setBlockUpDown(true);
    QString seen;
    QObject::connect(control, &ZanClick::KeyDown, [&](qint16& code, qint16&) { seen += QString::number(code) + ' '; });
    box()->setFocus();
    // Only the Shift+Up press falls through to the box; all three still reach the host, with shift
    // 0, 2 and 1.
    test::press(box(), Qt::Key_Up);
    test::press(box(), Qt::Key_Down, Qt::ControlModifier);
    test::press(box(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(events, (QStringList{"KeyDown:38:0", "KeyDown:40:2", "KeyDown:38:1"}));
}

TEST_F(ZanClickTest, ButtonClickHandsTheFocusToThePanel)
{
    control->button()->setFocus();
    events.clear();
    // The click raises Click, buttonClicked then moves the focus to the panel, and the button's
    // FocusOut raises CmdLostFocus.
    control->button()->click();
    EXPECT_EQ(events, (QStringList{"Click", "CmdLostFocus"}));
    EXPECT_TRUE(control->panel()->hasFocus());
}

TEST_F(ZanClickTest, EnabledClickAndEnabled)
{
    // EnabledClick switches the button alone; setControlEnabled then turns the button back on with
    // the control.
    control->setEnabledClick(false);
    EXPECT_TRUE(box()->isEnabled());
    EXPECT_FALSE(control->button()->isEnabled());
    control->setControlEnabled(true);
    EXPECT_TRUE(control->button()->isEnabled());
}

TEST_F(ZanClickTest, ValueIsNoTextChangeAndLeavingMovesTheCaretHome)
{
    // Setting Value raises no Change and leaves DataChanged false.
    control->setValue(vb::Variant(QStringLiteral("K1")));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(control->DataChanged());

    control->setText(QStringLiteral("Magazyn"));
    // A tab entry selects all the text; leaving through the host moves the caret home with nothing
    // selected.
    box()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box()->selectedText(), QStringLiteral("Magazyn"));
    host.leave();
    EXPECT_EQ(control->SelStart(), 0);
    EXPECT_EQ(control->SelLength(), 0);
}

TEST_F(ZanClickTest, LayoutRules)
{
    // A size below the minimum is raised to the layout's minimum width and height.
    control->resize(10, 2);
    EXPECT_EQ(control->size(), QSize(buttonBoxMinimumWidth(), buttonBoxMinimumHeight()));

    control->resize(160, 24);
    const int button = buttonBoxButtonWidth();
    // Without a border the box sits 1 pixel down and is 3 shorter than the control, and the button
    // fills the full height at the right end.
    control->setBorderStyle(BorderStyleType::None);
    EXPECT_EQ(box()->geometry(), QRect(0, 1, 160 - button, 24 - 3));
    EXPECT_EQ(control->button()->geometry(), QRect(160 - button, 0, button, 24));

    // With a border the box keeps 1 pixel off the top and bottom of the panel's inner rectangle
    // and ends where the button begins.
    control->setBorderStyle(BorderStyleType::FixedSingle);
    const QRect inner = control->panel()->contentsRect();
    EXPECT_EQ(box()->geometry().top(), inner.top() + 1);
    EXPECT_EQ(box()->geometry().bottom(), inner.bottom() - 1);
    EXPECT_EQ(box()->geometry().right() + 1, control->button()->geometry().left());
}

TEST(ZanClickBag, RoundTripAndStoredSelection)
{
    ZanClick fresh;
    PropertyBag empty;
    // A fresh control matches every default, so it writes no keys at all.
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(',').toStdString();

    ZanClick source;
    source.setText(QStringLiteral("C:/dane"));
    source.setLocked(true);
    source.setValue(vb::Variant(std::int32_t(7)));
    source.setMaxLength(20);
    source.setToolButText(QStringLiteral("Wybierz folder"));
    source.setBorderStyle(BorderStyleType::None);
    PropertyBag bag;
    source.WriteProperties(bag);
    EXPECT_TRUE(bag.contains(QStringLiteral("LockedText")));
    EXPECT_FALSE(bag.contains(QStringLiteral("Locked")));

    ZanClick loaded;
    loaded.ReadProperties(bag);
    EXPECT_TRUE(loaded.Locked());
    EXPECT_EQ(loaded.Text(), QStringLiteral("C:/dane"));
    EXPECT_EQ(loaded.Value(), vb::Variant(std::int32_t(7)));
    EXPECT_FALSE(loaded.DataChanged());
    PropertyBag again;
    loaded.WriteProperties(again);
    // Writing the loaded control again gives an identical bag, so read and write agree on every
    // key set above.
    EXPECT_EQ(again, bag);

    // A stored selection selects within the loaded text and never replaces any of it.
    PropertyBag selection{{QStringLiteral("Text"), QStringLiteral("ABCDEF")},
                          {QStringLiteral("SelLength"), 10},
                          {QStringLiteral("SelText"), QStringLiteral("zzz")},
                          {QStringLiteral("SelStart"), 2}};
    ZanClick selected;
    // SelStart 2 with SelLength 10 on a six-letter text selects the four letters to the end;
    // SelText zzz is ignored.
    selected.ReadProperties(selection);
    EXPECT_EQ(selected.Text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(selected.SelStart(), 2);
    EXPECT_EQ(selected.SelLength(), 4);
}

} // namespace
} // namespace zan
