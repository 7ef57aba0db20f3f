// The export parameters window offscreen: the tabs per format code, the fields the option
// buttons switch, its values in the export option record, OK keeping it and Anuluj closing
// it so that the defaults apply again.
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "controls/zan_number.h"
#include "controls/zan_up_down.h"
#include "reports/engine/windows/rap_exppar.h"

namespace zz {
namespace {

// Collects the indexes of the visible tabs in order, for comparison with the expected lists.
std::vector<int> visibleTabs(const rapExppar& w)
{
    std::vector<int> out;
    for (int t = 0; t < w.tabParam->count(); ++t)
        if (w.tabParam->isTabVisible(t))
            out.push_back(t);
    return out;
}

TEST(RapExppar, TabsPerFormatCode)
{
    // One window serves every case. The unknown code 77 therefore keeps the tabs left by the
    // preceding code 32.
    rapExppar w;
    const struct {
        int code;
        std::vector<int> tabs;
        int current;
    } cases[] = {
        {5, {rapExppar::tabFormat}, rapExppar::tabFormat},
        {9, {rapExppar::tabFormat}, rapExppar::tabFormat},
        {31, {rapExppar::tabStrony}, rapExppar::tabStrony},
        {35, {rapExppar::tabStrony}, rapExppar::tabStrony},
        {28, {rapExppar::tabExcel}, rapExppar::tabExcel},
        {32, {rapExppar::tabStrony, rapExppar::tabHtml}, rapExppar::tabStrony},
        {77, {rapExppar::tabStrony, rapExppar::tabHtml}, rapExppar::tabStrony}, // unknown: unchanged
    };
    for (const auto& c : cases) {
        w.UstawOkno(c.code);
        EXPECT_EQ(visibleTabs(w), c.tabs) << c.code;
        EXPECT_EQ(w.tabParam->currentIndex(), c.current) << c.code;
    }
}

TEST(RapExppar, OptionButtonsSwitchTheFieldsAndTheValuesReachTheRecord)
{
    rapExppar w;
    // Both dependent fields start disabled, matching the preselected Wszystkie and "Jak w
    // raporcie".
    EXPECT_FALSE(w.txtOdStrony->isEnabled());
    EXPECT_FALSE(w.txtSzerKolumn->isEnabled());
    EXPECT_EQ(w.txtSzerKolumn->Text(), QStringLiteral("10,00"));
    // Checking Zakres unchecks Wszystkie, and that signal enables both page fields.
    w.obZakres->setChecked(true);
    EXPECT_TRUE(w.txtOdStrony->isEnabled());
    EXPECT_TRUE(w.txtDostrony->isEnabled());
    w.txtOdStrony->setValue(2);
    w.txtDostrony->setValue(5);
    w.obSzerStala->setChecked(true);
    EXPECT_TRUE(w.txtSzerKolumn->isEnabled());
    w.txtSeparator->setText(QStringLiteral(";"));
    w.cbFormatDate->setChecked(true);

    report::ExportOptions record;
    const ExportParameters p = w.parameters();
    // The same parameters are applied under three codes. Code 31 takes the page range, 5 the
    // separator and format flags, and 22 the Excel layout with the initial width of 10.
    UstawOpcjeEksportu(record, 31, &p, QString());
    EXPECT_FALSE(record.PDFExportAllPages);
    EXPECT_EQ(record.PDFFirstPageNumber, 2);
    EXPECT_EQ(record.PDFLastPageNumber, 5);
    UstawOpcjeEksportu(record, 5, &p, QString());
    EXPECT_EQ(record.CharFieldDelimiter, QStringLiteral(";"));
    EXPECT_TRUE(record.DatesAsInReport);
    EXPECT_FALSE(record.NumbersAsInReport);
    UstawOpcjeEksportu(record, 22, &p, QString());
    EXPECT_TRUE(record.ExcelUseConstantColumnWidth);
    EXPECT_EQ(record.ExcelConstantColumnWidth, 10);
    EXPECT_TRUE(record.ExcelUseTabularFormat);
}

// The window gets a parent, as in the export dialog. OK must leave it alive and hidden with its
// values, while Anuluj must delete it once the deferred deletes are run.
TEST(RapExppar, OkKeepsTheWindowAnulujClosesIt)
{
    QWidget owner;
    QPointer<rapExppar> w = new rapExppar(&owner);
    w->show();
    w->txtSeparator->setText(QStringLiteral("|"));
    w->cmdOK->click();
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->parameters().separator, QStringLiteral("|"));
    w->show();
    w->cmdAnuluj->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

} // namespace
} // namespace zz
