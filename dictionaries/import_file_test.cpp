// The import file's lines, fields, cells and numbers.
#include "dictionaries/import_file.h"

#include <gtest/gtest.h>
#include <QStringEncoder>
#include <QTemporaryDir>

namespace zz {
namespace {

// Writes the bytes to a file in a temporary directory and returns every line read, expecting no
// failure. The reader is declared after the directory, so it is destroyed first and closes its
// file before the directory is removed.
QStringList readAll(const QByteArray& bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plik.csv"));
    QFile f(path);
    // EXPECT_* instead of ASSERT_*, because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ImportFileReader reader;
    EXPECT_TRUE(reader.open(path));
    QStringList lines;
    while (std::optional<QString> line = reader.nextLine())
        lines << *line;
    EXPECT_FALSE(reader.failed()) << reader.error().toStdString();
    return lines;
}

TEST(ImportFile, LinesEndAtCrCrLfOrLfInWindows1250OrUtf8)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A final line end adds no empty line, and an empty file gives no lines. In "a\n\r\nb", the LF
    // ends "a", the CR ends an empty line, and the LF after that CR is dropped. The last two cases
    // check that unmarked non-UTF-8 bytes fall to Windows-1250 and that a UTF-8 mark is skipped.
    const Case cases[] = {
        {"a;b\r\nc;d\r\n", {"a;b", "c;d"}},
        {"a;b\rc;d\r", {"a;b", "c;d"}},
        {"a;b\nc;d", {"a;b", "c;d"}},
        {"a;b\r\n\r\nc;d", {"a;b", "", "c;d"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"", {}},
        // Windows-1250: ą ś ż Ł in their single bytes.
        {"\xB9\x9C\xBF;\xA3\xF3\x64\x9F", {QStringLiteral("ąśż;Łódź")}},
        // UTF-8 after a byte-order mark.
        {"\xEF\xBB\xBFZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87;x\r\n", {QStringLiteral("Zażółć;x")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAll(c.bytes), c.lines) << c.bytes.toStdString();
}

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding)
{
    // WriteBom puts the byte-order mark first. open needs it to choose UTF-16, since an unmarked
    // file is never taken for UTF-16.
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// Files as people write them: UTF-8 without a mark (what most tools write now), UTF-16 with
// its mark, and the Polish code page of older programs, each read as what it is.
TEST(ImportFile, EncodingsAreReadAsTheFileIsWritten)
{
    const QString polish = QStringLiteral("Zażółć gęślą jaźń;ŁÓDŹ\r\nżółw;x");
    const QStringList lines{QStringLiteral("Zażółć gęślą jaźń;ŁÓDŹ"), QStringLiteral("żółw;x")};
    // 100000 bytes are more than one 65536-byte piece read by open. The bytes that decide the
    // encoding therefore sit in a later piece, which shows the whole file is scanned.
    const QByteArray ascii(100000, 'a');
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"UTF-8 without a mark", polish.toUtf8(), lines},
        {"UTF-16LE with its mark", encoded(polish, QStringConverter::Utf16LE), lines},
        {"UTF-16BE with its mark", encoded(polish, QStringConverter::Utf16BE), lines},
        {"Windows-1250", "\xBF\xF3\xB3w;\xA3\xF3" "d\x9F\r\n", {QStringLiteral("żółw;Łódź")}},
        // A whole file decides: one byte that is no UTF-8 far down makes it Windows-1250.
        {"UTF-8 far down", ascii + "\r\n\xC5\x82;x", {QString::fromLatin1(ascii), QStringLiteral("ł;x")}},
        {"not UTF-8 far down", ascii + "\r\n\xC5\x82;\xB3", {QString::fromLatin1(ascii), QStringLiteral("Ĺ‚;ł")}},
        {"ASCII only", "a;b\r\n", {QStringLiteral("a;b")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readAll(c.bytes), c.lines) << c.name;
}

TEST(ImportFile, AFileThatCannotBeReadGivesItsReason)
{
    QTemporaryDir dir;
    ImportFileReader reader;
    // A missing file fails open, and error() holds QFile's reason.
    EXPECT_FALSE(reader.open(dir.filePath(QStringLiteral("brak.csv"))));
    EXPECT_FALSE(reader.error().isEmpty());

    // A byte that is no UTF-8 in a file marked as UTF-8: reading stops there as failed, not
    // as the end of the file.
    const QString path = dir.filePath(QStringLiteral("zly.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\xEF\xBB\xBF" "a;b\r\nc\xFF;d\r\ne;f\r\n");
    f.close();
    // The same reader opens a second file; open's close() clears the error from the failed first
    // open.
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.nextLine(), QStringLiteral("a;b"));
    // nullopt together with failed() means the bad line stopped reading; "e;f" is never returned.
    EXPECT_EQ(reader.nextLine(), std::nullopt);
    EXPECT_TRUE(reader.failed());
}

TEST(ImportFile, SeparatorsSplitAtEveryExactOccurrence)
{
    struct Case {
        QString line, separator;
        QStringList fields;
    };
    // "||" shows a separator of two characters: the single "|" inside "b|c" stays. The trailing
    // "||" leaves an empty last field. "x" does not cut at "X", and the quoted field is cut at its
    // ";".
    const Case cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"a;b;c", ";", {"a", "b", "c"}},
        {"a\tb", "\t", {"a", "b"}},
        {"a||b|c||", "||", {"a", "b|c", ""}},
        {"axbXc", "x", {"a", "bXc"}},
        {"\"abc; def\";x", ";", {"\"abc", " def\"", "x"}},
        {"bez separatora", ";", {"bez separatora"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitImportLine(c.line, c.separator), c.fields) << c.line.toStdString();
}

TEST(ImportFile, CellsDropOneQuoteEachSideAndKeepTheCaptionsWidth)
{
    EXPECT_EQ(importColumnWidth(QStringLiteral("A.Nazwa kontrahenta* [255]")), 255);
    EXPECT_EQ(importColumnWidth(QStringLiteral("M.Odroczenie terminu płatności, w dniach [3]")), 3);
    EXPECT_EQ(importColumnWidth(QStringLiteral("  ")), -1);
    struct Case {
        QString field;
        int width;
        QString cell;
    };
    // The leading quote is dropped before the width applies, and the trailing quote after it. Only
    // one quote goes on each side, so "\"\"x\"\"" keeps "\"x\"". The width counts characters, so
    // "Łódź" with width 2 keeps two letters.
    const Case cases[] = {
        {"\"abcdef\"", 3, "abc"},
        {"\"ab\"", 3, "ab"},
        {"\"abc", 255, "abc"},
        {" def\"", 255, " def"},
        {"\"\"x\"\"", 255, "\"x\""},
        {"Łódź", 2, "Łó"},
        {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(importCellText(c.field, c.width), c.cell) << c.field.toStdString();
}

TEST(ImportFile, NumbersReadTheLeadingNumber)
{
    // Only the leading number counts, and an empty cell gives 0.
    EXPECT_EQ(importNumber(QStringLiteral("14 dni")), 14);
    EXPECT_EQ(importNumber(QString()), 0);
    EXPECT_EQ(importNumber(QStringLiteral("7.5")), 7.5);
    struct Case {
        QString cell;
        double value;
    };
    // "brak" has no leading number and gives 0. 0,00025 and 0,00015 both come out as 0.0002, so
    // Currency::fromDouble does not always round a half at the fifth decimal upward.
    const Case cases[] = {
        {"12,50", 12.5}, {"12.50 zł", 12.5}, {"1 234,50", 1234.5}, {"0", 0},
        {"-5", -5},      {"brak", 0},       {"0,00025", 0.0002},   {"0,00015", 0.0002},
    };
    for (const Case& c : cases)
        EXPECT_EQ(importPrice(c.cell).toDouble(), c.value) << c.cell.toStdString();
}

} // namespace
} // namespace zz
