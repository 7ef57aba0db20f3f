// ZanParam's in-place editors, shown in a window: when an editor opens and where it lies,
// each kind edited and read back, the arrows moving between rows, the lookup round trip with
// the host, the combo's reload and the typed number kept when the host moves the row.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "controls/input_test_support.h"
#include "controls/row_source_fake.h"
#include "controls/zan_click.h"
#include "controls/zan_combo.h"
#include "controls/zan_date.h"
#include "controls/zan_number.h"
#include "controls/zan_param.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/prompt_constants.h"
#include "platform/vb/vb_test_util.h"
#include "testing/scripted_prompts.h"

namespace zan {
namespace {

using test::kPermissions;
const QString kNoRight = QStringLiteral("(wg uprawnień)");

vb::Variant dateOf(int y, int m, int d)
{
    return vb::Variant(vb::Date::fromQDate(QDate(y, m, d)));
}

class ZanParamEditorsTest : public ::testing::Test {
protected:
    enum Rows { TextRow = 1, NumberRow, DateRow, ComboRow, ClickRow };

    void SetUp() override
    {
        sheet = host.place(new ZanParam, 500, 300);
        sheet->ReadProperties(PropertyBag{});
        sheet->AddParam(QStringLiteral("Opis"), QStringLiteral("OPIS"), QStringLiteral("TEXT"),
                        vb::Variant(std::int32_t(7)), QString(), 5);
        sheet->AddParam(QStringLiteral("Cena"), QStringLiteral("CENA"), QStringLiteral("NUMBER"),
                        vb::Variant(10.0), QString(), 0, QString(), QString(), QString(), 0, 0, QString(),
                        QString(), QStringLiteral("0.00"));
        sheet->AddParam(QStringLiteral("Data"), QStringLiteral("DATA"), QStringLiteral("DATE"), dateOf(2025, 3, 31));
        sheet->AddParam(QStringLiteral("Dostęp"), QStringLiteral("DOST"), QStringLiteral("COMBO"),
                        vb::Variant(QStringLiteral("p")), QString(), 0, QString(), kPermissions, kNoRight, 0, 0,
                        QString(), QStringLiteral("SWRMG"));
        sheet->AddParam(QStringLiteral("Kontrahent"), QStringLiteral("KON"), QStringLiteral("CLICK"),
                        vb::Variant(std::int32_t(7)), QString(), 0, QString(), QString(), QString(), 0, 0,
                        QStringLiteral("K7"));
        QObject::connect(sheet, &ZanParam::Click, [this] { ++clicks; });
        ASSERT_TRUE(host.show());
    }

    void clickCell(int row, int col)
    {
        ui::FlexGrid* grid = sheet->grid();
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Opens the editor of a row as the user does, by clicking its value cell.
    void open(int row)
    {
        clickCell(row, ZanParam::ColText);
        ASSERT_NE(sheet->openEditor(), nullptr) << row;
    }

    // A key pressed in whatever has the focus (the open editor's box).
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        test::press(focus, key, mods);
    }

    // The value and text of a row, read without moving the current cell.
    vb::Variant valueOf(int row)
    {
        const int kept = sheet->Row();
        if (kept == row)
            return sheet->ParValue();
        sheet->grid()->blockSignals(true);
        sheet->grid()->setRow(row);
        const vb::Variant value = sheet->ParValue();
        sheet->grid()->setRow(kept);
        sheet->grid()->blockSignals(false);
        return value;
    }
    QString textOf(int row) const { return sheet->grid()->TextMatrix(row, ZanParam::ColText); }

    test::HostWindow host;
    ZanParam* sheet = nullptr;
    int clicks = 0;
};

TEST_F(ZanParamEditorsTest, ClicksOpenTheEditorOfAFilledValueCellOnly)
{
    sheet->setRows(7); // row 6 has no caption
    clickCell(TextRow, ZanParam::ColCaption);
    EXPECT_EQ(sheet->openEditor(), nullptr);
    clickCell(6, ZanParam::ColText);
    EXPECT_EQ(sheet->openEditor(), nullptr);
    clickCell(NumberRow, ZanParam::ColText);
    ASSERT_EQ(sheet->openEditor(), sheet->ZanNum());
    EXPECT_TRUE(sheet->ZanNum()->isVisible());
    EXPECT_TRUE(sheet->ZanNum()->textBox()->hasFocus());
    // The editor lies over the value cell, one row high.
    ui::FlexGrid* grid = sheet->grid();
    const QRect cell = grid->visualRect(grid->model()->index(NumberRow, ZanParam::ColText));
    EXPECT_EQ(sheet->ZanNum()->pos(), grid->viewport()->mapTo(sheet, cell.topLeft()));
    EXPECT_EQ(sheet->ZanNum()->width(), cell.width());
    EXPECT_EQ(clicks, 3);

    // The focus leaving the sheet closes the editor; a second click on the cell opens it again.
    host.leave();
    EXPECT_EQ(sheet->openEditor(), nullptr);
    EXPECT_FALSE(sheet->ZanNum()->isVisible());
    clickCell(NumberRow, ZanParam::ColText);
    EXPECT_EQ(sheet->openEditor(), sheet->ZanNum());
    EXPECT_EQ(clicks, 4);
}

TEST_F(ZanParamEditorsTest, EachKindEditedInPlaceAndReadBack)
{
    // TEXT: written through at once; the whole text is offered for overtyping.
    open(TextRow);
    ASSERT_EQ(sheet->openEditor(), sheet->TxtBox());
    EXPECT_EQ(sheet->TxtBox()->selectedText(), QStringLiteral("7"));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(QStringLiteral("7"))); // a string from now on
    QTest::keyClicks(sheet->TxtBox(), QStringLiteral("Zakupy"));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(QStringLiteral("Zakup")));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("Zakup"));

    // NUMBER: the row gets the number only when the cell is left.
    press(Qt::Key_Down);
    ASSERT_EQ(sheet->Row(), int(NumberRow));
    ASSERT_EQ(sheet->openEditor(), sheet->ZanNum());
    EXPECT_EQ(valueOf(TextRow), vb::Variant(QStringLiteral("Zakup")));
    sheet->ZanNum()->textBox()->selectAll();
    QTest::keyClicks(sheet->ZanNum()->textBox(), QStringLiteral("12,5"));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(10.0));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("10,00"));

    // DATE: stepping the date writes it through.
    press(Qt::Key_Down);
    ASSERT_EQ(sheet->openEditor(), sheet->ZanDat());
    EXPECT_EQ(valueOf(NumberRow), vb::Variant(12.5));
    EXPECT_EQ(textOf(NumberRow), QStringLiteral("12,50"));
    press(Qt::Key_PageUp);
    EXPECT_EQ(sheet->ParValue(), dateOf(2025, 4, 7));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("07.04.2025"));

    // COMBO: the editor's Click writes the chosen key through.
    press(Qt::Key_Down);
    ASSERT_EQ(sheet->openEditor(), sheet->ZanCmb());
    EXPECT_EQ(sheet->ZanCmb()->Text(), QStringLiteral("Podgląd"));
    EXPECT_EQ(sheet->Slownik(), QStringLiteral("SWRMG"));
    sheet->ZanCmb()->setText(QStringLiteral("Brak"));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(QStringLiteral("x")));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("Brak"));

    // CLICK: fed from the row; Delete empties it and the row.
    press(Qt::Key_Down);
    ASSERT_EQ(sheet->openEditor(), sheet->ZanClk());
    EXPECT_EQ(sheet->Slownik(), QString());
    EXPECT_EQ(sheet->ClickText(), QStringLiteral("K7"));
    EXPECT_EQ(sheet->ClickValue(), vb::Variant(std::int32_t(7)));
    press(Qt::Key_Delete);
    EXPECT_TRUE(sheet->ParValue().isNull());
    EXPECT_EQ(sheet->ParText(), QString());

    // Leaving keeps what every editor reported.
    host.leave();
    EXPECT_EQ(sheet->openEditor(), nullptr);
    const QList<vb::Variant> values{valueOf(TextRow), valueOf(NumberRow), valueOf(DateRow), valueOf(ComboRow),
                                    valueOf(ClickRow)};
    EXPECT_EQ(values, (QList<vb::Variant>{vb::Variant(QStringLiteral("Zakup")), vb::Variant(12.5),
                                          dateOf(2025, 4, 7), vb::Variant(QStringLiteral("x")),
                                          vb::Variant::null()}));
}

TEST_F(ZanParamEditorsTest, ComboOpenedOnAValueNotInItsList)
{
    struct Case {
        const char* name;
        QString nullText;
        vb::Variant value;
        vb::Variant stored;
        QString shown;
    };
    const std::vector<Case> cases{
        {"null text: the null entry", kNoRight, vb::Variant(QStringLiteral("q")), vb::Variant::null(), kNoRight},
        {"no null text: the first key", QString(), vb::Variant(QStringLiteral("q")),
         vb::Variant(QStringLiteral("p")), QStringLiteral("Podgląd")},
        {"Null equals no key", QString(), vb::Variant::null(), vb::Variant(QStringLiteral("p")),
         QStringLiteral("Podgląd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->AddParam(QStringLiteral("Inny"), QStringLiteral("I"), QStringLiteral("COMBO"), c.value, QString(), 0,
                        QString(), kPermissions, c.nullText);
        const int row = sheet->Rows() - 1;
        EXPECT_EQ(valueOf(row), c.value); // adding does not change it
        open(row);
        EXPECT_EQ(sheet->ParValue(), c.stored);
        EXPECT_EQ(sheet->ParText(), c.shown);
        host.leave();
        EXPECT_EQ(valueOf(row), c.stored);
    }
}

TEST_F(ZanParamEditorsTest, ArrowsMoveBetweenRows)
{
    struct Case {
        int from;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int to;
    };
    const std::vector<Case> cases{
        {TextRow, Qt::Key_Down, Qt::NoModifier, NumberRow},
        {DateRow, Qt::Key_Up, Qt::NoModifier, NumberRow},
        {ComboRow, Qt::Key_Down, Qt::NoModifier, ClickRow},
        {ClickRow, Qt::Key_Up, Qt::NoModifier, ComboRow},
        {ClickRow, Qt::Key_Down, Qt::NoModifier, ClickRow}, // the last row
        {TextRow, Qt::Key_Up, Qt::NoModifier, TextRow},     // row 1
        {NumberRow, Qt::Key_Down, Qt::ShiftModifier, NumberRow},
        {DateRow, Qt::Key_Down, Qt::ControlModifier, DateRow},
    };
    QWidget* editors[] = {nullptr, sheet->TxtBox(), sheet->ZanNum(), sheet->ZanDat(), sheet->ZanCmb(),
                          sheet->ZanClk()};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 key %2 mods %3").arg(c.from).arg(c.key).arg(c.mods).toStdString());
        open(c.from);
        press(c.key, c.mods);
        EXPECT_EQ(sheet->Row(), c.to);
        EXPECT_EQ(sheet->openEditor(), editors[c.to]);
        host.leave();
    }
    // A value survives the trip: the number typed on row 2 is there after Down and Up.
    open(NumberRow);
    sheet->ZanNum()->textBox()->selectAll();
    QTest::keyClicks(sheet->ZanNum()->textBox(), QStringLiteral("3"));
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(sheet->ParValue(), vb::Variant(3.0));
    EXPECT_EQ(sheet->ZanNum()->Value(), vb::Variant(3.0));
}

TEST_F(ZanParamEditorsTest, LookupRoundTripWithTheHost)
{
    QStringList asked;
    QObject::connect(sheet, &ZanParam::ClickClick, [&](const QString& symbol) {
        asked << symbol;
        // The picker's answer: the record's key, then its symbol.
        sheet->setClickValue(vb::Variant(std::int32_t(123)));
        sheet->setClickText(QStringLiteral("K123"));
    });
    open(ClickRow);
    press(Qt::Key_F4);
    EXPECT_EQ(asked, QStringList{QStringLiteral("KON")});
    EXPECT_EQ(sheet->ParValue(), vb::Variant(std::int32_t(123)));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("K123"));
    EXPECT_EQ(sheet->ZanClk()->Text(), QStringLiteral("K123"));
    QTest::mouseClick(sheet->ZanClk()->button(), Qt::LeftButton);
    EXPECT_EQ(asked.size(), 2);

    // The answer arriving after the editor has closed lands in the row all the same.
    host.leave();
    sheet->setRow(ClickRow);
    sheet->setClickValue(vb::Variant(std::int32_t(9)));
    sheet->setClickText(QStringLiteral("K9"));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(std::int32_t(9)));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("K9"));

    // ClickText writes into whatever cell is current, the title of the value column included.
    sheet->setRow(0);
    sheet->setClickText(QStringLiteral("Wybór"));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("Wybór"));
    EXPECT_EQ(sheet->ColValTitle(), QStringLiteral("Wartość"));

    // With EnabledClick False the lookup and calendar buttons are off.
    sheet->setEnabledClick(false);
    EXPECT_FALSE(sheet->ZanClk()->button()->isEnabled());
    EXPECT_FALSE(sheet->ZanDat()->button()->isEnabled());
}

TEST_F(ZanParamEditorsTest, TypedNumberSurvivesAMoveByTheHost)
{
    // The host reads the values while the user is typing a number.
    open(NumberRow);
    sheet->ZanNum()->textBox()->selectAll();
    QTest::keyClicks(sheet->ZanNum()->textBox(), QStringLiteral("77"));
    sheet->setRow(TextRow);
    EXPECT_EQ(sheet->openEditor(), nullptr);
    EXPECT_EQ(sheet->Row(), int(TextRow));
    sheet->setRow(NumberRow);
    EXPECT_EQ(sheet->ParValue(), vb::Variant(77.0));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("77,00"));
    EXPECT_EQ(sheet->openEditor(), nullptr);

    // Adding a row while a number is typed keeps it as well.
    open(NumberRow);
    sheet->ZanNum()->textBox()->selectAll();
    QTest::keyClicks(sheet->ZanNum()->textBox(), QStringLiteral("5"));
    sheet->AddParam(QStringLiteral("Uwagi"), QStringLiteral("UW"), QStringLiteral("TEXT"));
    EXPECT_EQ(valueOf(NumberRow), vb::Variant(5.0));
    EXPECT_EQ(textOf(NumberRow), QStringLiteral("5,00"));
    EXPECT_EQ(sheet->Row(), 0);
}

TEST_F(ZanParamEditorsTest, TypedNumberReachesTheRowWhenTheCellIsLeftScrolledOrUnfocused)
{
    for (int i = 0; i < 30; ++i)
        sheet->AddParam(QStringLiteral("Wiersz %1").arg(i), QString::number(i), QStringLiteral("TEXT"));
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const std::vector<Case> cases{
        {"cell left", [this] { press(Qt::Key_Up); }},
        {"grid scrolled", [this] { sheet->grid()->setTopRow(10); }},
        {"focus left the sheet", [this] { host.leave(); }},
    };
    int typed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet->grid()->setTopRow(1);
        open(NumberRow);
        sheet->ZanNum()->textBox()->selectAll();
        QTest::keyClicks(sheet->ZanNum()->textBox(), QString::number(++typed));
        EXPECT_NE(valueOf(NumberRow), vb::Variant(double(typed)));
        c.close();
        EXPECT_FALSE(sheet->ZanNum()->isVisible());
        EXPECT_EQ(valueOf(NumberRow), vb::Variant(double(typed)));
        EXPECT_EQ(textOf(NumberRow), QStringLiteral("%1,00").arg(typed));
        host.leave();
    }
}

TEST_F(ZanParamEditorsTest, ValuesAnEditorCannotTakeStoreWhatTheEditorReports)
{
    sheet->AddParam(QStringLiteral("Ilość"), QStringLiteral("I"), QStringLiteral("NUMBER"), QStringLiteral("abc"));
    const int numberRow = sheet->Rows() - 1;
    open(numberRow);
    host.leave();
    EXPECT_FALSE(sheet->ZanNum()->isVisible());
    EXPECT_EQ(valueOf(numberRow), sheet->ZanNum()->Value());
    EXPECT_EQ(textOf(numberRow), sheet->ZanNum()->Text());

    // The date box refuses a text that is no date when it is left and keeps the focus, so
    // its editor stays open; the row holds what the box reported: no date.
    sheet->AddParam(QStringLiteral("Termin"), QStringLiteral("T"), QStringLiteral("DATE"), QStringLiteral("jutro"));
    const int dateRow = sheet->Rows() - 1;
    zz::testing::ScriptedPrompts().expectMessageStartingWith(QStringLiteral("Błędna data."), ui::vbOK);
    open(dateRow);
    host.leave();
    EXPECT_EQ(sheet->openEditor(), sheet->ZanDat());
    EXPECT_TRUE(sheet->ZanDat()->textBox()->hasFocus());
    EXPECT_TRUE(valueOf(dateRow).isNull());
    EXPECT_EQ(textOf(dateRow), QStringLiteral("jutro"));
}

TEST_F(ZanParamEditorsTest, ComboReloadFollowsItsDictionary)
{
    auto database = std::make_shared<testing::FakeRowSource>();
    database->rows = {{vb::Variant(std::int32_t(1)), vb::Variant(QStringLiteral("szt"))},
                      {vb::Variant(std::int32_t(2)), vb::Variant(QStringLiteral("kg"))}};
    sheet->setDatabase(database);
    sheet->AddParam(QStringLiteral("Jednostka"), QStringLiteral("JM"), QStringLiteral("COMBO"),
                    vb::Variant(std::int32_t(2)), QString(), 0, QString(), QStringLiteral("SELECT Indjm, Nazwa FROM jm"),
                    QString(), 0, 0, QString(), QStringLiteral("SLJM"));
    const int row = sheet->Rows() - 1;
    EXPECT_EQ(sheet->Slownik(), QString());
    open(row);
    EXPECT_EQ(sheet->Slownik(), QStringLiteral("SLJM"));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("kg"));

    // The chosen unit was deleted from the dictionary: the reload moves the selection and
    // the row follows it.
    database->rows.removeLast();
    sheet->CmbRefresh();
    EXPECT_EQ(sheet->ParValue(), vb::Variant(std::int32_t(1)));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("szt"));
}

} // namespace
} // namespace zan
