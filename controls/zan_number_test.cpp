// ZanNumber under Polish settings: typing, the two text forms, Value and Text, the range
// check and its message, the keys reported to the host and the property bag.
#include <QClipboard>
#include <QFormLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/input_test_support.h"
#include "controls/variant_bag.h"
#include "controls/zan_number.h"
#include "platform/vb/regional.h"
#include "testing/scripted_prompts.h"

namespace zan {
namespace {

using test::HostWindow;

// Polish settings group thousands with a no-break space, so every expected formatted text is
// written with plain spaces and then has them replaced by this character.
const QString nbsp = QString(QChar(0x00A0));

// One row of the typing table: the keys to send, the box's raw text while it still has the focus,
// the formatted text after leaving, the resulting Value and the number of beeps the keys caused.
struct Typing {
    const char* name;
    std::function<void(QLineEdit*)> keys;
    QString whileTyping; // the box's text before leaving
    QString shown;       // after leaving
    vb::Variant value;
    int beeps;
};

class ZanNumberTest : public ::testing::Test {
protected:
    // Each test gets a fresh control placed in a host window that must really show, because focus
    // and key delivery need a visible window; every Change signal is counted in `changes`.
    void SetUp() override
    {
        control = host.place(new ZanNumber);
        ASSERT_TRUE(host.show());
        QObject::connect(control, &ZanNumber::Change, [this] { ++changes; });
    }

    // Tab as the focus reason makes this an entry by keyboard, which shows the plain form with all
    // of it selected.
    void enter() { control->textBox()->setFocus(Qt::TabFocusReason); }

    HostWindow host;
    ZanNumber* control = nullptr;
    int changes = 0;
};

TEST_F(ZanNumberTest, TypingAndLeavingTable)
{
    // Builds a key sender that clicks each Latin-1 character of `text` into the box, in order.
    auto type = [](const char* text) {
        return [text](QLineEdit* box) { QTest::keyClicks(box, QLatin1String(text)); };
    };
    const std::vector<Typing> cases{
        {"comma", type("1234,5"), QStringLiteral("1234,5"), QStringLiteral("1 234,50").replace(' ', nbsp),
         vb::Variant(1234.5), 0},
        {"point becomes comma", type("1234.5"), QStringLiteral("1234,5"),
         QStringLiteral("1 234,50").replace(' ', nbsp), vb::Variant(1234.5), 0},
        {"second separator moves the caret",
         [](QLineEdit* box) {
             // "12,5" leaves the caret at the end; Home puts it before the "1".
             QTest::keyClicks(box, QStringLiteral("12,5"));
             QTest::keyClick(box, Qt::Key_Home);
             // The point is taken as the decimal separator, but one is already there, so the caret
             // jumps past the comma and "7" lands after it: "12,5" becomes "12,75".
             QTest::keyClicks(box, QStringLiteral(".7"));
         },
         QStringLiteral("12,75"), QStringLiteral("12,75"), vb::Variant(12.75), 0},
        {"minus goes to the start, once",
         [](QLineEdit* box) {
             QTest::keyClicks(box, QStringLiteral("12"));
             QTest::keyClick(box, Qt::Key_End);
             // A minus typed at the end goes to the start: "12" becomes "-12".
             QTest::keyClicks(box, QStringLiteral("-"));
             QTest::keyClick(box, Qt::Key_End);
             // The second minus inserts nothing and only puts the caret just after the existing
             // one, so "3" goes in there and the text becomes "-312" rather than "-123".
             QTest::keyClicks(box, QStringLiteral("-3"));
         },
         QStringLiteral("-312"), QStringLiteral("-312,00"), vb::Variant(-312.0), 0},
        {"letters, Enter and Esc beep",
         [](QLineEdit* box) {
             // "a", Return and Escape each beep once, giving the three beeps; only the digits
             // reach the box.
             QTest::keyClicks(box, QStringLiteral("1a2"));
             QTest::keyClick(box, Qt::Key_Return);
             QTest::keyClick(box, Qt::Key_Escape);
         },
         QStringLiteral("12"), QStringLiteral("12,00"), vb::Variant(12.0), 3},
        {"minus alone empties", type("-"), QStringLiteral("-"), QString(), vb::Variant::null(), 0},
    };
    // Every case starts from Null so the box is empty when the focus comes in and the typed keys
    // alone make the text.
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        control->setValue(vb::Variant::null());
        enter();
        // Made after entering, so only the case's own keys are counted.
        test::BeepCounter beeps;
        c.keys(control->textBox());
        EXPECT_EQ(control->textBox()->text(), c.whileTyping);
        // Leaving is what turns the raw text into the masked form and sets Value.
        host.leave();
        EXPECT_EQ(control->Text(), c.shown);
        EXPECT_EQ(control->Value(), c.value);
        EXPECT_EQ(beeps.count, c.beeps);
    }
}

// Entering keeps the mask's two decimals ("1234,50") but drops the grouping, and Value stays as
// assigned because entering changes only the text.
TEST_F(ZanNumberTest, EnteringShowsThePlainFormSelectedAndClearsBlockChange)
{
    control->setValue(vb::Variant(1234.5));
    EXPECT_EQ(control->Text(), QStringLiteral("1 234,50").replace(' ', nbsp));
    control->setBlockChange(true);
    enter();
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(control->textBox()->selectedText(), QStringLiteral("1234,50"));
    EXPECT_FALSE(control->BlockChange());
    EXPECT_EQ(control->Value(), vb::Variant(1234.5));
}

// The click lands near the right edge, where an ordinary click would put the caret at the end;
// with MaxLength 4 and "2027" shown, an unselected box would refuse every key silently and keep
// the proposal.
TEST_F(ZanNumberTest, AClickIntoTheBoxSelectsWhatItShowsSoTypingReplacesIt)
{
    // The year and month boxes of a proposed period: typing over the proposal replaces it.
    struct Case {
        int maxLength;
        double proposal;
        const char* typed;
        const char* result;
    };
    const Case cases[] = {{2, 1, "11", "11"}, {4, 2027, "2026", "2026"}, {0, 1234.5, "7", "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Focus must be outside first so the click counts as the focus coming in, which is what
        // selects the text.
        host.leave();
        control->setMaskPicture(QStringLiteral("#0"));
        control->setMaxLength(c.maxLength);
        control->setValue(vb::Variant(c.proposal));
        QLineEdit* box = control->textBox();
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), box->text());
        test::BeepCounter beeps;
        QTest::keyClicks(box, QLatin1String(c.typed));
        EXPECT_EQ(box->text(), QLatin1String(c.result));
        EXPECT_EQ(beeps.count, 0);
        host.leave();
        // After leaving, Value is the typed digits read as a Double, e.g. 2026.0, not the
        // proposal.
        EXPECT_EQ(control->Value(), vb::Variant(QString::fromLatin1(c.result).toDouble()));
    }

    // A click into the box that has the focus already is an ordinary click: no selection.
    QLineEdit* box = control->textBox();
    // The loop ended with a leave, so this click is again a focus-in and selects the "7" left by
    // the last case.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
    ASSERT_EQ(box->selectedText(), QStringLiteral("7"));
    // (Later than a double click would be.)
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2),
                      QApplication::doubleClickInterval() + 100);
    // The second click comes after the double-click interval, so it is not taken as a double
    // click; as an ordinary click on a focused box it clears the selection.
    EXPECT_FALSE(box->hasSelectedText());
}

// End first removes the selection made on entry, so any selection afterwards comes from Ctrl+A.
TEST_F(ZanNumberTest, CtrlASelectsTheWholeTextWithoutABeep)
{
    control->setValue(vb::Variant(1234.5));
    enter();
    QTest::keyClick(control->textBox(), Qt::Key_End);
    ASSERT_FALSE(control->textBox()->hasSelectedText());
    std::vector<int> keyDowns;
    // Packs each KeyDown as code*10+shift, so one Ctrl+A is 65*10+2 = 652.
    QObject::connect(control, &ZanNumber::KeyDown, [&](qint16& code, qint16& shift) {
        keyDowns.push_back(code * 10 + shift);
    });
    test::BeepCounter beeps;
    test::press(control->textBox(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(control->textBox()->selectedText(), QStringLiteral("1234,50"));
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(beeps.count, 0);
    EXPECT_EQ(keyDowns, std::vector<int>{652}) << "the host still hears the key";
    QTest::keyClicks(control->textBox(), QStringLiteral("9"));
    // The selection made by Ctrl+A is replaced by the typed digit.
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("9"));
}

// The sixth digit is refused without a beep, unlike refused letters; Backspace still works at the
// limit.
TEST_F(ZanNumberTest, MaxLengthRefusesSilentlyButBackspaceWorks)
{
    control->setMaxLength(5);
    enter();
    test::BeepCounter beeps;
    QTest::keyClicks(control->textBox(), QStringLiteral("123456"));
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("12345"));
    QTest::keyClick(control->textBox(), Qt::Key_Backspace);
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("1234"));
    EXPECT_EQ(beeps.count, 0);
}

// Each row starts from 99 so an empty assignment must really clear the box, and clears DataChanged
// first so the check proves that setValue sets it again.
TEST_F(ZanNumberTest, ValueLetTable)
{
    struct Case {
        QString mask;
        vb::Variant assigned;
        QString shown;
        vb::Variant readBack;
    };
    // Value is read back from the shown text: 1.234 under "#,##0.00" shows "1,23" and reads back
    // 1.23; under "#0", 2.5 shows "3" and reads back 3.0.
    const std::vector<Case> cases{
        {QStringLiteral("#,##0.00"), vb::Variant(1.234), QStringLiteral("1,23"), vb::Variant(1.23)},
        {QStringLiteral("#,##0.00"), vb::Variant(std::int32_t(-7)), QStringLiteral("-7,00"), vb::Variant(-7.0)},
        {QStringLiteral("#0"), vb::Variant(2.5), QStringLiteral("3"), vb::Variant(3.0)},
        {QStringLiteral("General Number"), vb::Variant(1234.5), QStringLiteral("1234,5"), vb::Variant(1234.5)},
        {QStringLiteral("#,##0.00"), vb::Variant(QStringLiteral("")), QString(), vb::Variant::null()},
        {QStringLiteral("#,##0.00"), vb::Variant::missing(), QString(), vb::Variant::null()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask.toStdString() + " " + c.shown.toStdString());
        control->setValue(vb::Variant(99.0));
        control->setMaskPicture(c.mask);
        control->setDataChanged(false);
        control->setValue(c.assigned);
        EXPECT_EQ(control->Text(), c.shown);
        EXPECT_EQ(control->Value(), c.readBack);
        EXPECT_TRUE(control->DataChanged());
    }
}

// Assigning the value already held raises no Change and keeps the same formatted text.
TEST_F(ZanNumberTest, TheSameValueAgainLeavesTheTextAlone)
{
    control->setValue(vb::Variant(1.234));
    changes = 0;
    control->setValue(vb::Variant(1.234));
    EXPECT_EQ(control->Text(), QStringLiteral("1,23"));
    EXPECT_EQ(changes, 0);
}

TEST_F(ZanNumberTest, TextLet)
{
    // Grouping with plain spaces and a trailing currency word are still read as 1234.5; the shown
    // text is then reformatted with no-break spaces.
    control->setText(QStringLiteral("1 234,50 zł"));
    EXPECT_EQ(control->Value(), vb::Variant(1234.5));
    EXPECT_EQ(control->Text(), QStringLiteral("1 234,50").replace(' ', nbsp));

    changes = 0;
    control->setDataChanged(false);
    // Text that is no number empties the box, makes Value Null and raises Change at least once.
    control->setText(QStringLiteral("abc"));
    EXPECT_EQ(control->Text(), QString());
    EXPECT_TRUE(control->Value().isNull());
    EXPECT_GE(changes, 1);
    EXPECT_TRUE(control->DataChanged());
}

// Assigned values are clamped to the nearest bound without a message: 15 becomes 12 and -3 becomes
// 1.
TEST_F(ZanNumberTest, AssignedValuesOutOfRangeAreClampedSilently)
{
    control->setCheckRange(true);
    control->setMinValue(vb::Variant(1.0));
    control->setMaxValue(vb::Variant(12.0));
    control->setValue(vb::Variant(15.0));
    EXPECT_EQ(control->Text(), QStringLiteral("12,00"));
    EXPECT_EQ(control->Value(), vb::Variant(12.0));
    control->setValue(vb::Variant(-3.0));
    EXPECT_EQ(control->Text(), QStringLiteral("1,00"));
}

// A typed value is checked on leaving; the expected message gives the range in regional form,
// "[1...12,5]".
TEST_F(ZanNumberTest, TypedValueOutOfRangeShowsTheMessageAndEmptiesTheBox)
{
    control->setCheckRange(true);
    control->setMinValue(vb::Variant(1.0));
    control->setMaxValue(vb::Variant(12.5));
    ui::PromptExpectation box;
    box.text = QStringLiteral("Przekroczony zakres liczby. Wprowadź liczbę z zakresu: [1...12,5].");
    box.style = ui::vbExclamation;
    box.title = QStringLiteral("Bład zakresu liczby");
    zz::testing::ScriptedPrompts().expect(box);

    enter();
    QTest::keyClicks(control->textBox(), QStringLiteral("15"));
    host.leave();
    EXPECT_EQ(control->Text(), QString());
    EXPECT_TRUE(control->Value().isNull());
    // After the message the focus stays in the now empty box, so the next keys go straight into
    // it.
    EXPECT_TRUE(control->textBox()->hasFocus());

    // In range: no message.
    QTest::keyClicks(control->textBox(), QStringLiteral("7"));
    host.leave();
    EXPECT_EQ(control->Text(), QStringLiteral("7,00"));
}

// At 40 pixels wide the formatted number does not fit, so the text is "#" marks with no digit,
// while Value keeps the full number.
TEST_F(ZanNumberTest, NumberTooWideShowsMarksAndKeepsTheValue)
{
    control->resize(40, control->height());
    control->setValue(vb::Variant(123456789.0));
    const QString shown = control->Text();
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.contains('#'));
    EXPECT_FALSE(shown.contains('1'));
    EXPECT_EQ(control->Value(), vb::Variant(123456789.0));

    // Given room (a window laid out, or widened, after its figures were filled in), the box
    // shows the number it holds, with no change to report.
    int changes = 0;
    // This local counter hides the fixture's one, so it counts only what happens after the resize.
    QObject::connect(control, &ZanNumber::Change, [&] { ++changes; });
    control->resize(400, control->height());
    EXPECT_EQ(control->Text().toStdString(), QStringLiteral("123\u00a0456\u00a0789,00").toStdString());
    EXPECT_EQ(control->Value(), vb::Variant(123456789.0));
    EXPECT_EQ(changes, 0);
}

TEST_F(ZanNumberTest, KeysReportedToTheHost)
{
    QStringList events;
    QObject::connect(control, &ZanNumber::KeyDown, [&](qint16& code, qint16& shift) {
        events << QStringLiteral("KeyDown:%1:%2").arg(code).arg(shift);
    });
    QObject::connect(control, &ZanNumber::KeyUp, [&](qint16& code, qint16&) {
        events << QStringLiteral("KeyUp:%1").arg(code);
    });
    QObject::connect(control, &ZanNumber::KeyPress, [&](qint16& ascii) {
        events << QStringLiteral("KeyPress:%1").arg(ascii);
    });
    // "12" and Left leave the caret at 1 before the events are cleared.
    enter();
    QTest::keyClicks(control->textBox(), QStringLiteral("12"));
    QTest::keyClick(control->textBox(), Qt::Key_Left);
    events.clear();

    QTest::keyClick(control->textBox(), Qt::Key_Up);
    // Up reports KeyDown 38 but leaves the caret where it was.
    EXPECT_EQ(control->textBox()->cursorPosition(), 1);
    QTest::keyClick(control->textBox(), Qt::Key_Down, Qt::NoModifier);
    QTest::keyClick(control->textBox(), Qt::Key_3, Qt::KeypadModifier);
    QTest::keyClick(control->textBox(), Qt::Key_4);
    // Arrows give KeyDown alone; keypad 3 reports code 99 but KeyPress 51 ("3"); the plain 4
    // reports 52 as KeyDown, KeyPress and KeyUp.
    EXPECT_EQ(events, (QStringList{QStringLiteral("KeyDown:38:0"), QStringLiteral("KeyDown:40:0"),
                                   QStringLiteral("KeyDown:99:0"), QStringLiteral("KeyPress:51"),
                                   QStringLiteral("KeyDown:52:0"), QStringLiteral("KeyPress:52"),
                                   QStringLiteral("KeyUp:52")}));
}

TEST_F(ZanNumberTest, HostChangesTheTypedCharacter)
{
    // KeyPress passes the character by reference: the host turns "5" into "7" and swallows "9" by
    // setting it to 0, so "1592" becomes "172".
    QObject::connect(control, &ZanNumber::KeyPress, [](qint16& ascii) {
        if (ascii == '5')
            ascii = '7';
        else if (ascii == '9')
            ascii = 0;
    });
    enter();
    QTest::keyClicks(control->textBox(), QStringLiteral("1592"));
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("172"));
}

TEST_F(ZanNumberTest, ClipboardKeys)
{
    control->setValue(vb::Variant(1234.5));
    enter();
    // Ctrl+X puts the plain form on the clipboard and empties Value at once, before leaving.
    test::press(control->textBox(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(control->textBox()->text(), QString());
    EXPECT_TRUE(control->Value().isNull());

    QApplication::clipboard()->setText(QStringLiteral("x9"));
    test::BeepCounter beeps;
    test::press(control->textBox(), Qt::Key_V, Qt::ControlModifier);
    // Pasting is not filtered by the key rules; the text is judged only on leaving, where "x9" is
    // no number and empties the box.
    EXPECT_EQ(control->textBox()->text(), QStringLiteral("x9")); // pasted unfiltered
    host.leave();
    EXPECT_EQ(control->Text(), QString());
    EXPECT_TRUE(control->Value().isNull());
}

// The regional values are read when the control is made, so the locale is switched before creating
// it.
TEST(ZanNumberRegional, PointAndCommaSettingsKeepTheirSeparators)
{
    vb::ScopedRegionalLocale english(QLocale(QLocale::English, QLocale::UnitedStates));
    HostWindow host;
    auto* control = host.place(new ZanNumber);
    ASSERT_TRUE(host.show());
    EXPECT_EQ(control->regional().decimalSeparator, QStringLiteral("."));
    EXPECT_EQ(control->regional().thousandsSeparator, QStringLiteral(","));
    control->textBox()->setFocus(Qt::TabFocusReason);
    // Under point-decimal settings the comma key gives the decimal point, just as the point key
    // gives a comma under Polish settings, so Value is 1234.5.
    QTest::keyClicks(control->textBox(), QStringLiteral("1234,5"));
    host.leave();
    EXPECT_EQ(control->Text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(control->Value(), vb::Variant(1234.5));
}

// A fresh control after InitProperties writes no keys; the stored keys follow the header's order,
// with those still at their defaults left out.
TEST(ZanNumberBag, DefaultsStoreNothingAndValuesRoundTrip)
{
    ZanNumber fresh;
    fresh.InitProperties();
    PropertyBag empty;
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(',').toStdString();

    ZanNumber source;
    source.setMaskPicture(QStringLiteral("#0"));
    source.setCheckRange(true);
    source.setMinValue(vb::Variant(1.5));
    source.setMaxValue(vb::Variant(99.0));
    source.setMaxLength(6);
    source.setAlignment(AlignmentType::Left_Justify);
    source.setBorderStyle(BorderStyleType::None);
    source.setLocked(true);
    source.setBackColor(0x00FF00);
    source.setToolTipText(QStringLiteral("Ilość"));
    source.setValue(vb::Variant(42.0));
    PropertyBag bag;
    source.WriteProperties(bag);
    EXPECT_EQ(bag.keys(), (QStringList{"BackColor", "Locked", "Value", "Text", "MaxLength",
                                       "BorderStyle", "Alignment", "MaskPicture", "MaxValue",
                                       "MinValue", "CheckRange", "ToolTipText"}));

    ZanNumber loaded;
    // DataChanged is set first to prove that loading clears it.
    loaded.setDataChanged(true);
    loaded.ReadProperties(bag);
    EXPECT_EQ(loaded.Value(), vb::Variant(42.0));
    EXPECT_EQ(loaded.Text(), QStringLiteral("42"));
    EXPECT_EQ(loaded.MaskPicture(), QStringLiteral("#0"));
    // The bounds are kept as Single, so MinValue comes back as 1.5f.
    EXPECT_EQ(loaded.MinValue(), vb::Variant(1.5f));
    EXPECT_TRUE(loaded.CheckRange());
    EXPECT_EQ(loaded.MaxLength(), 6);
    EXPECT_TRUE(loaded.Locked());
    EXPECT_FALSE(loaded.DataChanged());
    PropertyBag again;
    loaded.WriteProperties(again);
    EXPECT_EQ(again, bag);

    // The stored text wins over the stored value: it is read back like a typed change.
    PropertyBag design{{QStringLiteral("Value"), toBagValue(vb::Variant(5.0))},
                       {QStringLiteral("Text"), QStringLiteral("7,25")}};
    // With no MaskPicture stored, the loaded mask is "#,##0.00", which formats the stored "7,25"
    // text into Value 7.25.
    ZanNumber fromDesign;
    fromDesign.ReadProperties(design);
    EXPECT_EQ(fromDesign.Value(), vb::Variant(7.25));
    EXPECT_EQ(fromDesign.MaskPicture(), QStringLiteral("#,##0.00"));
}

} // namespace
} // namespace zan

#include "controls/pag_zan_number.h"
#include <QCheckBox>

namespace zan {
namespace {

// The page shows only the first selected control's fields and applies only to it; the second keeps
// CheckRange false.
TEST(PagZanNumber, ShowsTheFirstControlAndAppliesTheFields)
{
    ZanNumber first;
    ZanNumber second;
    first.setMaskPicture(QStringLiteral("#0"));
    first.setMinValue(vb::Variant(0.5));
    first.setMaxValue(vb::Variant(10.0));
    pagZanNumber page;
    page.SelectionChanged({&first, &second});
    EXPECT_FALSE(page.Changed());
    EXPECT_EQ(page.txtMaska->text(), QStringLiteral("#0"));
    // The Single bound 0.5 is shown in regional form, "0,5".
    EXPECT_EQ(page.txtMinValue->text(), QStringLiteral("0,5"));
    EXPECT_FALSE(page.chkCheckRange->isChecked());

    page.txtMaxValue->setText(QStringLiteral("12,5"));
    page.chkCheckRange->click();
    EXPECT_TRUE(page.Changed());
    QStringList notified;
    QObject::connect(&first, &ZanControl::PropertyChanged, [&](const QString& n) { notified << n; });
    page.ApplyChanges();
    EXPECT_FALSE(page.Changed());
    EXPECT_TRUE(first.CheckRange());
    EXPECT_EQ(first.MaxValue(), vb::Variant(12.5f));
    // All four page fields are applied and notified in this order, even though the mask and
    // minimum were not edited.
    EXPECT_EQ(notified, (QStringList{"CheckRange", "MaskPicture", "MinValue", "MaxValue"}));
    EXPECT_FALSE(second.CheckRange());
}

} // namespace
} // namespace zan

namespace zan {
namespace {

// Without its sizeHint the number box would get less than a line's height in a form row; here it
// must be at least as tall as a plain line edit.
TEST(ZanNumberLayout, AFormGivesTheBoxALinesHeight)
{
    QWidget form;
    auto* layout = new QFormLayout(&form);
    auto* number = new ZanNumber(&form);
    auto* line = new QLineEdit(&form);
    layout->addRow(QStringLiteral("Cena zakupu netto"), number);
    layout->addRow(QStringLiteral("Nr katalogowy"), line);
    form.show();
    EXPECT_GE(number->height(), line->height());
}

} // namespace
} // namespace zan
