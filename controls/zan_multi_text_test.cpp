// ZanMultiText and its editor: opening, handing the text back (Tab without the tab, Esc
// without anything), the editor's first size, each control's own changed flag, the layout
// and the property bag.
#include <QFrame>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/button_box_layout.h"
#include "controls/frm_text.h"
#include "controls/input_test_support.h"
#include "controls/zan_multi_text.h"

namespace zan {
namespace {

using test::HostWindow;

class ZanMultiTextTest : public ::testing::Test {
protected:
    // Each test gets a shown host window with one control in it, and `changes` counts every Change
    // the control raises.
    void SetUp() override
    {
        control = host.place(new ZanMultiText, 200, 24);
        ASSERT_TRUE(host.show());
        QObject::connect(control, &ZanMultiText::Change, [this] { ++changes; });
    }

    // Opens the editor with F4 in the box and waits until it has the keyboard.
    frmText* open()
    {
        // F4 in the box goes through keyDown to openEditor. The helper returns nullptr when no
        // editor was made or it never became active, so ASSERT_TRUE stops the test cleanly.
        control->textBox()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control->textBox(), Qt::Key_F4);
        frmText* editor = control->editor();
        if (!editor || !test::waitActive(editor))
            return nullptr;
        return editor;
    }

    HostWindow host;
    ZanMultiText* control = nullptr;
    int changes = 0;
};

TEST_F(ZanMultiTextTest, ANewInstance)
{
    // These are the member initialisers' values; the constructor does not call InitProperties.
    EXPECT_EQ(control->OpenLines(), 3);
    EXPECT_TRUE(control->EnabledClick());
    EXPECT_EQ(control->OpenDrection(), OpenDirectionType::Up);
    EXPECT_EQ(control->Text(), QString());
    EXPECT_FALSE(control->DataChanged());
}

TEST_F(ZanMultiTextTest, TabHandsTheTextBackWithoutTheTab)
{
    control->setText(QStringLiteral("Uwagi"));
    frmText* editor = open();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->txtMulti->toPlainText(), QStringLiteral("Uwagi"));
    editor->txtMulti->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->txtMulti, QStringLiteral(" do"));
    QTest::keyClick(editor->txtMulti, Qt::Key_Return);
    QTest::keyClicks(editor->txtMulti, QStringLiteral("dostawy"));
    // Counting starts just before the hand-back. The single expected Change is the one raised by
    // setPlainText in boxGotFocus.
    changes = 0;
    QTest::keyClick(editor->txtMulti, Qt::Key_Tab);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(control->Text(), QStringLiteral("Uwagi do\ndostawy")); // whole, line break kept
    EXPECT_EQ(changes, 1);
    ASSERT_TRUE(test::waitActive(&host.window));
    EXPECT_TRUE(control->textBox()->hasFocus());
    // boxGotFocus cleared m_dataChanged after the copy-back. The flag is true again only because
    // DataChanged takes over the editor's popup flag.
    EXPECT_TRUE(control->DataChanged()); // the editor's change is taken over
}

TEST_F(ZanMultiTextTest, AltArrowsOpenTheEditorAndAreStillReported)
{
    QList<int> codes;
    QObject::connect(control, &ZanMultiText::KeyDown, [&](qint16& c, qint16& s) { codes << c << s; });
    control->setText(QStringLiteral("abc"));
    control->textBox()->setFocus(Qt::TabFocusReason);
    test::press(control->textBox(), Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(control->editor());
    EXPECT_TRUE(control->editor()->isVisible());
    EXPECT_EQ(control->editor()->txtMulti->toPlainText(), QStringLiteral("abc"));
    // 40 is vbKeyDown and 4 is vbAltMask. keyDown opens the editor and still reports the key
    // unchanged.
    EXPECT_EQ(codes, (QList<int>{40, 4}));
    // Escape closes the editor so that no pop-up outlives the test.
    QTest::keyClick(control->editor()->txtMulti, Qt::Key_Escape);
}

TEST_F(ZanMultiTextTest, EscHandsNothingBack)
{
    control->setText(QStringLiteral("abc"));
    frmText* editor = open();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->txtMulti, QStringLiteral("xyz"));
    QTest::keyClick(editor->txtMulti, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    // Escape hands nothing back: the box keeps "abc" although the editor held "abcxyz".
    EXPECT_EQ(control->Text(), QStringLiteral("abc"));
}

TEST_F(ZanMultiTextTest, OtherKeysHandBackAndTheEditorKeepsItsFirstSize)
{
    frmText* editor = open();
    ASSERT_TRUE(editor);
    const QSize first = editor->size();
    // With the default OpenLines of 3, the first opening sizes the editor to the panel's content
    // width and three box heights.
    EXPECT_EQ(first, QSize(control->panel()->contentsRect().width(), 3 * control->textBox()->height()));
    QTest::keyClicks(editor->txtMulti, QStringLiteral("ab"));
    test::press(editor->txtMulti, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(control->Text(), QStringLiteral("ab"));

    control->resize(300, 30);
    // openEditor sets the size only when it creates the editor, so resizing the control and
    // raising OpenLines to 6 leave the reopened editor at its first size.
    control->setOpenLines(6);
    editor = open();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->size(), first);
    // F4 typed inside the editor closes it.
    QTest::keyClick(editor->txtMulti, Qt::Key_F4);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(ZanMultiTextTest, EachControlKeepsItsOwnEditorChange)
{
    // The second control never gets a popup flag, because only the first control's editor calls
    // setPopupTextChanged on it.
    auto* second = host.place(new ZanMultiText, 200, 24);
    second->move(10, 60);
    frmText* editor = open();
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor->txtMulti, QStringLiteral("x"));
    QTest::keyClick(editor->txtMulti, Qt::Key_Escape);
    ASSERT_TRUE(test::waitActive(&host.window));
    EXPECT_FALSE(second->DataChanged()); // another control's editor is not this one's change
    // Escape handed no text back, yet the typed "x" set the popup flag, and DataChanged takes it
    // over after boxGotFocus has cleared m_dataChanged.
    EXPECT_TRUE(control->DataChanged());
}

TEST_F(ZanMultiTextTest, EnteringTheBoxClearsDataChanged)
{
    control->textBox()->setFocus(Qt::TabFocusReason);
    // Typing raises m_dataChanged through textChanged. Entering the box again runs boxGotFocus,
    // which clears it.
    QTest::keyClicks(control->textBox(), QStringLiteral("abc"));
    EXPECT_TRUE(control->DataChanged());
    host.leave();
    control->textBox()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(control->DataChanged());
}

TEST_F(ZanMultiTextTest, LayoutAndEditorPlacement)
{
    control->resize(10, 2);
    // A size below the button box's minimum is expected to be raised to that minimum.
    EXPECT_EQ(control->size(), QSize(buttonBoxMinimumWidth(), buttonBoxMinimumHeight()));
    control->resize(200, 24);
    frmText* editor = open();
    ASSERT_TRUE(editor);
    // With room on screen, the editor's top-left corner is the control's bottom-left corner in
    // global coordinates.
    EXPECT_EQ(editor->pos(), control->mapToGlobal(QPoint(0, control->height())));
    QTest::keyClick(editor->txtMulti, Qt::Key_Escape);
}

TEST(ZanMultiTextBag, RoundTrip)
{
    ZanMultiText fresh;
    PropertyBag empty;
    fresh.WriteProperties(empty);
    // Every key at its default is left out; the message lists any key that slipped through.
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(',').toStdString();

    PropertyBag design{{QStringLiteral("Text"), QStringLiteral("linia 1\nlinia 2")},
                       {QStringLiteral("OpenLines"), 5},
                       {QStringLiteral("OpenDrection"), 1},
                       {QStringLiteral("EnabledClick"), false},
                       {QStringLiteral("Alignment"), 2},
                       {QStringLiteral("BorderStyle"), 0},
                       {QStringLiteral("DataChanged"), true}};
    ZanMultiText loaded;
    loaded.ReadProperties(design);
    EXPECT_EQ(loaded.Text(), QStringLiteral("linia 1\nlinia 2"));
    EXPECT_EQ(loaded.OpenLines(), 5);
    EXPECT_EQ(loaded.OpenDrection(), OpenDirectionType::Down);
    EXPECT_TRUE(loaded.DataChanged()); // read last, so loading the text does not count
    PropertyBag saved;
    loaded.WriteProperties(saved);
    // MaxLength and the colour and font keys stay at their defaults and are left out. The rest
    // follow WriteProperties' order.
    EXPECT_EQ(saved.keys(), (QStringList{"BorderStyle", "Alignment", "OpenDrection", "EnabledClick",
                                         "Text", "OpenLines", "DataChanged"}));
}

} // namespace
} // namespace zan
