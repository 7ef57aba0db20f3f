// The margins window offscreen with fake printers: what it shows with nothing and with
// margins stored, "Standard" against the user's edits, what OK stores and refuses, the
// landscape width from the window through the registry to a landscape report, the printer
// choice kept after Anuluj, no printer, and the window opened by name.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/database/database_test_support.h"
#include "app/shell/registry_routines.h"
#include "app/shell/window_factory.h"
#include "controls/up_down_spinner.h"
#include "controls/zan_combo.h"
#include "controls/zan_up_down.h"
#include "platform/report/application_printer.h"
#include "platform/report/printer_source.h"
#include "platform/report/table_report_builder.h"
#include "platform/ui/prompt_constants.h"
#include "platform/ui/twips.h"
#include "reports/engine/rap_styl.h"
#include "reports/engine/report_style.h"
#include "reports/engine/windows/margins_picture.h"
#include "reports/engine/windows/rap_par_margin.h"
#include "reports/engine/windows/report_settings_windows.h"

namespace zz::testing {
namespace {

// Office and Plotter are device names of the fake printers below. Portrait and Landscape are the
// template width codes under which the registry keeps margins; the landscape code carries the
// "<->" suffix.
const QString Office = QStringLiteral("Biuro");
const QString Plotter = QStringLiteral("Ploter");
const QString Portrait = QStringLiteral("A4");
const QString Landscape = QStringLiteral("A4<->");

// Builds one fake printer entry with a fixed driver name. An empty page size, as "Zepsuta" gets,
// makes a printer the window leaves out of its list.
report::PrinterInfo printer(const QString& name, QSizeF page, QRectF printable = {})
{
    report::PrinterInfo p;
    p.deviceName = name;
    p.driverName = QStringLiteral("drv");
    p.pageSize = page;
    p.printableArea = printable;
    return p;
}

// One registry entry as the tests compare it. existed is what RegPrintKeyRead returned, so {false,
// 0, 0, 0, 0} stands for no entry. The defaulted operator== lets EXPECT_EQ compare whole entries.
struct Stored {
    bool existed = false;
    qint16 standard = 0, top = 0, bottom = 0, left = 0;
    friend bool operator==(const Stored&, const Stored&) = default;
};

// Reads the margins stored for one device and width code. The flag tells whether an entry was
// found, as opposed to one holding zeros.
Stored stored(const QString& device, const QString& width)
{
    Stored s;
    s.existed = RegPrintKeyRead(device, width, s.standard, s.top, s.bottom, s.left);
    return s;
}

class RapParMarginTest : public DatabaseTest {
protected:
    // The window reads its printers in its constructor, so the fake list must be installed before
    // open(). The previous source is kept for TearDown to put back.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        usePrivateRegistry();
        previousSource = report::setPrinterSource(&printers);
    }
    // The window goes first, then the printer source is restored. Window makers are reset because
    // OpensByName registers them.
    void TearDown() override
    {
        window.reset();
        report::setPrinterSource(previousSource);
        resetWindowMakers();
        DatabaseTest::TearDown();
    }

    // Each call destroys the previous window and builds a fresh one, so a loop over cases re-reads
    // the registry every time.
    rapParMargin& open()
    {
        window = std::make_unique<rapParMargin>();
        window->show();
        return *window;
    }
    // What the user types into a margin field.
    static void type(zan::ZanUpDown* box, int value) { box->textBox()->setText(QString::number(value)); }
    // Returns the fields in the order top, bottom, left, right; the right one is computed by the
    // window and is not editable.
    static std::vector<int> shown(const rapParMargin& w)
    {
        return {w.upGorny->Value(), w.upDolny->Value(), w.upLewy->Value(), w.upPrawy->Value()};
    }

    // Office has an A4 portrait page with a printable area inset from the edges and is the current
    // application printer. "Zepsuta" has no page size. Plotter has the A4 page turned.
    report::ListPrinterSource printers{
        {printer(Office, report::a4PageTwips(), QRectF(250, 200, 11356, 16238)),
         printer(QStringLiteral("Zepsuta"), QSizeF()),
         printer(Plotter, report::a4PageTwips().transposed(), QRectF(300, 300, 16238, 11306))},
        Office};
    report::PrinterSource* previousSource = nullptr;
    std::unique_ptr<rapParMargin> window;
};

TEST_F(RapParMarginTest, NothingStoredShowsTheStandardAndAnulujStoresNothing)
{
    rapParMargin& w = open();
    EXPECT_EQ(w.objectName(), QStringLiteral("rapParMargin"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Marginesy"));
    ASSERT_EQ(w.cmbPrinter->count(), 2); // the printer without a page is not offered
    EXPECT_EQ(w.cmbPrinter->itemText(0), Office);
    EXPECT_EQ(w.cmbPrinter->itemText(1), Plotter);
    EXPECT_EQ(w.cmbPrinter->currentText(), Office);
    ASSERT_EQ(w.cmbSzerSzab->ListCount(), 2);
    EXPECT_EQ(w.cmbSzerSzab->Value().toString(), Portrait);
    EXPECT_EQ(w.cmbSzerSzab->Text(), QStringLiteral("185 mm - papier A4"));

    EXPECT_TRUE(w.cbStandard->isChecked());
    EXPECT_EQ(shown(w), (std::vector<int>{15, 15, 15, 9})); // floor((11906 - 10490) / 56.7 - 15)
    EXPECT_FALSE(w.cmdZapisz->isEnabled());
    EXPECT_FALSE(w.upPrawy->isEnabled());
    EXPECT_TRUE(w.upLewy->isEnabled());

    // MarginsPage computes the expected picture from the same frame, printer and first width, so
    // these checks test the window's wiring rather than the geometry arithmetic.
    const MarginsPage page(rapParMargin::paperFrame(), printers.printers()[0], templateWidths()[0]);
    EXPECT_EQ(w.picPapier->geometry(), ui::twipsToPixels(page.outline()));
    EXPECT_EQ(w.shCien->geometry(), ui::twipsToPixels(page.shadow()));
    EXPECT_EQ(w.picPapier->reportArea(), page.reportArea(15, 15, 15));

    w.cmdAnuluj->click();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(stored(Office, Portrait).existed);
    // An empty list means nothing went through ErrorShow.
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(RapParMarginTest, StoredMarginsAreShownWithoutStandardAndOkStaysOff)
{
    // With the standard flag 0, the stored margins are shown. The right margin is floor(1416 /
    // 56.7 - 20) = floor(4.97) = 4.
    RegPrintKeySave(Office, Portrait, 0, 10, 12, 20);
    rapParMargin& w = open();
    EXPECT_FALSE(w.cbStandard->isChecked());
    EXPECT_EQ(shown(w), (std::vector<int>{10, 12, 20, 4}));
    EXPECT_FALSE(w.cmdZapisz->isEnabled());

    // Ticking "Standard" after an edit puts the standard values back and keeps it ticked.
    type(w.upLewy, 18);
    EXPECT_TRUE(w.cmdZapisz->isEnabled());
    w.cbStandard->click();
    EXPECT_TRUE(w.cbStandard->isChecked());
    EXPECT_EQ(shown(w), (std::vector<int>{15, 15, 15, 9}));
    w.cmdZapisz->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // With "Standard" ticked, OK stores flag 1 together with the 15 mm values the fields show.
    EXPECT_EQ(stored(Office, Portrait), (Stored{true, 1, 15, 15, 15}));

    // A stored margin no field can take is reported, the window stays usable.
    RegPrintKeySave(Office, Portrait, 0, 10, 1200, 20);
    rapParMargin& again = open();
    // One empty label: PokazMarginesy reports the failure through ErrorShow without a label.
    EXPECT_EQ(reportedLabels(), QStringList{QString()});
    EXPECT_TRUE(again.upLewy->isEnabled());
}

TEST_F(RapParMarginTest, EditingAMarginClearsStandardAndOkStoresTheEdit)
{
    // Typing 22 into the left field gives a right margin of floor(24.97 - 22) = 2. One spinner
    // step takes left from 15 to 16, giving floor(24.97 - 16) = 8. Top and bottom edits leave it
    // at 9.
    const struct {
        const char* field;
        Stored expected;
        int right;
    } cases[] = {
        {"upGorny", {true, 0, 22, 15, 15}, 9},
        {"upDolny", {true, 0, 15, 22, 15}, 9},
        {"upLewy", {true, 0, 15, 15, 22}, 2},
        {"spin upLewy", {true, 0, 15, 15, 16}, 8},
    };
    for (const auto& c : cases) {
        // The entry is stored with flag 1 and left 20, yet the expected values start from 15. With
        // the flag set, the window shows the standard 15 mm, not the stored margins.
        RegPrintKeySave(Office, Portrait, 1, 15, 15, 20);
        rapParMargin& w = open();
        ASSERT_TRUE(w.cbStandard->isChecked()) << c.field;
        const QString field = QString::fromLatin1(c.field);
        // The "spin" case steps the spinner up instead of typing, so a spinner step is shown to
        // count as the user's edit too.
        if (field.startsWith(QLatin1String("spin")))
            w.upLewy->spinner()->step(true);
        else
            type(w.findChild<zan::ZanUpDown*>(field), 22);
        EXPECT_FALSE(w.cbStandard->isChecked()) << c.field;
        EXPECT_TRUE(w.cmdZapisz->isEnabled()) << c.field;
        EXPECT_EQ(w.upPrawy->Value(), c.right) << c.field;
        w.cmdZapisz->click();
        EXPECT_EQ(w.result(), QDialog::Accepted) << c.field;
        EXPECT_EQ(stored(Office, Portrait), c.expected) << c.field;
    }
}

TEST_F(RapParMarginTest, LandscapeWidthIsStoredUnderItsCodeAndReachesLandscapeReports)
{
    rapParMargin& w = open();
    // Switching the width back and forth always draws the page inside the frame.
    const QRect frame = ui::twipsToPixels(rapParMargin::paperFrame());
    // Three rounds over both widths would expose a picture that drifts or grows when the width is
    // switched repeatedly.
    for (int round = 0; round < 3; ++round) {
        for (const TemplateWidth& entry : templateWidths()) {
            w.cmbSzerSzab->setValue(vb::Variant(entry.code));
            const MarginsPage page(rapParMargin::paperFrame(), printers.printers()[0], entry);
            EXPECT_EQ(w.picPapier->geometry(), ui::twipsToPixels(page.outline())) << entry.code.toStdString();
            EXPECT_TRUE(frame.contains(w.picPapier->geometry())) << entry.code.toStdString();
        }
    }
    // The last width in the loop is the landscape one, so the window is left on it for the rest of
    // the test.
    EXPECT_EQ(w.cmbSzerSzab->Text(), QStringLiteral("305 mm - papier 15'"));
    EXPECT_GT(w.picPapier->width(), w.picPapier->height()); // the A4 page drawn turned
    EXPECT_EQ(shown(w), (std::vector<int>{15, 15, 15, 5}));   // floor((16838 - 15704) / 56.7 - 15)
    EXPECT_FALSE(w.cmdZapisz->isEnabled());

    type(w.upGorny, 10);
    type(w.upDolny, 8);
    type(w.upLewy, 12);
    w.cmdZapisz->click();
    ASSERT_EQ(w.result(), QDialog::Accepted);
    // The margins are stored under the landscape code "A4<->", and nothing is written under "A4".
    EXPECT_EQ(stored(Office, Landscape), (Stored{true, 0, 10, 8, 12}));
    EXPECT_FALSE(stored(Office, Portrait).existed);

    report::ReportDefinition r;
    report::TableColumn name;
    name.name = name.caption = QStringLiteral("Nazwa");
    name.position = 1;
    report::TableReportBuilder(r).title(QStringLiteral("Zestawienie")).landscape().column(name).build();
    RapStyl styl;
    // Given the landscape width code, RepSetStyle picks up the margins just stored for the current
    // printer. They arrive in twips, at 56.7 per millimetre.
    RepSetStyle(r, styl, {QString(), QString(), QString()}, QString(), QStringLiteral("Opis"), Landscape, QString(), false);
    EXPECT_EQ(r.PaperOrientation, 2);
    EXPECT_DOUBLE_EQ(r.LeftMargin, 12 * 56.7);
    EXPECT_DOUBLE_EQ(r.RightMargin, 13 * 56.7);
    EXPECT_DOUBLE_EQ(r.TopMargin, 10 * 56.7);
    EXPECT_DOUBLE_EQ(r.BottomMargin, 8 * 56.7);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(RapParMarginTest, OkRefusesMarginsTheReportsCannotUse)
{
    const QString left = QStringLiteral("Margines lewy może wynosić od 0 do 25 mm.");
    const QString tall = QStringLiteral("Marginesy górny i dolny nie mieszczą się na stronie.");
    const struct {
        const char* width;
        int top, bottom, left;
        QString message; // empty: stored
    } cases[] = {
        {"A4", 15, 15, 26, left},
        {"A4", 150, 150, 10, tall},   // 300 mm of a 297 mm page
        {"A4<->", 100, 110, 10, tall}, // 210 mm of the turned page's 209.98
        {"A4", 100, 110, 10, {}},
        {"A4", 0, 0, 25, {}},
    };
    for (const auto& c : cases) {
        const QString width = QString::fromLatin1(c.width);
        // Each case starts from a stored entry of 1, 1, 1, so a refused OK shows as that entry
        // left unchanged.
        RegPrintKeySave(Office, width, 0, 1, 1, 1);
        rapParMargin& w = open();
        w.cmbSzerSzab->setValue(vb::Variant(width));
        type(w.upGorny, c.top);
        type(w.upDolny, c.bottom);
        type(w.upLewy, c.left);
        // The expected message is queued before the click. An empty pending list afterwards shows
        // it was consumed.
        if (!c.message.isEmpty())
            prompts.expectMessage(c.message, ui::vbOK, ui::vbOKOnly | ui::vbExclamation);
        w.cmdZapisz->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(stored(Office, width), (Stored{true, 0, qint16(c.top), qint16(c.bottom), qint16(c.left)})) << c.width;
            EXPECT_FALSE(w.isVisible());
            continue;
        }
        EXPECT_TRUE(prompts.pending().isEmpty()) << c.width;
        EXPECT_EQ(stored(Office, width), (Stored{true, 0, 1, 1, 1})) << c.width;
        EXPECT_TRUE(w.isVisible()) << c.width;
        EXPECT_TRUE(w.cmdZapisz->isEnabled()) << c.width;
        // After a refusal, focus goes to the field named by the message: the left field for the
        // left-margin message, the top field for the height message.
        zan::ZanUpDown* field = c.message == left ? w.upLewy : w.upGorny;
        EXPECT_EQ(w.focusWidget(), field->textBox()) << c.width;
    }
}

TEST_F(RapParMarginTest, AnotherPrinterStaysCurrentAfterAnuluj)
{
    RegPrintKeySave(Plotter, Portrait, 0, 5, 6, 7);
    rapParMargin& w = open();
    // Choosing a printer makes it the application's current printer at once, before any OK.
    w.cmbPrinter->setCurrentIndex(1);
    ASSERT_EQ(report::currentPrinter()->deviceName, Plotter);
    // The plotter's page is landscape: int(2115 * 11906 / 16838) = 1495 twips high.
    EXPECT_EQ(w.picPapier->geometry(), ui::twipsToPixels(QRect(90, 250, 2115, 1495)));
    EXPECT_EQ(shown(w), (std::vector<int>{5, 6, 7, 104})); // floor((16838 - 10490) / 56.7 - 7)
    EXPECT_FALSE(w.cbStandard->isChecked());
    type(w.upGorny, 30);
    w.cmdAnuluj->click();
    // Anuluj leaves the plotter's entry as stored, even though its top margin was edited to 30.
    EXPECT_EQ(stored(Plotter, Portrait), (Stored{true, 0, 5, 6, 7}));
    EXPECT_FALSE(stored(Office, Portrait).existed);
    EXPECT_EQ(report::currentPrinter()->deviceName, Plotter);
}

TEST_F(RapParMarginTest, WithoutPrinterNothingCanBeStored)
{
    // Two sources: one with no printers, and one whose only printer has no page. Both leave the
    // window with an empty printer list.
    report::ListPrinterSource none{{}, QString()};
    report::ListPrinterSource broken{{printer(QStringLiteral("Zepsuta"), QSizeF())}, QStringLiteral("Zepsuta")};
    for (report::PrinterSource* source : {static_cast<report::PrinterSource*>(&none), static_cast<report::PrinterSource*>(&broken)}) {
        report::setPrinterSource(source);
        rapParMargin& w = open();
        EXPECT_EQ(w.cmbPrinter->count(), 0);
        for (QWidget* field : {static_cast<QWidget*>(w.upGorny), static_cast<QWidget*>(w.upDolny),
                               static_cast<QWidget*>(w.upLewy), static_cast<QWidget*>(w.upPrawy),
                               static_cast<QWidget*>(w.cbStandard), static_cast<QWidget*>(w.cmdZapisz)})
            EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        // click() on a disabled button does nothing, so the window stays open.
        w.cmdZapisz->click();
        EXPECT_TRUE(w.isVisible());
    }
    report::setPrinterSource(&printers);
    EXPECT_FALSE(stored(QString(), Portrait).existed);
    EXPECT_FALSE(stored(QStringLiteral("Zepsuta"), Portrait).existed);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(RapParMarginTest, OpensByName)
{
    // loadWindow knows the window by name only after this registration; TearDown's
    // resetWindowMakers undoes it.
    registerReportSettingsWindows();
    QWidget* w = loadWindow(QStringLiteral("rapParMargin"));
    ASSERT_NE(qobject_cast<rapParMargin*>(w), nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("rapParMargin"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Marginesy"));
}

} // namespace
} // namespace zz::testing
