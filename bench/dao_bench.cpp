// The database layer against raw prepared SQLite statements doing the same work in the same
// run: 100,000 rows added through a recordset in one transaction, 100,000 keyed look-ups
// with a parameter by an integer key and by a text key (PL collation), the exact Currency
// sum of 100,000 prices, and 10,000 rows of a select over nested joins read by field name.
// Each pair is "<case>/dao" and "<case>/raw"; the ratio dao/raw is printed at the end
// against its target, 2.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/sql_functions.h"

using namespace dao;

namespace {

using bench::folder;
using bench::openRaw;

// Used as the number of rows added, looked up, and stored in the shared lookup database.
constexpr int Rows = 100000;

// Zero-padded to six digits, so keyText(7) is "K000007" and text order matches numeric order up to
// 999,999.
QString keyText(int i) { return QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0')); }

// A fresh database with the benchmark table, filled with `rows` rows.
QString makeDatabase(const QString& name, int rows)
{
    // A file left by an earlier iteration or run is removed before the database is created in its
    // place.
    const QString path = folder().filePath(name);
    QFile::remove(path);
    Workspace ws = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
    Database db = ws.CreateDatabase(path);
    // The inserts below leave Indpro out, and the integer lookups search keys 1 to Rows, so Indpro
    // is expected to be numbered by the table in insertion order.
    db.createTable({QStringLiteral("towar"),
                    {{QStringLiteral("Indpro"), DataType::Long, 0, true, false, false, {}, {}},
                     {QStringLiteral("Kod"), DataType::Text, 20, false, true, false, {}, {}},
                     {QStringLiteral("Nazwa"), DataType::Text, 60, false, false, true, {}, {}},
                     {QStringLiteral("Cena"), DataType::Currency, 0, false, false, false, {}, {}}},
                    {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indpro")}, true, true},
                     {QStringLiteral("Kod"), {QStringLiteral("Kod")}, false, true}}});
    if (rows > 0) {
        // One transaction around all the inserts, so they are committed together instead of one by
        // one.
        ws.BeginTrans();
        for (int i = 1; i <= rows; ++i)
            db.Execute(QStringLiteral("INSERT INTO towar (Kod, Nazwa, Cena) VALUES (?, ?, ?)"), dbFailOnError,
                       {vb::Variant(keyText(i)), vb::Variant(QStringLiteral("Towar %1").arg(i)), vb::Variant(i * 0.01)});
        ws.CommitTrans();
    }
    db.Close();
    ws.Close();
    return path;
}

void AddNew_dao(benchmark::State& state)
{
    for (auto _ : state) {
        // Creating and opening the database are kept out of the time; only the adds and the commit
        // are measured.
        state.PauseTiming();
        const QString path = makeDatabase(QStringLiteral("add_dao.mdb"), 0);
        Workspace ws = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
        Database db = ws.OpenDatabase(path);
        state.ResumeTiming();
        ws.BeginTrans();
        // Indpro = 0 matches no row, so the recordset starts empty and only receives the added
        // rows.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM towar WHERE Indpro = 0"));
        // The fields are looked up once; assigning to them in the loop writes into the record that
        // AddNew started.
        Field kod = rs[QStringLiteral("Kod")], nazwa = rs[QStringLiteral("Nazwa")], cena = rs[QStringLiteral("Cena")];
        for (int i = 1; i <= Rows; ++i) {
            rs.AddNew();
            kod = vb::Variant(keyText(i));
            nazwa = vb::Variant(QStringLiteral("Towar"));
            cena = vb::Variant(i * 0.01);
            rs.Update();
        }
        ws.CommitTrans();
        // The close is kept out of the time, as in the raw case.
        state.PauseTiming();
        ws.Close();
        state.ResumeTiming();
    }
}

void AddNew_raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = makeDatabase(QStringLiteral("add_raw.mdb"), 0);
        sqlite3* db = openRaw(path);
        state.ResumeTiming();
        // IMMEDIATE takes the write lock at BEGIN, as a write transaction that is sure to write.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO towar (Kod, Nazwa, Cena) VALUES (?, ?, ?)", -1, &insert, nullptr);
        for (int i = 1; i <= Rows; ++i) {
            // The conversion to UTF-8 is done per row, so the raw case pays for the value
            // conversion just as the layer does.
            const QByteArray kod = keyText(i).toUtf8();
            const QByteArray nazwa = QStringLiteral("Towar").toUtf8();
            sqlite3_bind_text(insert, 1, kod.constData(), int(kod.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, nazwa.constData(), int(nazwa.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 3, i * 0.01);
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

const QString& lookupDatabase()
{
    // A static: built once, with Rows rows, on the first call. Each caller calls it before its
    // timed loop, so creating it is never timed. The lookup, sum and join cases all share it.
    static const QString path = makeDatabase(QStringLiteral("lookup.mdb"), Rows);
    return path;
}

template <bool ByText>
void Lookup_dao(benchmark::State& state)
{
    Workspace ws = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
    Database db = ws.OpenDatabase(lookupDatabase());
    const QString sql = ByText ? QStringLiteral("SELECT * FROM towar WHERE Kod = ?") : QStringLiteral("SELECT * FROM towar WHERE Indpro = ?");
    double total = 0;
    for (auto _ : state) {
        for (int i = 1; i <= Rows; ++i) {
            // The text key is lower-cased, so a row is found only if the comparison on Kod ignores
            // case.
            const vb::Variant key = ByText ? vb::Variant(keyText(i).toLower()) : vb::Variant(std::int32_t(i));
            // A recordset is opened for every key, so the layer's per-query work is timed. The raw
            // case prepares its statement only once.
            Recordset rs = db.OpenRecordset(sql, RecordsetType::Snapshot, 0, {key});
            // Position 3 of SELECT * is Cena.
            total += rs.Fields(3).Value().toDouble();
            rs.Close();
        }
    }
    benchmark::DoNotOptimize(total);
    ws.Close();
}

template <bool ByText>
void Lookup_raw(benchmark::State& state)
{
    // The connection and the statement are set up before the timed loop and reused for every key.
    sqlite3* db = openRaw(lookupDatabase());
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, ByText ? "SELECT * FROM towar WHERE Kod = ?" : "SELECT * FROM towar WHERE Indpro = ?", -1, &select, nullptr);
    double total = 0;
    for (auto _ : state) {
        for (int i = 1; i <= Rows; ++i) {
            if (ByText) {
                const QByteArray key = keyText(i).toLower().toUtf8();
                sqlite3_bind_text(select, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int(select, 1, i);
            }
            while (sqlite3_step(select) == SQLITE_ROW) {
                // Read the whole row, as a recordset does.
                for (int c = 0; c < sqlite3_column_count(select); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(select, c));
                // Column 3 is Cena, the same value the layer case adds up.
                total += sqlite3_column_double(select, 3);
            }
            // The reset lets the next key be bound and the query run again on the same statement.
            sqlite3_reset(select);
        }
    }
    benchmark::DoNotOptimize(total);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

// Sum of a Currency column over every row: the layer adds exactly (scaled integers), raw
// SQLite adds reals.
void CurrencySum_dao(benchmark::State& state)
{
    Workspace ws = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
    Database db = ws.OpenDatabase(lookupDatabase());
    double total = 0;
    for (auto _ : state) {
        // The whole aggregate runs again in each iteration.
        Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Sum(Cena) AS Razem FROM towar"), RecordsetType::Snapshot);
        total += rs.Fields(QStringLiteral("Razem")).Value().toDouble();
        rs.Close();
    }
    benchmark::DoNotOptimize(total);
    ws.Close();
}

void CurrencySum_raw(benchmark::State& state)
{
    sqlite3* db = openRaw(lookupDatabase());
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT sum(Cena) AS Razem FROM towar", -1, &select, nullptr);
    double total = 0;
    for (auto _ : state) {
        // The aggregate yields a single row, so the loop adds once per iteration.
        while (sqlite3_step(select) == SQLITE_ROW)
            total += sqlite3_column_double(select, 0);
        sqlite3_reset(select);
    }
    benchmark::DoNotOptimize(total);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

constexpr int JoinedRows = 10000;

// Three copies of the table joined as the document record sources join theirs (a nested
// INNER JOIN with aliases); Kod and Nazwa come from two of them, so Jet names them
// "t.Kod", "g.Kod", ...
const char* const JoinedJet =
    "SELECT t.Indpro, t.Kod, t.Nazwa, t.Cena, g.Kod, g.Nazwa FROM towar t INNER JOIN (towar g INNER JOIN towar h "
    "ON g.Indpro = h.Indpro) ON t.Indpro = g.Indpro WHERE t.Indpro <= 10000 ORDER BY t.Indpro";

void JoinedByName_dao(benchmark::State& state)
{
    Workspace ws = dbEngine().CreateWorkspace({}, QStringLiteral("admin"));
    Database db = ws.OpenDatabase(lookupDatabase());
    double total = 0;
    for (auto _ : state) {
        // The whole join runs again in each iteration and is read through to the end.
        Recordset rs = db.OpenRecordset(QString::fromLatin1(JoinedJet), RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext()) {
            // Kod and Nazwa come from both t and g, so they are read under their alias-qualified
            // names.
            benchmark::DoNotOptimize(rs.Fields(QStringLiteral("t.Kod")).Value());
            benchmark::DoNotOptimize(rs.Fields(QStringLiteral("t.Nazwa")).Value());
            benchmark::DoNotOptimize(rs.Fields(QStringLiteral("g.Kod")).Value());
            benchmark::DoNotOptimize(rs.Fields(QStringLiteral("g.Nazwa")).Value());
            // Only t supplies Cena and Indpro in the select list, so their plain names are
            // unambiguous.
            total += rs.Fields(QStringLiteral("Cena")).Value().toDouble() + rs.Fields(QStringLiteral("Indpro")).Value().toDouble();
        }
        rs.Close();
    }
    benchmark::DoNotOptimize(total);
    ws.Close();
}

void JoinedByName_raw(benchmark::State& state)
{
    sqlite3* db = openRaw(lookupDatabase());
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, JoinedJet, -1, &select, nullptr);
    // the columns by name, looked up once as a program over raw SQLite would
    auto column = [&](const char* name, int from) {
        for (int c = from; c < sqlite3_column_count(select); ++c)
            if (QByteArray(sqlite3_column_name(select, c)).startsWith(name))
                return c;
        return -1;
    };
    const int kod = column("Kod", 0), nazwa = column("Nazwa", 0), cena = column("Cena", 0), indpro = column("Indpro", 0);
    // Searching past the first match finds the second copy. With columns Indpro, Kod, Nazwa, Cena,
    // Kod, Nazwa this gives kod 1, nazwa 2, kod2 4, nazwa2 5.
    const int kod2 = column("Kod", kod + 1), nazwa2 = column("Nazwa", nazwa + 1);
    double total = 0;
    for (auto _ : state) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            // read the whole row as text and numbers, as a snapshot does
            for (int c : {kod, nazwa, kod2, nazwa2})
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, c)),
                                                           sqlite3_column_bytes(select, c)));
            total += sqlite3_column_double(select, cena) + sqlite3_column_double(select, indpro);
        }
        // The reset rewinds the statement so that the next iteration runs the join from the start.
        sqlite3_reset(select);
    }
    benchmark::DoNotOptimize(total);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

} // namespace

// The "<case>/dao" and "<case>/raw" names are what the reporter pairs. The heavy cases run 3 times
// and the short ones 20 times.
BENCHMARK(AddNew_dao)->Name("AddNew/dao")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AddNew_raw)->Name("AddNew/raw")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lookup_dao<false>)->Name("LookupLong/dao")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lookup_raw<false>)->Name("LookupLong/raw")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lookup_dao<true>)->Name("LookupText/dao")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lookup_raw<true>)->Name("LookupText/raw")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(CurrencySum_dao)->Name("CurrencySum/dao")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(CurrencySum_raw)->Name("CurrencySum/raw")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(JoinedByName_dao)->Name("JoinedByName/dao")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(JoinedByName_raw)->Name("JoinedByName/raw")->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The ratio is dao time over raw time, with a default target of 2 for every pair.
    bench::RatioReporter reporter("dao", "raw", 2);
    bench::runBenchmarks(argc, argv, reporter);
    return 0;
}
