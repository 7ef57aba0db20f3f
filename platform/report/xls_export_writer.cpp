// BIFF8 records: the workbook globals (fonts, formats, cell styles, sheets, shared strings),
// then one worksheet substream per sheet; the stream goes into a compound file.
#include "platform/report/xls_export_writer.h"

#include <QFileInfo>
#include <QHash>
#include <QtEndian>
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

// The shared strings: the SST record and its CONTINUE records. A string's character count
// and flags never split; its characters split on a character boundary and go on after a
// flags byte.
QByteArray sharedStrings(const QStringList& strings, quint32 total)
{
    QByteArray out;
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
    return out;
}

struct Sheet {
    QString name;
    QByteArray body; // BOF ... EOF
};

class WorkbookBuilder {
public:
    explicit WorkbookBuilder(const ExportOptions& options) : m_options(options) {}
    QByteArray build(const ExportRecords& records, const QString& sheetName);

private:
    quint32 stringIndex(const QString& s);
    void label(QByteArray& out, int row, int col, const QString& text);
    void cell(QByteArray& out, int row, int col, const ExportCell& c);
    QByteArray sheet(const ExportRecords& records, std::size_t first, std::size_t last);

    const ExportOptions& m_options;
    QStringList m_strings;
    QHash<QString, quint32> m_index;
    quint32 m_stringCells = 0;
};

quint32 WorkbookBuilder::stringIndex(const QString& s)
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

void WorkbookBuilder::label(QByteArray& out, int row, int col, const QString& text)
{
    if (!text.isEmpty())
        record(out, 0x00FD, Bytes().u16(row).u16(col).u16(xfGeneral).u32(stringIndex(text)).bytes());
}

void WorkbookBuilder::cell(QByteArray& out, int row, int col, const ExportCell& c)
{
    const vb::Variant& v = c.value;
    if (v.isNull() || v.isEmpty())
        return;
    auto number = [&](double d, int xfIndex) {
        record(out, 0x0203, Bytes().u16(row).u16(col).u16(xfIndex).f64(d).bytes());
    };
    if (v.isDate())
        number(v.get<vb::Date>().serial, v.get<vb::Date>().hasTime() ? xfDateTime : xfDate);
    else if (v.holds<vb::Currency>())
        number(v.get<vb::Currency>().toDouble(), xfMoney);
    else if (v.isNumeric() && !v.holds<bool>())
        number(v.holds<float>() ? vb::singleToDouble(v.get<float>()) : v.toDouble(), xfGeneral);
    else
        label(out, row, col, v.isString() ? v.toString() : c.shown);
}

QByteArray WorkbookBuilder::sheet(const ExportRecords& records, std::size_t first, std::size_t last)
{
    const bool headings = m_options.ExcelTabHasColumnHeadings;
    const int columns = int(records.widths.size());
    int maxColumns = columns;
    for (std::size_t r = first; r < last; ++r)
        maxColumns = std::max(maxColumns, int(records.rows[r].size()));
    const int rows = int(last - first) + (headings ? 1 : 0);

    QByteArray out;
    record(out, 0x0809, bof(0x0010));
    record(out, 0x0200, Bytes().u32(0).u32(quint32(rows)).u16(0).u16(maxColumns).u16(0).bytes());
    for (int c = 0; c < columns; ++c) {
        double chars = records.widths[std::size_t(c)] / twipsPerCharacter;
        if (m_options.ExcelUseConstantColumnWidth && m_options.ExcelConstantColumnWidth > 0)
            chars = m_options.ExcelConstantColumnWidth;
        const int width = int(std::lround(std::clamp(chars, 1.0, 255.0) * 256));
        record(out, 0x007D, Bytes().u16(c).u16(c).u16(width).u16(xfGeneral).u16(0).u16(0).bytes());
    }
    int row = 0;
    if (headings) {
        for (int c = 0; c < int(records.headings.size()); ++c)
            label(out, 0, c, records.headings[c]);
        row = 1;
    }
    for (std::size_t r = first; r < last; ++r, ++row)
        for (std::size_t c = 0; c < records.rows[r].size(); ++c)
            cell(out, row, int(c), records.rows[r][c]);
    record(out, 0x023E, Bytes().u16(0x06B6).u16(0).u16(0).u16(0x40).u16(0).u16(0).u16(0).u32(0).bytes());
    record(out, 0x000A, QByteArray());
    return out;
}

QByteArray WorkbookBuilder::build(const ExportRecords& records, const QString& sheetName)
{
    const std::size_t perSheet = std::size_t(rowsPerSheet - (m_options.ExcelTabHasColumnHeadings ? 1 : 0));
    std::vector<QByteArray> sheets;
    for (std::size_t first = 0; first < records.rows.size() || sheets.empty(); first += perSheet)
        sheets.push_back(sheet(records, first, std::min(records.rows.size(), first + perSheet)));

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
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const QString name = xlsSheetName(sheetName, int(s));
        positions.push_back(globals.size() + 4);
        record(globals, 0x0085, Bytes().u32(0).u8(0).u8(0).u8(int(name.size())).u8(1).utf16(name).bytes());
    }
    globals += sharedStrings(m_strings, m_stringCells);
    record(globals, 0x000A, QByteArray());

    quint32 offset = quint32(globals.size());
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        qToLittleEndian(offset, globals.data() + positions[s]);
        offset += quint32(sheets[s].size());
    }
    QByteArray stream = globals;
    for (const QByteArray& s : sheets)
        stream += s;
    return stream;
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
    return WorkbookBuilder(options).build(records, sheetName);
}

void XlsExportWriter::write(const PageModel& pages, const ExportOptions& options)
{
    const QByteArray stream =
        xlsWorkbookStream(exportRecords(pages), options, QFileInfo(options.DiskFileName).completeBaseName());
    writeExportFile(options.DiskFileName, compoundFile(QStringLiteral("Workbook"), stream));
}

} // namespace report
