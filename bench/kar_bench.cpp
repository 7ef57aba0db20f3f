// A card file over 1,000,000 rows sorted by an indexed text key: the time from opening the
// window to its first painted page (the list query's first page, the row count, the grid
// painted), and to a page deep in the list. Run with QT_QPA_PLATFORM=offscreen; the
// registry and working folders point into a temporary folder. The first page is printed
// against its limit, 100 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/cardfile/card_file_window.h"
#include "app/database/current_user.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/error_show.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "platform/dao/db_engine.h"
#include "platform/dao/sql_functions.h"

namespace {

using bench::folder;

// KAR_BENCH_ROWS overrides the row count (a quick run).
const int Rows = qEnvironmentVariableIsSet("KAR_BENCH_ROWS") ? qEnvironmentVariableIntValue("KAR_BENCH_ROWS") : 1000000;

// The table made through the database layer (its metadata), the rows added raw for speed.
QString makeDatabase()
{
    const QString path = folder().filePath(QStringLiteral("milion.mdb"));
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
    for (int i = 1; i <= Rows; ++i) {
        const QByteArray kod = QStringLiteral("K%1").arg((i * 7919) % Rows, 7, 10, QLatin1Char('0')).toLatin1()
            + QByteArray::number(i);
        const QByteArray nazwa = QByteArrayLiteral("Towar ") + QByteArray::number(i);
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

class ProductList : public zz::KarCardFile {
public:
    ProductList() : KarCardFile(QStringLiteral("karBENCH"), QStringLiteral("Produkty bench"), QStringLiteral("Bench"))
    {
        setBaseQuery(QStringLiteral("SELECT towar.Indpro, towar.Kod, towar.Nazwa, towar.Cena FROM towar WHERE 1 = 1 "));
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

} // namespace

BENCHMARK(FirstPage)->Name("CardFile/firstPage")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(DeepPage)->Name("CardFile/pageAtNineTenths")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    bench::privateEnvironment();
    QApplication app(argc, argv);
    zz::ScopedErrorReporter scope(&errors());
    QElapsedTimer made;
    made.start();
    const QString path = makeDatabase();
    std::fprintf(stderr, "database of %d rows made in %lld ms\n", Rows, made.elapsed());
    if (!zz::BaseConnect(path, QString(), true, false)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Admin"), true, QStringLiteral("E+W"));
    bench::RatioReporter reporter({}, {}, 0);
    reporter.addLimit("CardFile/firstPage", 100);
    bench::runBenchmarks(argc, argv, reporter);
    for (const zz::ErrorReport& e : errors().reports())
        std::fprintf(stderr, "error %s: %ld %s\n", qPrintable(e.label), e.number, qPrintable(e.description));
    zz::resetBaseConnection();
    return errors().reports().empty() ? 0 : 1;
}
