// The card files over long lists. A card file over 1,000,000 rows sorted by an indexed text
// key: the time from opening the window to its first painted page (the list query's first
// page, the row count, the grid painted), and to a page deep in the list. A card file and a
// picker over 100,000 products sorted by name, ascending and descending: KarRefreshRow (an
// editor's save) and KarSetRow (a picker opened on a chosen record) on the list's last row;
// the grid is then painted from the one page the find read. Beside them the raw SQLite doing
// the same: the count that finds the row's place and the rows before it on its page read by
// the same sort (the count alone is listed too).
// Run with QT_QPA_PLATFORM=offscreen; the registry and working folders point into a
// temporary folder. The first page and the finds are printed against their limits (100 ms,
// 50 ms), the finds also against the raw SQLite (at most 3 times as long).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/cardfile/card_file_window.h"
#include "app/cardfile/kar_picker_window.h"
#include "app/database/current_user.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/cardfile/kar_list_window.h"
#include "app/shell/error_show.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/sql_functions.h"

namespace {

using bench::folder;

// KAR_BENCH_ROWS overrides the row count of the first list (a quick run).
const int Rows = qEnvironmentVariableIsSet("KAR_BENCH_ROWS") ? qEnvironmentVariableIntValue("KAR_BENCH_ROWS") : 1000000;
// The products of the finds (KAR_FIND_ROWS overrides it).
const int FindRows =
    qEnvironmentVariableIsSet("KAR_FIND_ROWS") ? qEnvironmentVariableIntValue("KAR_FIND_ROWS") : 100000;

// Words of the products' names: Polish letters, both cases.
const char* const Words[] = {"Śruba", "nakrętka", "Łożysko", "żarówka", "Ćwiek", "gwóźdź", "Źródło", "uszczelka",
                             "Zawias", "klucz", "Ąfera", "ęKran", "Óżko", "Wkręt", "Podkładka", "łańcuch",
                             "Sprężyna", "tuleja", "Zębatka", "Nit"};

// The table made through the database layer (its metadata), `rows` rows added raw for speed:
// for the finds, names of three products each (equal sort values, the key decides).
QString makeDatabase(const QString& fileName, int rows, bool products)
{
    const QString path = folder().filePath(fileName);
    {
        dao::Database db = dao::dbEngine().defaultWorkspace().CreateDatabase(path);
        db.createTable({QStringLiteral("towar"),
                        {{QStringLiteral("Indpro"), dao::DataType::Long, 0, true, true},
                         {QStringLiteral("Kod"), dao::DataType::Text, 20, false, true},
                         {QStringLiteral("Nazwa"), dao::DataType::Text, 60},
                         {QStringLiteral("Cena"), dao::DataType::Currency}},
                        {{QStringLiteral("PrimaryKey"), {QStringLiteral("Indpro")}, true, true},
                         {QStringLiteral("Kod"), {QStringLiteral("Kod")}, false, true}}});
        db.Close();
    }
    dao::dbEngine().reset();
    sqlite3* raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    dao::registerJetExtensions(raw);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(raw, "INSERT INTO towar (Kod, Nazwa, Cena) VALUES (?, ?, ?)", -1, &insert, nullptr);
    for (int i = 1; i <= rows; ++i) {
        const QByteArray kod = QStringLiteral("K%1").arg((i * 7919) % rows, 7, 10, QLatin1Char('0')).toLatin1()
            + QByteArray::number(i);
        const QByteArray nazwa = products
            ? QByteArray(QByteArray(Words[(i / 3) % 20]) + ' ' + QByteArray::number((i / 3) % 9973))
            : QByteArray(QByteArrayLiteral("Towar ") + QByteArray::number(i));
        sqlite3_bind_text(insert, 1, kod.constData(), int(kod.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, nazwa.constData(), int(nazwa.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, i * 0.01);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return path;
}

// The path of the current database ("" while none).
QString& connectedPath()
{
    static QString path;
    return path;
}

// Makes the database of `rows` rows once and connects it as the current database.
bool useDatabase(const QString& fileName, int rows, bool products)
{
    static QHash<QString, QString> made;
    if (!made.contains(fileName)) {
        QElapsedTimer timer;
        timer.start();
        made.insert(fileName, makeDatabase(fileName, rows, products));
        connectedPath().clear(); // making it closed every open database
        std::fprintf(stderr, "database of %d rows made in %lld ms\n", rows, timer.elapsed());
    }
    if (connectedPath() == made.value(fileName))
        return true;
    if (!zz::BaseConnect(made.value(fileName), QString(), true, false))
        return false;
    connectedPath() = made.value(fileName);
    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
    return true;
}

bool useMillion()
{
    return useDatabase(QStringLiteral("milion.mdb"), Rows, false);
}

bool useProducts()
{
    return useDatabase(QStringLiteral("produkty.mdb"), FindRows, true);
}

const QString ProductSelect =
    QStringLiteral("SELECT towar.Indpro, towar.Kod, towar.Nazwa, towar.Cena FROM towar WHERE 1 = 1 ");

class ProductList : public zz::KarCardFile {
public:
    ProductList() : KarCardFile(QStringLiteral("karBENCH"), QStringLiteral("Produkty bench"), QStringLiteral("Bench"))
    {
        setBaseQuery(ProductSelect);
        setColumns({QStringLiteral("Nr"), QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Cena")});
        setKeyField(QStringLiteral("Indpro"));
    }
};

class ProductPicker : public zz::KarPickerWindow {
public:
    ProductPicker()
        : KarPickerWindow(QStringLiteral("dajBENCH"), QStringLiteral("Wpisz bench"), QStringLiteral("Bench"),
                          QStringLiteral("BENCH"), QStringLiteral("towar"), QStringLiteral("Indpro"))
    {
        setBaseQuery(ProductSelect);
        setColumns({QStringLiteral("Nr"), QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Cena")});
        setKeyField(QStringLiteral("Indpro"));
    }
};

zz::RecordingErrorReporter& errors()
{
    static zz::RecordingErrorReporter reporter;
    return reporter;
}

void FirstPage(benchmark::State& state)
{
    if (!useMillion()) {
        state.SkipWithError("no database");
        return;
    }
    for (auto _ : state) {
        ProductList list;
        list.resize(1000, 700);
        list.setSortOrder(QStringLiteral("2"));
        {
            bench::IterationTimer timer(state);
            list.show();
            list.KarRefresh(false);
            list.grab(); // paints the first page
        }
        if (list.DataSource()->RecordCount() != Rows)
            state.SkipWithError("wrong row count");
        benchmark::DoNotOptimize(list.grid()->cellValue(0, 1));
    }
}

void DeepPage(benchmark::State& state)
{
    if (!useMillion()) {
        state.SkipWithError("no database");
        return;
    }
    ProductList list;
    list.resize(1000, 700);
    list.setSortOrder(QStringLiteral("2"));
    list.show();
    list.KarRefresh(false);
    int row = Rows * 9 / 10;
    for (auto _ : state) {
        {
            bench::IterationTimer timer(state);
            list.grid()->verticalScrollBar()->setValue(row);
            list.grab();
        }
        row += 5000;
    }
}

// The key of the last row of the products sorted by name (ties by key, in the name's direction)
// and the raw SQLite work that finds its place: the count of the rows before it by name, then
// by key; and, to show it, the rows before it on its page read by the same sort.
struct LastRow {
    qint32 key = 0;
    sqlite3* raw = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_stmt* page = nullptr;
    explicit LastRow(bool descending)
    {
        raw = bench::openRaw(connectedPath());
        sqlite3_stmt* last = nullptr;
        sqlite3_prepare_v2(raw,
                           descending ? "SELECT Indpro FROM towar ORDER BY Nazwa, Indpro LIMIT 1"
                                      : "SELECT Indpro FROM towar ORDER BY Nazwa DESC, Indpro DESC LIMIT 1",
                           -1, &last, nullptr);
        if (sqlite3_step(last) == SQLITE_ROW)
            key = sqlite3_column_int(last, 0);
        sqlite3_finalize(last);
        const char* before = descending
            ? "Nazwa > (SELECT Nazwa FROM towar WHERE Indpro = ?1) OR (Nazwa = (SELECT Nazwa FROM towar WHERE "
              "Indpro = ?1) AND Indpro > ?1)"
            : "Nazwa < (SELECT Nazwa FROM towar WHERE Indpro = ?1) OR (Nazwa = (SELECT Nazwa FROM towar WHERE "
              "Indpro = ?1) AND Indpro < ?1)";
        const QByteArray counting = QByteArray("SELECT count(*) FROM towar WHERE ") + before;
        sqlite3_prepare_v2(raw, counting.constData(), -1, &count, nullptr);
        const QByteArray reading = QByteArray("SELECT Indpro, Kod, Nazwa, Cena FROM towar WHERE ") + before
            + (descending ? " ORDER BY Nazwa, Indpro LIMIT ?2" : " ORDER BY Nazwa DESC, Indpro DESC LIMIT ?2");
        sqlite3_prepare_v2(raw, reading.constData(), -1, &page, nullptr);
    }
    ~LastRow()
    {
        sqlite3_finalize(count);
        sqlite3_finalize(page);
        sqlite3_close(raw);
    }
    long place()
    {
        sqlite3_bind_int(count, 1, key);
        const long n = sqlite3_step(count) == SQLITE_ROW ? long(sqlite3_column_int64(count, 0)) : -1;
        sqlite3_reset(count);
        return n;
    }
    // The rows before the row on its page, as many as read.
    int pageBefore(long place)
    {
        sqlite3_bind_int(page, 1, key);
        sqlite3_bind_int(page, 2, int(place % zz::KarDataSource::PageSize));
        int rows = 0;
        while (sqlite3_step(page) == SQLITE_ROW) {
            for (int i = 0; i < 4; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(page, i));
            ++rows;
        }
        sqlite3_reset(page);
        return rows;
    }
};

// Paints the list where the find left it; the rows shown come from the page the find read.
void paintedFromItsPage(benchmark::State& state, zz::KarListWindow& list)
{
    const int pages = list.DataSource()->cachedPageCount();
    list.grab();
    if (list.DataSource()->cachedPageCount() != pages)
        state.SkipWithError("painting read another page");
}

const char* order(benchmark::State& state)
{
    return state.range(0) ? "3 DESC" : "3";
}

void RefreshRow(benchmark::State& state)
{
    if (!useProducts()) {
        state.SkipWithError("no database");
        return;
    }
    LastRow last(state.range(0));
    ProductList list;
    list.resize(1000, 700);
    list.setSortOrder(QLatin1String(order(state)));
    list.show();
    list.KarRefresh(false);
    for (auto _ : state) {
        list.grid()->setCurrentRow(0);
        {
            bench::IterationTimer timer(state);
            list.KarRefreshRow(QStringLiteral("Popraw"), QVariant(last.key));
        }
        paintedFromItsPage(state, list);
        if (list.grid()->currentRow() != FindRows - 1 || list.currentKey().toLong() != last.key)
            state.SkipWithError("the row was not found");
    }
}

void SetRow(benchmark::State& state)
{
    if (!useProducts()) {
        state.SkipWithError("no database");
        return;
    }
    LastRow last(state.range(0));
    ProductPicker picker;
    picker.resize(1000, 700);
    picker.setSortOrder(QLatin1String(order(state)));
    picker.show();
    for (auto _ : state) {
        picker.KarRefresh(false); // the list as a picker opens: its first page read
        {
            bench::IterationTimer timer(state);
            picker.KarSetRow(last.key);
        }
        paintedFromItsPage(state, picker);
        if (picker.grid()->currentRow() != FindRows - 1 || picker.currentKey().toLong() != last.key)
            state.SkipWithError("the row was not found");
    }
}

// The raw count alone, and the raw count with the page read.
void RawPlace(benchmark::State& state)
{
    if (!useProducts()) {
        state.SkipWithError("no database");
        return;
    }
    LastRow last(state.range(0));
    const bool withPage = state.range(1);
    for (auto _ : state) {
        long place = 0;
        int shown = 0;
        {
            bench::IterationTimer timer(state);
            place = last.place();
            if (withPage)
                shown = last.pageBefore(place);
        }
        if (place != FindRows - 1 || (withPage && shown != place % zz::KarDataSource::PageSize))
            state.SkipWithError("the raw count found another place");
    }
}

} // namespace

BENCHMARK(FirstPage)->Name("CardFile/firstPage")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(DeepPage)->Name("CardFile/pageAtNineTenths")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(RefreshRow)->Name("Find/KarRefreshRow asc/program")->Args({0, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RawPlace)->Name("Find/KarRefreshRow asc/raw")->Args({0, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RefreshRow)->Name("Find/KarRefreshRow desc/program")->Args({1, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RawPlace)->Name("Find/KarRefreshRow desc/raw")->Args({1, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RawPlace)->Name("Find/place asc/rawCount")->Args({0, 0})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RawPlace)->Name("Find/place desc/rawCount")->Args({1, 0})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(SetRow)->Name("Find/KarSetRow asc/program")->Args({0, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RawPlace)->Name("Find/KarSetRow asc/raw")->Args({0, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(SetRow)->Name("Find/KarSetRow desc/program")->Args({1, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(RawPlace)->Name("Find/KarSetRow desc/raw")->Args({1, 1})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char** argv)
{
    bench::privateEnvironment();
    QApplication app(argc, argv);
    zz::ScopedErrorReporter scope(&errors());
    bench::RatioReporter reporter("program", "raw", 3);
    reporter.addLimit("CardFile/firstPage", 100);
    for (const char* find : {"Find/KarRefreshRow asc/program", "Find/KarRefreshRow desc/program",
                             "Find/KarSetRow asc/program", "Find/KarSetRow desc/program"})
        reporter.addLimit(find, 50);
    bench::runBenchmarks(argc, argv, reporter);
    for (const zz::ErrorReport& e : errors().reports())
        std::fprintf(stderr, "error %s: %ld %s\n", qPrintable(e.label), e.number, qPrintable(e.description));
    zz::resetBaseConnection();
    return errors().reports().empty() ? 0 : 1;
}
