// The dictionary import against raw SQLite doing the same work in the same run: a file of
// 100,000 products and one of 100,000 contractors, each read and simulated, then written as
// new rows. The raw side reads and cuts the same file with the same routines and inserts
// the same values through one prepared statement (the contractors' external numbers looked
// up as the simulation does). Each pair is "<case>/import" and "<case>/raw"; the ratio is
// printed at the end against its target, 3.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "bench/bench_database.h"
#include "bench/bench_report.h"
#include "creator/database_creator.h"
#include "dictionaries/import_definitions.h"
#include "dictionaries/import_file.h"
#include "dictionaries/import_simulation.h"
#include "dictionaries/import_writers.h"
#include "platform/dao/sql_functions.h"
#include "platform/ui/scripted_prompt_service.h"
#include "platform/vb/dates.h"

namespace {

using bench::exec;
using bench::folder;
using bench::openRaw;

// The row count of both import files, so each import writes 100,000 new rows.
constexpr int Rows = 100000;

// A database made by the creator with one group, payment form, product group, unit and rate.
const QString& templateDatabase()
{
    // The template is built once per process. The four inserts add the rows that the imports'
    // choices point at (group 1, unit 'szt', rate '23', contractor group 1), which the raw inserts
    // also name as constants.
    static const QString path = [] {
        const QString file = creator::createDatabase(folder().filePath(QStringLiteral("template.mdb")),
                                                     creator::CreateOptions{{QStringLiteral("MG")}, false});
        sqlite3* db = openRaw(file);
        exec(db, "INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy')");
        exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
        exec(db, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        exec(db, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        sqlite3_close(db);
        return file;
    }();
    return path;
}

// Each iteration takes its database path from bench::freshCopy of the template under its own name,
// so rows from an earlier iteration are not part of the next one.
QString freshCopy(const char* name)
{
    return bench::freshCopy(templateDatabase(), name);
}

// The import files, written once: Windows-1250 text with Polish letters, ";" between fields.
const QString& productFile()
{
    // The file is written once per process. toLatin1 turns each character of the line into one
    // byte, and each line ends in CRLF. For i = 1234 the fields are P1234 and K-1234, then the
    // name, then 234,50 and 534.75 (i % 1000 and i % 700), then Uwagi.
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("produkty.csv"));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < Rows; ++i)
            f.write(QStringLiteral("P%1;K-%1;Towar \xB3\xF3\x64zki %1;%2,50;%3.75;Uwagi\r\n")
                        .arg(i)
                        .arg(i % 1000)
                        .arg(i % 700)
                        .toLatin1());
        return file;
    }();
    return path;
}

const QString& contractorFile()
{
    // Each line has 17 fields, matching the 17 parameters of the raw insert. The last field,
    // Z-<i>, is the external number the takeLine hook looks up. For i = 42, both the postcode
    // suffix and the seventh field are 42.
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("kontrahenci.csv"));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < Rows; ++i)
            f.write(QStringLiteral("Firma %1 sp. z o.o.;F%1;S%1;00-%2;\xA3\xF3\x64\x9F;Ulica %1;%2;%1;tel %1;faks;"
                                   "Bank;%1;14 dni;f%1@x.pl;www.f%1.pl;Uwagi;Z-%1\r\n")
                        .arg(i)
                        .arg(i % 1000)
                        .toLatin1());
        return file;
    }();
    return path;
}

// The program's side: the database opened as the current one, an administrator, the closing
// message answered, and a check that no error was reported.
struct ImportRun {
    // Here the copy is connected, the administrator "AD" is logged in, and the closing message is
    // expected. The message is matched as a prefix, so the imported row count that follows it does
    // not have to be known.
    explicit ImportRun(const QString& path) : scope(&errors), prompt(&prompts)
    {
        zz::BaseConnect(path, QString(), false, false);
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
        ui::PromptExpectation done;
        done.text = QStringLiteral("Dane zostały poprawnie zaimportowane. Zaimportowano wierszy: ");
        done.prefix = true;
        prompts.expect(done);
    }
    // The connection is reset when the run is destroyed, which happens at the end of each pass
    // with the timer running, so the disconnect counts in the import's time.
    ~ImportRun() { zz::resetBaseConnection(); }
    // The run is clean only when no error was reported, no box failed its expectation and no
    // expected box is still pending. The closing message must therefore have appeared.
    bool clean() const { return errors.reports().empty() && prompts.failures().isEmpty() && prompts.pending().isEmpty(); }
    // The declaration order matters: errors and prompts are built before the scopes that install
    // their addresses, and they are destroyed after those scopes remove them.
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope;
    ui::ScriptedPromptService prompts;
    ui::ScopedPrompt prompt;
};

zz::ImportGrid simulated(const QString& file, const QString& dictionary, const zz::SimulationHooks& hooks = {})
{
    // Both the program's and the raw cases call this inside the timed part, so reading and cutting
    // the file is paid on both sides. The bool passed to simulateImport is true only for
    // contractors.
    zz::ImportGrid grid = zz::ImportGrid::forDictionary(dictionary);
    zz::ImportFileReader reader;
    reader.open(file);
    zz::simulateImport(reader, QStringLiteral(";"), grid, dictionary == zz::ImportContractors, hooks);
    return grid;
}

void Products_import(benchmark::State& state)
{
    for (auto _ : state) {
        // Copying and connecting are paused; only the simulation and the import itself are timed.
        state.PauseTiming();
        ImportRun run(freshCopy("products_import.mdb"));
        state.ResumeTiming();
        const zz::ImportGrid grid = simulated(productFile(), zz::ImportProducts);
        // The choices name group 1, unit "szt" and rate "23", the rows the template inserted.
        zz::ImportChoices choices{{1, QStringLiteral("szt"), QStringLiteral("23")}, false, QStringLiteral("Produkty")};
        if (!zz::ImportujProdukty(grid, choices) || !run.clean())
            state.SkipWithError("the import failed");
    }
}

void bindText(sqlite3_stmt* s, int index, const QString& text)
{
    // The bytes are destroyed when this function returns, hence SQLITE_TRANSIENT.
    const QByteArray bytes = text.toUtf8();
    sqlite3_bind_text(s, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

void Products_raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = openRaw(freshCopy("products_raw.mdb"));
        state.ResumeTiming();
        const zz::ImportGrid grid = simulated(productFile(), zz::ImportProducts);
        // All the inserts run in one transaction, through a statement prepared once and reset
        // after each row. Indoso 'AD' matches the user that ImportRun logs in.
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO swpro (Symbol, Numkat, Nazwa, Cenazak, Cenanet, Uwagi, Indgpr, Indjed, Indvat, "
                           "Aktywny, Indoso, Datazap) VALUES (?, ?, ?, ?, ?, ?, 1, 'szt', '23', -1, 'AD', ?)",
                           -1, &insert, nullptr);
        for (const QStringList& row : grid.rows) {
            bindText(insert, 1, row.at(1));
            bindText(insert, 2, row.at(2));
            bindText(insert, 3, row.at(3));
            // Grid columns 4 and 5 hold the two prices; a price of zero or below is stored as
            // NULL, and a positive one as a double.
            for (int k : {4, 5}) {
                const vb::Currency price = zz::importPrice(row.at(k));
                if (price > vb::Currency())
                    sqlite3_bind_double(insert, k, price.toDouble());
                else
                    sqlite3_bind_null(insert, k);
            }
            bindText(insert, 6, row.at(6));
            bindText(insert, 7, vb::now().toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            // A failed row marks the case as skipped, but the loop goes on through the remaining
            // rows.
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec(db, "COMMIT");
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

void Contractors_import(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ImportRun run(freshCopy("contractors_import.mdb"));
        state.ResumeTiming();
        zz::SimulationHooks hooks;
        // The hook asks zz::SprawdzRoznice on the program's database about each external number;
        // the raw case answers the same question with its lookup statement.
        hooks.takeLine = [](const QString& numZew) {
            return zz::SprawdzRoznice(zz::BaseDb(), true, zz::ImportContractors, numZew);
        };
        const zz::ImportGrid grid = simulated(contractorFile(), zz::ImportContractors, hooks);
        zz::ImportChoices choices{{1, QStringLiteral("(brak)"), QStringLiteral("(brak)")}, false,
                                  QStringLiteral("Kontrahenci")};
        if (!zz::ImportujKontrahentow(grid, choices) || !run.clean())
            state.SkipWithError("the import failed");
    }
}

void Contractors_raw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = openRaw(freshCopy("contractors_raw.mdb"));
        state.ResumeTiming();
        sqlite3_stmt* lookup = nullptr;
        // The lookup is prepared before the simulation and finalized before the transaction
        // starts. The template has no contractors, so during the simulation every lookup finds no
        // row and the hook returns true.
        sqlite3_prepare_v2(db, "SELECT Indkon FROM swkon WHERE NumZew = ?", -1, &lookup, nullptr);
        zz::SimulationHooks hooks;
        hooks.takeLine = [&](const QString& numZew) {
            bindText(lookup, 1, numZew);
            const bool none = sqlite3_step(lookup) != SQLITE_ROW;
            sqlite3_reset(lookup);
            return none;
        };
        const zz::ImportGrid grid = simulated(contractorFile(), zz::ImportContractors, hooks);
        sqlite3_finalize(lookup);
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO swkon (Nazwa, Skrot, Symbol, Kod, Miejscowosc, Ulica, Nrdomu, NumIde, Telefon, "
                           "Faks, Bank, Rachunek, TerDni, Email, Www, Uwagi, NumZew, Aktywny, Indgko, Indfpl, SymIde, "
                           "TerPlat, Indoso, Datazap) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1, 1, "
                           "NULL, NULL, '[data]', 'AD', ?)",
                           -1, &insert, nullptr);
        for (const QStringList& row : grid.rows) {
            // Field 13 goes through zz::importNumber and is bound as an integer; the other 16
            // fields are bound as text. Parameter 18 then takes the timestamp of the row.
            for (int k = 1; k <= 17; ++k) {
                if (k == 13)
                    sqlite3_bind_int(insert, k, int(zz::importNumber(row.at(k))));
                else
                    bindText(insert, k, row.at(k));
            }
            bindText(insert, 18, vb::now().toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        exec(db, "COMMIT");
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

} // namespace

// Each case runs exactly two iterations and is reported in milliseconds; the import and raw
// entries share a case name and differ by their suffix.
BENCHMARK(Products_import)->Name("Products/import")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Products_raw)->Name("Products/raw")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Contractors_import)->Name("Contractors/import")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Contractors_raw)->Name("Contractors/raw")->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    // The import reads no user settings here, but keep the run away from them.
    qputenv("ZEDEZAZ_CONFIG_DIR", QFile::encodeName(folder().path()));
    // The configuration folder is pointed into the bench folder before the application object
    // exists. The reporter compares each "import" time with its "raw" pair against the target of
    // 3.
    QCoreApplication app(argc, argv);
    bench::RatioReporter reporter("import", "raw", 3);
    bench::runBenchmarks(argc, argv, reporter);
    return 0;
}
