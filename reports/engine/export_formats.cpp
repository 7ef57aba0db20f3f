// The export dialog's format table and its file naming.
#include "reports/engine/export_formats.h"

#include "app/database/text_split.h"

namespace zz {

const std::vector<ExportFormat>& exportFormats()
{
    // The table is built once, on the first call. Later calls return the same vector, so
    // references and pointers into it stay valid.
    static const std::vector<ExportFormat> formats = [] {
        // The rows are in list order, and the vector keeps that order.
        const struct {
            int code;
            const char16_t* text;
            const char16_t* mask;
            const char16_t* description;
            bool parameters;
        } rows[] = {
            {31, u"Acrobat Portable Document Format (PDF)", u"*.pdf", u"Acrobat Portable Document (*.pdf)", true},
            {6, u"Dane formatowane znakami tabulacji (TSV)", u"*.tsv", u"Dane formatowane znakami tabulacji (*.tsv)", true},
            {5, u"Dane rodzielone przecinkami (CSV)", u"*.csv", u"Dane rozdzielone przecinkami (*.csv)", true},
            {2, u"Data Interchange Format (DIF)", u"*.dif", u"Data Interchange Format (*.dif)", true},
            {22, u"Excel 5.0 (XLS)", u"*.xls", u"Microsoft Excel 5.0  (*.xls)", true},
            {28, u"Excel 7.0 (XLS)", u"*.xls", u"Microsoft Excel 7.0  (*.xls)", true},
            {30, u"Excel 8.0 (XLS)", u"*.xls", u"Microsoft Excel 8.0  (*.xls)", true},
            {24, u"HTML 3.2 Standard (HTM)", u"*.html", u"HTML 3.2 Standard  (*.html)", true},
            {25, u"HTML 3.2 Extend (HTM)", u"*.html", u"HTML 3.2 Extend  (*.html)", true},
            {32, u"DHTML 4.0 (HTM)", u"*.html", u"DHTML 4.0  (*.html)", true},
            {8, u"MS-DOS Text (TXT)", u"*.txt", u"MS DOS Tekst (*.txt)", false},
            {14, u"MS Word (DOC)", u"*.doc", u"Microsoft Word  (*.doc)", false},
            {35, u"Rich Text Format (RTF)", u"*.rtf", u"Rich Text Format (*.rtf)", true},
            {7, u"Tekst formatowany rozdzielony znakiem (TXT)", u"*.txt", u"Tekst formatowany rozdzielony znakiem (*.txt)", true},
            {9, u"Tekst formatowany znakami tabulacji (TTX)", u"*.ttx", u"Tekst formatowany znakiem tablulacji (*.ttx)", true},
        };
        std::vector<ExportFormat> out;
        // The filter is description + "|" + mask, for example "Acrobat Portable Document
        // (*.pdf)|*.pdf".
        for (const auto& r : rows) {
            const QString mask = QString::fromUtf16(r.mask);
            out.push_back({r.code, QString::fromUtf16(r.text), mask, QString::fromUtf16(r.description) + QLatin1Char('|') + mask,
                           r.parameters});
        }
        return out;
    }();
    return formats;
}

// A linear search returning the first matching row. All fifteen codes in the table are distinct.
const ExportFormat* exportFormat(int code)
{
    for (const ExportFormat& f : exportFormats())
        if (f.code == code)
            return &f;
    return nullptr;
}

// An unknown code gives an empty mask and filter but still answers true. Only 8 and 14 answer
// false, matching the two rows whose parameters flag is false.
bool UstawFiltrPliku(int code, QString& mask, QString& filter)
{
    const ExportFormat* f = exportFormat(code);
    mask = f ? f->mask : QString();
    filter = f ? f->filter : QString();
    return code != 8 && code != 14;
}

QString exportFileForFormat(const QString& path, int code)
{
    QString folder, name, mask, filter;
    PathSplit(path, folder, name);
    UstawFiltrPliku(code, mask, filter);
    // The name is cut after its first ".", and mask.mid(2) drops "*.". So "a.b.pdf" with "*.xls"
    // becomes "a.xls". An unknown code has an empty mask and leaves "a.".
    if (!name.isEmpty() && name.contains(QLatin1Char('.')))
        name = name.left(name.indexOf(QLatin1Char('.')) + 1) + mask.mid(2);
    // An empty folder still gets the "/" in front of the name.
    return folder + QLatin1Char('/') + name;
}

} // namespace zz
