// The stock ledger engine against a raw-SQLite program doing the same row reads and writes in
// the same run: 10,000 receipt lines written into new lots, 10,000 FIFO issue lines each
// drawing across three lots, and one issue line drawing across 1,000 lots. Each pair is
// "<case>/engine" and "<case>/raw"; the ratio engine/raw is printed at the end against its
// target, 3.
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "app/shell/error_show.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "creator/database_creator.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/sql_functions.h"
#include "stock/stock_issue.h"
#include "stock/stock_receipts.h"

namespace {

using bench::exec;
using bench::folder;
using bench::openRaw;

// Receipt i goes to document "R<i/10>" at position i%10+1, giving 1,000 documents of 10 lines
// each, so no two receipts share a lot key.
constexpr int Receipts = 10000;
constexpr int Issues = 10000;
constexpr int Products = 100;
// This gives 250 × 100 = 25,000 lots. Issues cycle over the products, so each product gets 100
// issues of 7 units: 700 of its 750 units.
constexpr int LotsPerProduct = 250; // of 3 units: an issue of 7 draws from 3 lots
// An issue of WideLots units from this product must empty every one of its lots.
constexpr int WideLots = 1000;      // of 1 unit, product Products + 1
// The one register the template inserts into swrmg.
constexpr int Register = 1;

// Spreads the lot dates over 300 days so that date order is not the write order. Example: j = 1
// gives 7919 % 300 = 119 days, which is 2024-04-29.
QString lotDate(int j)
{
    return QDate(2024, 1, 1).addDays((j * 7919) % 300).toString(Qt::ISODate);
}

// A database made by the creator, with the products and the lots the issue cases draw from.
const QString& templateDatabase()
{
    // A function-local static: the template is built once per process, and every case copies it,
    // so each run starts from the same lots.
    static const QString path = [] {
        const QString file = creator::createDatabase(folder().filePath(QStringLiteral("template.mdb")),
                                                     creator::CreateOptions{{QStringLiteral("MG")}, false});
        sqlite3* db = openRaw(file);
        exec(db, "BEGIN");
        exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
        exec(db, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        exec(db, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        exec(db, "INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Magazyn', 'FIFO')");
        sqlite3_stmt* product = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES (?, 1, 'szt', '23')", -1,
                           &product, nullptr);
        // The loop runs up to Products + 1; the last product is the wide case's.
        for (int p = 1; p <= Products + 1; ++p) {
            const QByteArray name = QStringLiteral("Towar %1").arg(p).toUtf8();
            sqlite3_bind_text(product, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_step(product);
            sqlite3_reset(product);
        }
        sqlite3_finalize(product);
        sqlite3_stmt* lot = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                           "Cenazak, WartNetto, Kolejnosc) VALUES (1, 'PZ', ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &lot, nullptr);
        // `entered` becomes Kolejnosc: lots number 1…26,000 in the order they are written.
        int entered = 0; // the lots' places: the order they are written in
        auto addLot = [&](int document, int position, const QString& date, int productId, double quantity) {
            const QByteArray number = QString::number(document).toUtf8();
            const QByteArray day = date.toUtf8();
            sqlite3_bind_text(lot, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(lot, 2, position);
            sqlite3_bind_text(lot, 3, day.constData(), int(day.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(lot, 4, productId);
            sqlite3_bind_double(lot, 5, quantity);
            sqlite3_bind_double(lot, 6, quantity);
            sqlite3_bind_double(lot, 7, 2.5);
            sqlite3_bind_double(lot, 8, 2.5 * quantity);
            sqlite3_bind_int(lot, 9, ++entered);
            // A failed insert is printed and the build goes on. The issue cases then show it as
            // "no lot" or "issue refused".
            if (sqlite3_step(lot) != SQLITE_DONE)
                std::fprintf(stderr, "lot: %s\n", sqlite3_errmsg(db));
            sqlite3_reset(lot);
        };
        // With the product loop inside, the products' lots are interleaved: lot j of product p is
        // document j+1, position p, with date index j*100+p.
        for (int j = 0; j < LotsPerProduct; ++j)
            for (int p = 1; p <= Products; ++p)
                addLot(j + 1, p, lotDate(j * Products + p), p, 3);
        // Document numbers start at 100000, so they never meet the 1…250 used above.
        for (int j = 0; j < WideLots; ++j)
            addLot(100000 + j, 1, lotDate(j), Products + 1, 1);
        sqlite3_finalize(lot);
        exec(db, "COMMIT");
        sqlite3_close(db);
        return file;
    }();
    return path;
}

// A fresh copy of the template for one run.
QString freshCopy(const char* name)
{
    return bench::freshCopy(templateDatabase(), name);
}

// The engine's side: a workspace, its database and a check that no error was reported.
struct EngineRun {
    // Members are built in declaration order: the workspace, then the database on it, then
    // `errors` before `scope` takes its address. `scope` is therefore destroyed first and `errors`
    // outlives it.
    explicit EngineRun(const QString& path)
        : ws(dao::dbEngine().CreateWorkspace({}, QStringLiteral("admin"))), db(ws.OpenDatabase(path)), scope(&errors)
    {
    }
    // Closing the workspace ends the database session before the next iteration copies a fresh
    // file.
    ~EngineRun() { ws.Close(); }
    dao::Workspace ws;
    dao::Database db;
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope;
};

void Receipts_engine(benchmark::State& state)
{
    for (auto _ : state) {
        // The copy and open are untimed. Only the writes are measured, as in the raw case.
        state.PauseTiming();
        EngineRun run(freshCopy("receipts_engine.mdb"));
        state.ResumeTiming();
        // All 10,000 writes go in one transaction, matching the raw case's single BEGIN IMMEDIATE.
        run.ws.BeginTrans();
        QString refusal;
        for (int i = 0; i < Receipts; ++i) {
            // 5500 thousandths is 5.5 units at 3.25 each, the same values the raw case binds.
            const stock::StockLine line{Register, QStringLiteral("PZ"), QStringLiteral("R%1").arg(i / 10), i % 10 + 1,
                                        vb::Date::fromQDate(QDate(2024, 7, 1)), i % Products + 1, stock::Quantity::fromThousandths(5500),
                                        vb::Currency::fromDouble(3.25), QString()};
            // SkipWithError marks the case but does not stop the loop; the remaining lines still
            // run.
            if (!stock::MagazynWpisz(run.db, line, QString(), refusal))
                state.SkipWithError("receipt refused");
        }
        run.ws.CommitTrans();
        // The engine reports errors through the scoped reporter, not through return values, so
        // they are checked here after the commit.
        if (!run.errors.reports().empty())
            state.SkipWithError("an error was reported");
    }
}

void Receipts_raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = openRaw(freshCopy("receipts_raw.mdb"));
        state.ResumeTiming();
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* insert = nullptr;
        // This existence check by register, document, number and position is the raw counterpart
        // of the engine looking up a lot before it creates one.
        sqlite3_prepare_v2(db, "SELECT * FROM mgkar WHERE indrmg = ? AND inddok = ? AND numer = ? AND pozycja = ?", -1,
                           &select, nullptr);
        // A new lot's place: after every lot so far.
        sqlite3_prepare_v2(db,
                           "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                           "Cenazak, WartNetto, Uwagi, Kolejnosc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "(CAST(max(coalesce((SELECT Max(Kolejnosc) FROM mgkar), 0), coalesce((SELECT "
                           "Max(ZKolejnosc) FROM mgpoz WHERE ZKolejnosc IS NOT NULL), 0)) AS INTEGER) + 1))",
                           -1, &insert, nullptr);
        for (int i = 0; i < Receipts; ++i) {
            const QByteArray number = QStringLiteral("R%1").arg(i / 10).toUtf8();
            const int position = i % 10 + 1;
            sqlite3_bind_int(select, 1, Register);
            sqlite3_bind_text(select, 2, "PZ", 2, SQLITE_STATIC);
            sqlite3_bind_text(select, 3, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(select, 4, position);
            // Any row means the key is already taken. Every key is new in a fresh copy, so this
            // should not fire.
            if (sqlite3_step(select) == SQLITE_ROW)
                state.SkipWithError("lot exists");
            sqlite3_reset(select);
            sqlite3_bind_int(insert, 1, Register);
            sqlite3_bind_text(insert, 2, "PZ", 2, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 4, position);
            sqlite3_bind_text(insert, 5, "2024-07-01", 10, SQLITE_STATIC);
            sqlite3_bind_int(insert, 6, i % Products + 1);
            sqlite3_bind_double(insert, 7, double(5.5f));
            sqlite3_bind_double(insert, 8, double(5.5f));
            sqlite3_bind_double(insert, 9, 3.25);
            // This is the net value: 5.5 × 3.25 = 17.875.
            sqlite3_bind_double(insert, 10, 5.5 * 3.25);
            sqlite3_bind_text(insert, 11, "", 0, SQLITE_STATIC);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            sqlite3_reset(insert);
        }
        sqlite3_finalize(select);
        sqlite3_finalize(insert);
        exec(db, "COMMIT");
        // Closing is excluded from the timing, like the opening.
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

// Issue lines of `quantity` each, product by product in turn, drawn by the engine.
void issueWithEngine(benchmark::State& state, const char* file, int lines, int firstProduct, int productCount,
                     double quantity)
{
    for (auto _ : state) {
        state.PauseTiming();
        EngineRun run(freshCopy(file));
        state.ResumeTiming();
        run.ws.BeginTrans();
        long draws = 0;
        for (int i = 0; i < lines; ++i) {
            const stock::IssueLineDraws line = stock::drawIssueLine(run.db, Register, stock::MetodaWyceny::FIFO,
                                                                    firstProduct + i % productCount,
                                                                    stock::Quantity::ofDecimal(quantity), QString());
            // Counts every lot touched, so the engine and raw figures can be compared.
            draws += long(line.draws.size());
            if (!line.ok) {
                state.SkipWithError("issue refused");
                // After a refusal the remaining lines would draw from a state that is already off,
                // so the loop stops.
                break;
            }
        }
        run.ws.CommitTrans();
        if (!run.errors.reports().empty())
            state.SkipWithError("an error was reported");
        state.counters["lots drawn"] = double(draws);
    }
}

// The same with raw statements: the first lot in FIFO order, then its update or deletion.
void issueRaw(benchmark::State& state, const char* file, int lines, int firstProduct, int productCount,
              double quantity)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = openRaw(freshCopy(file));
        state.ResumeTiming();
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* select = nullptr;
        sqlite3_stmt* update = nullptr;
        sqlite3_stmt* remove = nullptr;
        // FIFO order: the oldest date first, then the earlier write (Kolejnosc), with rowid as the
        // last tiebreak. Emptied lots are skipped by ilosc > 0.
        sqlite3_prepare_v2(db,
                           "SELECT rowid, * FROM mgkar WHERE indrmg = ? AND indpro = ? AND ilosc > 0 "
                           "ORDER BY data, Kolejnosc, rowid LIMIT 1",
                           -1, &select, nullptr);
        sqlite3_prepare_v2(db, "UPDATE mgkar SET Ilosc = ?, WartNetto = ? WHERE rowid = ?", -1, &update, nullptr);
        sqlite3_prepare_v2(db, "DELETE FROM mgkar WHERE rowid = ?", -1, &remove, nullptr);
        long draws = 0;
        for (int i = 0; i < lines; ++i) {
            double remaining = quantity;
            // This draws one lot per pass until the line is covered. Example: 7 from lots of 3
            // takes 3 (rest 4), then 3 (rest 1), then 1 of 3, which leaves 2 in that lot.
            while (remaining > 0) {
                sqlite3_bind_int(select, 1, Register);
                sqlite3_bind_int(select, 2, firstProduct + i % productCount);
                if (sqlite3_step(select) != SQLITE_ROW) {
                    state.SkipWithError("no lot");
                    sqlite3_reset(select);
                    break;
                }
                // Read the whole row, as the engine does.
                for (int c = 0; c < sqlite3_column_count(select); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(select, c));
                const sqlite3_int64 rowid = sqlite3_column_int64(select, 0);
                // Columns 7 and 9 of "rowid, *" are used as the lot's available quantity and its
                // price.
                const double available = sqlite3_column_double(select, 7);
                const double price = sqlite3_column_double(select, 9);
                sqlite3_reset(select);
                double left = 0;
                // A lot smaller than what is still wanted is emptied; otherwise the lot keeps the
                // difference and the line is done.
                if (remaining > available) {
                    remaining -= available;
                } else {
                    left = available - remaining;
                    remaining = 0;
                }
                // An emptied lot is deleted. A partly drawn lot keeps its rest, valued at its own
                // price.
                if (left == 0) {
                    sqlite3_bind_int64(remove, 1, rowid);
                    sqlite3_step(remove);
                    sqlite3_reset(remove);
                } else {
                    sqlite3_bind_double(update, 1, left);
                    sqlite3_bind_double(update, 2, left * price);
                    sqlite3_bind_int64(update, 3, rowid);
                    sqlite3_step(update);
                    sqlite3_reset(update);
                }
                // Each lot read counts as one draw, whether it was deleted or updated.
                ++draws;
            }
        }
        sqlite3_finalize(select);
        sqlite3_finalize(update);
        sqlite3_finalize(remove);
        exec(db, "COMMIT");
        state.counters["lots drawn"] = double(draws);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

// Each line draws three lots: 3+3+1, then 2+3+2, then 1+3+3, and the pattern repeats, so 10,000
// lines give 30,000 draws.
void FifoIssues_engine(benchmark::State& state) { issueWithEngine(state, "fifo_engine.mdb", Issues, 1, Products, 7); }
void FifoIssues_raw(benchmark::State& state) { issueRaw(state, "fifo_raw.mdb", Issues, 1, Products, 7); }
// One line of 1,000 units from the wide product draws all 1,000 one-unit lots.
void WideIssue_engine(benchmark::State& state) { issueWithEngine(state, "wide_engine.mdb", 1, Products + 1, 1, WideLots); }
void WideIssue_raw(benchmark::State& state) { issueRaw(state, "wide_raw.mdb", 1, Products + 1, 1, WideLots); }

} // namespace

// Iteration counts are fixed because each iteration copies the whole template database.
BENCHMARK(Receipts_engine)->Name("Receipts/engine")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Receipts_raw)->Name("Receipts/raw")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FifoIssues_engine)->Name("FifoIssues/engine")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FifoIssues_raw)->Name("FifoIssues/raw")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WideIssue_engine)->Name("WideIssue/engine")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(WideIssue_raw)->Name("WideIssue/raw")->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    // The creator and the engine read no user settings here, but keep the run away from them.
    qputenv("ZEDEZAZ_CONFIG_DIR", QFile::encodeName(folder().path()));
    // Created before any case runs, so the creator and the engine run with an application object.
    QCoreApplication app(argc, argv);
    // Pairs "<case>/engine" with "<case>/raw" and prints their ratio against the target 3.
    bench::RatioReporter reporter("engine", "raw", 3);
    bench::runBenchmarks(argc, argv, reporter);
    return 0;
}
