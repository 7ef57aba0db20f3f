// A firm with five years of data (bench/firm_database.h): every operation that must not keep
// its user waiting, timed through the program's own routines, the same calls its windows make,
// each beside its floor in raw SQLite ("<case>/program" against "<case>/raw"). Printed: the
// ratio table, each case against its limit, the peak resident memory of the ".xls" export and
// of the whole run. Run with QT_QPA_PLATFORM=offscreen; the registry and working folders point
// into the run's temporary folder, the database is made once and cached under the build
// folder. FIRM_BENCH_BOXES=1 prints the message boxes the program showed (each answered Yes or
// OK).
#include <QApplication>
#include <QFile>
#include <cstdio>

#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "bench/firm_database.h"
#include "bench/firm_session.h"
#include "bench/report_run_host.h"
#include "platform/dao/db_engine.h"

namespace {

using namespace bench::firm;

// A pair of cases timed by hand, `iterations` runs each.
#define FIRM_CASE(NAME, PROGRAM, RAW, ITERATIONS)                                                                      \
    BENCHMARK(PROGRAM)->Name(NAME "/program")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS); \
    BENCHMARK(RAW)->Name(NAME "/raw")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(ITERATIONS)

// The export first, before the other cases have grown the heap: its peak is its own.
FIRM_CASE("XlsExport", XlsExport, XlsExportRaw, 1);
FIRM_CASE("ProductSave", ProductSave, ProductSaveRaw, 5);
FIRM_CASE("ProductDelete", ProductDelete, ProductDeleteRaw, 5);
FIRM_CASE("ContractorSave", ContractorSave, ContractorSaveRaw, 5);
FIRM_CASE("ProductPicker", ProductPicker, ProductPickerRaw, 5);
FIRM_CASE("ContractorPicker", ContractorPicker, ContractorPickerRaw, 5);
BENCHMARK_CAPTURE(Correction, 11, ShortCorrectionLines)
    ->Name("Correction11/program")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(CorrectionRaw, 11, ShortCorrectionLines)
    ->Name("Correction11/raw")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(Correction, 100, LongCorrectionLines)
    ->Name("Correction100/program")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(CorrectionRaw, 100, LongCorrectionLines)
    ->Name("Correction100/raw")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
FIRM_CASE("DocumentDelete", DocumentDelete, DocumentDeleteRaw, 5);
FIRM_CASE("LinesOfMonth", LinesOfMonth, LinesOfMonthRaw, 3);
FIRM_CASE("StockOnDate", StockOnDate, StockOnDateRaw, 2);
FIRM_CASE("Turnover", Turnover, TurnoverRaw, 2);
FIRM_CASE("Check", Check, CheckRaw, 1);
FIRM_CASE("Backup", Backup, BackupRaw, 2);
BENCHMARK(CompactionRaw)->Name("Compaction/raw")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Compaction)->Name("Compaction/program")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    bench::privateEnvironment();
    QApplication app(argc, argv);
    openSession();

    bench::RatioReporter reporter("program", "raw", 0);
    // Within 2x of one grouped query; the backup within 3x of the backup API alone; the
    // compaction within 1.3x of VACUUM INTO. The other cases answer to their limits.
    reporter.setRatioTarget("StockOnDate", 2);
    reporter.setRatioTarget("Turnover", 2);
    reporter.setRatioTarget("Backup", 3);
    reporter.setRatioTarget("Compaction", 1.3);
    // The consistency test's check run of one register: within 3x of reading its rows raw,
    // and under 30 s.
    reporter.setRatioTarget("Check", 3);
    // A list's save, delete or picker: until the list is painted, under 200 ms and within 3x
    // of the raw write, count, place and page.
    for (const char* list : {"ProductSave", "ProductDelete", "ContractorSave", "ProductPicker", "ContractorPicker"}) {
        reporter.addLimit(std::string(list) + "/program", 200);
        reporter.setRatioTarget(list, 3);
    }
    reporter.addLimit("Correction100/program", 1000);
    reporter.addLimit("DocumentDelete/program", 100);
    reporter.addLimit("LinesOfMonth/program", 1000);
    reporter.addLimit("Check/program", 30000);
    bench::runBenchmarks(argc, argv, reporter);

    std::printf("\n%-28s %12s %12s\n", "memory", "MB", "limit MB");
    if (exportPeakMegabytes() > 0)
        std::printf("%-28s %12.1f %12d %s\n", "XlsExport peak resident", exportPeakMegabytes(), 150,
                    exportPeakMegabytes() <= 150 ? "ok" : "OVER");
    std::printf("%-28s %12.1f\n", "whole run peak resident", bench::runPeakResidentBytes() / 1048576);
    closeProgramConnection();
    dao::dbEngine().reset();
    return 0;
}
