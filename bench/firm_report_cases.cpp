// The report cases of the firm's benchmark: the stock on a date (rapMGSTA1) and the turnover
// in a period (rapMGOBS1) of the main register, through the report run to the first page of
// the preview shown, and the export of the main register's document list (rapMGDOK1,
// 124,000 rows) to ".xls" with the peak resident memory it takes. The floors: the report's
// product list and one grouped query giving every figure and the sums of the register's
// totals (the lines read in their stored order, the fastest way through a whole register),
// stepped raw; the document list's query written as plain text by raw code.
#include <QFile>
#include <cstdio>
#include <malloc.h>

#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "bench/firm_database.h"
#include "bench/firm_session.h"
#include "bench/report_run_host.h"
#include "documents/document_lists.h"
#include "platform/report/export_options.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/engine/rap_export.h"
#include "reports/engine/rap_par.h"

namespace bench::firm {

namespace {

const QString StockTemplate = QStringLiteral("rapMGSTA1");
const QString TurnoverTemplate = QStringLiteral("rapMGOBS1");
const QString DocumentsTemplate = QStringLiteral("rapMGDOK1");
const char* const StockDate = "2025-06-30";
const char* const PeriodFrom = "2025-01-01";
const char* const PeriodTo = "2025-06-30";

double exportPeak = 0;

// The document list of the main register in the list's standard order, as the card file
// would hand it to the report.
QString documentsQuery()
{
    return documents::dokumentyListaSql() + QStringLiteral(" AND mgdok.indrmg = %1 ORDER BY 3").arg(MainRegister);
}

// The catalogue, the document list report reading the card file's query.
void installCatalogue()
{
    static bool installed = false;
    if (!installed)
        bench::installCatalogue(DocumentsTemplate, documentsQuery);
    installed = true;
}

// The group's parameters as the dialog leaves them: the main register and the dates typed
// as Polish short dates from row 2 on.
void setParameters(const ReportRunHost& host, const QString& group, const QStringList& dates)
{
    zz::RapParClear();
    for (zz::RapPar& r : zz::reportGroupRows(group, host))
        zz::RapParAdd(r);
    std::vector<zz::RapPar>& rows = zz::RapParList();
    rows[1].Value = vb::Variant(std::int32_t(MainRegister));
    rows[1].ValueText = QStringLiteral("Magazyn główny");
    for (int i = 0; i < dates.size(); ++i) {
        rows[std::size_t(2 + i)].Value = vb::Variant::null();
        rows[std::size_t(2 + i)].ValueText = dates[i];
    }
}

QString shortDate(const char* iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

void preview(benchmark::State& state, const QString& group, const QString& name, const QStringList& dates)
{
    installCatalogue();
    ReportRunHost host;
    for (auto _ : state) {
        setParameters(host, group, dates);
        if (!runReport(host, group, name, QStringLiteral("Podglad")) || !noErrors())
            state.SkipWithError("the report did not reach its end");
        state.SetIterationTime(host.shownAfter);
        state.counters["pages"] = host.pages;
    }
    zz::RapParClear();
}

// The report's product list stepped raw beside one grouped query of its figures.
void rawFigures(benchmark::State& state, const QString& group, const QString& name, const QStringList& dates,
                const QByteArray& figures, std::initializer_list<vb::Variant> values)
{
    installCatalogue();
    ReportRunHost host;
    host.group = group;
    host.name = name;
    setParameters(host, group, dates);
    QStringList header;
    QString description;
    RawStatement products(raw(), zz::RapZrodloSQL(host, name, header, description).toUtf8());
    RawStatement grouped(raw(), figures);
    for (auto _ : state) {
        IterationTimer timer(state);
        products.stepAll();
        grouped.bind(values).stepAll();
    }
    zz::RapParClear();
}

} // namespace

void StockOnDate(benchmark::State& state)
{
    preview(state, QStringLiteral("MGSTA"), StockTemplate, {shortDate(StockDate)});
}

void StockOnDateRaw(benchmark::State& state)
{
    rawFigures(state, QStringLiteral("MGSTA"), StockTemplate, {shortDate(StockDate)},
               "SELECT indpro, sum(q), sum(v), sum(round(v, 2)) FROM (SELECT indpro, ilosc AS q, wartnetto AS v FROM "
               "mgrem WHERE inddok = 'BO' AND indrmg = ?1 UNION ALL SELECT indpro, rodzaj * ilosc, rodzaj * wartnetto "
               "FROM mgpoz NOT INDEXED WHERE indrmg = ?1 AND data <= ?2) GROUP BY indpro",
               {vb::Variant(std::int64_t(MainRegister)), vb::Variant(QString::fromLatin1(StockDate))});
}

void Turnover(benchmark::State& state)
{
    preview(state, QStringLiteral("MGOBS"), TurnoverTemplate, {shortDate(PeriodFrom), shortDate(PeriodTo)});
}

void TurnoverRaw(benchmark::State& state)
{
    rawFigures(state, QStringLiteral("MGOBS"), TurnoverTemplate, {shortDate(PeriodFrom), shortDate(PeriodTo)},
               "SELECT indpro, sum(oq), sum(ov), sum(round(ov, 2)), sum(rq), sum(rv), sum(round(rv, 2)), sum(iq), "
               "sum(iv), sum(round(iv, 2)) FROM (SELECT indpro, ilosc AS oq, wartnetto AS ov, NULL AS rq, NULL AS rv, "
               "NULL AS iq, NULL AS iv FROM mgrem WHERE inddok = 'BO' AND indrmg = ?1 UNION ALL SELECT indpro, CASE WHEN "
               "data < ?2 THEN rodzaj * ilosc END, CASE WHEN data < ?2 THEN rodzaj * wartnetto END, CASE WHEN data >= "
               "?2 AND data <= ?3 AND rodzaj > 0 THEN ilosc END, CASE WHEN data >= ?2 AND data <= ?3 AND rodzaj > 0 "
               "THEN wartnetto END, CASE WHEN data >= ?2 AND data <= ?3 AND rodzaj < 0 THEN ilosc END, CASE WHEN data "
               ">= ?2 AND data <= ?3 AND rodzaj < 0 THEN wartnetto END FROM mgpoz NOT INDEXED WHERE indrmg = ?1) GROUP "
               "BY indpro",
               {vb::Variant(std::int64_t(MainRegister)), vb::Variant(QString::fromLatin1(PeriodFrom)),
                vb::Variant(QString::fromLatin1(PeriodTo))});
}

void XlsExport(benchmark::State& state)
{
    installCatalogue();
    ReportRunHost host;
    const QString file = bench::folder().filePath(QStringLiteral("dokumenty.xls"));
    zz::RapParClear();
    for (auto _ : state) {
        zz::RapExportRecord& options = zz::RapExport();
        options = zz::RapExportRecord();
        options.FormatType = report::exportFormatExcel80;
        options.DestinationType = report::exportToDisk;
        options.DiskFileName = file;
        options.ExcelTabHasColumnHeadings = true;
        QFile::remove(file);
        // What was freed before is given back, so that the resident memory is what is in use.
        malloc_trim(0);
        const double before = residentBytes();
        resetPeakResident();
        bool done = false;
        const double seconds = secondsOf([&] {
            done = runReport(host, QStringLiteral("MGDOK"), DocumentsTemplate, QStringLiteral("Export"));
        });
        state.SetIterationTime(seconds);
        exportPeak = peakResidentBytes() / 1048576;
        state.counters["peak_MB"] = exportPeak;
        state.counters["added_MB"] = exportPeak - before / 1048576;
        state.counters["file_MB"] = double(QFile(file).size()) / 1048576;
        if (!done || !QFile::exists(file) || !noErrors())
            state.SkipWithError("the export did not reach its end");
    }
}

// The list's query stepped raw and every cell written as text, comma-separated.
void XlsExportRaw(benchmark::State& state)
{
    const QByteArray query = "SELECT mgdok.Indrmg, mgdok.Rodzaj, mgdok.Inddok, mgdok.Numer, mgdok.Data, mgdok.Indkon, "
                             "mgdok.Nazkon, mgdok.WartNetto, mgdok.Podstawa, mgdok.Uwagi, mgdok.Indsdm, mgdok.Miesiac, "
                             "mgdok.Rok, mgdok.Indoso, mgdok.Wskzam FROM mgdok WHERE mgdok.indrmg = 1 ORDER BY 3";
    RawStatement rows(raw(), query);
    const QByteArray path = QFile::encodeName(bench::folder().filePath(QStringLiteral("dokumenty.txt")));
    for (auto _ : state) {
        IterationTimer timer(state);
        std::FILE* out = std::fopen(path.constData(), "wb");
        while (sqlite3_step(rows.handle()) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(rows.handle()); ++c) {
                if (c > 0)
                    std::fputc(',', out);
                if (const unsigned char* text = sqlite3_column_text(rows.handle(), c))
                    std::fputs(reinterpret_cast<const char*>(text), out);
            }
            std::fputs("\r\n", out);
        }
        sqlite3_reset(rows.handle());
        std::fclose(out);
    }
}

double exportPeakMegabytes()
{
    return exportPeak;
}

} // namespace bench::firm
