// BIFF8 records: the workbook globals (fonts, formats, cell styles, sheets, shared strings),
// then one worksheet substream per sheet; the stream goes into a compound file. The export
// takes the report page by page: the sheets are written beside the export file as their rows
// come, and the file is put together when the last page is done.
#include "platform/report/xls_export_writer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "platform/report/compound_file.h"
#include "platform/report/export_file.h"
#include "platform/vb/numbers.h"

namespace report {

namespace {
constexpr int maxRecordData = 8224;
constexpr int rowsPerSheet = 65536;
constexpr double twipsPerCharacter = 105;

// Cell style indexes: 15 style records, then the cell styles the sheet uses.
constexpr quint16 xfGeneral = 15;
constexpr quint16 xfMoney = 16;
constexpr quint16 xfDate = 17;
constexpr quint16 xfDateTime = 18;
constexpr quint16 fmtMoney = 4;       // built-in "#,##0.00"
constexpr quint16 fmtDate = 164;      // our own
constexpr quint16 fmtDateTime = 165;  // our own

class Bytes {
public:
    Bytes& u8(int v) { m_b.append(char(v & 0xFF)); return *this; }
    Bytes& u16(int v) { u8(v); return u8(v >> 8); }
    Bytes& u32(quint32 v) { u16(int(v & 0xFFFF)); return u16(int(v >> 16)); }
    Bytes& f64(double v)
    {
        char b[8];
        qToLittleEndian(v, b);
        m_b.append(b, 8);
        return *this;
    }
    Bytes& utf16(const QString& s)
    {
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    const QByteArray& bytes() const { return m_b; }

private:
    QByteArray m_b;
};

void record(QByteArray& out, int type, const QByteArray& data)
{
    Bytes head;
    head.u16(type).u16(int(data.size()));
    out += head.bytes();
    out += data;
}

QByteArray bof(int kind)
{
    return Bytes().u16(0x0600).u16(kind).u16(0x0DBB).u16(0x07CC).u32(0).u32(6).bytes();
}

QByteArray font()
{
    Bytes b;
    b.u16(200).u16(0).u16(0x7FFF).u16(400).u16(0).u8(0).u8(0).u8(0xEE).u8(0);
    b.u8(5).u8(0);
    QByteArray out = b.bytes();
    out += "Arial";
    return out;
}

QByteArray format(int index, const QString& mask)
{
    return Bytes().u16(index).u16(int(mask.size())).u8(1).utf16(mask).bytes();
}

QByteArray xf(int formatIndex, bool style)
{
    Bytes b;
    b.u16(0).u16(formatIndex).u16(style ? 0xFFF5 : 0x0001).u8(0x20).u8(0).u8(0).u8(style ? 0 : 0xFC);
    b.u32(0).u32(0).u16(0x20C0);
    return b.bytes();
}

// The shared strings: the SST record and its CONTINUE records, put at the end of `out` (the
// table is the largest part of the globals: it is not made apart and copied). A string's
// character count and flags never split; its characters split on a character boundary and go
// on after a flags byte.
void sharedStrings(QByteArray& out, const QStringList& strings, quint32 total)
{
    QByteArray current = Bytes().u32(total).u32(quint32(strings.size())).bytes();
    bool first = true;
    auto flush = [&] {
        record(out, first ? 0x00FC : 0x003C, current);
        first = false;
        current.clear();
    };
    for (const QString& s : strings) {
        const QByteArray chars = Bytes().utf16(s).bytes();
        if (current.size() + 3 + std::min<qsizetype>(chars.size(), 2) > maxRecordData)
            flush();
        current += Bytes().u16(int(s.size())).u8(1).bytes();
        qsizetype at = 0;
        while (at < chars.size()) {
            const qsizetype room = (maxRecordData - current.size()) & ~qsizetype(1);
            if (room < 2) {
                flush();
                current += char(1);
                continue;
            }
            const qsizetype take = std::min(room, chars.size() - at);
            current += chars.mid(at, take);
            at += take;
        }
    }
    flush();
}

// The workbook as its rows come: each sheet's substream goes to `sheets` as soon as its cells
// are known (its dimensions put in when it closes), while the shared strings gather here; the
// globals, which list the strings and where each sheet begins, are made at the end and go
// before the sheets.
class WorkbookWriter {
public:
    WorkbookWriter(const ExportOptions& options, QIODevice& sheets) : m_options(options), m_sheets(sheets) {}
    // The headings and widths of the columns, before the first row.
    void columns(const QStringList& headings, const std::vector<double>& widths);
    void row(const std::vector<ExportCell>& cells);
    // Closes the last sheet (an empty one when no row came) and answers the globals; false
    // in `written` when `sheets` refused a write.
    QByteArray finish(const QString& sheetName, bool& written);

private:
    quint32 stringIndex(const QString& s);
    void label(int row, int col, const QString& text);
    void cell(int row, int col, const ExportCell& c);
    void put(int type, const QByteArray& data);
    void openSheet();
    void closeSheet();

    const ExportOptions& m_options;
    QIODevice& m_sheets;
    bool m_ok = true;
    QStringList m_headings;
    std::vector<double> m_widths;
    QStringList m_strings;
    QHash<QString, quint32> m_index;
    quint32 m_stringCells = 0;
    std::vector<qint64> m_sheetSizes;
    bool m_sheetOpen = false;
    qint64 m_sheetStart = 0;
    int m_sheetRecords = 0; // the records on the open sheet
    int m_maxColumns = 0;
};

quint32 WorkbookWriter::stringIndex(const QString& s)
{
    ++m_stringCells;
    auto it = m_index.constFind(s);
    if (it != m_index.constEnd())
        return *it;
    const quint32 n = quint32(m_strings.size());
    m_strings << s;
    m_index.insert(s, n);
    return n;
}

void WorkbookWriter::put(int type, const QByteArray& data)
{
    QByteArray bytes;
    record(bytes, type, data);
    m_ok = m_ok && m_sheets.write(bytes) == bytes.size();
}

void WorkbookWriter::label(int row, int col, const QString& text)
{
    if (!text.isEmpty())
        put(0x00FD, Bytes().u16(row).u16(col).u16(xfGeneral).u32(stringIndex(text)).bytes());
}

void WorkbookWriter::cell(int row, int col, const ExportCell& c)
{
    const vb::Variant& v = c.value;
    if (v.isNull() || v.isEmpty())
        return;
    auto number = [&](double d, int xfIndex) { put(0x0203, Bytes().u16(row).u16(col).u16(xfIndex).f64(d).bytes()); };
    if (v.isDate())
        number(v.get<vb::Date>().serial, v.get<vb::Date>().hasTime() ? xfDateTime : xfDate);
    else if (v.holds<vb::Currency>())
        number(v.get<vb::Currency>().toDouble(), xfMoney);
    else if (v.isNumeric() && !v.holds<bool>())
        number(v.holds<float>() ? vb::singleToDouble(v.get<float>()) : v.toDouble(), xfGeneral);
    else
        label(row, col, v.isString() ? v.toString() : c.shown);
}

void WorkbookWriter::columns(const QStringList& headings, const std::vector<double>& widths)
{
    m_headings = headings;
    m_widths = widths;
}

void WorkbookWriter::openSheet()
{
    m_sheetOpen = true;
    m_sheetStart = m_sheets.pos();
    m_sheetRecords = 0;
    const int columns = int(m_widths.size());
    m_maxColumns = columns;
    put(0x0809, bof(0x0010));
    // The rows and columns are put in when the sheet closes.
    put(0x0200, Bytes().u32(0).u32(0).u16(0).u16(0).u16(0).bytes());
    for (int c = 0; c < columns; ++c) {
        double chars = m_widths[std::size_t(c)] / twipsPerCharacter;
        if (m_options.ExcelUseConstantColumnWidth && m_options.ExcelConstantColumnWidth > 0)
            chars = m_options.ExcelConstantColumnWidth;
        const int width = int(std::lround(std::clamp(chars, 1.0, 255.0) * 256));
        put(0x007D, Bytes().u16(c).u16(c).u16(width).u16(xfGeneral).u16(0).u16(0).bytes());
    }
    if (m_options.ExcelTabHasColumnHeadings)
        for (int c = 0; c < int(m_headings.size()); ++c)
            label(0, c, m_headings[c]);
}

void WorkbookWriter::closeSheet()
{
    put(0x023E, Bytes().u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0).bytes());
    put(0x000A, QByteArray());
    const qint64 end = m_sheets.pos();
    const int rows = m_sheetRecords + (m_options.ExcelTabHasColumnHeadings ? 1 : 0);
    // DIMENSIONS follows the BOF record (4 + 16 bytes): its row and column ends.
    m_ok = m_ok && m_sheets.seek(m_sheetStart + 20 + 4 + 4) && m_sheets.write(Bytes().u32(quint32(rows)).bytes()) == 4
           && m_sheets.seek(m_sheetStart + 20 + 4 + 10) && m_sheets.write(Bytes().u16(m_maxColumns).bytes()) == 2
           && m_sheets.seek(end);
    m_sheetSizes.push_back(end - m_sheetStart);
    m_sheetOpen = false;
}

void WorkbookWriter::row(const std::vector<ExportCell>& cells)
{
    const int perSheet = rowsPerSheet - (m_options.ExcelTabHasColumnHeadings ? 1 : 0);
    if (m_sheetOpen && m_sheetRecords == perSheet)
        closeSheet();
    if (!m_sheetOpen)
        openSheet();
    const int row = m_sheetRecords + (m_options.ExcelTabHasColumnHeadings ? 1 : 0);
    m_maxColumns = std::max(m_maxColumns, int(cells.size()));
    for (std::size_t c = 0; c < cells.size(); ++c)
        cell(row, int(c), cells[c]);
    ++m_sheetRecords;
}

QByteArray WorkbookWriter::finish(const QString& sheetName, bool& written)
{
    if (!m_sheetOpen && m_sheetSizes.empty())
        openSheet();
    if (m_sheetOpen)
        closeSheet();

    QByteArray globals;
    record(globals, 0x0809, bof(0x0005));
    record(globals, 0x0042, Bytes().u16(1200).bytes());
    record(globals, 0x003D, Bytes().u16(0).u16(0).u16(0x3A98).u16(0x2328).u16(0x38).u16(0).u16(0).u16(1).u16(0x258).bytes());
    for (int i = 0; i < 4; ++i)
        record(globals, 0x0031, font());
    record(globals, 0x041E, format(fmtDate, QStringLiteral("dd.mm.yyyy")));
    record(globals, 0x041E, format(fmtDateTime, QStringLiteral("dd.mm.yyyy hh:mm:ss")));
    for (int i = 0; i < 15; ++i)
        record(globals, 0x00E0, xf(0, true));
    record(globals, 0x00E0, xf(0, false));
    record(globals, 0x00E0, xf(fmtMoney, false));
    record(globals, 0x00E0, xf(fmtDate, false));
    record(globals, 0x00E0, xf(fmtDateTime, false));
    record(globals, 0x0293, Bytes().u16(0x8000).u8(0).u8(0xFF).bytes());
    std::vector<qsizetype> positions;
    for (std::size_t s = 0; s < m_sheetSizes.size(); ++s) {
        const QString name = xlsSheetName(sheetName, int(s));
        positions.push_back(globals.size() + 4);
        record(globals, 0x0085, Bytes().u32(0).u8(0).u8(0).u8(int(name.size())).u8(1).utf16(name).bytes());
    }
    sharedStrings(globals, m_strings, m_stringCells);
    record(globals, 0x000A, QByteArray());

    quint32 offset = quint32(globals.size());
    for (std::size_t s = 0; s < m_sheetSizes.size(); ++s) {
        qToLittleEndian(offset, globals.data() + positions[s]);
        offset += quint32(m_sheetSizes[s]);
    }
    written = m_ok;
    return globals;
}

// The workbook's sheets and globals for records given one by one.
void writeRecords(WorkbookWriter& writer, const ExportRecords& records)
{
    writer.columns(records.headings, records.widths);
    for (const std::vector<ExportCell>& row : records.rows)
        writer.row(row);
}

} // namespace

QString xlsSheetName(const QString& base, int index)
{
    QString name;
    for (QChar c : base)
        if (!QStringLiteral(":\\/?*[]").contains(c) && c.unicode() >= 0x20)
            name += c;
    name = name.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Arkusz");
    const QString suffix = index > 0 ? QStringLiteral(" (%1)").arg(index + 1) : QString();
    return name.left(31 - suffix.size()).trimmed() + suffix;
}

QByteArray xlsWorkbookStream(const ExportRecords& records, const ExportOptions& options, const QString& sheetName)
{
    QByteArray sheets;
    QBuffer device(&sheets);
    device.open(QIODevice::ReadWrite);
    WorkbookWriter writer(options, device);
    writeRecords(writer, records);
    bool written = true;
    return writer.finish(sheetName, written) + sheets;
}

struct XlsExportWriter::Export {
    explicit Export(const ExportOptions& o)
        : options(o), sheets(QFileInfo(o.DiskFileName).dir().filePath(QStringLiteral(".arkusze.XXXXXX"))),
          writer(options, sheets),
          reader([this](const QStringList& headings, const std::vector<double>& widths) { writer.columns(headings, widths); },
                 [this](std::vector<ExportCell>&& cells) { writer.row(cells); })
    {
    }
    ExportOptions options;
    // The sheets wait beside the export until the strings before them are known.
    QTemporaryFile sheets;
    WorkbookWriter writer;
    ExportRecordReader reader;
};

XlsExportWriter::XlsExportWriter() = default;
XlsExportWriter::~XlsExportWriter() = default;

void XlsExportWriter::begin(const ExportOptions& options)
{
    m_export = std::make_unique<Export>(options);
    if (options.DiskFileName.isEmpty() || !m_export->sheets.open())
        throw exportFileError(options.DiskFileName);
}

void XlsExportWriter::page(const ReportPage& page)
{
    m_export->reader.addPage(page);
}

void XlsExportWriter::finish()
{
    Export& e = *m_export;
    bool written = true;
    const QByteArray globals = e.writer.finish(QFileInfo(e.options.DiskFileName).completeBaseName(), written);
    if (!written)
        throw exportFileError(e.options.DiskFileName);
    const qint64 sheetsSize = e.sheets.size();
    writeExportFile(e.options.DiskFileName, [&](QIODevice& out) {
        return writeCompoundFile(out, QStringLiteral("Workbook"), globals.size() + sheetsSize, [&](QIODevice& stream) {
            if (stream.write(globals) != globals.size() || !e.sheets.seek(0))
                return false;
            QByteArray chunk;
            for (qint64 left = sheetsSize; left > 0; left -= chunk.size()) {
                chunk = e.sheets.read(std::min<qint64>(left, 1 << 20));
                if (chunk.isEmpty() || stream.write(chunk) != chunk.size())
                    return false;
            }
            return true;
        });
    });
    m_export.reset();
}

} // namespace report
