// The save of warehouse documents against a raw-SQLite program doing the same row reads and
// writes in the same run: PZ and WZ documents of 10, 100 and 1,000 lines, and a WZ whose one
// line draws across 1,000 lots. Each pair is "<case>/save" and "<case>/raw"; the ratio
// save/raw is printed at the end against its target, 3 (the save also checks the period,
// the month, the numbering and every row's required fields, which the raw side skips).
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/shell/error_show.h"
#include "app/shell/registry_routines.h"
#include "bench/bench_database.h"
#include "documents/answering_prompts_test_support.h"
#include "bench/bench_report.h"
#include "controls/zan_combo.h"
#include "creator/database_creator.h"
#include "documents/document_save.h"
#include "platform/dao/sql_functions.h"
#include "platform/ui/prompt_service.h"
#include "stock/register_record.h"
#include "stock/working_context.h"

namespace {

using bench::exec;
using bench::folder;
using bench::openRaw;

// Products 1 to Products carry the lots the PZ and WZ cases use; the one after them is kept for
// WideWZ alone.
constexpr int Products = 100;
constexpr int LotsPerProduct = 40; // of 3 units, dated before the documents
constexpr int WideLots = 1000;     // of 1 unit, product Products + 1
// The raw statements hardcode indrmg = 1, so both sides write to the same register.
constexpr int Register = 1;

// Every box the save would show is a failed run: no question is expected.
int unexpectedBox(const QString& prompt, int)
{
    // The prompt is printed so that a failed run shows which box appeared. Answering No declines
    // whatever the save asked.
    std::fprintf(stderr, "unexpected box: %s\n", prompt.toUtf8().constData());
    return ui::vbNo;
}

// A database made by the creator: the months of 2025, one register numbered "Numer/Rok[4]"
// by FIFO, a contractor, the products and the lots the issues draw from.
const QString& templateDatabase()
{
    // The static lambda builds the template once per process. Every iteration then works on a copy
    // made by freshCopy, so no run sees another run's rows.
    static const QString path = [] {
        const QString file = creator::createDatabase(folder().filePath(QStringLiteral("template.mdb")),
                                                     creator::CreateOptions{{QStringLiteral("MG")}, false});
        sqlite3* db = openRaw(file);
        // A single transaction holds every insert below; without it each row would be committed on
        // its own.
        exec(db, "BEGIN");
        // These are the periods January to December 2025. The documents are dated 2025-03-10, so
        // they fall in period 3.
        for (int m = 1; m <= 12; ++m)
            exec(db, QStringLiteral("INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (%1, 2025, 'Okres')")
                         .arg(m)
                         .toUtf8()
                         .constData());
        exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary', 'Towary')");
        exec(db, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka')");
        exec(db, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', '23%', 0.23)");
        exec(db, "INSERT INTO swgko (Nazwa) VALUES ('Dostawcy')");
        exec(db, "INSERT INTO swkon (Indgko, Nazwa) VALUES (1, 'Hurtownia')");
        // The register allows PZ and WZ and draws by FIFO. The raw side writes the number "1/2025"
        // directly, with no numbering step.
        exec(db, "INSERT INTO swrmg (Nazwa, Dokumenty, Metoda, NumAuto, NumEdycja, NumMiesieczna, NumSzablon) "
                 "VALUES ('Magazyn', 'PZ;WZ;', 'FIFO', 1, 0, 0, 'Numer/Rok[4]')");
        for (int p = 1; p <= Products + 1; ++p)
            exec(db, QStringLiteral("INSERT INTO swpro (Nazwa, Indgpr, Indjed, Indvat) VALUES ('Towar %1', 1, 'szt', '23')")
                         .arg(p)
                         .toUtf8()
                         .constData());
        sqlite3_stmt* lot = nullptr;
        // This statement is prepared once and reused through reset. Every lot is written with
        // Inddok 'BO' and purchase price 2.5.
        sqlite3_prepare_v2(db,
                           "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                           "Cenazak, WartNetto, Kolejnosc) VALUES (1, 'BO', ?, ?, ?, ?, ?, ?, 2.5, ?, ?)",
                           -1, &lot, nullptr);
        int entered = 0; // the lots' places: the order they are written in
        // The date cycles within January: for example, day 45 gives 45 % 30 = 15, which is
        // 2025-01-16. That is before every document. Kolejnosc takes ++entered, so each lot's
        // place is one more than the previous lot's.
        auto addLot = [&](int document, int position, int day, int productId, double quantity) {
            const QByteArray number = QString::number(document).toUtf8();
            const QByteArray date = QDate(2025, 1, 1).addDays(day % 30).toString(Qt::ISODate).toUtf8();
            sqlite3_bind_text(lot, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(lot, 2, position);
            sqlite3_bind_text(lot, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(lot, 4, productId);
            sqlite3_bind_double(lot, 5, quantity);
            sqlite3_bind_double(lot, 6, quantity);
            sqlite3_bind_double(lot, 7, 2.5 * quantity);
            sqlite3_bind_int(lot, 8, ++entered);
            // A failed lot insert is only printed; the template is still finished and returned.
            if (sqlite3_step(lot) != SQLITE_DONE)
                std::fprintf(stderr, "lot: %s\n", sqlite3_errmsg(db));
            sqlite3_reset(lot);
        };
        // The rounds of j run outside the products, so round j gives every product one lot:
        // document j + 1, position p, 3 units. Days repeat after 30, so rounds 0 and 30 share
        // 2025-01-01. Kolejnosc then breaks the tie, and round 0 is drawn first.
        for (int j = 0; j < LotsPerProduct; ++j)
            for (int p = 1; p <= Products; ++p)
                addLot(j + 1, p, j, p, 3);
        // There are 1000 lots of 1 unit, numbered 1000 to 1999, all at position 1 and all of
        // product Products + 1. WideWZ draws exactly this total.
        for (int j = 0; j < WideLots; ++j)
            addLot(1000 + j, 1, j, Products + 1, 1);
        sqlite3_finalize(lot);
        exec(db, "COMMIT");
        sqlite3_close(db);
        return file;
    }();
    return path;
}

QString freshCopy(const char* name)
{
    // Each iteration starts from an untouched copy of the template under its own file name.
    return bench::freshCopy(templateDatabase(), name);
}

// The save's side: the copy opened as the current database, register 1 current.
struct SaveRun {
    // Members are built in declaration order, so errors and noPrompts exist before scope and
    // prompts take their addresses. On destruction the scopes go first.
    explicit SaveRun(const QString& path) : scope(&errors), prompts(&noPrompts)
    {
        zz::BaseConnect(path, QString(), false, false);
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, zz::RightsEdit);
        // The register picker gets its list SQL and becomes the context picker before the saved
        // "Rejestr" value and the database context are set.
        registers.setSQL(stock::RejestryListaSql);
        zz::setContextPickers(&registers, nullptr);
        zz::RegParProgSave(QStringLiteral("Rejestr"), QString::number(Register));
        zz::UstawKontekstBazy();
    }
    ~SaveRun()
    {
        // The picker is detached and the connection reset here. The members themselves, including
        // the picker, are destroyed after this body.
        zz::setContextPickers(nullptr, nullptr);
        zz::resetBaseConnection();
    }
    // A run counts as clean only if the save reported no error and no prompt was shown.
    bool clean() const { return errors.reports().empty() && noPrompts.shown.isEmpty(); }
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope;
    documents::testing::AnsweringPrompts noPrompts{unexpectedBox};
    ui::ScopedPrompt prompts;
    zan::ZanCombo registers;
};

documents::DokumentMagazynowy documentOf(const QString& kind, int lines, int firstProduct, int productCount,
                                         double quantity)
{
    documents::DokumentMagazynowy doc = documents::nowyDokument(
        Register, zz::BaseDb().Name(), kind, QDate(2025, 3, 10));
    doc.number = QStringLiteral("?");
    doc.counterpartyId = 1;
    doc.counterpartyName = QStringLiteral("Hurtownia");
    for (int i = 0; i < lines; ++i) {
        documents::LiniaDokumentu line;
        line.lp = i + 1;
        line.productId = firstProduct + i % productCount;
        line.quantity = quantity;
        line.price = vb::Currency::fromDouble(3.25);
        // The line value is price times quantity: 3.25 × 5.5 = 17.875 on a PZ line.
        line.value = vb::Currency::fromDouble(3.25 * quantity);
        line.korekta = 0;
        doc.lines.push_back(line);
    }
    return doc;
}

// Only ZapiszDokument is timed. The copy, the connection, building the document and closing the
// connection all run with timing paused.
void saveDocument(benchmark::State& state, const char* file, const QString& kind, int lines, int firstProduct,
                  int productCount, double quantity)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<SaveRun>(freshCopy(file));
        documents::DokumentMagazynowy doc = documentOf(kind, lines, firstProduct, productCount, quantity);
        state.ResumeTiming();
        // The save fails if it returns false or if clean() saw an error or a box.
        if (!documents::ZapiszDokument(doc) || !run->clean())
            state.SkipWithError("the save failed");
        state.PauseTiming();
        // The connection is closed here, before the next iteration opens a fresh copy.
        run.reset();
        state.ResumeTiming();
    }
}

void bindText(sqlite3_stmt* s, int i, const QByteArray& text)
{
    sqlite3_bind_text(s, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// The rows the save reads and writes, as raw statements: the key looked up, the header, per
// receipt line its lot looked up and written and its line; per issue line the lots drawn
// oldest first, each updated or deleted and its line; the issue total.
void rawDocument(benchmark::State& state, const char* file, bool receipt, int lines, int firstProduct,
                 int productCount, double quantity)
{
    // Opening and closing the copy are left out of the timing, as on the save side; preparing and
    // finalizing statements are timed.
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = openRaw(freshCopy(file));
        state.ResumeTiming();
        const QByteArray kind = receipt ? "PZ" : "WZ";
        const QByteArray number = "1/2025";
        sqlite3_stmt* header = nullptr;
        // This statement runs only for its cost, standing for the key lookup; its count is not
        // read. It runs before the transaction starts.
        sqlite3_prepare_v2(db, "SELECT Count(*) FROM mgdok WHERE indrmg = 1 AND inddok = ? AND numer = ?", -1,
                           &header, nullptr);
        bindText(header, 1, kind);
        bindText(header, 2, number);
        sqlite3_step(header);
        sqlite3_finalize(header);
        // IMMEDIATE takes the write lock at once, before the header insert.
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* insertHeader = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Indkon, Nazkon, Rodzaj, WartNetto, "
                           "Miesiac, Rok, Indoso) VALUES (1, ?, ?, '2025-03-10', 1, 'Hurtownia', ?, 0, 3, 2025, 'AD')",
                           -1, &insertHeader, nullptr);
        bindText(insertHeader, 1, kind);
        bindText(insertHeader, 2, number);
        sqlite3_bind_int(insertHeader, 3, receipt ? 1 : -1);
        sqlite3_step(insertHeader);
        sqlite3_finalize(insertHeader);
        sqlite3_stmt* lot = nullptr;
        sqlite3_stmt* insertLot = nullptr;
        sqlite3_stmt* update = nullptr;
        sqlite3_stmt* remove = nullptr;
        sqlite3_stmt* insertLine = nullptr;
        // For a receipt, the key of the lot about to be written is looked up, and no row is
        // expected. For an issue, one lot at a time is fetched: the product's oldest lot with
        // stock left, by date, then Kolejnosc, then rowid.
        sqlite3_prepare_v2(db,
                           receipt ? "SELECT * FROM mgkar WHERE indrmg = 1 AND inddok = ? AND numer = ? AND pozycja = ?"
                                   : "SELECT rowid, * FROM mgkar WHERE indrmg = 1 AND indpro = ? AND ilosc > 0 "
                                     "ORDER BY data, Kolejnosc, rowid LIMIT 1",
                           -1, &lot, nullptr);
        // A new lot's place: after every lot so far.
        sqlite3_prepare_v2(db,
                           "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                           "Cenazak, WartNetto, Kolejnosc) VALUES (1, ?, ?, ?, '2025-03-10', ?, ?, ?, ?, ?, "
                           "(CAST(max(coalesce((SELECT Max(Kolejnosc) FROM mgkar), 0), coalesce((SELECT "
                           "Max(ZKolejnosc) FROM mgpoz WHERE ZKolejnosc IS NOT NULL), 0)) AS INTEGER) + 1))",
                           -1, &insertLot, nullptr);
        sqlite3_prepare_v2(db, "UPDATE mgkar SET Ilosc = ?, WartNetto = ? WHERE rowid = ?", -1, &update, nullptr);
        sqlite3_prepare_v2(db, "DELETE FROM mgkar WHERE rowid = ?", -1, &remove, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                           "WartNetto, Miesiac, Rok, ZInddok, ZNumer, ZPozycja, ZData, ZKolejnosc) VALUES (1, ?, ?, "
                           "?, ?, '2025-03-10', ?, ?, ?, ?, 3, 2025, ?, ?, ?, ?, ?)",
                           -1, &insertLine, nullptr);
        // `zPlace`: the place of the lot an issue line drew from; a receipt line names none.
        auto addLine = [&](int position, int product, double q, double price, const QByteArray& zKind,
                           const QByteArray& zNumber, int zPosition, const QByteArray& zDate, double zPlace) {
            bindText(insertLine, 1, kind);
            bindText(insertLine, 2, number);
            sqlite3_bind_int(insertLine, 3, position);
            sqlite3_bind_int(insertLine, 4, receipt ? 1 : -1);
            sqlite3_bind_int(insertLine, 5, product);
            sqlite3_bind_double(insertLine, 6, q);
            sqlite3_bind_double(insertLine, 7, price);
            sqlite3_bind_double(insertLine, 8, q * price);
            bindText(insertLine, 9, zKind);
            bindText(insertLine, 10, zNumber);
            sqlite3_bind_int(insertLine, 11, zPosition);
            bindText(insertLine, 12, zDate);
            // A receipt line stores NULL for ZKolejnosc, so the zPlace passed by receipts is never
            // written.
            if (receipt)
                sqlite3_bind_null(insertLine, 13);
            else
                sqlite3_bind_double(insertLine, 13, zPlace);
            // A failed line insert marks the run failed but keeps going.
            if (sqlite3_step(insertLine) != SQLITE_DONE)
                state.SkipWithError("line insert failed");
            sqlite3_reset(insertLine);
        };
        // position numbers mgpoz rows, not document lines, so an issue line that draws on two lots
        // takes two positions. Example: in WZ10, product 1's line takes 2 units of its first
        // 3-unit lot as position 1.
        int position = 1;
        double total = 0;
        for (int i = 0; i < lines; ++i) {
            const int product = firstProduct + i % productCount;
            if (receipt) {
                bindText(lot, 1, kind);
                bindText(lot, 2, number);
                sqlite3_bind_int(lot, 3, position);
                // Finding a row here means the lot key is already taken, so the run is marked
                // failed.
                if (sqlite3_step(lot) == SQLITE_ROW)
                    state.SkipWithError("lot exists");
                sqlite3_reset(lot);
                bindText(insertLot, 1, kind);
                bindText(insertLot, 2, number);
                sqlite3_bind_int(insertLot, 3, position);
                sqlite3_bind_int(insertLot, 4, product);
                sqlite3_bind_double(insertLot, 5, quantity);
                sqlite3_bind_double(insertLot, 6, quantity);
                sqlite3_bind_double(insertLot, 7, 3.25);
                sqlite3_bind_double(insertLot, 8, 3.25 * quantity);
                // Each step takes the next place. The template's places end at 5000 (4000 + 1000),
                // so the first receipt lot gets 5001.
                sqlite3_step(insertLot);
                sqlite3_reset(insertLot);
                // A receipt line names its own new lot as its source: the same kind, number,
                // position and date.
                addLine(position, product, quantity, 3.25, kind, number, position, "2025-03-10", 0);
                ++position;
                continue;
            }
            double remaining = quantity;
            // Each pass empties or shrinks one lot until the line's quantity is covered. If no lot
            // with stock is left, the run is marked failed and the line stops.
            while (remaining > 0) {
                sqlite3_bind_int(lot, 1, product);
                if (sqlite3_step(lot) != SQLITE_ROW) {
                    state.SkipWithError("no lot");
                    sqlite3_reset(lot);
                    break;
                }
                // Every column is read as text to match the save reading the whole row. The
                // indices count rowid as column 0, so column n is mgkar's column n − 1.
                for (int c = 0; c < sqlite3_column_count(lot); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(lot, c));
                const sqlite3_int64 rowid = sqlite3_column_int64(lot, 0);
                // The texts are copied before sqlite3_reset, because the column pointers are not
                // valid once the statement is reset.
                const QByteArray zKind = reinterpret_cast<const char*>(sqlite3_column_text(lot, 2));
                const QByteArray zNumber = reinterpret_cast<const char*>(sqlite3_column_text(lot, 3));
                const int zPosition = sqlite3_column_int(lot, 4);
                const QByteArray zDate = reinterpret_cast<const char*>(sqlite3_column_text(lot, 5));
                const double available = sqlite3_column_double(lot, 7);
                const double price = sqlite3_column_double(lot, 9);
                const double lotPlace = sqlite3_column_double(lot, 12);
                sqlite3_reset(lot);
                // Example: a lot of 3 and a need of 2 give taken 2 and left 1, so the lot is
                // updated. The next need of 2 finds 1, takes it, deletes the lot, and draws the
                // last unit from the next lot.
                const double taken = std::min(available, remaining);
                remaining -= taken;
                if (available - taken == 0) {
                    sqlite3_bind_int64(remove, 1, rowid);
                    sqlite3_step(remove);
                    sqlite3_reset(remove);
                } else {
                    sqlite3_bind_double(update, 1, available - taken);
                    // The remaining value is recomputed at the lot's own price.
                    sqlite3_bind_double(update, 2, (available - taken) * price);
                    sqlite3_bind_int64(update, 3, rowid);
                    sqlite3_step(update);
                    sqlite3_reset(update);
                }
                // The line is priced at the lot's price, and the issue's total sums taken × price
                // over every lot drawn.
                addLine(position++, product, taken, price, zKind, zNumber, zPosition, zDate, lotPlace);
                total += taken * price;
            }
        }
        // All five statements are finalized here. Later statements are prepared and finalized on
        // their own.
        for (sqlite3_stmt* s : {lot, insertLot, update, remove, insertLine})
            sqlite3_finalize(s);
        // Only an issue updates the header total; a receipt header keeps the WartNetto 0 it was
        // inserted with.
        if (!receipt) {
            sqlite3_stmt* sum = nullptr;
            sqlite3_prepare_v2(db, "UPDATE mgdok SET WartNetto = ? WHERE indrmg = 1 AND inddok = ? AND numer = ?", -1,
                               &sum, nullptr);
            sqlite3_bind_double(sum, 1, total);
            bindText(sum, 2, kind);
            bindText(sum, 3, number);
            sqlite3_step(sum);
            sqlite3_finalize(sum);
        }
        exec(db, "COMMIT");
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
}

// These are the document kinds passed to the save side; the raw side picks its kind from
// `receipt`.
const QString PZ = QStringLiteral("PZ");
const QString WZ = QStringLiteral("WZ");

} // namespace

// Receipts of one product per line; issues of 2 units per line, two lines per lot of 3.
#define DOCUMENT_CASES(NAME, KIND, RECEIPT, LINES, FIRST, COUNT, QUANTITY, ITER)                                      \
    BENCHMARK_CAPTURE(saveDocument, NAME, #NAME "_save.mdb", KIND, LINES, FIRST, COUNT, QUANTITY)                     \
        ->Name(#NAME "/save")                                                                                       \
        ->Unit(benchmark::kMillisecond)                                                                             \
        ->Iterations(ITER);                                                                                         \
    BENCHMARK_CAPTURE(rawDocument, NAME, #NAME "_raw.mdb", RECEIPT, LINES, FIRST, COUNT, QUANTITY)                    \
        ->Name(#NAME "/raw")                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                             \
        ->Iterations(ITER)

// Larger documents run fewer iterations. Every PZ line receives 5.5 units at 3.25.
DOCUMENT_CASES(PZ10, PZ, true, 10, 1, Products, 5.5, 10);
DOCUMENT_CASES(PZ100, PZ, true, 100, 1, Products, 5.5, 5);
DOCUMENT_CASES(PZ1000, PZ, true, 1000, 1, Products, 5.5, 3);
// Two units per line spread over 100 products draw from the 3-unit January lots in FIFO order.
DOCUMENT_CASES(WZ10, WZ, false, 10, 1, Products, 2, 10);
DOCUMENT_CASES(WZ100, WZ, false, 100, 1, Products, 2, 5);
DOCUMENT_CASES(WZ1000, WZ, false, 1000, 1, Products, 2, 3);
// WideWZ is one line of product Products + 1 for all 1000 units. It empties the 1000 one-unit lots
// one by one, giving 1000 lot deletes and 1000 mgpoz rows on the raw side.
DOCUMENT_CASES(WideWZ, WZ, false, 1, Products + 1, 1, WideLots, 5);

int main(int argc, char** argv)
{
    // This points the program's config folder into the run's temporary folder, so the run does not
    // read or write the user's own.
    qputenv("ZEDEZAZ_CONFIG_DIR", QFile::encodeName(folder().path()));
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the register picker is a widget; nothing is shown
    QApplication app(argc, argv);
    // The reporter pairs "<case>/save" with "<case>/raw" and prints each ratio against the target
    // 3.
    bench::RatioReporter reporter("save", "raw", 3);
    bench::runBenchmarks(argc, argv, reporter);
    return 0;
}
