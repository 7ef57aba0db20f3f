// The report runs of the program over two registers of one database made by the creator.
// The turnover by product (rapMGOBS1) over 2,000 products and 50,000 lines: the time from the
// run's start to its first page shown, beside the floor of the same product list and the same
// aggregate queries per product stepped through the raw sqlite3 API. The document lines
// report (rapMGPOZ1) over 10,000 lines (500 documents, 1,000 products): the print preview
// through the report run (all pages laid out, the first painted), the last page shown after
// it, the PDF of every page through the report run, the ".xls" and ".csv" exports of every
// line (beside a floor that writes the same cells as plain text by raw code) and the resident
// memory after the layout, each beside the floor: the same query stepped through the raw
// sqlite3 API with every column read. Run with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/shell/error_show.h"
#include "app/shell/report_print.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "bench/report_run_host.h"
#include "creator/database_creator.h"
#include "documents/document_lists.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/report/export_options.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_viewer.h"
#include "reports/catalogue/rap_zrodlo_sql.h"
#include "reports/catalogue/report_catalogue.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/catalogue/report_factory.h"
#include "reports/engine/rap_export.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/rep_print.h"
#include "reports/engine/report_catalogue_hooks.h"

namespace {

using bench::folder;
using bench::secondsOf;

// The document lines: register 2.
constexpr int LinesRegister = 2;
constexpr int Lines = 10000;
constexpr int Documents = 500;
constexpr int Products = 1000;
// The turnover: register 1, every product.
constexpr int TurnoverRegister = 1;
constexpr int TurnoverProducts = 2000;
constexpr int TurnoverLines = 50000;
constexpr int TurnoverLinesPerDocument = 100;
const char* const TurnoverFrom = "2026-03-01";
const char* const TurnoverTo = "2026-09-30";

const QString LinesTemplate = QStringLiteral("rapMGPOZ1");
const QString TurnoverTemplate = QStringLiteral("rapMGOBS1");

// The lines card file's own query on register 2, in document order: the record source the
// card-file window would give the lines report.
QString linesQuery()
{
    return documents::pozycjeListaSql() + QStringLiteral("And mgpoz.indrmg = %1 ORDER BY mgpoz.inddok, mgpoz.numer, "
                                                         "mgpoz.Pozycja")
                                              .arg(LinesRegister);
}

QByteArray isoDay(int n)
{
    return QDate(2026, 1, 1).addDays(n % 365).toString(Qt::ISODate).toLatin1();
}

QString makeDatabase()
{
    const QString path = creator::createDatabase(folder().filePath(QStringLiteral("raporty.mdb")),
                                                 creator::CreateOptions{{QStringLiteral("MG")}, false});
    sqlite3* raw = bench::openRaw(path);
    bench::exec(raw, "BEGIN");
    bench::exec(raw, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
    bench::exec(raw, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
    bench::exec(raw, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 23)");
    bench::exec(raw, "INSERT INTO swrmg (Indrmg, Nazwa, Metoda) VALUES (1, 'Magazyn', 'FIFO')");
    bench::exec(raw, "INSERT INTO swrmg (Indrmg, Nazwa, Metoda) VALUES (2, 'Drugi', 'FIFO')");
    auto prepare = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw));
        return st;
    };
    auto text = [](sqlite3_stmt* st, int i, const QByteArray& t) {
        sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    };
    auto step = [&](sqlite3_stmt* st) {
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "insert: %s\n", sqlite3_errmsg(raw));
        sqlite3_reset(st);
    };
    sqlite3_stmt* product = prepare("INSERT INTO swpro (Indpro, Symbol, Nazwa, Indgpr, Indjed, Indvat, Cenanet) "
                                    "VALUES (?, ?, ?, 1, 'szt', '23', 10)");
    for (int p = 1; p <= TurnoverProducts; ++p) {
        sqlite3_bind_int(product, 1, p);
        text(product, 2, "PRD-" + QByteArray::number(p));
        text(product, 3, QStringLiteral("Towar magazynowy numer %1 żółty").arg(p).toUtf8());
        step(product);
    }
    sqlite3_finalize(product);
    sqlite3_stmt* document = prepare("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Nazkon, Rodzaj, WartNetto, "
                                     "Miesiac, Rok) VALUES (?, ?, ?, ?, ?, ?, 0, ?, 2026)");
    sqlite3_stmt* line = prepare("INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, "
                                 "Cenazak, WartNetto, Uwagi, Miesiac, Rok) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 2026)");
    // One register's documents: `count` documents of `perDocument` lines, receipts and issues
    // alternating in the turnover, receipts alone in the lines report.
    auto addDocuments = [&](int reg, int count, int perDocument, int products, bool alternate) {
        for (int d = 1; d <= count; ++d) {
            const bool receipt = !alternate || d % 2 == 1;
            const QByteArray kind = receipt ? "PZ" : "WZ";
            const QByteArray number = QByteArray::number(d) + "/2026";
            const QByteArray day = isoDay(d * 7);
            const int month = QDate::fromString(QString::fromLatin1(day), Qt::ISODate).month();
            sqlite3_bind_int(document, 1, reg);
            text(document, 2, kind);
            text(document, 3, number);
            text(document, 4, day);
            text(document, 5, QStringLiteral("Kontrahent %1 Sp. z o.o.").arg(d).toUtf8());
            sqlite3_bind_int(document, 6, receipt ? 1 : -1);
            sqlite3_bind_int(document, 7, month);
            step(document);
            for (int pos = 1; pos <= perDocument; ++pos) {
                const int i = (d - 1) * perDocument + pos - 1;
                sqlite3_bind_int(line, 1, reg);
                text(line, 2, kind);
                text(line, 3, number);
                sqlite3_bind_int(line, 4, pos);
                sqlite3_bind_int(line, 5, receipt ? 1 : -1);
                text(line, 6, day);
                sqlite3_bind_int(line, 7, (i * 37) % products + 1);
                sqlite3_bind_double(line, 8, 1 + i % 17);
                sqlite3_bind_double(line, 9, 2.5 + i % 100);
                sqlite3_bind_double(line, 10, (1 + i % 17) * (2.5 + i % 100));
                text(line, 11, "Uwagi do pozycji " + QByteArray::number(i));
                sqlite3_bind_int(line, 12, month);
                step(line);
            }
        }
    };
    addDocuments(TurnoverRegister, TurnoverLines / TurnoverLinesPerDocument, TurnoverLinesPerDocument,
                 TurnoverProducts, true);
    addDocuments(LinesRegister, Documents, Lines / Documents, Products, false);
    sqlite3_finalize(document);
    sqlite3_finalize(line);
    bench::exec(raw, "COMMIT");
    sqlite3_close(raw);
    return path;
}

QString& databasePath()
{
    static QString path;
    return path;
}

using BenchHost = bench::ReportRunHost;
using bench::residentBytes;

// The turnover's parameters as the dialog leaves them: register 1, the period March to
// September typed as Polish short dates, the rest as loaded.
void setTurnoverParameters(const BenchHost& host)
{
    zz::RapParClear();
    for (zz::RapPar& r : zz::reportGroupRows(QStringLiteral("MGOBS"), host))
        zz::RapParAdd(r);
    std::vector<zz::RapPar>& rows = zz::RapParList();
    rows[1].Value = vb::Variant(std::int32_t(TurnoverRegister));
    rows[1].ValueText = QStringLiteral("Magazyn");
    rows[2].Value = vb::Variant::null();
    rows[2].ValueText = QStringLiteral("01.03.2026");
    rows[3].Value = vb::Variant::null();
    rows[3].ValueText = QStringLiteral("30.09.2026");
}

zz::RecordingErrorReporter& errors()
{
    static zz::RecordingErrorReporter reporter;
    return reporter;
}

// The lines report's floor: its query stepped raw, every column read. Median of five runs,
// computed once.
double floorSeconds()
{
    static double floor = [] {
        sqlite3* raw = bench::openRaw(databasePath());
        const QByteArray query = linesQuery().toUtf8();
        std::vector<double> runs;
        for (int r = 0; r < 5; ++r)
            runs.push_back(secondsOf([&] {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(raw, query.constData(), -1, &st, nullptr);
                int rows = 0;
                double sink = 0;
                while (sqlite3_step(st) == SQLITE_ROW) {
                    ++rows;
                    for (int c = 0; c < sqlite3_column_count(st); ++c) {
                        if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                            sink += sqlite3_column_bytes(st, c) + (sqlite3_column_text(st, c) ? 1 : 0);
                        else
                            sink += sqlite3_column_double(st, c);
                    }
                }
                sqlite3_finalize(st);
                benchmark::DoNotOptimize(sink);
                if (rows != Lines)
                    std::fprintf(stderr, "floor read %d rows\n", rows);
            }));
        sqlite3_close(raw);
        std::sort(runs.begin(), runs.end());
        return runs[2];
    }();
    return floor;
}

void setRatio(benchmark::State& state, double seconds)
{
    state.counters["floor_ms"] = floorSeconds() * 1000;
    state.counters["ratio"] = seconds / floorSeconds();
}

dao::Recordset openLines()
{
    return zz::BaseDb().OpenRecordset(linesQuery(), dao::RecordsetType::Snapshot);
}

// The lines report's definition from the catalogue, unloaded when it goes.
class LinesDefinition {
public:
    LinesDefinition() : m_report(zz::ReportByName(LinesTemplate)) {}
    ~LinesDefinition() { zz::ReportUnload(m_report); }
    LinesDefinition(const LinesDefinition&) = delete;
    LinesDefinition& operator=(const LinesDefinition&) = delete;
    report::ReportDefinition& operator*() const { return *m_report; }
    report::ReportDefinition* operator->() const { return m_report; }

private:
    report::ReportDefinition* m_report;
};

// The turnover's floor: the product list the run opens, then per product the opening sheet,
// the movements before the period and the period's receipts and issues, and the register's
// four totals, each stepped raw with its first row read. Median of three runs, computed once.
double turnoverFloorSeconds()
{
    static double floor = [] {
        BenchHost host;
        host.group = QStringLiteral("MGOBS");
        setTurnoverParameters(host);
        QStringList header;
        QString description;
        const QByteArray list = zz::RapZrodloSQL(host, TurnoverTemplate, header, description).toUtf8();
        sqlite3* raw = bench::openRaw(databasePath());
        auto prepare = [&](const char* sql) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK)
                std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw));
            return st;
        };
        sqlite3_stmt* products = prepare(list.constData());
        sqlite3_stmt* opening =
            prepare("SELECT sum(ilosc), sum(wartnetto) FROM mgrem WHERE inddok = 'BO' And indrmg = ? And indpro = ?");
        sqlite3_stmt* before = prepare("SELECT sum(rodzaj * ilosc), sum(rodzaj * wartnetto) FROM mgpoz WHERE indrmg = ? "
                                       "And indpro = ? And data < ?");
        sqlite3_stmt* receipts = prepare("SELECT sum(ilosc), sum(wartnetto) FROM mgpoz WHERE rodzaj > 0 And indrmg = ? "
                                         "And indpro = ? And data >= ? And data <= ?");
        sqlite3_stmt* issues = prepare("SELECT sum(ilosc), sum(wartnetto) FROM mgpoz WHERE rodzaj < 0 And indrmg = ? "
                                       "And indpro = ? And data >= ? And data <= ?");
        sqlite3_stmt* totalOpening =
            prepare("SELECT sum(round(wartnetto,2)) FROM mgrem WHERE inddok = 'BO' And indrmg = ?");
        sqlite3_stmt* totalBefore =
            prepare("SELECT sum(round(rodzaj * wartnetto,2)) FROM mgpoz WHERE indrmg = ? And data < ?");
        sqlite3_stmt* totalReceipts = prepare(
            "SELECT sum(round(wartnetto,2)) FROM mgpoz WHERE rodzaj > 0 And indrmg = ? And data >= ? And data <= ?");
        sqlite3_stmt* totalIssues = prepare(
            "SELECT sum(round(wartnetto,2)) FROM mgpoz WHERE rodzaj < 0 And indrmg = ? And data >= ? And data <= ?");
        // Binds the register, then the product (0: none) and the dates given, steps and reads
        // the first row.
        auto sum = [](sqlite3_stmt* st, int product, std::initializer_list<const char*> dates) {
            int i = 1;
            sqlite3_bind_int(st, i++, TurnoverRegister);
            if (product > 0)
                sqlite3_bind_int(st, i++, product);
            for (const char* d : dates)
                sqlite3_bind_text(st, i++, d, -1, SQLITE_STATIC);
            double s = 0;
            if (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    s += sqlite3_column_double(st, c);
            sqlite3_reset(st);
            return s;
        };
        std::vector<double> runs;
        for (int r = 0; r < 3; ++r)
            runs.push_back(secondsOf([&] {
                int rows = 0;
                double sink = 0;
                while (sqlite3_step(products) == SQLITE_ROW) {
                    ++rows;
                    const int product = sqlite3_column_int(products, 0);
                    for (int c = 1; c < sqlite3_column_count(products); ++c)
                        sink += sqlite3_column_bytes(products, c);
                    sink += sum(opening, product, {});
                    sink += sum(before, product, {TurnoverFrom});
                    sink += sum(receipts, product, {TurnoverFrom, TurnoverTo});
                    sink += sum(issues, product, {TurnoverFrom, TurnoverTo});
                }
                sqlite3_reset(products);
                sink += sum(totalOpening, 0, {}) + sum(totalBefore, 0, {TurnoverFrom})
                        + sum(totalReceipts, 0, {TurnoverFrom, TurnoverTo}) + sum(totalIssues, 0, {TurnoverFrom, TurnoverTo});
                benchmark::DoNotOptimize(sink);
                if (rows != TurnoverProducts)
                    std::fprintf(stderr, "turnover floor read %d products\n", rows);
            }));
        for (sqlite3_stmt* st : {products, opening, before, receipts, issues, totalOpening, totalBefore, totalReceipts,
                                 totalIssues})
            sqlite3_finalize(st);
        sqlite3_close(raw);
        std::sort(runs.begin(), runs.end());
        return runs[1];
    }();
    return floor;
}

// The turnover through the report run as a preview: the parameters checked, the product list
// opened, the definition made, every product row's figures computed while every page is laid
// out, and the first page painted; timed to the first page shown.
void TurnoverFirstPage(benchmark::State& state)
{
    BenchHost host;
    double last = 0;
    for (auto _ : state) {
        setTurnoverParameters(host);
        if (!bench::runReport(host, QStringLiteral("MGOBS"), TurnoverTemplate, QStringLiteral("Podglad")))
            state.SkipWithError("the turnover run did not reach its end");
        state.SetIterationTime(host.shownAfter);
        last = host.shownAfter;
        state.counters["pages"] = host.pages;
    }
    state.counters["floor_ms"] = turnoverFloorSeconds() * 1000;
    state.counters["ratio"] = last / turnoverFloorSeconds();
    zz::RapParClear();
}

// The turnover's floor as a case of its own.
void TurnoverFloor(benchmark::State& state)
{
    for (auto _ : state)
        state.SetIterationTime(turnoverFloorSeconds());
}

// Preview through the report run: the query opened, the definition made, every page laid
// out, the first page painted; timed to the first page shown.
void Preview(benchmark::State& state)
{
    BenchHost host;
    double last = 0;
    for (auto _ : state) {
        if (!bench::runReport(host, QStringLiteral("MGPOZ"), LinesTemplate, QStringLiteral("Podglad")))
            state.SkipWithError("the lines run did not reach its end");
        state.SetIterationTime(host.shownAfter);
        last = host.shownAfter;
        state.counters["pages"] = host.pages;
    }
    setRatio(state, last);
}

// The last page shown after the preview.
void LastPage(benchmark::State& state)
{
    LinesDefinition rep;
    rep->SetDataSource(openLines(), 3);
    report::ReportViewer viewer;
    viewer.resize(1000, 800);
    viewer.setReportSource(&*rep);
    viewer.Zoom(100);
    viewer.ViewReport();
    viewer.widget()->grab();
    double last = 0;
    for (auto _ : state) {
        viewer.ShowFirstPage();
        const double s = secondsOf([&] {
            viewer.ShowLastPage();
            viewer.widget()->grab();
        });
        state.SetIterationTime(s);
        last = s;
    }
    setRatio(state, last);
}

// PDF of every page through the report run, the query and the layout included.
void Pdf(benchmark::State& state)
{
    BenchHost host;
    const QString file = folder().filePath(QStringLiteral("pozycje.pdf"));
    double last = 0;
    for (auto _ : state) {
        zz::RapExportRecord& options = zz::RapExport();
        options = zz::RapExportRecord();
        options.FormatType = report::exportFormatPdf;
        options.DestinationType = report::exportToDisk;
        options.DiskFileName = file;
        options.PDFExportAllPages = true;
        const double s = secondsOf([&] {
            if (!bench::runReport(host, QStringLiteral("MGPOZ"), LinesTemplate, QStringLiteral("Export")))
                state.SkipWithError("the lines export did not reach its end");
        });
        state.SetIterationTime(s);
        last = s;
        state.counters["pdf_kB"] = double(QFile(file).size()) / 1024;
    }
    setRatio(state, last);
}

// An export of every line, the query and the layout included.
void exportLines(benchmark::State& state, int format, const QString& file)
{
    double last = 0;
    for (auto _ : state) {
        LinesDefinition rep;
        rep->ExportOptions.FormatType = format;
        rep->ExportOptions.DiskFileName = folder().filePath(file);
        rep->ExportOptions.CharFieldDelimiter = QStringLiteral(",");
        rep->ExportOptions.CharStringDelimiter = QStringLiteral("\"");
        rep->ExportOptions.ExcelTabHasColumnHeadings = true;
        const double s = secondsOf([&] {
            rep->SetDataSource(openLines(), 3);
            rep->Export(false);
        });
        state.SetIterationTime(s);
        last = s;
        state.counters["file_kB"] = double(QFile(rep->ExportOptions.DiskFileName).size()) / 1024;
    }
    setRatio(state, last);
}

void Xls(benchmark::State& state)
{
    exportLines(state, report::exportFormatExcel80, QStringLiteral("pozycje.xls"));
}

void Csv(benchmark::State& state)
{
    exportLines(state, report::exportFormatCsv, QStringLiteral("pozycje.csv"));
}

// The floor of the exports: the same query stepped by raw sqlite3 and every cell written as
// plain text, comma-separated, by raw code.
void PlainText(benchmark::State& state)
{
    for (auto _ : state) {
        const double s = secondsOf([&] {
            sqlite3* raw = bench::openRaw(databasePath());
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, linesQuery().toUtf8().constData(), -1, &st, nullptr);
            std::FILE* out = std::fopen(QFile::encodeName(folder().filePath(QStringLiteral("pozycje.txt"))).constData(), "wb");
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    if (c > 0)
                        std::fputc(',', out);
                    if (const unsigned char* text = sqlite3_column_text(st, c))
                        std::fputs(reinterpret_cast<const char*>(text), out);
                }
                std::fputs("\r\n", out);
            }
            std::fclose(out);
            sqlite3_finalize(st);
            sqlite3_close(raw);
        });
        state.SetIterationTime(s);
    }
}

// Resident memory with every page laid out, and what the layout added to the process (run
// first, so that no earlier report's freed memory hides in the figure).
void MemoryAfterLayout(benchmark::State& state)
{
    for (auto _ : state) {
        const double before = residentBytes();
        LinesDefinition rep;
        const double s = secondsOf([&] {
            rep->SetDataSource(openLines(), 3);
            rep->layOut();
        });
        const double after = residentBytes();
        state.SetIterationTime(s);
        state.counters["rss_MB"] = after / 1048576;
        state.counters["layout_MB"] = (after - before) / 1048576;
        state.counters["floor_MB"] = before / 1048576; // the process with its data, no report
        state.counters["ratio"] = before > 0 ? after / before : 0;
        state.counters["pages"] = rep->pages().pageCount();
    }
}

} // namespace

BENCHMARK(MemoryAfterLayout)->Name("Report/memoryAfterLayout")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(Preview)->Name("Report/previewFirstPage")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(LastPage)->Name("Report/lastPageAfter")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(Pdf)->Name("Report/pdfAllPages")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(Xls)->Name("Report/xlsAllLines")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(Csv)->Name("Report/csvAllLines")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(PlainText)->Name("Report/plainTextFloor")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(TurnoverFirstPage)->Name("Turnover/firstPageShown")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(TurnoverFloor)->Name("Turnover/rawQueriesFloor")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

int main(int argc, char** argv)
{
    // The creator and the program read no user settings here, but keep the run away from them.
    bench::privateEnvironment();
    QApplication app(argc, argv);
    zz::ScopedErrorReporter errorScope(&errors());
    databasePath() = makeDatabase();
    if (!zz::BaseConnect(databasePath(), QString(), false, false)) {
        std::fprintf(stderr, "the database did not open\n");
        return 1;
    }
    bench::installCatalogue(LinesTemplate, linesQuery);
    std::fprintf(stderr, "floor (raw query, every column): %.1f ms\n", floorSeconds() * 1000);
    std::fprintf(stderr, "turnover floor (raw product list and sums): %.1f ms\n", turnoverFloorSeconds() * 1000);
    // No program/raw pairs here: each case against its own limit.
    bench::RatioReporter reporter(std::string(), std::string(), 0);
    reporter.addLimit("Report/previewFirstPage", 1000);
    reporter.addLimit("Report/lastPageAfter", 50);
    reporter.addLimit("Report/pdfAllPages", 2500);
    reporter.addLimit("Report/xlsAllLines", 1000);
    reporter.addLimit("Report/csvAllLines", 500);
    reporter.addLimit("Turnover/firstPageShown", 2000);
    bench::runBenchmarks(argc, argv, reporter);
    for (const zz::ErrorReport& e : errors().reports())
        std::fprintf(stderr, "error reported: %s\n", qPrintable(e.label));
    zz::setReportCatalogueHooks({});
    zz::BaseDisconnect();
    dao::dbEngine().reset();
    return 0;
}
