// The routines over an editor's inputs (changed marks, clearing, switching off with the
// "Kolor tla" colours) and over dictionaries (refreshing the lists bound to one, opening one
// modally over an editor).
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "app/database/dao_row_source.h"
#include "app/database/dictionary_routines.h"
#include "app/database/form_data.h"
#include "app/cardfile/kar_test_support.h"
#include "app/shell/back_color.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "controls/zan_combo.h"
#include "controls/zan_list.h"
#include "controls/zan_number.h"

namespace zz::testing {
namespace {

class FormRoutinesTest : public KarTest {
protected:
    void TearDown() override
    {
        // Window makers are reset after each test, so the "sloTEST" maker does not reach later
        // tests.
        resetWindowMakers();
        KarTest::TearDown();
    }
};

TEST_F(FormRoutinesTest, ChangedMarksClearingAndTheFamiliesTheyTouch)
{
    QWidget form;
    auto* text = new QLineEdit(&form);
    auto* check = new QCheckBox(&form);
    auto* number = new zan::ZanNumber(&form);
    auto* list = new zan::ZanList(&form);
    list->AddEntry(vb::Variant(std::int32_t(1)), QStringLiteral("jeden"));
    // Watching starts before the edits, and the mark is reset before each check. Each check
    // therefore sees only the one change made just before it.
    watchDataChanges(&form);
    text->setText(QStringLiteral("abc"));
    check->setChecked(true);
    number->setValue(vb::Variant(5.0));

    FormDataChangedSet(&form, false);
    EXPECT_FALSE(FormDataChanged(&form));
    // Typing sets the mark just as the programmatic setValue does for the number box.
    QTest::keyClicks(text, QStringLiteral("x"));
    EXPECT_TRUE(FormDataChanged(&form));
    FormDataChangedSet(&form, false);
    check->click();
    EXPECT_TRUE(FormDataChanged(&form));
    FormDataChangedSet(&form, false);
    number->setValue(vb::Variant(6.0));
    EXPECT_TRUE(FormDataChanged(&form));

    // Clearing empties the text, unticks the check box and sets the number to Null, but leaves
    // list entries in place.
    FormClear(&form);
    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(number->Value().isNull());
    EXPECT_EQ(list->ListCount(), 1) << "a list keeps its entries";
}

TEST_F(FormRoutinesTest, ControlEnableColoursFollowKolorTla)
{
    QWidget form;
    auto* text = new QLineEdit(&form);
    auto* check = new QCheckBox(&form);
    const QColor windowBack = QApplication::palette().color(QPalette::Base);
    struct Case { QString setting; QColor off; };
    // "1" and the non-numeric "abc" both give the window's base colour as the switched-off
    // background. "255" gives QColor(255, 0, 0).
    const std::vector<Case> cases{{QStringLiteral("1"), windowBack},
                                  {QStringLiteral("abc"), windowBack},
                                  {QStringLiteral("255"), QColor(255, 0, 0)}};
    for (const Case& c : cases) {
        RegProgSave(QStringLiteral("Kolor tla"), c.setting);
        // BackColorRead reloads the colour after each registry write. Without it, the previous
        // case's colour would be used.
        BackColorRead();
        ControlEnable(text, false);
        EXPECT_FALSE(text->isEnabled());
        // A switched-off input also loses focus. Switching it on again restores StrongFocus and
        // the normal base colour.
        EXPECT_EQ(text->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Base), c.off) << c.setting.toStdString();
        // The text is greyed as the system greys it, so the box looks switched off.
        EXPECT_EQ(text->palette().color(QPalette::Disabled, QPalette::Text),
                  QApplication::palette().color(QPalette::Disabled, QPalette::Text));
        ControlEnable(text, true);
        EXPECT_TRUE(text->isEnabled());
        EXPECT_EQ(text->palette().color(QPalette::Active, QPalette::Base), windowBack);
        EXPECT_EQ(text->focusPolicy(), Qt::StrongFocus);
    }
    const QPalette before = check->palette();
    ControlEnable(check, false);
    EXPECT_FALSE(check->isEnabled());
    // A check box is only disabled; its palette is left exactly as it was.
    EXPECT_EQ(check->palette(), before);
}

TEST_F(FormRoutinesTest, ComboRefreshBySlownikReachesHiddenWindowsIgnoringCase)
{
    // The table starts with two rows, so both combos list two entries.
    addRows(2);
    auto makeWindow = [](const QString& name, const QString& slownik) {
        auto* w = new QWidget;
        w->setObjectName(name);
        auto* combo = new zan::ZanCombo(w);
        combo->setSlownik(slownik);
        combo->setDatabase(std::make_shared<DaoRowSource>(BaseDb()));
        combo->setSQL(QStringLiteral("SELECT indkon, nazwa FROM tkon"));
        combo->Refresh();
        // Registered windows are found by the refresh even though they are never shown.
        registerWindow(w);
        return combo;
    };
    zan::ZanCombo* bound = makeWindow(QStringLiteral("dokA"), QStringLiteral("TKON"));
    zan::ZanCombo* other = makeWindow(QStringLiteral("dokB"), QStringLiteral("SWJED"));
    ASSERT_EQ(bound->ListCount(), 2);
    addRows(1, 3);
    // The lower-case "tkon" matches the combo bound to "TKON", so only that combo re-reads and
    // sees the third row.
    ComboRefreshBySlownik(QStringLiteral("tkon"));
    EXPECT_EQ(bound->ListCount(), 3);
    EXPECT_EQ(other->ListCount(), 2);
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(FormRoutinesTest, SlownikShowClosesALoadedCopyAndWaitsForTheModalOne)
{
    int made = 0;
    registerWindowMaker(QStringLiteral("sloTEST"), [&made] {
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("sloTEST"));
        ++made;
        // The zero-delay timer runs inside the modal wait. It checks that the window is modal and
        // closes it, which is what lets SlownikShow return.
        QTimer::singleShot(0, w, [w] {
            EXPECT_TRUE(w->isModal());
            w->close();
        });
        return w;
    });
    QWidget owner;
    SlownikShow(QStringLiteral("sloTEST"), &owner, QString());
    EXPECT_EQ(made, 1);
    // Once the modal window closes, it is no longer found among the loaded windows.
    EXPECT_EQ(findLoadedWindow(QStringLiteral("sloTEST")), nullptr);
}

} // namespace
} // namespace zz::testing
