// ZanParam's rows and members: where AddParam puts a row and what it shows, the accessors
// (the title row included), the errors, the layout and the property bag, and the four ways
// the program's dialogs fill and read a sheet.
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/control_error.h"
#include "controls/control_factory.h"
#include "controls/input_test_support.h"
#include "controls/row_source_fake.h"
#include "controls/zan_click.h"
#include "controls/zan_date.h"
#include "controls/zan_param.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/twips.h"
#include "platform/vb/vb_test_util.h"

namespace zan {
namespace {

using vb::test::errorOf;

using test::kPermissions;

// Each test gets one sheet placed in a host window at 400 by 200 and loaded from an empty property
// bag. That bag gives the default titles that several tests read back, such as "Nazwa parametru"
// in row 0.
class ZanParamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet = host.place(new ZanParam, 400, 200);
        // An empty bag stands for a sheet with every property at its default. PropertyBagRoundTrip
        // shows that such a sheet writes nothing back.
        sheet->ReadProperties(PropertyBag{});
    }

    // Text of every cell of a row in columns 1 to 13.
    QStringList rowCells(int row) const
    {
        // There are thirteen cells, columns 1 to 13, and column 0 is left out. This is the list
        // that AddParamKeepsEveryArgumentInItsColumn compares whole.
        QStringList cells;
        for (int c = 1; c < 14; ++c)
            cells << sheet->grid()->TextMatrix(row, c);
        return cells;
    }

    // Only tests that call host.show() get real widget geometry and mouse and key events.
    test::HostWindow host;
    ZanParam* sheet = nullptr;
};

TEST(ZanParamFactory, CreatedByClassName)
{
    // The control is looked up by its full class name string. qobject_cast gives null if the
    // factory returned some other control type.
    auto control = createControl(QStringLiteral("ZanDaoUC.ZanParam"));
    ASSERT_NE(qobject_cast<ZanParam*>(control.get()), nullptr);
}

TEST_F(ZanParamTest, AddParamFillsTheLastRowOrAppends)
{
    // Each case runs its own set-up on a new sheet before one AddParam of "Okres" with the value
    // "2025". It then names the row that must receive it and the row count expected afterwards.
    struct Case {
        const char* name;
        std::function<void(ZanParam&)> before;
        int expectedRow;
        int expectedRows;
    };
    // The cases fit one rule. If the last row's caption cell is empty, AddParam fills that row;
    // otherwise it appends a row. For example, with 5 rows emptied by Clear, row 4 is filled and
    // Rows stays 5. With the title present and Rows = 1, row 0 is not empty, so row 1 is appended.
    const std::vector<Case> cases{
        {"new sheet: row 1 is filled", [](ZanParam&) {}, 1, 2},
        {"Rows = 1: a row behind the title", [](ZanParam& s) { s.setRows(1); }, 1, 2},
        {"after Clear the last of N rows is filled",
         [](ZanParam& s) {
             s.setRows(5);
             s.Clear();
         },
         4, 5},
        {"after Clear and Rows = 2 row 1 is filled",
         [](ZanParam& s) {
             s.AddParam(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("TEXT"));
             s.AddParam(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("TEXT"));
             s.Clear();
             s.setRows(2);
         },
         1, 2},
        {"Rows = 1 with an empty title fills the title row",
         [](ZanParam& s) {
             // With the title text emptied, row 0's caption is blank, so the title row itself
             // takes the parameter and Rows stays 1.
             s.setColParTitle(QString());
             s.setRows(1);
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZanParam s;
        s.ReadProperties(PropertyBag{});
        c.before(s);
        s.AddParam(QStringLiteral("Okres"), QStringLiteral("OKR"), QStringLiteral("TEXT"),
                   QStringLiteral("2025"));
        EXPECT_EQ(s.Rows(), c.expectedRows);
        EXPECT_EQ(s.grid()->TextMatrix(c.expectedRow, ZanParam::ColCaption), QStringLiteral("Okres"));
        EXPECT_EQ(s.grid()->TextMatrix(c.expectedRow, ZanParam::ColText), QStringLiteral("2025"));
        // Whichever row AddParam fills, the current row stays 0, the title row. The next step must
        // select the row before reading it.
        EXPECT_EQ(s.Row(), 0);
        s.setRow(c.expectedRow);
        // ParValue gives the value stored for the current row, here the string passed as the
        // fourth argument.
        EXPECT_EQ(s.ParValue(), vb::Variant(QStringLiteral("2025")));
    }

    // A second row on a new sheet is appended.
    sheet->AddParam(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("TEXT"));
    sheet->AddParam(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("TEXT"));
    // The sheet already holds "a" in row 1, whose caption is not empty, so "b" is appended as row
    // 2 and Rows becomes 3.
    EXPECT_EQ(sheet->Rows(), 3);
    EXPECT_EQ(sheet->grid()->TextMatrix(2, ZanParam::ColCaption), QStringLiteral("b"));
}

TEST_F(ZanParamTest, AddParamKeepsEveryArgumentInItsColumn)
{
    // The fourteen arguments fill thirteen columns. The value 50 appears in column 2 as "50,000",
    // formatted by the last argument "0.000" with a decimal comma. The twelfth argument, here
    // empty, gets no column of its own. The floats 1.5 and 10 are written as "1,5" and "10".
    sheet->AddParam(QStringLiteral("Ilość"), QStringLiteral("ILO"), QStringLiteral("NUMBER"),
                    vb::Variant(50.0), QStringLiteral("NUMBER"), 12, QStringLiteral("Ilosc"),
                    QString(), QString(), 1.5f, 10.0f, QString(), QStringLiteral("SLJM"),
                    QStringLiteral("0.000"));
    EXPECT_EQ(rowCells(1),
              (QStringList{QStringLiteral("Ilość"), QStringLiteral("50,000"), QStringLiteral("ILO"),
                           QStringLiteral("NUMBER"), QStringLiteral("12"), QStringLiteral("NUMBER"),
                           QStringLiteral("Ilosc"), QString(), QString(), QStringLiteral("1,5"),
                           QStringLiteral("10"), QStringLiteral("SLJM"), QStringLiteral("0.000")}));
    // The range is kept for the host only: 50 is not refused.
    sheet->setRow(1);
    // ParValue returns the stored double, not the formatted text in column 2.
    EXPECT_EQ(sheet->ParValue(), vb::Variant(50.0));
    EXPECT_EQ(sheet->ParType(), QStringLiteral("NUMBER"));
    EXPECT_EQ(sheet->ParField(), QStringLiteral("Ilosc"));
    EXPECT_EQ(sheet->ParSymbol(), QStringLiteral("ILO"));
    EXPECT_EQ(sheet->ParName(), QStringLiteral("Ilość"));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("50,000"));
}

TEST_F(ZanParamTest, DisplayTextPerEditorKind)
{
    // Each case gives the editor kind, the value passed, the twelfth argument (click text), and
    // the expected shown text and stored value.
    struct Case {
        const char* kind;
        vb::Variant value;
        QString clickText;
        QString shown;
        vb::Variant stored;
    };
    const vb::Date date = vb::Date::fromQDate(QDate(2025, 3, 31));
    // The cases show the following. A missing value shows nothing. A NUMBER with no format shows a
    // decimal comma. A DATE shows dd.MM.yyyy. A COMBO maps its code through kPermissions. A CLICK
    // row shows its click text rather than its value.
    const std::vector<Case> cases{
        {"TEXT", vb::Variant::missing(), {}, QString(), vb::Variant::missing()},
        {"TEXT", vb::Variant(std::int32_t(7)), {}, QStringLiteral("7"), vb::Variant(std::int32_t(7))},
        {"NUMBER", vb::Variant(1234.5), {}, QStringLiteral("1234,5"), vb::Variant(1234.5)},
        {"DATE", vb::Variant(date), {}, QStringLiteral("31.03.2025"), vb::Variant(date)},
        {"COMBO", vb::Variant(QStringLiteral("e")), {}, QStringLiteral("Edycja"), vb::Variant(QStringLiteral("e"))},
        // The combo shows its first entry but the row keeps the value it was given.
        {"COMBO", vb::Variant(QStringLiteral("q")), {}, QStringLiteral("Podgląd"), vb::Variant(QStringLiteral("q"))},
        {"CLICK", vb::Variant(std::int32_t(12)), QStringLiteral("K-012"), QStringLiteral("K-012"),
         vb::Variant(std::int32_t(12))},
        // Kinds are compared exactly: a lower-case kind shows nothing but keeps its value.
        {"text", vb::Variant(QStringLiteral("abc")), {}, QString(), vb::Variant(QStringLiteral("abc"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.shown.toStdString());
        ZanParam s;
        s.ReadProperties(PropertyBag{});
        // kPermissions is the eighth argument, the list the COMBO rows look codes up in. The click
        // text is the twelfth.
        s.AddParam(QStringLiteral("Parametr"), QStringLiteral("P"), QLatin1String(c.kind), c.value,
                   QString(), 0, QString(), kPermissions, QString(), 0, 0, c.clickText);
        s.setRow(1);
        EXPECT_EQ(s.ParText(), c.shown);
        EXPECT_EQ(s.ParValue(), c.stored);
        EXPECT_EQ(s.ParName(), QStringLiteral("Parametr"));
    }
}

TEST_F(ZanParamTest, NumberTextIsFormattedForTheValueColumnsWidth)
{
    // Wide enough in the value column (2000 twips), too wide for a box of default size.
    sheet->AddParam(QStringLiteral("Kwota"), QStringLiteral("K"), QStringLiteral("NUMBER"), vb::Variant(12345678.9),
                    QString(), 0, QString(), QString(), QString(), 0, 0, QString(), QString(),
                    QStringLiteral("#,##0.00"));
    sheet->setRow(1);
    // The format "#,##0.00" groups thousands with a no-break space (U+00A0), not a plain space,
    // and ends with a comma and two decimals.
    EXPECT_EQ(sheet->ParText(), QStringLiteral("12 345 678,90").replace(QLatin1Char(' '), QChar(0x00A0)));
}

TEST_F(ZanParamTest, TheTitleRowReadsLikeAnyOther)
{
    // One row is added so that the values exist. Row 0 is then read through the same accessors as
    // a data row.
    sheet->AddParam(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("TEXT"), QStringLiteral("x"));
    sheet->setRow(0);
    // Each accessor on row 0 returns the header text of its column. ParValue is empty because no
    // value was stored for the title row.
    EXPECT_EQ(sheet->ParName(), QStringLiteral("Nazwa parametru"));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("Wartość"));
    EXPECT_EQ(sheet->ParSymbol(), QStringLiteral("Symbol"));
    EXPECT_EQ(sheet->ParType(), QStringLiteral("ValueType"));
    EXPECT_EQ(sheet->ParField(), QStringLiteral("FieldName"));
    EXPECT_TRUE(sheet->ParValue().isEmpty());

    // ParValue let changes the value only, not the text shown.
    sheet->setRow(1);
    // Setting ParValue replaces only the stored value. Column 2 still shows "x" as given to
    // AddParam.
    sheet->setParValue(QStringLiteral("y"));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(QStringLiteral("y")));
    EXPECT_EQ(sheet->ParText(), QStringLiteral("x"));

    // Clear empties every cell but keeps the rows and the values.
    sheet->Clear();
    EXPECT_EQ(sheet->Rows(), 2);
    // Row 0 is emptied too. Yet ColValTitle still returns "Wartość": the property keeps its value
    // although its header cell is now blank.
    EXPECT_EQ(rowCells(0), QStringList(13, QString()));
    EXPECT_EQ(sheet->ParValue(), vb::Variant(QStringLiteral("y")));
    EXPECT_EQ(sheet->ColValTitle(), QStringLiteral("Wartość"));
}

TEST_F(ZanParamTest, Errors)
{
    // No row was added yet: every row lies past the end of the values.
    EXPECT_EQ(errorOf([&] { sheet->ParValue(); }), 9);
    sheet->AddParam(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("CLICK"), vb::Variant(std::int32_t(1)));
    // One value exists, for row 1. Rows 2 and 3 come from setRows only, so reading or setting row
    // 3 raises 9.
    sheet->setRows(4);
    sheet->setRow(3);
    EXPECT_EQ(errorOf([&] { sheet->ParValue(); }), 9);
    EXPECT_EQ(errorOf([&] { sheet->setParValue(QStringLiteral("v")); }), 9);
    EXPECT_EQ(errorOf([&] { sheet->setClickValue(vb::Variant(std::int32_t(5))); }), 9);
    // setClickValue raises 9 for row 3, but ClickValue already returns 5 afterwards. The click
    // editor took the value before the row check failed.
    EXPECT_EQ(sheet->ClickValue(), vb::Variant(std::int32_t(5))); // the editor took it first

    const int width = sheet->grid()->ColWidth(ZanParam::ColCaption);
    // Outside design mode, reading ColNameWidth raises 393 and setting it raises 382. The failed
    // set leaves the grid column width unchanged.
    EXPECT_EQ(errorOf([&] { sheet->ColNameWidth(); }), 393);
    EXPECT_EQ(errorOf([&] { sheet->setColNameWidth(1000); }), 382);
    EXPECT_EQ(sheet->grid()->ColWidth(ZanParam::ColCaption), width);

    sheet->setDesignMode(true);
    sheet->setRow(1);
    // In design mode, setting ParValue raises 387 and row 1 keeps its value 1. ColNameWidth,
    // however, reads and writes normally there.
    EXPECT_EQ(errorOf([&] { sheet->setParValue(QStringLiteral("v")); }), 387);
    EXPECT_EQ(sheet->ParValue(), vb::Variant(std::int32_t(1)));
    sheet->setColNameWidth(1500);
    EXPECT_EQ(sheet->ColNameWidth(), 1500);
    // Twips are converted through whole pixels, so the column width may differ from 1500 by up to
    // about one pixel (15 twips).
    EXPECT_NEAR(sheet->grid()->ColWidth(ZanParam::ColCaption), 1500, 15);
}

TEST_F(ZanParamTest, LayoutKeepsWholeRowsAndGivesTheRestToTheValues)
{
    // A row is 315 twips, converted to pixels. Every height check below is in these whole-row
    // units.
    const int row = ui::twipsToPixelsY(315);
    ASSERT_TRUE(host.show());
    sheet->resize(ui::twipsToPixelsX(6000), ui::twipsToPixelsY(1000));
    // A request for 1000 twips fits 3 whole rows (3 × 315 = 945, 4 × 315 = 1260). The sheet
    // therefore shrinks to 3 rows plus one pixel, and the grid takes the full height.
    EXPECT_EQ(sheet->height(), 3 * row + 1);
    EXPECT_EQ(sheet->grid()->height(), sheet->height());
    EXPECT_EQ(sheet->grid()->verticalHeader()->defaultSectionSize(), row);

    sheet->setDesignMode(true);
    sheet->setColNameWidth(2000);
    // These are the only visible columns: column 0, the caption column set to 2000, and the value
    // column, which takes what remains.
    const int rest = sheet->grid()->ColWidth(0) + sheet->grid()->ColWidth(ZanParam::ColCaption)
                     + sheet->grid()->ColWidth(ZanParam::ColText);
    // Columns 0 to 2 fill the width but for a scroll-bar arrow and a border.
    const int arrow = ui::pixelsToTwipsX(sheet->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, sheet->grid()));
    // The sum is the 6000-twip width minus the vertical scroll bar's width and a 15-twip border.
    // The ±30 tolerance absorbs pixel rounding in each of the three columns.
    EXPECT_NEAR(rest, 6000 - arrow - 15, 30);
    // The columns from ColSymbol to ColNumFormat hold data the accessors read but stay hidden with
    // width zero.
    for (int c = ZanParam::ColSymbol; c <= ZanParam::ColNumFormat; ++c)
        EXPECT_EQ(sheet->grid()->ColWidth(c), 0) << c;
}

TEST_F(ZanParamTest, PropertyBagRoundTrip)
{
    ZanParam fresh;
    fresh.ReadProperties(PropertyBag{});
    PropertyBag empty;
    // A freshly loaded sheet writes no key at all, so default values are never saved. The header
    // cells still show the default titles.
    fresh.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty()) << empty.keys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(fresh.grid()->TextMatrix(0, 1), QStringLiteral("Nazwa parametru"));
    EXPECT_EQ(fresh.grid()->TextMatrix(0, 2), QStringLiteral("Wartość"));

    // Colours use the low byte for red. So 0x00FFEEDD becomes RGB(0xDD, 0xEE, 0xFF) and 0x00102030
    // becomes RGB(0x30, 0x20, 0x10). The value with the high bit set is resolved by toQColor
    // against the application palette.
    const PropertyBag design{
        {QStringLiteral("BackColor"), uint(0x00FFEEDD)},
        {QStringLiteral("BackColorBkg"), uint(0x8000000F)},
        {QStringLiteral("ForeColor"), uint(0x00102030)},
        {QStringLiteral("Enabled"), false},
        {QStringLiteral("BorderStyle"), 1},
        {QStringLiteral("ColNameWidth"), 2400},
        {QStringLiteral("Rows"), 4},
        {QStringLiteral("ColParTitle"), QStringLiteral("Kontrahent")},
        {QStringLiteral("ColValTitle"), QStringLiteral("Domyślnie")},
        {QStringLiteral("EnabledClick"), false},
    };
    ZanParam loaded;
    loaded.ReadProperties(design);
    EXPECT_EQ(loaded.Rows(), 4);
    // BorderStyle 1 loads as FixedSingle. Enabled false turns the whole control off.
    EXPECT_EQ(loaded.BorderStyle(), BorderStyleType::FixedSingle);
    EXPECT_FALSE(loaded.ControlEnabled());
    EXPECT_EQ(loaded.grid()->TextMatrix(0, 1), QStringLiteral("Kontrahent"));
    EXPECT_NEAR(loaded.grid()->ColWidth(1), 2400, 15);
    EXPECT_EQ(loaded.grid()->palette().color(QPalette::Base), QColor(0xDD, 0xEE, 0xFF));
    EXPECT_EQ(loaded.grid()->palette().color(QPalette::Text), QColor(0x30, 0x20, 0x10));
    EXPECT_EQ(loaded.grid()->viewport()->palette().color(QPalette::Base),
              toQColor(0x8000000F, QApplication::palette()));
    // The lookup button follows the design; the date editor's calendar button keeps its own.
    EXPECT_FALSE(loaded.EnabledClick());
    // EnabledClick false from the bag reaches only the sheet's own lookup button. The date editor
    // returned by ZanDat still reports true.
    EXPECT_TRUE(loaded.ZanDat()->EnabledClick());

    PropertyBag saved;
    loaded.WriteProperties(saved);
    // Writing back gives exactly the bag that was read. Every non-default key survives the round
    // trip, and nothing extra is added.
    EXPECT_EQ(saved, design);

    // A newly placed sheet keeps the defaults in its fields only.
    ZanParam placed;
    placed.setDesignMode(true);
    placed.InitProperties();
    // InitProperties in design mode sets the fields to their defaults, 3000 and "Nazwa parametru",
    // but leaves header cell (0, 1) empty.
    EXPECT_EQ(placed.ColNameWidth(), 3000);
    EXPECT_EQ(placed.ColParTitle(), QStringLiteral("Nazwa parametru"));
    EXPECT_EQ(placed.grid()->TextMatrix(0, 1), QString());
}

// The report print dialog: Rows = 1, eleven arguments per parameter, values read back row by
// row, then row 0 current again; a right-button MouseDown reaches the host.
TEST_F(ZanParamTest, ReportPrintDialogFillsAndReads)
{
    // The fake row source records each query it opens. It returns the same two rows (code, name)
    // for any query.
    auto database = std::make_shared<testing::FakeRowSource>();
    database->rows = {{vb::Variant(std::int32_t(1)), vb::Variant(QStringLiteral("Magazyn główny"))},
                      {vb::Variant(std::int32_t(2)), vb::Variant(QStringLiteral("Sklep"))}};
    sheet->setDatabase(database);
    // With Rows = 1, row 0 holds the title, so each of the four parameters is appended, giving
    // rows 1 to 4.
    sheet->setRows(1);
    const vb::Date from = vb::Date::fromQDate(QDate(2025, 1, 1));
    sheet->AddParam(QStringLiteral("Od dnia"), QStringLiteral(">="), QStringLiteral("DATE"), vb::Variant(from),
                    QStringLiteral("DATE"), 0, QStringLiteral("Data"), QString(), QString(), 0, 0);
    sheet->AddParam(QStringLiteral("Magazyn"), QStringLiteral("="), QStringLiteral("COMBO"),
                    vb::Variant(std::int32_t(2)), QStringLiteral("NUMBER"), 0, QStringLiteral("Rejestr"),
                    QStringLiteral("SELECT Indrmg, Nazwa FROM swrmg"), QStringLiteral("(wszystkie)"), 0, 0);
    sheet->AddParam(QStringLiteral("Powyżej"), QStringLiteral(">"), QStringLiteral("NUMBER"), vb::Variant(100.0),
                    QStringLiteral("NUMBER"), 10, QStringLiteral("Wartosc"), QString(), QString(), 0, 1000);
    sheet->AddParam(QStringLiteral("Numer"), QStringLiteral("LIKE"), QStringLiteral("TEXT"),
                    vb::Variant(QStringLiteral("FV*")), QStringLiteral("NUMDOK"), 20, QStringLiteral("Numer"),
                    QString(), QString(), 0, 0);
    // Only the COMBO row with a query opens the row source, exactly once, during AddParam.
    EXPECT_EQ(database->opened, QStringList{QStringLiteral("SELECT Indrmg, Nazwa FROM swrmg")});

    qint16 button = 0;
    QObject::connect(sheet, &ZanParam::MouseDown, [&](qint16& b, qint16&, float&, float&) { button = b; });
    ASSERT_TRUE(host.show());
    QTest::mouseClick(sheet->grid()->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    // The MouseDown signal reports the right button as 2.
    EXPECT_EQ(button, 2);

    // The dialog saves the current row, reads each row from 1, restores the saved row and then
    // moves to row 0. The sheet must accept this order without leaving an editor open.
    const int kept = sheet->Row();
    QList<vb::Variant> values;
    QStringList texts;
    for (int r = 1; r < sheet->Rows(); ++r) {
        sheet->setRow(r);
        values << sheet->ParValue();
        texts << sheet->ParText();
    }
    sheet->setRow(kept);
    sheet->setRow(0);
    EXPECT_EQ(values, (QList<vb::Variant>{vb::Variant(from), vb::Variant(std::int32_t(2)), vb::Variant(100.0),
                                          vb::Variant(QStringLiteral("FV*"))}));
    // The combo code 2 shows "Sklep", the name from the fake's second row. The NUMBER 100 has no
    // format, so it shows just "100".
    EXPECT_EQ(texts, (QStringList{QStringLiteral("01.01.2025"), QStringLiteral("Sklep"), QStringLiteral("100"),
                                  QStringLiteral("FV*")}));
    EXPECT_EQ(sheet->openEditor(), nullptr);
}

// The dictionary import dialog: Clear, Rows = 2, three COMBO rows; a Null value means "no
// default".
TEST_F(ZanParamTest, ImportDialogDefaults)
{
    auto database = std::make_shared<testing::FakeRowSource>();
    database->rows = {{vb::Variant(std::int32_t(3)), vb::Variant(QStringLiteral("Hurtownie"))}};
    sheet->setDatabase(database);
    // After Clear and Rows = 2, row 1 is empty, so the first AddParam fills it and the other two
    // are appended, giving Rows = 4.
    sheet->Clear();
    sheet->setRows(2);
    sheet->AddParam(QStringLiteral("Grupa kontrahenta"), QStringLiteral("GRUPA"), QStringLiteral("COMBO"),
                    vb::Variant(std::int32_t(3)), QString(), 0, QString(),
                    QStringLiteral("SELECT Indgrk, Nazwa FROM grupy"));
    sheet->AddParam(QStringLiteral("Forma płatności"), QStringLiteral("PLAT"), QStringLiteral("COMBO"),
                    vb::Variant::null(), QString(), 0, QString(),
                    QStringLiteral("LIST G;Gotówka|P;Przelew"), QStringLiteral("(brak)"));
    sheet->AddParam(QStringLiteral("Rodzaj identyfikatora"), QStringLiteral("ID"), QStringLiteral("COMBO"),
                    vb::Variant::null(), QString(), 0, QString(),
                    QStringLiteral("LIST N;NIP|P;PESEL"), QStringLiteral("(brak)"));
    EXPECT_EQ(sheet->Rows(), 4);
    QList<bool> isNull;
    QStringList texts;
    for (int r = 1; r <= 3; ++r) {
        sheet->setRow(r);
        isNull << sheet->ParValue().isNull();
        texts << sheet->ParText();
    }
    // A Null value stays Null and the row shows its ninth argument, "(brak)". The code 3 is found
    // in the fake's rows and shows "Hurtownie".
    EXPECT_EQ(isNull, (QList<bool>{false, true, true}));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Hurtownie"), QStringLiteral("(brak)"), QStringLiteral("(brak)")}));
}

// The register-access dialog: one COMBO row per register read back through ParField,
// ParSymbol and ParValue.
TEST_F(ZanParamTest, RegisterAccessDialog)
{
    const QList<vb::Variant> given{vb::Variant(QStringLiteral("e")), vb::Variant(QStringLiteral("x")),
                                   vb::Variant(QString())};
    // Symbols are 10, 11 and 12, one per register. The seventh argument "swrmg" is returned by
    // ParField.
    for (int i = 0; i < given.size(); ++i)
        sheet->AddParam(QStringLiteral("Rejestr %1").arg(i + 1), QString::number(10 + i), QStringLiteral("COMBO"),
                        given[i], QString(), 0, QStringLiteral("swrmg"), kPermissions,
                        QStringLiteral("(wg uprawnień)"));
    QStringList read;
    for (int r = 1; r < sheet->Rows(); ++r) {
        sheet->setRow(r);
        read << sheet->ParField() + QLatin1Char('/') + sheet->ParSymbol() + QLatin1Char('/')
                    + sheet->ParValue().toString() + QLatin1Char('/') + sheet->ParText();
    }
    // "e" and "x" are found in kPermissions and shown by name. The empty string shows the ninth
    // argument, "(wg uprawnień)", while ParValue stays empty.
    EXPECT_EQ(read, (QStringList{QStringLiteral("swrmg/10/e/Edycja"), QStringLiteral("swrmg/11/x/Brak"),
                                 QStringLiteral("swrmg/12//(wg uprawnień)")}));
}

// The report-identifier dialog: TEXT rows of 20 characters, read back as symbol and text.
TEST_F(ZanParamTest, ReportIdentifierDialog)
{
    // The sixth argument, 20, becomes the maximum length of the text editor for this row.
    sheet->AddParam(QStringLiteral("Faktura"), QStringLiteral("R01"), QStringLiteral("TEXT"),
                    vb::Variant(QStringLiteral("FAKT")), QString(), 20);
    sheet->AddParam(QStringLiteral("Paragon"), QStringLiteral("R02"), QStringLiteral("TEXT"),
                    vb::Variant::null(), QString(), 20);
    ASSERT_TRUE(host.show());
    // The user renames the second one in place.
    sheet->grid()->setFocus();
    // Giving the grid focus and moving to the value cell of row 2 opens TxtBox, the editor for
    // TEXT rows.
    sheet->grid()->setCurrentCell(2, ZanParam::ColText);
    ASSERT_EQ(sheet->openEditor(), sheet->TxtBox());
    EXPECT_EQ(sheet->TxtBox()->maxLength(), 20);
    // The typed text has 26 characters. maxLength keeps only the first 20, "PARAGON-FISKALNY-ZBY".
    QTest::keyClicks(sheet->TxtBox(), QStringLiteral("PARAGON-FISKALNY-ZBYT-2025"));
    // After focus leaves through host.leave, the typed text is what ParText returns for row 2,
    // which had a Null value before.
    host.leave();
    QStringList read;
    for (int r = 1; r <= sheet->Rows() - 1; ++r) {
        sheet->setRow(r);
        read << sheet->ParSymbol() + QLatin1Char('=') + sheet->ParText();
    }
    EXPECT_EQ(read, (QStringList{QStringLiteral("R01=FAKT"), QStringLiteral("R02=PARAGON-FISKALNY-ZBY")}));
}

} // namespace
} // namespace zan
