// The Excel export: the Workbook stream read back record by record against the documented
// BIFF8 layout (sheets, shared strings across CONTINUE records, numbers and their formats),
// the compound file read by python3-olefile, the file written page by page the same as the
// whole model's, and the cells by python3-xlrd when installed.
#include <QCryptographicHash>
#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>

#include "platform/report/compound_file.h"
#include "platform/report/export_test_support.h"
#include "platform/report/xls_export_writer.h"

namespace report {
namespace {

using testing::fileBytes;

// A reader of the BIFF8 records the writer uses.
struct Biff {
    // A cell as the reader sees it: its XF index, plus either a number and its value or a
    // shared-string text.
    struct Cell {
        int xf = 0;
        bool number = false;
        double value = 0;
        QString text;
    };
    // The name and stream offset come from the globals' sheet entry; the offset pairs the entry
    // with the records that start at it. widthOfColumn0 stays -1 when no width record begins at
    // column 0.
    struct Sheet {
        QString name;
        quint32 offset = 0;
        std::map<std::pair<int, int>, Cell> cells;
        int widthOfColumn0 = -1;
    };
    std::vector<Sheet> sheets;
    QStringList strings;
    // formats maps a format index to its text. xfFormats holds each XF's format index in record
    // order, so a cell's XF n is looked up at position n.
    std::map<int, QString> formats;
    std::vector<int> xfFormats;
    int continueRecords = 0;
    // Cleared by any failed structural check while reading; the tests assert it before looking at
    // cells.
    bool ok = true;
};

quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// Reads `chars` UTF-16 units from consecutive little-endian pairs; for example, 3 characters at
// offset 5 cover bytes 5 to 10.
QString utf16At(const QByteArray& b, qsizetype at, int chars)
{
    QString s;
    for (int i = 0; i < chars; ++i)
        s += QChar(u16(b, at + 2 * i));
    return s;
}

// Shared strings from the SST record and its CONTINUE records (all strings UTF-16 here). A
// table that ends before its strings do, or splits a character between records, fails the
// test that reads it, with the strings read so far, instead of reading on for ever.
QStringList readSst(const std::vector<QByteArray>& parts)
{
    QStringList out;
    const auto broken = [&](const char* what) {
        ADD_FAILURE() << "broken string table: " << what << " (string " << out.size() + 1 << ")";
        return out;
    };
    std::size_t part = 0;
    // Strings begin after 8 bytes of the first part, and the count of unique strings sits in bytes
    // 4 to 7.
    qsizetype at = 8;
    if (parts[0].size() < at)
        return broken("no count of strings");
    const quint32 unique = u32(parts[0], 4);
    for (quint32 n = 0; n < unique; ++n) {
        // When a part is used up between strings, the next string starts at offset 0 of the next
        // part, with no leading flags byte.
        if (at >= parts[part].size()) {
            if (++part == parts.size())
                return broken("fewer strings than counted");
            at = 0;
        }
        // Each string opens with a 2-byte character count and a flags byte, which is checked to be
        // 1.
        if (at + 3 > parts[part].size())
            return broken("a string's length and flags cut");
        const int cch = u16(parts[part], at);
        EXPECT_EQ(parts[part][at + 2], char(1));
        at += 3;
        QString s;
        while (s.size() < cch) {
            if (at >= parts[part].size()) {
                if (++part == parts.size() || parts[part].isEmpty())
                    return broken("a string longer than its records");
                EXPECT_EQ(parts[part][0], char(1)); // a continued string goes on after its flags
                at = 1;
            }
            // Takes as many whole characters as both the string and the part allow. With 5
            // characters left and 7 bytes left in the part, it takes 3 and leaves 1 byte. The next
            // pass then gets take 0 and reports a split character.
            const int take = int(std::min<qsizetype>(cch - s.size(), (parts[part].size() - at) / 2));
            if (take == 0)
                return broken("a character split between records");
            s += utf16At(parts[part], at, take);
            at += 2 * take;
        }
        out << s;
    }
    return out;
}

// Walks the stream as records, each a 4-byte type and size followed by its data. Until the record
// that ends the globals, it collects formats, XF format indices, sheet entries and the
// string-table parts. At that record it decodes the strings; after it, cells go to whichever sheet
// the last start record matched.
Biff readBiff(const QByteArray& stream)
{
    Biff biff;
    std::vector<QByteArray> sst;
    qsizetype at = 0;
    Biff::Sheet* sheet = nullptr;
    bool globals = true;
    while (at + 4 <= stream.size()) {
        const int type = u16(stream, at), size = u16(stream, at + 2);
        const QByteArray d = stream.mid(at + 4, size);
        // Any record longer than 8224 bytes marks the stream as not ok.
        if (size > 8224)
            biff.ok = false;
        // Outside the globals, each record of this type must start at an offset some sheet entry
        // gives and carry 0x0010 at byte 2. Otherwise ok is cleared and the records that follow
        // are ignored, because sheet is null.
        if (type == 0x0809 && !globals) {
            sheet = nullptr;
            for (auto& s : biff.sheets)
                if (s.offset == quint32(at))
                    sheet = &s;
            if (!sheet || u16(d, 2) != 0x0010)
                biff.ok = false;
        }
        if (globals) {
            if (type == 0x041E)
                biff.formats[u16(d, 0)] = utf16At(d, 5, u16(d, 2));
            if (type == 0x00E0)
                biff.xfFormats.push_back(u16(d, 2));
            if (type == 0x0085)
                biff.sheets.push_back({utf16At(d, 8, quint8(d[6])), u32(d, 0), {}, -1});
            // A new string table replaces any earlier parts, and each continuation record that
            // follows is appended and counted.
            if (type == 0x00FC)
                sst = {d};
            if (type == 0x003C) {
                sst.push_back(d);
                ++biff.continueRecords;
            }
            if (type == 0x000A) {
                globals = false;
                if (!sst.empty())
                    biff.strings = readSst(sst);
            }
        } else if (sheet) {
            // Both cell kinds give row, column and XF in their first 6 bytes. The text kind holds
            // a string index, and an index out of range gives an empty text through
            // QStringList::value.
            if (type == 0x0203)
                sheet->cells[{u16(d, 0), u16(d, 2)}] = {u16(d, 4), true, qFromLittleEndian<double>(d.constData() + 6), {}};
            if (type == 0x00FD)
                sheet->cells[{u16(d, 0), u16(d, 2)}] = {u16(d, 4), false, 0, biff.strings.value(int(u32(d, 6)))};
            if (type == 0x007D && u16(d, 0) == 0)
                sheet->widthOfColumn0 = u16(d, 4);
        }
        at += 4 + size;
    }
    return biff;
}

// Lays out a fresh ExportReport over the data on each call and returns only the records, with no
// file written.
ExportRecords exportedRecords(testing::ExportData& data)
{
    testing::ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    return exportRecords(rep.layOut());
}

// The colon in the title is dropped from the sheet name. A missing cell reads back with XF -1 and
// the text "<brak>", so tests can spot an absent cell.
TEST(XlsExport, CellsTypesAndFormatsByTheDocumentedLayout)
{
    testing::ExportData data;
    ExportOptions options;
    options.ExcelTabHasColumnHeadings = true;
    const Biff biff = readBiff(xlsWorkbookStream(exportedRecords(data), options, QStringLiteral("Kontrahenci: marzec")));
    ASSERT_TRUE(biff.ok);
    ASSERT_EQ(biff.sheets.size(), 1u);
    EXPECT_EQ(biff.sheets[0].name, QStringLiteral("Kontrahenci marzec"));
    const auto& cells = biff.sheets[0].cells;
    auto at = [&](int r, int c) { return cells.count({r, c}) ? cells.at({r, c}) : Biff::Cell{-1, false, 0, QStringLiteral("<brak>")}; };
    auto formatOf = [&](const Biff::Cell& c) {
        // A cell's XF indexes xfFormats. The format is shown by its text when a format record
        // defines it, otherwise as its number, which is how built-in 4 appears as "4".
        const int f = biff.xfFormats.at(std::size_t(c.xf));
        return biff.formats.count(f) ? biff.formats.at(f) : QString::number(f);
    };
    EXPECT_EQ(at(0, 0).text, QStringLiteral("Nazwa"));
    EXPECT_EQ(at(0, 1).text, QStringLiteral("Ilość"));
    EXPECT_EQ(at(1, 0).text, testing::trickyName);
    EXPECT_TRUE(at(1, 1).number);
    EXPECT_EQ(at(1, 1).value, 1.1); // the Single by its 7 digits, not 1.10000002384
    EXPECT_EQ(formatOf(at(1, 1)), QStringLiteral("0"));
    EXPECT_EQ(at(1, 2).value, 1234.5678);
    EXPECT_EQ(formatOf(at(1, 2)), QStringLiteral("4")); // built-in #,##0.00
    EXPECT_EQ(at(1, 3).value, vb::Date::fromQDate(QDate(2024, 3, 5)).serial);
    EXPECT_EQ(formatOf(at(1, 3)), QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(at(2, 2).value, -0.5);
    EXPECT_EQ(at(2, 3).xf, -1); // Null: no cell
    EXPECT_EQ(at(3, 0).text, QStringLiteral("Dwie\nlinie"));
    EXPECT_EQ(at(3, 1).xf, -1);
    // 4000 twips give 4000 / 105 * 256 = 9752.38, stored as 9752.
    EXPECT_EQ(biff.sheets[0].widthOfColumn0, int(std::lround(4000.0 / 105 * 256)));

    // Second pass: without headings the first record lands in row 0, an empty title gives
    // "Arkusz", and a constant width of 12 gives 3072.
    options.ExcelTabHasColumnHeadings = false;
    options.ExcelUseConstantColumnWidth = true;
    options.ExcelConstantColumnWidth = 12;
    const Biff plain = readBiff(xlsWorkbookStream(exportedRecords(data), options, QString()));
    EXPECT_EQ(plain.sheets.at(0).name, QStringLiteral("Arkusz"));
    EXPECT_EQ(plain.sheets[0].cells.at({0, 0}).text, testing::trickyName);
    EXPECT_EQ(plain.sheets[0].widthOfColumn0, 12 * 256);
}

// Every 50th of the 70000 records carries 3000 ż characters, forcing the string table across
// continuation records. Headings plus 65535 records fill the first sheet's 65536 rows, and the
// remaining 4465 go to a second sheet that repeats the headings.
TEST(XlsExport, LongStringsContinueAndRowsPast65536GoToFurtherSheets)
{
    ExportRecords records;
    records.widths = {3000, 1000};
    records.headings = {QStringLiteral("Nazwa"), QStringLiteral("Lp")};
    const int count = 70000;
    for (int i = 0; i < count; ++i)
        records.rows.push_back({{vb::Variant(QStringLiteral("Pozycja %1 ").arg(i) + QString(i % 50 == 0 ? 3000 : 5, QChar(u'ż'))), QString(), 3000},
                                {vb::Variant(std::int32_t(i)), QString(), 1000}});
    ExportOptions options;
    options.ExcelTabHasColumnHeadings = true;
    const QString longName = QStringLiteral("Zestawienie bardzo długie / marzec 2024 [kopia]");
    const Biff biff = readBiff(xlsWorkbookStream(records, options, longName));
    ASSERT_TRUE(biff.ok);
    EXPECT_GT(biff.continueRecords, 10);
    ASSERT_EQ(biff.sheets.size(), 2u);
    // The expected names show "/" removed, leaving two blanks, and a cut at 31 characters. The
    // second sheet takes the shortened name plus " (2)".
    EXPECT_EQ(biff.sheets[0].name, QStringLiteral("Zestawienie bardzo długie  marz"));
    EXPECT_EQ(biff.sheets[1].name, QStringLiteral("Zestawienie bardzo długie (2)"));
    for (const auto& s : biff.sheets)
        EXPECT_LE(s.name.size(), 31);
    EXPECT_EQ(biff.sheets[0].cells.size(), std::size_t(65536 * 2 - 2 + 2)); // headings + 65,535 records
    EXPECT_EQ(biff.sheets[1].cells.at({0, 0}).text, QStringLiteral("Nazwa"));
    const int onSecond = count - 65535;
    // On the second sheet, row 4465 holds record 69999, because row 0 carries the headings.
    EXPECT_EQ(biff.sheets[1].cells.at({onSecond, 1}).value, double(count - 1));
    // The sampled records include long strings (0, 50) and ones on both sides of the sheet
    // boundary (65535 is the first record on the second sheet).
    for (int i : {0, 50, 65500, 65535, count - 50})
        EXPECT_EQ(biff.strings.contains(records.rows[std::size_t(i)][0].value.toString()), true) << i;
    EXPECT_EQ(biff.sheets[1].cells.at({1, 0}).text, records.rows[65535][0].value.toString());
}

// Exports through Export and reads the result with olefile. The only stream must be Workbook, at
// least 4096 bytes long, and its hash must equal that of the stream built directly, zero-padded to
// 4096 bytes when shorter.
TEST(XlsExport, OlefileFindsTheOneWorkbookStream)
{
    testing::ExportData data;
    testing::ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    const QString path = data.path(QStringLiteral("kontrahenci.xls"));
    rep.ExportOptions.FormatType = exportFormatExcel80;
    rep.ExportOptions.DiskFileName = path;
    rep.Export(false);
    const QString script = QStringLiteral(
        "import olefile, sys, hashlib\n"
        "ole = olefile.OleFileIO(sys.argv[1])\n"
        "data = ole.openstream('Workbook').read()\n"
        "print(ole.listdir(), len(data) >= 4096, data[:2].hex(), hashlib.sha1(data).hexdigest())\n");
    // A missing olefile fails this test, while the xlrd test below skips instead.
    ASSERT_TRUE(testing::pythonHas(QStringLiteral("olefile"))) << "python3-olefile is installed by scripts/setup";
    QByteArray stream = xlsWorkbookStream(exportRecords(rep.pages()), rep.ExportOptions, QStringLiteral("kontrahenci"));
    stream.append(QByteArray(std::max<qsizetype>(0, 4096 - stream.size()), '\0'));
    EXPECT_EQ(testing::runPython(script, {path}),
              QStringLiteral("[['Workbook']] True 0908 %1\n")
                  .arg(QString::fromLatin1(QCryptographicHash::hash(stream, QCryptographicHash::Sha1).toHex())));

    // Past 109 FAT sectors the container needs DIFAT sectors.
    QByteArray big(8 * 1024 * 1024 + 3, 'x');
    // An 8 MiB + 3-byte stream must come back from compoundFile with the same length and hash.
    const QString bigPath = data.path(QStringLiteral("duzy.xls"));
    {
        QFile f(bigPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(compoundFile(QStringLiteral("Workbook"), big));
    }
    EXPECT_EQ(testing::runPython(QStringLiteral("import olefile, sys, hashlib\n"
                                                "d = olefile.OleFileIO(sys.argv[1]).openstream('Workbook').read()\n"
                                                "print(len(d), hashlib.sha1(d).hexdigest())\n"),
                                 {bigPath}),
              QStringLiteral("%1 %2\n").arg(big.size()).arg(QString::fromLatin1(QCryptographicHash::hash(big, QCryptographicHash::Sha1).toHex())));
}

// The export takes the report page by page: the file is the one the whole laid-out model
// gives, and the pages, not kept by the export, are laid out again when asked for.
TEST(XlsExport, TheFileWrittenPageByPageIsTheWholeModels)
{
    testing::ExportData data;
    testing::ExportReport rep;
    // A 10000-twip section 3 fits one record per page, giving three pages.
    rep.section(3)->setHeight(10000); // a record on each page
    rep.SetDataSource(data.open(), 3);
    const PageModel whole = rep.layOut();
    ASSERT_EQ(whole.pageCount(), 3);
    const QString path = data.path(QStringLiteral("kontrahenci.xls"));
    rep.ExportOptions.FormatType = exportFormatExcel80;
    rep.ExportOptions.DiskFileName = path;
    rep.ExportOptions.ExcelTabHasColumnHeadings = true;
    rep.Export(false);
    EXPECT_EQ(fileBytes(path), compoundFile(QStringLiteral("Workbook"),
                                            xlsWorkbookStream(exportRecords(whole), rep.ExportOptions,
                                                              QStringLiteral("kontrahenci"))));
    // pages() after the export must describe the same layout as the model taken before it.
    EXPECT_EQ(rep.pages().describe(), whole.describe());
    EXPECT_EQ(QDir(data.path(QString())).entryList({QStringLiteral(".arkusze*")}, QDir::Files | QDir::Hidden),
              QStringList()) << "the sheets' file beside the export is gone";
}

// Uses the Excel50 format type. In xlrd's output, ctype 1 is text, 2 a number, 3 a date serial and
// 0 an empty cell, and the Null cells read back as empty.
TEST(XlsExport, XlrdReadsCellsTypesFormatsAndSheetNames)
{
    if (!testing::pythonHas(QStringLiteral("xlrd")))
        GTEST_SKIP() << "python3-xlrd is not installed (scripts/setup installs it); the cells are checked against "
                        "the documented BIFF8 layout by XlsExport.CellsTypesAndFormatsByTheDocumentedLayout";
    testing::ExportData data;
    testing::ExportReport rep;
    rep.SetDataSource(data.open(), 3);
    const QString path = data.path(QStringLiteral("kontrahenci.xls"));
    rep.ExportOptions.FormatType = exportFormatExcel50;
    rep.ExportOptions.DiskFileName = path;
    rep.ExportOptions.ExcelTabHasColumnHeadings = true;
    rep.Export(false);
    const QString script = QStringLiteral(
        "import xlrd, sys, json\n"
        "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
        "s = b.sheet_by_index(0)\n"
        "out = [b.sheet_names()]\n"
        "for r in range(s.nrows):\n"
        "    row = []\n"
        "    for c in range(s.ncols):\n"
        "        cell = s.cell(r, c)\n"
        "        fmt = b.format_map[b.xf_list[cell.xf_index].format_key].format_str if cell.ctype else ''\n"
        "        row.append([cell.ctype, cell.value, fmt])\n"
        "    out.append(row)\n"
        "print(json.dumps(out, ensure_ascii=True))\n");
    const QString read = testing::runPython(script, {path});
    EXPECT_EQ(read, QStringLiteral(
        "[[\"kontrahenci\"], "
        "[[1, \"Nazwa\", \"General\"], [1, \"Ilo\\u015b\\u0107\", \"General\"], [1, \"Kwota\", \"General\"], [1, \"Data\", \"General\"]], "
        "[[1, \"Zak\\u0142ad <\\\"\\u0141\\u00f3d\\u017a\\\" & Syn>\\t\\u017c\\u00f3\\u0142\\u0107\", \"General\"], [2, 1.1, \"General\"], [2, 1234.5678, \"#,##0.00\"], [3, 45356.0, \"dd.mm.yyyy\"]], "
        "[[1, \"Prosty, z przecinkiem\", \"General\"], [2, 2.5, \"General\"], [2, -0.5, \"#,##0.00\"], [0, \"\", \"\"]], "
        "[[1, \"Dwie\\nlinie\", \"General\"], [0, \"\", \"\"], [2, 0.0, \"#,##0.00\"], [3, 36525.0, \"dd.mm.yyyy\"]]]\n"));
}

} // namespace
} // namespace report
