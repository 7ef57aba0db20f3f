// The stock-card list over a register of 200,000 lots (2,000 goods): the time from opening
// the list to its first painted page per lot, and from ticking "&Grupuj" to the first
// painted page of the per-product view. Run with QT_QPA_PLATFORM=offscreen; the registry
// and working folders point into the run's temporary folder. STOCK_LIST_BENCH_LOTS
// overrides the lot count (a quick run).
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <sqlite3.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "controls/zan_combo.h"
#include "creator/database_creator.h"
#include "stock/register_record.h"
#include "stock/working_context.h"
#include "stocktaking/windows/kar_mgkar.h"

namespace {

// Read once at start-up. A value that does not parse as a number gives 0 lots.
const int Lots = qEnvironmentVariableIsSet("STOCK_LIST_BENCH_LOTS")
    ? qEnvironmentVariableIntValue("STOCK_LIST_BENCH_LOTS")
    : 200000;
constexpr int Products = 2000;

// The schema made by the creator, the rows added raw for speed.
QString makeDatabase()
{
    const QString path = creator::createDatabase(bench::folder().filePath(QStringLiteral("kartoteka.mdb")),
                                                 creator::CreateOptions{{QStringLiteral("MG")}, false});
    sqlite3* db = bench::openRaw(path);
    bench::exec(db, "BEGIN");
    bench::exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
    bench::exec(db, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
    bench::exec(db, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
    bench::exec(db, "INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumEdycja, NumMiesieczna, NumSzablon) "
                    "VALUES ('Magazyn', 'PZ;WZ;', 'FIFO', -1, 0, 0, 'Numer/Rok[4]')");
    sqlite3_stmt* product = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO swpro (Nazwa, Symbol, Numkat, Indgpr, Indjed, Indvat) VALUES (?, ?, ?, 1, "
                           "'szt', '23')", -1, &product, nullptr);
    for (int p = 1; p <= Products; ++p) {
        // The factor 7919 shares no factor with 2000, so the names are distinct but out of id
        // order. Example: p = 1 gives "Towar 1919" and p = 2 gives "Towar 1838".
        const QByteArray name = QStringLiteral("Towar %1").arg((p * 7919) % Products, 4, 10, QLatin1Char('0')).toUtf8();
        const QByteArray symbol = "S" + QByteArray::number(p);
        sqlite3_bind_text(product, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(product, 2, symbol.constData(), int(symbol.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(product, 3, symbol.constData(), int(symbol.size()), SQLITE_TRANSIENT);
        sqlite3_step(product);
        sqlite3_reset(product);
    }
    sqlite3_finalize(product);
    sqlite3_stmt* lot = nullptr;
    // Every lot has the same date and the same figures: 8 of 10 units left, at 2.5, worth 20.
    sqlite3_prepare_v2(db, "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                           "Cenazak, WartNetto) VALUES (1, 'PZ', ?, ?, '2025-03-01', ?, 8, 10, 2.5, 20)",
                       -1, &lot, nullptr);
    // Lot i is position i%10+1 of document "<i/10+1>/2025", for product i%2000+1. With 200,000
    // lots each product has 100 lots.
    for (int i = 0; i < Lots; ++i) {
        const QByteArray number = QByteArray::number(i / 10 + 1) + "/2025";
        sqlite3_bind_text(lot, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(lot, 2, i % 10 + 1);
        sqlite3_bind_int(lot, 3, i % Products + 1);
        sqlite3_step(lot);
        sqlite3_reset(lot);
    }
    sqlite3_finalize(lot);
    bench::exec(db, "COMMIT");
    sqlite3_close(db);
    return path;
}

// A function-local static, so the reporter installed in main outlives every list and its reports
// can be printed at the end.
zz::RecordingErrorReporter& errors()
{
    static zz::RecordingErrorReporter reporter;
    return reporter;
}

void FlatFirstPage(benchmark::State& state)
{
    for (auto _ : state) {
        // With UseManualTime below, the time recorded for the iteration is the one this timer
        // gives.
        bench::IterationTimer timer(state);
        zz::karMGKAR list;
        list.resize(1200, 700);
        list.show();
        // grab forces the offscreen paint, so the timing covers the first page actually drawn.
        list.grab(); // paints the first page
        // The flat view shows one row per lot.
        if (list.DataSource()->RecordCount() != Lots)
            state.SkipWithError("wrong row count");
    }
}

void GroupedFirstPage(benchmark::State& state)
{
    // The list is built once, outside the loop, so only the switch to the grouped view is
    // measured.
    zz::karMGKAR list;
    list.resize(1200, 700);
    list.show();
    for (auto _ : state) {
        {
            // The inner block ends the timer before the count check and the untimed switch back.
            bench::IterationTimer timer(state);
            list.cbgrupuj->click();
            list.grab();
        }
        // The grouped view has one row per product that has lots. Products 1…Lots get lots when
        // Lots is under 2,000, hence min(Lots, Products).
        if (list.DataSource()->RecordCount() != std::min(Lots, Products))
            state.SkipWithError("wrong row count");
        // Switching back restores the lot view, so every iteration times the same change.
        list.cbgrupuj->click(); // back to the lots, untimed
    }
}

} // namespace

BENCHMARK(FlatFirstPage)->Name("StockList/lots/firstPage")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(GroupedFirstPage)
    ->Name("StockList/products/firstPage")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

int main(int argc, char** argv)
{
    bench::privateEnvironment();
    QApplication app(argc, argv);
    zz::ScopedErrorReporter scope(&errors());
    QString path;
    // The database build is timed separately and printed, not counted in any case.
    const double made = bench::secondsOf([&path] { path = makeDatabase(); });
    std::fprintf(stderr, "database of %d lots made in %.1f s\n", Lots, made);
    // The lists read through this connection, so it must be open before any case runs.
    if (!zz::BaseConnect(path, QString(), false, false)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
    // The register the list shows, chosen as the main window's picker chooses it.
    zan::ZanCombo registers;
    // The register picker is given the same SQL the main window uses, so context setup finds
    // register 1.
    registers.setSQL(stock::RejestryListaSql);
    zz::setContextPickers(&registers, nullptr);
    // Stores register 1 as the chosen one; UstawKontekstBazy then applies it, and RejestrId is
    // checked to confirm it took.
    zz::RegParProgSave(QStringLiteral("Rejestr"), QStringLiteral("1"));
    zz::UstawKontekstBazy();
    if (zz::RejestrId() != 1) {
        std::fprintf(stderr, "no current register\n");
        return 1;
    }
    // No engine/raw pair and no target here; the reporter only prints the two timings.
    bench::RatioReporter reporter({}, {}, 0);
    bench::runBenchmarks(argc, argv, reporter);
    // Errors are collected quietly during the cases and printed after them. Any error makes the
    // exit code 1.
    for (const zz::ErrorReport& e : errors().reports())
        std::fprintf(stderr, "error %s: %ld %s\n", qPrintable(e.label), e.number, qPrintable(e.description));
    // The pickers are cleared before `registers` goes out of scope at the end of main.
    zz::setContextPickers(nullptr, nullptr);
    zz::resetBaseConnection();
    return errors().reports().empty() ? 0 : 1;
}
