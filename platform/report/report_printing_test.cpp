// The sample report on paper: the PDF export (read back with pdftotext), a text of several
// lines, printing copies and a page range through a QPrinter in PDF format, and the order of
// copies.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/report/application_printer.h"
#include "platform/report/report_errors.h"
#include "platform/report/report_printing.h"
#include "platform/report/sample_report_test_support.h"
#include "platform/vb/vb_error.h"

namespace report {
namespace {

using testing::pdfPages;
using testing::pdfText;
using testing::SampleData;
using testing::SampleReport;

// The pages of a pdftotext output.
QStringList pagesOf(const QString& text)
{
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The page number that the page header printed on a page of the sample.
QString headerNumber(const QString& page)
{
    for (const QString& line : page.split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("Wartość")))
            return line.section(QStringLiteral("Wartość"), 1).trimmed();
    return {};
}

TEST(ReportPrinting, PrintSequenceCollatesCopiesAndClampsTheRange)
{
    EXPECT_EQ(printSequence(4, 3, true, 2, 3), (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(printSequence(4, 2, false, 2, 3), (std::vector<int>{1, 1, 2, 2}));
    EXPECT_EQ(printSequence(3, 1, false, 0, 2), (std::vector<int>{0, 1, 2})); // first 0: every page
    EXPECT_EQ(printSequence(3, 0, true, 2, 9), (std::vector<int>{1, 2}));     // last beyond the end
    EXPECT_TRUE(printSequence(3, 1, true, 4, 5).empty());
}

TEST(ReportPrinting, PdfExportShowsTheSampleAsLaidOut)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    rep.ExportOptions.FormatType = exportFormatPdf;
    rep.ExportOptions.DiskFileName = data.path(QStringLiteral("Raport.pdf"));
    rep.ExportOptions.PDFExportAllPages = true;
    rep.ExportOptions.PDFFirstPageNumber = 2; // all pages win over the range
    rep.ExportOptions.PDFLastPageNumber = 2;
    rep.Export(false);
    EXPECT_EQ(pdfPages(rep.ExportOptions.DiskFileName), 3);
    const QStringList pages = pagesOf(pdfText(rep.ExportOptions.DiskFileName));
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zestawienie próbne")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Zestawienie próbne")));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(headerNumber(pages[p]), QString::number(p + 1));
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Stopka raportu")));
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Zmieniona")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Pozycja 07")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Pozycja 08")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Razem grupa: 406,25")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Razem grupa: 887,50")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Razem grupa: 993,75")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("2287,50")));

    // A range alone: pages 2 to 3.
    rep.ExportOptions.PDFExportAllPages = false;
    rep.ExportOptions.PDFLastPageNumber = 3;
    rep.Export(false);
    const QStringList range = pagesOf(pdfText(rep.ExportOptions.DiskFileName));
    ASSERT_EQ(range.size(), 2);
    EXPECT_EQ(headerNumber(range[0]), QStringLiteral("2"));
    EXPECT_EQ(headerNumber(range[1]), QStringLiteral("3"));
}

// A text of several lines (an envelope's address) prints line under line, not run together.
TEST(ReportPrinting, ATextOfSeveralLinesPrintsLineUnderLine)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    ReportObject& address = rep.section(1)->add(QStringLiteral("adrAdres"), ObjectKind::Text, 0, 700, 6000, 900);
    address.SetText(QStringLiteral("Hurtownia Bolt\nProsta 1\n00-001 Warszawa"));
    rep.section(1)->setHeight(1700);
    rep.ExportOptions.FormatType = exportFormatPdf;
    rep.ExportOptions.DiskFileName = data.path(QStringLiteral("Adres.pdf"));
    rep.ExportOptions.PDFExportAllPages = true;
    rep.Export(false);
    const QStringList lines = pdfText(rep.ExportOptions.DiskFileName).split(QLatin1Char('\n'));
    const auto lineOf = [&](const QString& text) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed() == text)
                return i;
        return qsizetype(-1);
    };
    const qsizetype name = lineOf(QStringLiteral("Hurtownia Bolt"));
    ASSERT_GE(name, 0) << pdfText(rep.ExportOptions.DiskFileName).toStdString();
    EXPECT_GT(lineOf(QStringLiteral("Prosta 1")), name);
    EXPECT_GT(lineOf(QStringLiteral("00-001 Warszawa")), lineOf(QStringLiteral("Prosta 1")));
}

TEST(ReportPrinting, ExportRefusesUnknownFormatsAndUnwritableFiles)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    auto number = [](auto fn) {
        try {
            fn();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0L;
    };
    rep.ExportOptions.FormatType = 99;
    EXPECT_EQ(number([&] { rep.Export(false); }), errNoExportWriter);
    rep.ExportOptions.FormatType = exportFormatPdf;
    rep.ExportOptions.DiskFileName = data.path(QStringLiteral("brak/Raport.pdf"));
    EXPECT_EQ(number([&] { rep.Export(false); }), errExportFile);
}

TEST(ReportPrinting, ThreeCollatedCopiesOfPagesTwoToThreeOnAPdfPrinter)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    const QString path = data.path(QStringLiteral("druk.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printPages(rep.layOut(), printer, 3, true, 2, 3);
    EXPECT_EQ(pdfPages(path), 6);
    QStringList order;
    for (const QString& page : pagesOf(pdfText(path)))
        order << headerNumber(page);
    EXPECT_EQ(order, (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("2"), QStringLiteral("3")}));
}

// A disk that fills while a PDF is written, made by a limit on the size of the files this
// process writes: a write beyond it fails (EFBIG) as on a full disk. Lifted at the end.
class FullDisk {
public:
    explicit FullDisk(qint64 bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // the failed write answers an error instead
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit limit = m_limit;
        limit.rlim_cur = rlim_t(bytes);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int) = nullptr;
};

QByteArray contentsOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PDF the disk cannot take whole, printed or exported, is not put in place: the older file
// of that name stays as it was, and nothing is left beside it.
TEST(ReportPrinting, APdfCutShortWhilePaintingLeavesTheOlderFileWhole)
{
    SampleData data;
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    const PageModel& pages = rep.layOut();
    const QString path = data.path(QStringLiteral("druk.pdf"));
    writePdf(pages, path, 1, 1);
    const QByteArray older = contentsOf(path);
    ASSERT_GT(older.size(), 0);
    const auto filesBeside = [&] {
        return QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("*druk*")}, QDir::Files | QDir::Hidden);
    };
    ASSERT_EQ(filesBeside(), QStringList{QStringLiteral("druk.pdf")});

    struct Case {
        const char* name;
        std::function<bool()> write; // false: the failure was reported
    };
    const Case cases[] = {
        {"printed on a PDF printer",
         [&] {
             QPrinter printer(QPrinter::HighResolution);
             printer.setOutputFormat(QPrinter::PdfFormat);
             printer.setOutputFileName(path);
             const bool printed = printPages(pages, printer, 3, true, 0, 0);
             EXPECT_EQ(printer.outputFileName(), path);
             return printed;
         }},
        {"exported", [&] {
             try {
                 writePdf(pages, path);
             } catch (const vb::VbError& e) {
                 EXPECT_EQ(e.number(), errExportFile);
                 return false;
             }
             return true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile restored(path); // each case starts from the older file
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly) && restored.write(older) == older.size());
        restored.close();
        bool written = true;
        {
            const FullDisk disk(older.size() / 2); // room for half of one copy of one page
            written = c.write();
        }
        EXPECT_FALSE(written);
        const QByteArray now = contentsOf(path);
        EXPECT_TRUE(now == older) << "the file holds " << now.size() << " bytes"
                                  << (now.trimmed().endsWith("%%EOF") ? "" : " cut short") << ", not the older "
                                  << older.size();
        EXPECT_EQ(filesBeside(), QStringList{QStringLiteral("druk.pdf")});
    }

    // With room again the same job replaces the older file with a whole one.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    EXPECT_TRUE(printPages(pages, printer, 3, true, 0, 0));
    EXPECT_EQ(pdfPages(path), 9);
}

TEST(ReportPrinting, PrintOutGoesToTheApplicationPrinterWithCopiesNotCollated)
{
    SampleData data;
    ListPrinterSource printers({{QStringLiteral("Biuro"), {}, {}, a4PageTwips(), {}},
                                {QStringLiteral("Magazyn"), {}, {}, a4PageTwips(), {}}},
                               QStringLiteral("Biuro"));
    PrinterSource* previous = setPrinterSource(&printers);
    ASSERT_TRUE(setCurrentPrinter(QStringLiteral("Magazyn")));
    QString usedPrinter;
    const QString path = data.path(QStringLiteral("drukarka.pdf"));
    setPrinterMaker([&](const PrinterInfo& info) {
        usedPrinter = info.deviceName;
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(path);
        return p;
    });
    SampleReport rep;
    rep.SetDataSource(data.open(), 3);
    rep.PrintOut(false, 2, false, 1, 2);
    setPrinterMaker({});
    setPrinterSource(previous);
    EXPECT_EQ(usedPrinter, QStringLiteral("Magazyn"));
    QStringList order;
    for (const QString& page : pagesOf(pdfText(path)))
        order << headerNumber(page);
    EXPECT_EQ(order, (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")}));
}

} // namespace
} // namespace report
