// Keys and ListIndex: where the drop-down box and the list boxes differ.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/control_error.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_list_check.h"

namespace zan {
namespace {

// Records KeyDown, Click and Refreshed; `answer` replaces the key code the host returns.
struct EventLog {
    QStringList events;
    // The value -1 leaves the host's code as it came; 0 or more replaces it, and 0 means the key
    // is swallowed.
    qint16 answer = -1;

    void attach(ZanListBase& c)
    {
        // KeyDown passes code and shift by reference, so a write to code here is what the control
        // reads back after the signal.
        QObject::connect(&c, &ZanListBase::KeyDown, &c, [this](qint16& code, qint16& shift) {
            events << QStringLiteral("KeyDown:%1:%2").arg(code).arg(shift);
            if (answer >= 0)
                code = answer;
        });
        QObject::connect(&c, &ZanListBase::Click, &c, [this] { events << QStringLiteral("Click"); });
        QObject::connect(&c, &ZanListBase::Refreshed, &c, [this] { events << QStringLiteral("Refreshed"); });
    }
};

// One key press with its modifiers held, without separate presses of the modifier keys.
void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Because no separate modifier presses are sent, Shift+Down logs a single KeyDown, for the
    // arrow only.
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(w, &up);
}

void fill(ZanListBase& c)
{
    // The literal list gives three entries, and index 1 leaves room to move both up and down.
    c.setSQL(QStringLiteral("LIST a;A|b;B|c;C"));
    c.Refresh();
    c.setListIndex(1);
}

TEST(ZanComboKeys, BlockUpDownHoldsPlainArrowsButReportsThem)
{
    ZanCombo c;
    fill(c);
    EventLog log;
    log.attach(c);
    c.setBlockUpDown(true);
    // With BlockUpDown on, a plain Down in the drop-down box still reaches KeyDown as 40 with
    // shift 0, but it leaves the index unchanged and raises no Click.
    QTest::keyClick(c.comboBox(), Qt::Key_Down);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("KeyDown:40:0")});

    log.events.clear();
    // Shift+Down is not held back: the index moves from 1 to 2, and Click follows KeyDown.
    press(c.comboBox(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("KeyDown:40:1"), QStringLiteral("Click")}));

    c.setBlockUpDown(false);
    log.events.clear();
    QTest::keyClick(c.comboBox(), Qt::Key_Up);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("KeyDown:38:0"), QStringLiteral("Click")}));

    log.events.clear();
    log.answer = 0; // the host swallows the key
    QTest::keyClick(c.comboBox(), Qt::Key_Up);
    EXPECT_EQ(c.ListIndex(), 1);
    // The swallowed Up leaves the index at 1, even though BlockUpDown is off.
    EXPECT_EQ(log.events, QStringList{QStringLiteral("KeyDown:38:0")});
}

TEST(ZanComboKeys, F5RefreshesAlsoWhileTheListIsOpen)
{
    ZanCombo c;
    fill(c);
    c.show();
    EventLog log;
    log.attach(c);
    QTest::keyClick(c.comboBox(), Qt::Key_F5);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("Refreshed")});

    // With the popup open the keys go to its view, so F5 must be caught there too. The log shows
    // that A pressed in the view raises no KeyDown and no Click.
    c.comboBox()->showPopup();
    QAbstractItemView* view = c.comboBox()->view();
    ASSERT_TRUE(view->isVisible());
    log.events.clear();
    QTest::keyClick(view, Qt::Key_A);
    QTest::keyClick(view, Qt::Key_F5);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("Refreshed")});
    c.comboBox()->hidePopup();
}

TEST(ZanListKeys, BlockUpDownLetsArrowsMoveWithoutReportingThem)
{
    ZanList c;
    fill(c);
    EventLog log;
    log.attach(c);
    c.setBlockUpDown(true);
    // The list box behaves the other way round: with BlockUpDown on, Down moves the selection and
    // raises Click, but raises no KeyDown.
    QTest::keyClick(c.listWidget(), Qt::Key_Down);
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("Click")});

    c.setBlockUpDown(false);
    log.events.clear();
    QTest::keyClick(c.listWidget(), Qt::Key_Up);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("KeyDown:38:0"), QStringLiteral("Click")}));

    log.events.clear();
    QTest::keyClick(c.listWidget(), Qt::Key_F5);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("Refreshed")});
}

TEST(ListIndex, OutOfRangeIsIgnoredByTheComboAndAnErrorFromTheLists)
{
    ZanCombo combo;
    fill(combo);
    // The drop-down box accepts an out-of-range index with no error and keeps its index.
    EXPECT_NO_THROW(combo.setListIndex(99));
    EXPECT_EQ(combo.ListIndex(), 1);

    ZanList list;
    ZanListCheck check;
    for (ZanListBase* c : {static_cast<ZanListBase*>(&list), static_cast<ZanListBase*>(&check)}) {
        fill(*c);
        try {
            // The list boxes throw a ControlError numbered 380 and also keep their index at 1.
            c->setListIndex(99);
            ADD_FAILURE() << "no error";
        } catch (const ControlError& e) {
            EXPECT_EQ(e.number(), 380);
        }
        EXPECT_EQ(c->ListIndex(), 1);
    }
}

TEST(ZanListMouse, UserSelectionRaisesClickAndSetsDataChanged)
{
    ZanList c;
    fill(c);
    c.resize(200, 200);
    c.show();
    // DataChanged is cleared first, so the check below proves that the click set it.
    c.setDataChanged(false);
    EventLog log;
    log.attach(c);
    QListWidget* box = c.listWidget();
    // The click lands at the centre of the third item's rectangle, which is index 2.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(2)).center());
    EXPECT_EQ(c.ListIndex(), 2);
    EXPECT_TRUE(c.DataChanged());
    EXPECT_EQ(log.events, QStringList{QStringLiteral("Click")});
}

} // namespace
} // namespace zan
