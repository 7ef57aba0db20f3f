// The export option record per format code, with and without the parameters window, and the
// export dialog's format table and file naming.
#include <gtest/gtest.h>

#include "reports/engine/export_formats.h"
#include "reports/engine/export_options_fill.h"

namespace zz {
namespace {

// Both flags start true so that the test can show a call without a window forcing them to false.
TEST(ExportOptionsFill, DefaultsWithoutTheWindow)
{
    report::ExportOptions record;
    record.NumbersAsInReport = record.DatesAsInReport = true;
    UstawOpcjeEksportu(record, 5, nullptr, QStringLiteral("/tmp/a.csv"));
    EXPECT_EQ(record.FormatType, 5);
    EXPECT_EQ(record.CharFieldDelimiter, QStringLiteral(","));
    EXPECT_EQ(record.CharStringDelimiter, QStringLiteral("\""));
    EXPECT_FALSE(record.NumbersAsInReport);
    EXPECT_FALSE(record.DatesAsInReport);

    // Code 31 fills only the PDF fields, so the CSV delimiters set by code 5 must survive; the
    // check at the end of this block confirms that.
    UstawOpcjeEksportu(record, 31, nullptr, QString());
    EXPECT_TRUE(record.PDFExportAllPages);
    EXPECT_EQ(record.PDFFirstPageNumber, 1);
    EXPECT_EQ(record.PDFLastPageNumber, 100);
    EXPECT_EQ(record.CharFieldDelimiter, QStringLiteral(",")); // other fields keep their values

    UstawOpcjeEksportu(record, 35, nullptr, QString());
    EXPECT_EQ(record.RTFLastPageNumber, 1);
    UstawOpcjeEksportu(record, 24, nullptr, QStringLiteral("/tmp/r.html"));
    EXPECT_EQ(record.HTMLFileName, QStringLiteral("/tmp/r.html"));
    EXPECT_FALSE(record.HTMLEnableSeparatedPages);
}

// Each call below takes its fields from the window's values instead of the defaults.
TEST(ExportOptionsFill, ValuesFromTheOpenWindow)
{
    report::ExportOptions record;
    ExportParameters window;
    window.separator = QStringLiteral(";");
    window.allPages = false;
    window.firstPage = 2;
    window.lastPage = 5;
    window.htmlPages = true;
    window.numbersAsInReport = true;
    // The semicolon chosen for CSV holds for character-separated text while the window is open.
    UstawOpcjeEksportu(record, 7, &window, QString());
    EXPECT_EQ(record.CharFieldDelimiter, QStringLiteral(";"));
    // The fresh record's false stays, because code 7 fills only the two delimiters.
    EXPECT_FALSE(record.NumbersAsInReport); // not a field of code 7
    UstawOpcjeEksportu(record, 6, &window, QString());
    EXPECT_TRUE(record.NumbersAsInReport);
    UstawOpcjeEksportu(record, 31, &window, QString());
    EXPECT_FALSE(record.PDFExportAllPages);
    EXPECT_EQ(record.PDFFirstPageNumber, 2);
    EXPECT_EQ(record.PDFLastPageNumber, 5);
    // HTML takes no page range.
    UstawOpcjeEksportu(record, 32, &window, QStringLiteral("x.html"));
    EXPECT_TRUE(record.HTMLEnableSeparatedPages);
    // The navigator is false because the window's htmlNavigator keeps its default.
    EXPECT_FALSE(record.HTMLHasPageNavigator);
}

TEST(ExportOptionsFill, AnExcelWidthOfZeroKeepsThePreviousOne)
{
    report::ExportOptions record;
    ExportParameters window;
    window.constantWidth = true;
    window.width = 0;
    UstawOpcjeEksportu(record, 22, &window, QString());
    // Width 0 rounds to 0, which is not above 0, so the fresh record's width stays.
    EXPECT_EQ(record.ExcelConstantColumnWidth, 0); // the start of the run
    UstawOpcjeEksportu(record, 28, nullptr, QString());
    // A call without a window sets width 10 unconditionally.
    EXPECT_EQ(record.ExcelConstantColumnWidth, 10);
    EXPECT_TRUE(record.ExcelUseTabularFormat);
    UstawOpcjeEksportu(record, 30, &window, QString());
    // Width 0 from the window again keeps the 10 left by the previous call.
    EXPECT_EQ(record.ExcelConstantColumnWidth, 10);
    EXPECT_TRUE(record.ExcelUseConstantColumnWidth);
    window.width = 14.6;
    UstawOpcjeEksportu(record, 30, &window, QString());
    // A width of 14.6 rounds to 15.
    EXPECT_EQ(record.ExcelConstantColumnWidth, 15);
}

TEST(ExportFormats, TableFiltersAndNaming)
{
    // The format table has 15 entries, with code 31 first and code 9 last.
    ASSERT_EQ(exportFormats().size(), 15u);
    EXPECT_EQ(exportFormats().front().code, 31);
    EXPECT_EQ(exportFormats().back().code, 9);
    QString mask, filter;
    EXPECT_TRUE(UstawFiltrPliku(22, mask, filter));
    EXPECT_EQ(mask, QStringLiteral("*.xls"));
    EXPECT_EQ(filter, QStringLiteral("Microsoft Excel 5.0  (*.xls)|*.xls"));
    // A false result can still leave a filter behind: after code 14 the filter holds the Word
    // entry.
    EXPECT_FALSE(UstawFiltrPliku(8, mask, filter));
    EXPECT_FALSE(UstawFiltrPliku(14, mask, filter));
    EXPECT_EQ(filter, QStringLiteral("Microsoft Word  (*.doc)|*.doc"));
    // As the cases show, everything from the first dot of the file name is replaced by the
    // format's extension. A name with no dot stays unchanged, and a bare file name gains a leading
    // "/".
    const struct {
        const char16_t* path;
        int code;
        const char16_t* proposed;
    } cases[] = {
        {u"/dom/eksport/WZ Nr 12-2024.pdf", 22, u"/dom/eksport/WZ Nr 12-2024.xls"},
        {u"/dom/raport.wersja.pdf", 5, u"/dom/raport.csv"},
        {u"/dom/raport", 5, u"/dom/raport"},
        {u"raport.pdf", 5, u"/raport.csv"},
        {u"/dom/r.pdf", 24, u"/dom/r.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportFileForFormat(QString::fromUtf16(c.path), c.code), QString::fromUtf16(c.proposed)) << c.code;
}

} // namespace
} // namespace zz
