// A list report of 10,000 document lines (500 documents, 1,000 products) with 18 fields on
// the house style, portrait: the print preview (all pages laid out, the first painted), the
// last page shown after it, the PDF of every page, the ".xls" and ".csv" exports of every
// line (beside a floor that writes the same cells as plain text by raw code) and the
// resident memory after the layout, each beside the floor: the same query stepped through the raw sqlite3 API with every
// column read. Run with QT_QPA_PLATFORM=offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "platform/dao/database.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/sql_functions.h"
#include "platform/report/export_options.h"
#include "platform/report/report_definition.h"
#include "platform/report/report_viewer.h"
#include "platform/report/table_report_builder.h"

namespace {

using bench::folder;

constexpr int Lines = 10000;
constexpr int Documents = 500;
constexpr int Products = 1000;

const char* const Query =
    "SELECT mgpoz.Inddok, mgpoz.Numer, mgpoz.Pozycja, mgdok.Data, mgdok.Nazkon, mgpoz.Indpro, swpro.Symbol, "
    "swpro.Nazwa, mgpoz.Ilosc, mgpoz.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, mgpoz.Indwks, mgpoz.Uwagi, "
    "mgpoz.ZInddok, mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData FROM mgpoz, mgdok, swpro "
    "WHERE mgpoz.Inddok = mgdok.Inddok AND mgpoz.Numer = mgdok.Numer AND mgpoz.Indpro = swpro.Indpro "
    "ORDER BY mgpoz.Inddok, mgpoz.Numer, mgpoz.Pozycja";

using bench::secondsOf;

// The resident memory of the process in bytes (VmRSS).
double residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    return 0;
}

QString makeDatabase()
{
    const QString path = folder().filePath(QStringLiteral("pozycje.mdb"));
    using dao::DataType;
    {
        dao::Database db = dao::dbEngine().defaultWorkspace().CreateDatabase(path);
        db.createTable({QStringLiteral("mgdok"),
                        {{QStringLiteral("Inddok"), DataType::Text, 2},
                         {QStringLiteral("Numer"), DataType::Text, 20},
                         {QStringLiteral("Data"), DataType::Date},
                         {QStringLiteral("Nazkon"), DataType::Text, 255}},
                        {{QStringLiteral("PrimaryKey"), {QStringLiteral("Inddok"), QStringLiteral("Numer")}, true, true}}});
        db.createTable({QStringLiteral("swpro"),
                        {{QStringLiteral("Indpro"), DataType::Long},
                         {QStringLiteral("Symbol"), DataType::Text, 24},
                         {QStringLiteral("Nazwa"), DataType::Text, 255}},
                        {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indpro")}, true, true}}});
        db.createTable({QStringLiteral("mgpoz"),
                        {{QStringLiteral("Inddok"), DataType::Text, 2},
                         {QStringLiteral("Numer"), DataType::Text, 20},
                         {QStringLiteral("Pozycja"), DataType::Integer},
                         {QStringLiteral("Indpro"), DataType::Long},
                         {QStringLiteral("Ilosc"), DataType::Double},
                         {QStringLiteral("Indjed"), DataType::Text, 10},
                         {QStringLiteral("Cenazak"), DataType::Currency},
                         {QStringLiteral("WartNetto"), DataType::Currency},
                         {QStringLiteral("Indwks"), DataType::Text, 3},
                         {QStringLiteral("Uwagi"), DataType::Text, 255},
                         {QStringLiteral("ZInddok"), DataType::Text, 2},
                         {QStringLiteral("ZNumer"), DataType::Text, 20},
                         {QStringLiteral("ZPozycja"), DataType::Long},
                         {QStringLiteral("ZData"), DataType::Date}},
                        {{QStringLiteral("PrimaryKey"),
                          {QStringLiteral("Inddok"), QStringLiteral("Numer"), QStringLiteral("Pozycja")}, true, true}}});
        db.Close();
    }
    dao::dbEngine().reset();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    dao::registerJetExtensions(raw);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    auto exec = [&](const char* sql, auto bind) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(raw));
        bind(st);
        sqlite3_finalize(st);
    };
    auto text = [](sqlite3_stmt* st, int i, const QByteArray& t) {
        sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    };
    exec("INSERT INTO swpro (Indpro, Symbol, Nazwa) VALUES (?, ?, ?)", [&](sqlite3_stmt* st) {
        for (int p = 1; p <= Products; ++p) {
            sqlite3_bind_int(st, 1, p);
            text(st, 2, "PRD-" + QByteArray::number(p));
            text(st, 3, QStringLiteral("Towar magazynowy numer %1 żółty").arg(p).toUtf8());
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    });
    exec("INSERT INTO mgdok (Inddok, Numer, Data, Nazkon) VALUES ('PZ', ?, ?, ?)", [&](sqlite3_stmt* st) {
        for (int d = 1; d <= Documents; ++d) {
            text(st, 1, QByteArray::number(d) + "/2026");
            text(st, 2, QStringLiteral("2026-%1-%2").arg(d % 12 + 1, 2, 10, QLatin1Char('0')).arg(d % 28 + 1, 2, 10, QLatin1Char('0')).toLatin1());
            text(st, 3, QStringLiteral("Kontrahent %1 Sp. z o.o.").arg(d).toUtf8());
            sqlite3_step(st);
            sqlite3_reset(st);
        }
    });
    exec("INSERT INTO mgpoz (Inddok, Numer, Pozycja, Indpro, Ilosc, Indjed, Cenazak, WartNetto, Indwks, Uwagi, "
         "ZInddok, ZNumer, ZPozycja, ZData) VALUES ('PZ', ?, ?, ?, ?, 'szt', ?, ?, 'A', ?, 'ZA', ?, ?, '2026-01-02')",
         [&](sqlite3_stmt* st) {
             for (int i = 0; i < Lines; ++i) {
                 const int d = i / (Lines / Documents) + 1;
                 const int pos = i % (Lines / Documents) + 1;
                 text(st, 1, QByteArray::number(d) + "/2026");
                 sqlite3_bind_int(st, 2, pos);
                 sqlite3_bind_int(st, 3, (i * 37) % Products + 1);
                 sqlite3_bind_double(st, 4, 1 + i % 17);
                 sqlite3_bind_double(st, 5, 2.5 + i % 100);
                 sqlite3_bind_double(st, 6, (1 + i % 17) * (2.5 + i % 100));
                 text(st, 7, "Uwagi do pozycji " + QByteArray::number(i));
                 text(st, 8, QByteArray::number(d));
                 sqlite3_bind_int(st, 9, pos);
                 sqlite3_step(st);
                 sqlite3_reset(st);
             }
         });
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return path;
}

class DocumentLines : public report::ReportDefinition {
public:
    DocumentLines()
    {
        using report::ColumnKind;
        auto col = [](const char* name, const QString& caption, int position, ColumnKind kind, double width,
                      const QString& mask = {}, bool sum = false) {
            return report::TableColumn{QString::fromLatin1(name), caption, position, kind, width, mask, sum};
        };
        report::TableReportBuilder(*this)
            .title(QStringLiteral("Dokumenty magazynowe - pozycje"))
            .column(col("Inddok", QStringLiteral("Dok"), 1, ColumnKind::Text, 400))
            .column(col("Numer", QStringLiteral("Numer"), 2, ColumnKind::Text, 800))
            .column(col("Pozycja", QStringLiteral("Poz"), 3, ColumnKind::Number, 400, QStringLiteral("0")))
            .column(col("Data", QStringLiteral("Data"), 4, ColumnKind::Date, 900, QStringLiteral("dd.mm.yyyy")))
            .column(col("Nazkon", QStringLiteral("Kontrahent"), 5, ColumnKind::Text, 1500))
            .column(col("Indpro", QStringLiteral("Nr"), 6, ColumnKind::Number, 500, QStringLiteral("0")))
            .column(col("Symbol", QStringLiteral("Symbol"), 7, ColumnKind::Text, 800))
            .column(col("Nazwa", QStringLiteral("Nazwa"), 8, ColumnKind::Text, 1800))
            .column(col("Ilosc", QStringLiteral("Ilość"), 9, ColumnKind::Number, 700, QStringLiteral("# ##0.000")))
            .column(col("Indjed", QStringLiteral("J.m."), 10, ColumnKind::Text, 400))
            .column(col("Cenazak", QStringLiteral("Cena"), 11, ColumnKind::Number, 800, QStringLiteral("# ##0.00")))
            .column(col("WartNetto", QStringLiteral("Wartość"), 12, ColumnKind::Number, 900, QStringLiteral("# ##0.00"), true))
            .column(col("indwks", QStringLiteral("Wsk"), 13, ColumnKind::Text, 300))
            .column(col("Uwagi", QStringLiteral("Uwagi"), 14, ColumnKind::Remark, 1200))
            .column(col("ZInddok", QStringLiteral("ZD"), 15, ColumnKind::Text, 300))
            .column(col("ZNumer", QStringLiteral("Z nr"), 16, ColumnKind::Text, 500))
            .column(col("ZPozycja", QStringLiteral("Z poz"), 17, ColumnKind::Number, 400, QStringLiteral("0")))
            .column(col("ZData", QStringLiteral("Z data"), 18, ColumnKind::Date, 900, QStringLiteral("dd.mm.yyyy")))
            .build();
    }
};

QString& databasePath()
{
    static QString path;
    return path;
}

dao::Database& database()
{
    static dao::Database db;
    return db;
}

// The floor: the query stepped raw, every column read. Median of five runs, computed once.
double floorSeconds()
{
    static double floor = [] {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        dao::registerJetExtensions(raw);
        std::vector<double> runs;
        for (int r = 0; r < 5; ++r)
            runs.push_back(secondsOf([&] {
                sqlite3_stmt* st = nullptr;
                sqlite3_prepare_v2(raw, Query, -1, &st, nullptr);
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
    return database().OpenRecordset(QString::fromLatin1(Query), dao::RecordsetType::Snapshot);
}

// Preview: the query opened, every page laid out, the first page painted.
void Preview(benchmark::State& state)
{
    double last = 0;
    for (auto _ : state) {
        DocumentLines rep;
        report::ReportViewer viewer;
        viewer.resize(1000, 800);
        const double s = secondsOf([&] {
            rep.SetDataSource(openLines(), 3);
            viewer.setReportSource(&rep);
            viewer.Zoom(100);
            viewer.ViewReport();
            viewer.widget()->grab();
        });
        state.SetIterationTime(s);
        last = s;
        state.counters["pages"] = viewer.pageCount();
    }
    setRatio(state, last);
}

// The last page shown after the preview.
void LastPage(benchmark::State& state)
{
    DocumentLines rep;
    rep.SetDataSource(openLines(), 3);
    report::ReportViewer viewer;
    viewer.resize(1000, 800);
    viewer.setReportSource(&rep);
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

// PDF of every page, the query and the layout included.
void Pdf(benchmark::State& state)
{
    double last = 0;
    for (auto _ : state) {
        DocumentLines rep;
        rep.ExportOptions.DiskFileName = folder().filePath(QStringLiteral("pozycje.pdf"));
        const double s = secondsOf([&] {
            rep.SetDataSource(openLines(), 3);
            rep.Export(false);
        });
        state.SetIterationTime(s);
        last = s;
        state.counters["pdf_kB"] = double(QFile(rep.ExportOptions.DiskFileName).size()) / 1024;
    }
    setRatio(state, last);
}

// An export of every line, the query and the layout included.
void exportLines(benchmark::State& state, int format, const QString& file)
{
    double last = 0;
    for (auto _ : state) {
        DocumentLines rep;
        rep.ExportOptions.FormatType = format;
        rep.ExportOptions.DiskFileName = folder().filePath(file);
        rep.ExportOptions.CharFieldDelimiter = QStringLiteral(",");
        rep.ExportOptions.CharStringDelimiter = QStringLiteral("\"");
        rep.ExportOptions.ExcelTabHasColumnHeadings = true;
        const double s = secondsOf([&] {
            rep.SetDataSource(openLines(), 3);
            rep.Export(false);
        });
        state.SetIterationTime(s);
        last = s;
        state.counters["file_kB"] = double(QFile(rep.ExportOptions.DiskFileName).size()) / 1024;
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
            sqlite3* raw = nullptr;
            sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
            dao::registerJetExtensions(raw);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(raw, Query, -1, &st, nullptr);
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
        DocumentLines rep;
        const double s = secondsOf([&] {
            rep.SetDataSource(openLines(), 3);
            rep.layOut();
        });
        const double after = residentBytes();
        state.SetIterationTime(s);
        state.counters["rss_MB"] = after / 1048576;
        state.counters["layout_MB"] = (after - before) / 1048576;
        state.counters["floor_MB"] = before / 1048576; // the process with its data, no report
        state.counters["ratio"] = before > 0 ? after / before : 0;
        state.counters["pages"] = rep.pages().pageCount();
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

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString root = folder().path();
    qputenv("HOME", QFile::encodeName(root));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root));
    QApplication app(argc, argv);
    databasePath() = makeDatabase();
    database() = dao::dbEngine().defaultWorkspace().OpenDatabase(databasePath(), false, true);
    std::fprintf(stderr, "floor (raw query, every column): %.1f ms\n", floorSeconds() * 1000);
    // No program/raw pairs here: each case against its own limit.
    bench::RatioReporter reporter(std::string(), std::string(), 0);
    reporter.addLimit("Report/previewFirstPage", 1000);
    reporter.addLimit("Report/lastPageAfter", 50);
    reporter.addLimit("Report/pdfAllPages", 2500);
    reporter.addLimit("Report/xlsAllLines", 1000);
    reporter.addLimit("Report/csvAllLines", 500);
    bench::runBenchmarks(argc, argv, reporter);
    database().Close();
    dao::dbEngine().reset();
    return 0;
}
