// ZanDate and its calendar pop-up under Polish settings: reading typed dates (completion and
// refusals), the step keys, the changed flag, the format message, the calendar's writing
// back and placement, and the property bag.
#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/control_error.h"
#include "controls/date_text.h"
#include "controls/frm_month.h"
#include "controls/input_test_support.h"
#include "controls/popup_placement.h"
#include "controls/variant_bag.h"
#include "controls/zan_date.h"
#include "platform/vb/dates.h"
#include "testing/scripted_prompts.h"

namespace zan {
namespace {

using test::HostWindow;

// Wraps a DateSerial day in a Variant so expected values compare directly with what Value()
// returns.
vb::Variant date(int y, int m, int d)
{
    return vb::Variant(vb::DateSerial(y, m, d));
}

// Shifts today's day serial by a whole number of days. Step-key cases that start from Null use it
// because their result depends on the run date.
vb::Variant todayPlus(int days)
{
    return vb::Variant(vb::Date{vb::today().serial + days});
}

TEST(DateText, CompletionAndRefusalTable)
{
    // The table depends on the current regional settings being the Polish ones that these asserts
    // check. If they differ, the test stops here instead of failing case by case.
    const RegionalValues polish = RegionalValues::current();
    ASSERT_EQ(polish.dateSeparator, QStringLiteral("."));
    ASSERT_EQ(polish.dateOrder, 1);
    struct Case {
        const char* typed;
        const char* mask;
        std::optional<QString> shown; // nullopt: refused
        vb::Variant value;
    };
    const QString dmy = QStringLiteral("dd.MM.yyyy");
    // Accepted forms include six or eight bare digits, any separator, a two-digit year and a mask
    // without days. In the two-digit cases, 49 becomes 2049 and 50 becomes 1950. The refusals are
    // a missing year, 31 April, 29 February in a non-leap year, a letter used as a separator, day
    // 32, and five bare digits.
    const std::vector<Case> cases{
        {"131226", "dd.MM.yyyy", QStringLiteral("13.12.2026"), date(2026, 12, 13)},
        {"13122026", "dd.MM.yyyy", QStringLiteral("13.12.2026"), date(2026, 12, 13)},
        {"13.12.49", "dd.MM.yyyy", QStringLiteral("13.12.2049"), date(2049, 12, 13)},
        {"13.12.50", "dd.MM.yyyy", QStringLiteral("13.12.1950"), date(1950, 12, 13)},
        {"1.2.2026", "dd.MM.yyyy", QStringLiteral("01.02.2026"), date(2026, 2, 1)},
        {"1.2.26", "Short Date", QStringLiteral("01.02.2026"), date(2026, 2, 1)},
        {"13.12.2026", "dd.MM.yyyy", QStringLiteral("13.12.2026"), date(2026, 12, 13)},
        {"13-12-2026", "dd.MM.yyyy", QStringLiteral("13.12.2026"), date(2026, 12, 13)},
        {"13/12,2026", "Short Date", QStringLiteral("13.12.2026"), date(2026, 12, 13)},
        {"29.02.2024", "dd.MM.yyyy", QStringLiteral("29.02.2024"), date(2024, 2, 29)},
        {"5.2026", "MM.yyyy", QStringLiteral("05.2026"), date(2026, 5, 1)},
        {"13.12", "dd.MM.yyyy", std::nullopt, {}},
        {"31.04.2026", "dd.MM.yyyy", std::nullopt, {}},
        {"29.02.2025", "dd.MM.yyyy", std::nullopt, {}},
        {"13a12.2026", "dd.MM.yyyy", std::nullopt, {}},
        {"32.12.2026", "dd.MM.yyyy", std::nullopt, {}},
        {"12345", "dd.MM.yyyy", std::nullopt, {}},
        {"abc", "Short Date", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.mask);
        // The parse needs the text, the mask and the regional values together. "Short Date" takes
        // its layout from the regional settings rather than from the mask string.
        const auto parsed = parseDateText(QLatin1String(c.typed), QLatin1String(c.mask), polish);
        ASSERT_EQ(parsed.has_value(), c.shown.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->shown, *c.shown);
            EXPECT_EQ(parsed->value, c.value);
        }
    }
    // Empty text is accepted rather than refused and yields a Null value. This is how clearing the
    // box clears the date.
    const auto empty = parseDateText(QString(), dmy, polish);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->value.isNull());

    // getDatePart returns 1 for the day when the mask has no day, as with "MM.yyyy". It returns -1
    // when the text lacks the requested part.
    EXPECT_EQ(getDatePart('d', QStringLiteral("13.12.2026"), dmy, polish), 13);
    EXPECT_EQ(getDatePart('M', QStringLiteral("13.12.2026"), QStringLiteral("Short Date"), polish), 12);
    EXPECT_EQ(getDatePart('y', QStringLiteral("13.12.2026"), dmy, polish), 2026);
    EXPECT_EQ(getDatePart('d', QStringLiteral("12.2026"), QStringLiteral("MM.yyyy"), polish), 1);
    EXPECT_EQ(getDatePart('M', QStringLiteral("13"), dmy, polish), -1);
    // buildDateText returns an empty string for an impossible date such as 31 April, so callers
    // can treat empty as invalid.
    EXPECT_EQ(buildDateText(2026, 4, 31, polish), QString());
    EXPECT_FALSE(buildDateText(2024, 2, 29, polish).isEmpty());
    // The mask shown in the error message keeps the day and month letters but writes the year
    // letters as rrrr, for both "Short Date" and an explicit picture.
    EXPECT_EQ(dateMaskForMessage(QStringLiteral("Short Date"), polish), QStringLiteral("dd.MM.rrrr"));
    EXPECT_EQ(dateMaskForMessage(QStringLiteral("MM.yyyy"), polish), QStringLiteral("MM.rrrr"));
}

// Each test gets a fresh control, 120 by 24, in a shown host window. It counts every Change and
// Click so tests can check how many were raised.
class ZanDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = host.place(new ZanDate, 120, 24);
        ASSERT_TRUE(host.show());
        QObject::connect(control, &ZanDate::Change, [this] { ++changes; });
        QObject::connect(control, &ZanDate::Click, [this] { ++clicks; });
    }

    // Tab is used as the focus reason because entering this way selects the whole date, so typed
    // text replaces it.
    void enter() { control->textBox()->setFocus(Qt::TabFocusReason); }
    QLineEdit* box() { return control->textBox(); }

    HostWindow host;
    ZanDate* control = nullptr;
    int changes = 0;
    int clicks = 0;
};

TEST_F(ZanDateTest, StepKeysAcrossMonthEnds)
{
    struct Case {
        vb::Variant start;
        Qt::Key key;
        vb::Variant result;
    };
    // Up and Down move the date by one day and PageUp and PageDown by seven days, crossing month,
    // year and leap-day boundaries. Insert sets today. From Null, the steps count from today: Up
    // gives tomorrow and PageDown gives today minus seven days.
    const std::vector<Case> cases{
        {vb::Variant::null(), Qt::Key_Up, todayPlus(1)},
        {vb::Variant::null(), Qt::Key_PageDown, todayPlus(-7)},
        {date(2026, 5, 5), Qt::Key_Insert, todayPlus(0)},
        {date(2026, 1, 31), Qt::Key_Up, date(2026, 2, 1)},
        {date(2024, 3, 1), Qt::Key_Down, date(2024, 2, 29)},
        {date(2025, 12, 28), Qt::Key_PageUp, date(2026, 1, 4)},
        {date(2026, 3, 3), Qt::Key_PageDown, date(2026, 2, 24)},
    };
    QStringList keyDowns;
    QObject::connect(control, &ZanDate::KeyDown, [&](qint16& c, qint16&) { keyDowns << QString::number(c); });
    enter();
    for (const Case& c : cases) {
        control->setValue(c.start);
        // DataChanged is cleared before each key so that the later check shows this particular key
        // set it.
        control->setDataChanged(false);
        QTest::keyClick(box(), c.key);
        EXPECT_EQ(control->Value(), c.result);
        EXPECT_EQ(control->Text(), dateShownText(c.result, QStringLiteral("Short Date")));
        EXPECT_TRUE(control->DataChanged());
    }
    // None of the step keys are reported to the host through KeyDown.
    EXPECT_TRUE(keyDowns.isEmpty());
}

TEST_F(ZanDateTest, BlockUpDownLeavesPlainArrowsToTheHost)
{
    // With BlockUpDown set, plain Up and Ctrl+Down leave the value unchanged and are passed on
    // through KeyDown. Shift+Up still steps one day and is not reported.
    control->setBlockUpDown(true);
    control->setValue(date(2026, 6, 10));
    QStringList keyDowns;
    QObject::connect(control, &ZanDate::KeyDown, [&](qint16& c, qint16& s) { keyDowns << QStringLiteral("%1:%2").arg(c).arg(s); });
    enter();
    QTest::keyClick(box(), Qt::Key_Up);
    test::press(box(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(control->Value(), date(2026, 6, 10));
    test::press(box(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(control->Value(), date(2026, 6, 11));
    // One entry for each key left to the host, in pressing order, written as code then shift.
    EXPECT_EQ(keyDowns, (QStringList{"38:0", "40:2"}));
}

TEST_F(ZanDateTest, TypedCharactersAndClipboardKeys)
{
    QList<int> presses;
    QObject::connect(control, &ZanDate::KeyPress, [&](qint16& a) { presses << a; });
    enter();
    // The filter keeps the digits, '/' and ',' of this string. It drops 'x' and '-', which
    // therefore never reach KeyPress.
    QTest::keyClicks(box(), QStringLiteral("1x3-1/2,2"));
    EXPECT_EQ(box()->text(), QStringLiteral("131/2,2"));
    EXPECT_EQ(presses, (QList<int>{'1', '3', '1', '/', '2', ',', '2'}));

    // The clipboard keys still pass through the filter. Cut puts only the two selected characters
    // on the clipboard, and a pasted full date arrives whole, separators included.
    box()->setSelection(0, 2);
    test::press(box(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), QString());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("13"));
    QApplication::clipboard()->setText(QStringLiteral("01.02.2026"));
    test::press(box(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), QStringLiteral("01.02.2026"));
}

TEST_F(ZanDateTest, AClickIntoTheBoxOrCtrlASelectsTheDateSoTypingReplacesIt)
{
    control->setValue(vb::Variant(vb::Date::fromQDate(QDate(2026, 12, 15))));
    // The host takes the focus first so that the click is a real entry into the box. The click
    // point near the right end shows that the whole date is selected wherever the click lands.
    host.leave();
    QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, QPoint(box()->width() - 4, box()->height() / 2));
    ASSERT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->selectedText(), QStringLiteral("15.12.2026"));
    QTest::keyClicks(box(), QStringLiteral("15.01.2027"));
    EXPECT_EQ(box()->text(), QStringLiteral("15.01.2027"));

    // End removes the selection, so the Ctrl+A that follows is what selects the date again.
    QTest::keyClick(box(), Qt::Key_End);
    ASSERT_FALSE(box()->hasSelectedText());
    test::press(box(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box()->selectedText(), QStringLiteral("15.01.2027"));
    QTest::keyClicks(box(), QStringLiteral("2.2.27"));
    EXPECT_EQ(box()->text(), QStringLiteral("2.2.27"));
}

TEST_F(ZanDateTest, LeavingCompletesTheDate)
{
    enter();
    QTest::keyClicks(box(), QStringLiteral("131226"));
    // The counter is reset so that only the Change raised by leaving the box is counted, when the
    // completed text replaces the six digits.
    changes = 0;
    host.leave();
    EXPECT_EQ(control->Text(), QStringLiteral("13.12.2026"));
    EXPECT_EQ(control->Value(), date(2026, 12, 13));
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(control->DataChanged());
}

TEST_F(ZanDateTest, ABadDateShowsTheMessageAndTheFocusReturns)
{
    // The scripted prompt expects exactly one exclamation message. Its text ends with the message
    // form of the mask.
    ui::PromptExpectation message;
    message.text = QStringLiteral("Błędna data. Wprowadź datę w formacie: dd.MM.rrrr");
    message.style = ui::vbExclamation;
    message.title = QStringLiteral("Błąd formatu daty");
    zz::testing::ScriptedPrompts().expect(message);
    control->setValue(date(2026, 1, 1));
    enter();
    // The whole date is selected before typing so the two-part text "13.12" replaces it. This text
    // is refused for lacking a year.
    box()->selectAll();
    QTest::keyClicks(box(), QStringLiteral("13.12"));
    // After the refusal, the focus is returned to the box, the value becomes Null and the typed
    // text stays for correction.
    host.leave();
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_TRUE(control->Value().isNull());
    EXPECT_EQ(box()->text(), QStringLiteral("13.12"));
}

TEST_F(ZanDateTest, DataChangedComparesWithTheTextAtEntry)
{
    control->setValue(vb::Variant::null());
    EXPECT_FALSE(control->DataChanged()); // never focused, empty box

    // Typing a different date and then the original one before leaving leaves DataChanged false.
    // The check only compares the text on leaving with the text on entry, whatever happened in
    // between.
    control->setValue(date(2026, 3, 4));
    enter();
    box()->selectAll();
    QTest::keyClicks(box(), QStringLiteral("05.03.2026"));
    box()->selectAll();
    QTest::keyClicks(box(), QStringLiteral("04.03.2026"));
    host.leave();
    EXPECT_FALSE(control->DataChanged());

    enter();
    box()->selectAll();
    QTest::keyClicks(box(), QStringLiteral("05.03.2026"));
    host.leave();
    EXPECT_TRUE(control->DataChanged());
}

TEST_F(ZanDateTest, ValueTextAndMaskLets)
{
    // The raw field setter skips the lets' side effects, so this tests how Value reads back a
    // stored 0 or empty string.
    control->setValueField(vb::Variant(std::int32_t(0)));
    EXPECT_TRUE(control->Value().isNull());
    control->setValueField(vb::Variant(QString()));
    EXPECT_TRUE(control->Value().isNull());

    control->setText(QStringLiteral("7.8.2026"));
    EXPECT_EQ(control->Value(), date(2026, 8, 7));
    EXPECT_EQ(control->Text(), QStringLiteral("07.08.2026"));
    control->setText(QStringLiteral("zle"));
    EXPECT_TRUE(control->Value().isNull());
    EXPECT_EQ(control->Text(), QStringLiteral("07.08.2026")); // a refused text leaves the box

    control->setValue(date(2026, 8, 7));
    // A mask change redraws the current value in the new picture. An empty mask empties the box
    // and makes the value Null.
    control->setFormatMask(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(control->Text(), QStringLiteral("2026-08-07"));
    control->setFormatMask(QString());
    EXPECT_EQ(control->Text(), QString());
    EXPECT_TRUE(control->Value().isNull());
}

TEST_F(ZanDateTest, CurrentDateIsSetOnlyInADesigner)
{
    // Outside a designer the setter throws ControlError 382 before storing anything, which is why
    // CurrentDate still reads false afterwards.
    try {
        control->setCurrentDate(true);
        FAIL() << "no error";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.number(), 382);
    }
    EXPECT_FALSE(control->CurrentDate());
    control->setDesignMode(true);
    control->setCurrentDate(true);
    EXPECT_TRUE(control->CurrentDate());
}

TEST_F(ZanDateTest, CalendarOpensWritesBackAndCloses)
{
    control->setValue(date(2026, 5, 20));
    enter();
    // Clicking the button opens the calendar on the current value and raises Click once.
    // focusProxy is used because the calendar widget may pass its keys to an inner view.
    control->button()->click();
    frmMonth* popup = control->popup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(popup->viewMonth->selectedDate(), QDate(2026, 5, 20));
    ASSERT_TRUE(test::waitActive(popup));
    QWidget* view = popup->viewMonth->focusProxy() ? popup->viewMonth->focusProxy() : popup->viewMonth;

    // Moving the selection writes each date back; Esc keeps the last one.
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(control->Text(), QStringLiteral("21.05.2026"));
    // Down moves the selection a week, from the 21st to the 28th, and each move writes the date
    // back at once.
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(control->Value(), date(2026, 5, 28));
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(control->Text(), QStringLiteral("28.05.2026"));
    EXPECT_EQ(clicks, 1);

    // The button toggles: a second click closes without Click.
    control->button()->click();
    EXPECT_TRUE(popup->isVisible());
    control->button()->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ZanDateTest, ConfirmingTheSameDateStillCountsAsAChange)
{
    control->setValue(date(2026, 5, 20));
    enter();
    control->button()->click();
    frmMonth* popup = control->popup();
    ASSERT_TRUE(test::waitActive(popup));
    QWidget* view = popup->viewMonth->focusProxy() ? popup->viewMonth->focusProxy() : popup->viewMonth;
    // Return confirms the date shown and hides the calendar. The host window becomes active again
    // with the focus in the date box.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(popup->isVisible());
    ASSERT_TRUE(test::waitActive(&host.window));
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(control->Text(), QStringLiteral("20.05.2026"));
    // The text is the same as on entry, but confirming in the calendar still counts as a change.
    EXPECT_TRUE(control->DataChanged());
    // Leaving clears the calendar-picked mark and entering again records the text afresh, so
    // DataChanged reads false.
    host.leave();
    enter();
    EXPECT_FALSE(control->DataChanged());
}

TEST_F(ZanDateTest, TheCalendarKeepsTheMaskOfItsFirstOpeningAndReadsTheTextOnFocus)
{
    control->setFormatMask(QStringLiteral("dd.MM.yyyy"));
    // The text is put straight into the line edit with Value forced to Null. This shows that the
    // calendar's starting date comes from the box's text, not from Value.
    box()->setText(QStringLiteral("03.04.2026")); // a valid text, but Value stays Null
    control->setValueField(vb::Variant::null());
    enter();
    control->button()->click();
    frmMonth* popup = control->popup();
    ASSERT_TRUE(test::waitActive(popup));
    EXPECT_EQ(popup->viewMonth->selectedDate(), QDate(2026, 4, 3));
    QTest::keyClick(popup->viewMonth->focusProxy(), Qt::Key_Escape);

    // The popup is reused, so it keeps the mask it was given on its first opening even after the
    // control's mask changes.
    control->setFormatMask(QStringLiteral("yyyy-MM-dd"));
    control->button()->click();
    ASSERT_TRUE(test::waitActive(popup));
    QTest::keyClick(popup->viewMonth->focusProxy(), Qt::Key_Right);
    // Written as "04.04.2026" in the first mask, read back and shown in the box's new one.
    EXPECT_EQ(control->Value(), date(2026, 4, 4));
    EXPECT_EQ(control->Text(), QStringLiteral("2026-04-04"));
    EXPECT_EQ(popup->DateMask, QStringLiteral("dd.MM.yyyy"));
    QTest::keyClick(popup->viewMonth->focusProxy(), Qt::Key_Escape);
}

// F4 opens the calendar and raises Click before F4 is reported through KeyDown. The second F4
// closes it, is reported again, and raises no new Click.
TEST_F(ZanDateTest, F4OpensTheCalendarThenReportsTheKey)
{
    QStringList events;
    QObject::connect(control, &ZanDate::Click, [&] { events << QStringLiteral("Click"); });
    QObject::connect(control, &ZanDate::KeyDown, [&](qint16& c, qint16&) { events << QString::number(c); });
    enter();
    QTest::keyClick(box(), Qt::Key_F4);
    ASSERT_TRUE(control->popup());
    EXPECT_TRUE(control->popup()->isVisible());
    EXPECT_EQ(events, (QStringList{"Click", "115"}));
    QTest::keyClick(box(), Qt::Key_F4); // the box still has the keyboard: F4 closes it again
    EXPECT_FALSE(control->popup()->isVisible());
    EXPECT_EQ(events, (QStringList{"Click", "115", "115"}));
}

TEST_F(ZanDateTest, TheCalendarStaysOpenWhenItLosesTheFocus)
{
    control->setValue(date(2026, 5, 20));
    enter();
    control->button()->click();
    frmMonth* popup = control->popup();
    ASSERT_TRUE(test::waitActive(popup));
    // Moving the focus to another widget in the host does not close the calendar. Only entering
    // the date box again hides it.
    host.other->setFocus(); // the host window's focus goes elsewhere than the date box
    host.window.activateWindow();
    ASSERT_TRUE(test::waitActive(&host.window));
    EXPECT_TRUE(popup->isVisible());
    // Entering the date box hides it.
    enter();
    EXPECT_FALSE(popup->isVisible());
}

TEST(PopupPlacement, BelowAboveAndAlignedTable)
{
    // With a 1000 by 800 screen and a 200 by 150 popup, the calendar normally opens at the
    // control's bottom-left corner, for example y 100 + 20 = 120. At y 700 it would end at 870, so
    // it opens above at 700 - 150 = 550. At y 630 it ends at exactly 800 and still fits below. A
    // control ending at x 990 pushes the popup left to 990 - 200 = 790. A negative left edge is
    // clamped to 0.
    const QSize screen(1000, 800);
    const QSize popup(200, 150);
    struct Case {
        QRect control;
        QPoint expected;
    };
    const std::vector<Case> cases{
        {QRect(100, 100, 120, 20), QPoint(100, 120)},  // below
        {QRect(100, 700, 120, 20), QPoint(100, 550)},  // no room below: above
        {QRect(100, 630, 120, 20), QPoint(100, 650)},  // exactly fits below
        {QRect(900, 100, 90, 20), QPoint(790, 120)},   // right edges meet
        {QRect(-30, 100, 90, 20), QPoint(0, 120)},     // off the left edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(popupPosition(c.control, popup, screen), c.expected);
}

TEST(ZanDateBag, RoundTripAndCurrentDate)
{
    // A fresh control writes no keys at all, because only properties that differ from their
    // defaults are saved.
    ZanDate fresh;
    PropertyBag empty;
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(',').toStdString();

    // BorderStyle 0 reads as None. The Locked and EnabledClick values in the bag reach the box and
    // the button.
    PropertyBag design{{QStringLiteral("Text"), QStringLiteral("01.02.2026")},
                       {QStringLiteral("Value"), toBagValue(date(2026, 2, 1))},
                       {QStringLiteral("BorderStyle"), 0},
                       {QStringLiteral("Locked"), true},
                       {QStringLiteral("BlockUpDown"), true},
                       {QStringLiteral("EnabledClick"), false},
                       {QStringLiteral("FormatMask"), QStringLiteral("dd.MM.yyyy")},
                       {QStringLiteral("ToolTipText"), QStringLiteral("Data dokumentu")}};
    ZanDate loaded;
    loaded.ReadProperties(design);
    EXPECT_EQ(loaded.Value(), date(2026, 2, 1));
    EXPECT_EQ(loaded.Text(), QStringLiteral("01.02.2026"));
    EXPECT_TRUE(loaded.Locked());
    EXPECT_FALSE(loaded.EnabledClick());
    EXPECT_EQ(loaded.BorderStyle(), BorderStyleType::None);
    // Loading does not count as a change.
    EXPECT_FALSE(loaded.DataChanged());
    PropertyBag saved;
    loaded.WriteProperties(saved);
    // The saved keys follow the header's order, limited to the properties that differ from their
    // defaults.
    EXPECT_EQ(saved.keys(), (QStringList{"BorderStyle", "Text", "Value", "Locked", "BlockUpDown",
                                         "EnabledClick", "FormatMask", "ToolTipText"}));

    // CurrentDate alone in the bag makes the loaded control take today's date and show it in the
    // default "Short Date" mask.
    PropertyBag current{{QStringLiteral("CurrentDate"), true}};
    ZanDate today;
    today.ReadProperties(current);
    EXPECT_TRUE(today.CurrentDate());
    EXPECT_EQ(today.Value(), vb::Variant(vb::today()));
    EXPECT_EQ(today.Text(), dateShownText(vb::Variant(vb::today()), QStringLiteral("Short Date")));
}

} // namespace
} // namespace zan
