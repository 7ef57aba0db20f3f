// The consistency test's check run on consistent registers of 10,000, 100,000 and 1,000,000
// lots, each beside a raw-SQLite floor that reads the same rows a few times in table order
// ("<size>/check" against "<size>/raw"). The time per lot is printed with each case and the growth between the
// sizes at the end (linear growth: 10 from one size to the next); the 1,000,000-lot run has a
// limit of its own, 30 s.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <algorithm>
#include <map>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "bench/consistency_floor.h"
#include "creator/database_creator.h"
#include "stocktaking/consistency_run.h"

namespace {

constexpr int Products = 1000;
constexpr int LinesPerDocument = 10;

using bench::exec;
using bench::folder;
using bench::openRaw;

using Insert = bench::Statement;

// A consistent register of `lots` lots: a tenth (at most 30,000) opening-balance lots with their sheet lines,
// the rest receipt lots with their receipt lines; every opening-balance lot and every other
// receipt lot has an issue line of 2 of its 10 units. Documents of 10 lines with their headers.
QString registerDatabase(int lots)
{
    static std::map<int, QString> made;
    if (made.count(lots))
        return made[lots];
    const QString file = creator::createDatabase(folder().filePath(QStringLiteral("register_%1.mdb").arg(lots)),
                                                 creator::CreateOptions{{QStringLiteral("MG")}, false});
    sqlite3* db = openRaw(file);
    exec(db, "BEGIN");
    exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
    exec(db, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
    exec(db, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
    exec(db, "INSERT INTO swrmg (Nazwa, Metoda) VALUES ('Magazyn', 'FIFO')");
    {
        Insert product(db, "INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES (?, 1, 'szt', '23')");
        for (int p = 1; p <= Products; ++p)
            product.text(QStringLiteral("Towar %1").arg(p)).run();
        Insert sheet(db, "INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Nazwa, Indjed, Ilosc, "
                         "Cenazak, WartNetto) VALUES (1, 'BO', '0', ?, '2024-01-01', ?, ?, 'szt', 10, 2.5, 25)");
        Insert lot(db, "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, "
                       "WartNetto) VALUES (1, ?, ?, ?, ?, ?, ?, 10, 2.5, ?)");
        Insert line(db, "INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                        "WartNetto, ZInddok, ZNumer, ZPozycja, ZData) VALUES (1, ?, ?, ?, ?, ?, ?, ?, 2.5, ?, ?, ?, ?, ?)");
        Insert header(db, "INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Rodzaj, WartNetto) VALUES (1, ?, ?, ?, ?, ?)");
        // The sheet's positions are 16-bit: at most 30,000 opening-balance lines.
        const int openingBalance = std::min(lots / 10, 30000);
        int issues = 0;
        double issueValue = 0;
        auto issue = [&](const QString& zKind, const QString& zNumber, int zPosition, const QString& zDate,
                         int product) {
            const int n = issues++;
            line.text(QStringLiteral("WZ")).text(QStringLiteral("W%1").arg(n / LinesPerDocument))
                .integer(n % LinesPerDocument + 1).integer(-1).text(QStringLiteral("2024-03-01")).integer(product)
                .real(2).real(5).text(zKind).text(zNumber).integer(zPosition).text(zDate).run();
            issueValue += 5;
            if (n % LinesPerDocument == LinesPerDocument - 1) {
                header.text(QStringLiteral("WZ")).text(QStringLiteral("W%1").arg(n / LinesPerDocument))
                    .text(QStringLiteral("2024-03-01")).integer(-1).real(issueValue).run();
                issueValue = 0;
            }
        };
        for (int i = 0; i < openingBalance; ++i) {
            const int product = i % Products + 1;
            sheet.integer(i + 1).integer(product).text(QStringLiteral("Towar %1").arg(product)).run();
            lot.text(QStringLiteral("BO")).text(QStringLiteral("0")).integer(i + 1).text(QStringLiteral("2024-01-01"))
                .integer(product).real(8).real(20).run();
            issue(QStringLiteral("BO"), QStringLiteral("0"), i + 1, QString(), product);
        }
        double receiptValue = 0;
        const int receipts = lots - openingBalance;
        for (int i = 0; i < receipts; ++i) {
            const int product = i % Products + 1;
            const QString number = QStringLiteral("P%1").arg(i / LinesPerDocument);
            const int position = i % LinesPerDocument + 1;
            const bool issued = i % 2 == 0;
            line.text(QStringLiteral("PZ")).text(number).integer(position).integer(1)
                .text(QStringLiteral("2024-02-01")).integer(product).real(10).real(25).text(QStringLiteral("PZ"))
                .text(number).integer(position).text(QStringLiteral("2024-02-01")).run();
            lot.text(QStringLiteral("PZ")).text(number).integer(position).text(QStringLiteral("2024-02-01"))
                .integer(product).real(issued ? 8 : 10).real(issued ? 20 : 25).run();
            receiptValue += 25;
            if (position == LinesPerDocument || i == receipts - 1) {
                header.text(QStringLiteral("PZ")).text(number).text(QStringLiteral("2024-02-01")).integer(1)
                    .real(receiptValue).run();
                receiptValue = 0;
            }
            if (issued)
                issue(QStringLiteral("PZ"), number, position, QStringLiteral("2024-02-01"), product);
        }
        if (issues % LinesPerDocument != 0)
            header.text(QStringLiteral("WZ")).text(QStringLiteral("W%1").arg((issues - 1) / LinesPerDocument))
                .text(QStringLiteral("2024-03-01")).integer(-1).real(issueValue).run();
    }
    // Issues of opening-balance lots carry the BO lot's date as their source date.
    exec(db, "UPDATE mgpoz SET ZData = '2024-01-01' WHERE ZInddok = 'BO'");
    exec(db, "COMMIT");
    sqlite3_close(db);
    made[lots] = file;
    return file;
}

std::map<int, double> checkSeconds; // by register size

void check(benchmark::State& state, int lots)
{
    const QString path = registerDatabase(lots);
    for (auto _ : state) {
        zz::RecordingErrorReporter errors;
        zz::ScopedErrorReporter scope(&errors);
        zz::BaseConnect(path, QString(), false, false);
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
        stock::ConsistencyFindings findings;
        stock::ConsistencyProgress progress;
        stock::ConsistencyContext ctx{zz::BaseWs(), zz::BaseDb(), 1, findings, progress};
        stock::RunOutcome outcome;
        QElapsedTimer timer;
        timer.start();
        {
            bench::IterationTimer time(state);
            outcome = stock::WykonajTest(ctx, stock::ConsistencySteps::standard());
        }
        checkSeconds[lots] = double(timer.nsecsElapsed()) / 1e9;
        zz::resetBaseConnection();
        if (outcome != stock::RunOutcome::NoFindings || !errors.reports().empty())
            state.SkipWithError("the register was not found consistent");
    }
    state.counters["per_lot"] =
        benchmark::Counter(double(lots), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The floor: the raw reading of the register's rows that a set-based check could not do without.
void raw(benchmark::State& state, int lots)
{
    const QString path = registerDatabase(lots);
    for (auto _ : state) {
        bench::IterationTimer time(state);
        sqlite3* db = openRaw(path);
        benchmark::DoNotOptimize(bench::readConsistencyFloor(db, 1));
        sqlite3_close(db);
    }
    state.counters["per_lot"] =
        benchmark::Counter(double(lots), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

#define CONSISTENCY_CASES(LOTS, ITER)                                                                                  \
    BENCHMARK_CAPTURE(check, L##LOTS, LOTS)->Name(#LOTS "/check")->UseManualTime()->Unit(benchmark::kMillisecond)     \
        ->Iterations(ITER);                                                                                           \
    BENCHMARK_CAPTURE(raw, L##LOTS, LOTS)->Name(#LOTS "/raw")->UseManualTime()->Unit(benchmark::kMillisecond)         \
        ->Iterations(ITER)

CONSISTENCY_CASES(10000, 3);
CONSISTENCY_CASES(100000, 1);
CONSISTENCY_CASES(1000000, 1);

int main(int argc, char** argv)
{
    qputenv("ZEDEZAZ_CONFIG_DIR", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::RatioReporter reporter("check", "raw", 10);
    reporter.addLimit("1000000/check", 30000);
    bench::runBenchmarks(argc, argv, reporter);
    // Linear growth shows as a factor of 10 from one size to the next.
    std::printf("\n%-28s %10s\n", "growth of the check run", "factor");
    for (auto it = checkSeconds.begin(); it != checkSeconds.end(); ++it) {
        const auto next = std::next(it);
        if (next != checkSeconds.end())
            std::printf("%9d -> %-15d %10.1f\n", it->first, next->first, next->second / it->second);
    }
    return 0;
}
