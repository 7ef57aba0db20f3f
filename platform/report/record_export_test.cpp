// The record exports (CSV, TSV, character-separated, TTX, DIF, MS-DOS text): golden files for
// a contractor whose name needs quoting, plain and report-formatted values, and every file
// read back by an independent reader.
#include <QStringDecoder>
#include <functional>
#include <gtest/gtest.h>

#include "platform/report/export_records.h"
#include "platform/report/export_test_support.h"
#include "platform/report/text_export_writers.h"
#include "platform/vb/vb_error.h"

namespace report {
namespace {

using testing::ExportData;
using testing::ExportReport;
using testing::fileBytes;

// Exports the test data in `format` to `name` in the data's folder and returns the file's bytes;
// options start from defaults with a comma delimiter and a double-quote qualifier, and `set` may
// override them before the export runs.
QByteArray exported(ExportData& data, int format, const QString& name, const std::function<void(ExportOptions&)>& set = {})
{
    ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    // Default-constructed options, so only the settings below and `set` differ from the defaults.
    rep.ExportOptions = ExportOptions{};
    rep.ExportOptions.FormatType = format;
    rep.ExportOptions.DiskFileName = data.path(name);
    rep.ExportOptions.CharFieldDelimiter = QStringLiteral(",");
    rep.ExportOptions.CharStringDelimiter = QStringLiteral("\"");
    if (set)
        set(rep.ExportOptions);
    rep.Export(false);
    return fileBytes(rep.ExportOptions.DiskFileName);
}

// The UTF-8 byte order mark each delimited export begins with; the comparisons skip its three
// bytes.
const QByteArray bom("\xEF\xBB\xBF");

// A field is enclosed in the qualifier when it holds the field delimiter, the qualifier or a line
// break, with the qualifier doubled inside; a tab alone never causes quoting. The TSV case ignores
// its ';' delimiter, tab text turns tabs and line breaks into spaces without quoting, and empty
// values are empty fields.
TEST(RecordExport, GoldenFilesOfTheDelimitedFormats)
{
    ExportData data;
    const struct {
        int format;
        std::function<void(ExportOptions&)> set;
        QString golden;
    } cases[] = {
        {exportFormatCsv, {},
         QStringLiteral("\"Zakład <\"\"Łódź\"\" & Syn>\tżółć\",\"1,1\",\"1234,5678\",05.03.2024\r\n"
                        "\"Prosty, z przecinkiem\",\"2,5\",\"-0,5\",\r\n"
                        "\"Dwie\nlinie\",,0,31.12.1999\r\n")},
        {exportFormatCsv, [](ExportOptions& o) { o.NumbersAsInReport = o.DatesAsInReport = true; },
         QStringLiteral("\"Zakład <\"\"Łódź\"\" & Syn>\tżółć\",\"1,1\",\"1\u00a0234,57\",2024-03-05\r\n"
                        "\"Prosty, z przecinkiem\",\"2,5\",\"-0,50\",\r\n"
                        "\"Dwie\nlinie\",,\"0,00\",1999-12-31\r\n")},
        {exportFormatTsv, [](ExportOptions& o) { o.CharFieldDelimiter = QStringLiteral(";"); },
         QStringLiteral("\"Zakład <\"\"Łódź\"\" & Syn>\tżółć\"\t1,1\t1234,5678\t05.03.2024\r\n"
                        "Prosty, z przecinkiem\t2,5\t-0,5\t\r\n"
                        "\"Dwie\nlinie\"\t\t0\t31.12.1999\r\n")},
        {exportFormatCharSeparated, [](ExportOptions& o) {
             o.CharFieldDelimiter = QStringLiteral(";");
             o.CharStringDelimiter = QStringLiteral("'");
         },
         QStringLiteral("Zakład <\"Łódź\" & Syn>\tżółć;1,1;1234,5678;05.03.2024\r\n"
                        "Prosty, z przecinkiem;2,5;-0,5;\r\n"
                        "'Dwie\nlinie';;0;31.12.1999\r\n")},
        {exportFormatTabText, {},
         QStringLiteral("Zakład <\"Łódź\" & Syn> żółć\t1,1\t1234,5678\t05.03.2024\r\n"
                        "Prosty, z przecinkiem\t2,5\t-0,5\t\r\n"
                        "Dwie linie\t\t0\t31.12.1999\r\n")},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file, so the bytes are always this case's.
        const QByteArray bytes = exported(data, c.format, QStringLiteral("plik.txt"), c.set);
        ASSERT_TRUE(bytes.startsWith(bom)) << c.format;
        // With the "as in report" options, 1234.5678 becomes "1 234,57" with a no-break space and
        // dates become year-month-day; plain output keeps every decimal.
        EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), c.golden) << c.format;
    }
}

// Python's csv module reads each delimited format back; utf-8-sig drops the BOM, and an empty
// qualifier switches to QUOTE_NONE because tab text has no quoting.
TEST(RecordExport, PythonsCsvReadsBackEveryDelimitedFormat)
{
    ExportData data;
    const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "path, delim, qual = sys.argv[1], sys.argv[2], sys.argv[3]\n"
        "with open(path, newline='', encoding='utf-8-sig') as f:\n"
        "    if qual:\n"
        "        rows = list(csv.reader(f, delimiter=delim, quotechar=qual))\n"
        "    else:\n"
        "        rows = list(csv.reader(f, delimiter=delim, quoting=csv.QUOTE_NONE))\n"
        "print(json.dumps(rows, ensure_ascii=True))\n");
    // One expected result for all three formats: whatever the delimiter and qualifier, the same
    // four fields per row come back, the inner tab and line break included.
    const QString expected = QStringLiteral(
        "[[\"Zak\\u0142ad <\\\"\\u0141\\u00f3d\\u017a\\\" & Syn>\\t\\u017c\\u00f3\\u0142\\u0107\", \"1,1\", \"1234,5678\", \"05.03.2024\"], "
        "[\"Prosty, z przecinkiem\", \"2,5\", \"-0,5\", \"\"], [\"Dwie\\nlinie\", \"\", \"0\", \"31.12.1999\"]]\n");
    struct Case {
        int format;
        QString delimiter, qualifier;
    };
    for (const Case& c : {Case{exportFormatCsv, QStringLiteral(","), QStringLiteral("\"")},
                          Case{exportFormatTsv, QStringLiteral("\t"), QStringLiteral("\"")},
                          Case{exportFormatCharSeparated, QStringLiteral("|"), QStringLiteral("'")}}) {
        // All three cases write to this path; each export replaces the file before Python reads
        // it.
        const QString path = data.path(QStringLiteral("odczyt.csv"));
        exported(data, c.format, QStringLiteral("odczyt.csv"), [&](ExportOptions& o) {
            o.CharFieldDelimiter = c.delimiter;
            o.CharStringDelimiter = c.qualifier;
        });
        EXPECT_EQ(testing::runPython(script, {path, c.delimiter, c.qualifier}), expected) << c.format;
    }
    // Tab text reads back unquoted, its tab and line break already turned into spaces.
    exported(data, exportFormatTabText, QStringLiteral("odczyt.ttx"));
    EXPECT_EQ(testing::runPython(script, {data.path(QStringLiteral("odczyt.ttx")), QStringLiteral("\t"), QString()}),
              QStringLiteral("[[\"Zak\\u0142ad <\\\"\\u0141\\u00f3d\\u017a\\\" & Syn> \\u017c\\u00f3\\u0142\\u0107\", \"1,1\", \"1234,5678\", \"05.03.2024\"], "
                             "[\"Prosty, z przecinkiem\", \"2,5\", \"-0,5\", \"\"], [\"Dwie linie\", \"\", \"0\", \"31.12.1999\"]]\n"));
}

// A reader of DIF's documented layout: header items (topic, "0,n" or "-1,0" line, string
// line) up to DATA, then BOT-led tuples of type/value pairs up to EOD.
struct DifFile {
    // Both counts stay -1 unless the header has a VECTORS or TUPLES item; ended is set only by
    // EOD.
    int vectors = -1, tuples = -1;
    std::vector<QStringList> rows;
    bool ended = false;
};

// Header items are three lines, the count after the comma of the second: VECTORS, 0,4, "" gives
// vectors = 4.
DifFile readDif(const QString& text)
{
    DifFile dif;
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    int i = 0;
    while (i + 2 < lines.size() && lines[i] != QLatin1String("DATA")) {
        const int count = lines[i + 1].section(QLatin1Char(','), 1).toInt();
        if (lines[i] == QLatin1String("VECTORS"))
            dif.vectors = count;
        if (lines[i] == QLatin1String("TUPLES"))
            dif.tuples = count;
        i += 3;
    }
    // Skips DATA's own three lines.
    i += 3;
    while (i + 1 < lines.size()) {
        const QString kind = lines[i], value = lines[i + 1];
        i += 2;
        // Data items are a type line and a value line: -1,0 with BOT opens a row, 0,n with V adds
        // the number n, and 1,0 adds the string with its quotes removed and doubled quotes undone.
        // Items before the first BOT are dropped.
        if (kind == QLatin1String("-1,0") && value == QLatin1String("BOT"))
            dif.rows.emplace_back();
        else if (kind == QLatin1String("-1,0") && value == QLatin1String("EOD")) {
            dif.ended = true;
            break;
        } else if (kind.startsWith(QLatin1String("0,")) && value == QLatin1String("V") && !dif.rows.empty())
            dif.rows.back() << QStringLiteral("N:") + kind.mid(2);
        else if (kind == QLatin1String("1,0") && !dif.rows.empty())
            dif.rows.back() << QStringLiteral("S:") + value.mid(1, value.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    }
    return dif;
}

TEST(RecordExport, DifInCodePage1250ReadsBackTupleByTuple)
{
    ExportData data;
    const QByteArray bytes = exported(data, exportFormatDif, QStringLiteral("plik.dif"));
    EXPECT_TRUE(bytes.contains("Zak\xB3" "ad")); // ł in code page 1250
    QStringDecoder cp1250("windows-1250");
    const DifFile dif = readDif(cp1250(bytes));
    // Four columns as vectors, three records as tuples.
    EXPECT_EQ(dif.vectors, 4);
    EXPECT_EQ(dif.tuples, 3);
    EXPECT_TRUE(dif.ended);
    // Numbers use a dot; empty values and dates are strings, and the tab and the line break become
    // spaces.
    const std::vector<QStringList> expected = {
        {QStringLiteral("S:Zakład <\"Łódź\" & Syn> żółć"), QStringLiteral("N:1.1"), QStringLiteral("N:1234.5678"), QStringLiteral("S:05.03.2024")},
        {QStringLiteral("S:Prosty, z przecinkiem"), QStringLiteral("N:2.5"), QStringLiteral("N:-0.5"), QStringLiteral("S:")},
        {QStringLiteral("S:Dwie linie"), QStringLiteral("S:"), QStringLiteral("N:0"), QStringLiteral("S:31.12.1999")},
    };
    EXPECT_EQ(dif.rows, expected);
}

TEST(RecordExport, DosTextIsCodePage852WithCrLfAndQuestionMarks)
{
    ExportData data;
    const QByteArray bytes = exported(data, exportFormatDosText, QStringLiteral("plik.txt"));
    EXPECT_FALSE(bytes.isEmpty());
    // Every line feed belongs to a CR LF pair.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), QStringLiteral("CP852"), QStringLiteral("-t"), QStringLiteral("UTF-8"),
                                          data.path(QStringLiteral("plik.txt"))});
    iconv.waitForFinished(60000);
    // Exit code 0 from converting out of CP852 shows that the bytes are valid in that code page.
    ASSERT_EQ(iconv.exitCode(), 0);
    const QString text = QString::fromUtf8(iconv.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith(QStringLiteral("     Kontrahenci\r\n     Nazwa"))) << text.toStdString(); // 720 twips of margin: 5 columns
    EXPECT_TRUE(text.contains(QStringLiteral("Zakład <\"Łódź\" & Syn> żółć")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dwie linie")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stopka")));
    // Characters the code page lacks (€, ✓) each become one '?', while ł keeps a byte of its own.
    EXPECT_EQ(encodeWithQuestionMarks(QStringLiteral("a€ł✓"), "IBM852"), QByteArray("a?\x88?"));
}

TEST(RecordExport, AFailedExportKeepsTheOldFile)
{
    ExportData data;
    const QString path = data.path(QStringLiteral("stary.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stary");
    }
    ExportReport rep; // no data source: the layout fails before anything is written
    rep.ExportOptions.FormatType = exportFormatCsv;
    rep.ExportOptions.DiskFileName = path;
    // The failed export throws and leaves the old five bytes untouched; the successful export
    // after it replaces them.
    EXPECT_THROW(rep.Export(false), vb::VbError);
    EXPECT_EQ(fileBytes(path), QByteArray("stary"));
    exported(data, exportFormatCsv, QStringLiteral("stary.csv"));
    EXPECT_TRUE(fileBytes(path).startsWith(bom));
}

TEST(RecordExport, HeadingsAreTheColumnCaptionsEvenUnderAWideHeaderLine)
{
    // Every item gets a 1000 × 200 rectangle; only the section, name, position, text and instance
    // vary.
    auto item = [](const char* section, const char* name, double left, double top, const char* text, int instance) {
        PageItem i;
        i.section = QString::fromLatin1(section);
        i.name = QString::fromLatin1(name);
        i.rect = QRectF(left, top, 1000, 200);
        i.text = QString::fromLatin1(text);
        i.instance = instance;
        return i;
    };
    PageModel model;
    model.pages.emplace_back();
    // A header 9000 twips wide above both columns must not become a heading.
    PageItem wide = item("Section2", "nagRap1", 0, 0, "Firma", 1);
    wide.rect.setWidth(9000);
    // Items are placed out of order: kolB before kolA, txtB before txtA.
    model.pages[0].items = {wide, item("Section2", "kolB", 1100, 300, "B", 1), item("Section2", "kolA", 0, 300, "A", 1),
                            item("Section3", "txtB", 1100, 600, "y", 2), item("Section3", "txtA", 0, 600, "x", 2),
                            item("Section3", "txtA", 0, 800, "z", 3)};
    const ExportRecords records = exportRecords(model);
    // Headings follow the columns from left to right, not the placing order.
    EXPECT_EQ(records.headings, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_EQ(records.rows.size(), 2u);
    EXPECT_EQ(records.rows[0][0].shown, QStringLiteral("x")); // left to right
    EXPECT_EQ(records.rows[0][1].shown, QStringLiteral("y"));
    // Instance 3 has only txtA, and its record holds just that value, with no empty cell for the
    // missing column.
    EXPECT_EQ(records.rows[1].size(), 1u);
}

TEST(RecordExport, PlainNumbers)
{
    // Currency holds ten-thousandths: raw 5 is 0.0005 and raw -1230000 is -123, with trailing
    // zeros dropped.
    EXPECT_EQ(plainNumber(vb::Variant(vb::Currency::fromRaw(5))), QStringLiteral("0.0005"));
    EXPECT_EQ(plainNumber(vb::Variant(vb::Currency::fromRaw(-1230000))), QStringLiteral("-123"));
    // 0.1f prints as 0.1, not as the longer decimal of its float value.
    EXPECT_EQ(plainNumber(vb::Variant(0.1f)), QStringLiteral("0.1"));
    EXPECT_EQ(plainNumber(vb::Variant(std::int32_t(-7))), QStringLiteral("-7"));
}

} // namespace
} // namespace report
