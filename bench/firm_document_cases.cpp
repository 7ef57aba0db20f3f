// The document cases of the firm's benchmark: the price correction of the old receipts of 11
// and 100 lines whose lots were partly issued (the editor's save of the loaded document),
// the delete of the register's last issue (the document list's delete), and the line list
// of one month opened. Each floor does the same row work in raw SQLite.
#include <QDate>
#include <QSet>
#include <cstdio>

#include "app/cardfile/kar_data_source.h"
#include "app/database/base_connection.h"
#include "bench/bench_report.h"
#include "bench/firm_database.h"
#include "bench/firm_session.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/windows/kar_mgpoz.h"

namespace bench::firm {

namespace {

// The number of the correction receipt of `lines` lines.
QString correctionNumber(int lines)
{
    // Both correction receipts share CorrectionDate, so the count of their lines (11 or 100) tells
    // them apart; the subquery counts each candidate header's lines in register 1.
    RawStatement find(raw(), "SELECT numer FROM mgdok WHERE indrmg = 1 AND inddok = 'PZ' AND data = ? AND (SELECT "
                             "count(*) FROM mgpoz WHERE mgpoz.indrmg = 1 AND mgpoz.inddok = 'PZ' AND mgpoz.numer = "
                             "mgdok.numer) = ?");
    find.bind({vb::Variant(QString::fromLatin1(CorrectionDate)), vb::Variant(std::int64_t(lines))});
    // Without the receipt no correction case can run, so the whole process stops rather than
    // skipping one benchmark.
    if (!find.first()) {
        std::fprintf(stderr, "no correction receipt of %d lines\n", lines);
        std::exit(1);
    }
    return QString::fromUtf8(find.text(0));
}

// Every other run raises the prices by a cent, the runs between lower them again.
vb::Currency shifted(vb::Currency price, int run)
{
    // Odd runs raise the price and even runs lower it, so two runs bring it back: 12.34 becomes
    // 12.35 on run 1 and 12.34 again on run 2, and the ledger does not wander over many
    // iterations.
    return price + vb::Currency::fromDouble(run % 2 == 1 ? 0.01 : -0.01);
}

// The last issue of the register in the benchmark's year and its date.
std::pair<QString, QDate> lastIssue()
{
    // Numbers are texts like "17/2025"; SQLite's CAST to INTEGER takes the leading digits, so the
    // order is by the running number, not by text, where "9/2025" would sort above "17/2025".
    RawStatement find(raw(), "SELECT numer, data FROM mgdok WHERE indrmg = 1 AND inddok = 'WZ' AND rok = ? ORDER BY "
                             "CAST(numer AS INTEGER) DESC LIMIT 1");
    find.bind({vb::Variant(std::int64_t(Year))});
    // An empty pair when the year has no issue; the delete case then works on an empty number.
    if (!find.first())
        return {};
    return {QString::fromUtf8(find.text(0)), QDate::fromString(QString::fromUtf8(find.text(1)), Qt::ISODate)};
}

// The line list's query in raw SQL: the lines of the month with their header and product.
const QByteArray MonthLines =
    " FROM mgpoz, mgdok, swpro WHERE mgpoz.indrmg = mgdok.indrmg AND mgpoz.Numer = mgdok.Numer AND mgpoz.Inddok = "
    "mgdok.Inddok AND mgpoz.Indpro = swpro.Indpro AND mgpoz.indrmg = 1 AND mgpoz.miesiac = ? AND mgpoz.rok = ?";

} // namespace

// Each iteration loads the receipt, shifts every price and recomputes the line values before the
// timer starts, so only the save is measured.
void Correction(benchmark::State& state, int lines)
{
    const QString number = correctionNumber(lines);
    int run = 0;
    for (auto _ : state) {
        std::optional<documents::DokumentMagazynowy> doc =
            documents::wczytajDokument(zz::BaseDb(), MainRegister, QStringLiteral("PZ"), number);
        // Returning after SkipWithError ends the benchmark instead of timing a save of the wrong
        // document.
        if (!doc || int(doc->lines.size()) != lines) {
            state.SkipWithError("the receipt did not load");
            return;
        }
        // Raised before the shift, so the first run is odd and raises the prices.
        ++run;
        for (documents::LiniaDokumentu& line : doc->lines) {
            line.price = shifted(line.price, run);
            line.value = vb::Currency::fromDouble(line.price.toDouble() * line.quantity);
        }
        bool saved = false;
        {
            IterationTimer timer(state);
            saved = documents::ZapiszDokument(*doc);
        }
        // Any message box counts as failure: a correction of a consistent receipt must save
        // without asking anything.
        if (!saved || boxesShown() != 0 || !noErrors())
            state.SkipWithError("the correction was not saved");
    }
}

// The same row work by hand in one transaction: per receipt line, its lot, the line itself and
// every issue line that drew from it get the new price, then the header total of each document
// touched is summed again.
void CorrectionRaw(benchmark::State& state, int lines)
{
    const QString number = correctionNumber(lines);
    RawStatement read(raw(), "SELECT pozycja, cenazak FROM mgpoz WHERE indrmg = 1 AND inddok = 'PZ' AND numer = ? "
                             "ORDER BY pozycja");
    // ?1 is used twice, so the new value is the row's own quantity times the new price.
    RawStatement lot(raw(), "UPDATE mgkar SET Cenazak = ?1, WartNetto = Ilosc * ?1 WHERE indrmg = 1 AND inddok = 'PZ' "
                            "AND numer = ?2 AND pozycja = ?3");
    RawStatement line(raw(), "UPDATE mgpoz SET Cenazak = ?1, WartNetto = Ilosc * ?1 WHERE indrmg = 1 AND inddok = 'PZ' "
                             "AND numer = ?2 AND pozycja = ?3");
    // Read before the issue lines are updated; the update changes only price and value, not the
    // keys this query matches.
    RawStatement drawn(raw(), "SELECT inddok, numer FROM mgpoz WHERE indrmg = 1 AND ZInddok = 'PZ' AND ZNumer = ? AND "
                              "ZPozycja = ? AND Rodzaj < 0");
    RawStatement issues(raw(), "UPDATE mgpoz SET Cenazak = ?1, WartNetto = Ilosc * ?1 WHERE indrmg = 1 AND ZInddok = "
                               "'PZ' AND ZNumer = ?2 AND ZPozycja = ?3 AND Rodzaj < 0");
    // The header total is rounded to the grosz, as the sum of line values may carry more places.
    RawStatement total(raw(), "UPDATE mgdok SET WartNetto = (SELECT round(sum(WartNetto), 2) FROM mgpoz WHERE indrmg = "
                              "1 AND inddok = ?1 AND numer = ?2) WHERE indrmg = 1 AND inddok = ?1 AND numer = ?2");
    int run = 0;
    for (auto _ : state) {
        ++run;
        IterationTimer timer(state);
        rawExec("BEGIN IMMEDIATE");
        std::vector<std::pair<std::int64_t, double>> prices;
        read.bind({vb::Variant(number)});
        while (sqlite3_step(read.handle()) == SQLITE_ROW)
            prices.emplace_back(read.integer(0), read.real(1));
        // A set, so an issue that drew from several lines of the receipt gets its total recomputed
        // once; it starts with the receipt itself.
        QSet<QPair<QByteArray, QByteArray>> documents{{"PZ", number.toUtf8()}};
        for (const auto& [position, price] : prices) {
            const double newPrice = price + (run % 2 == 1 ? 0.01 : -0.01);
            const std::initializer_list<vb::Variant> values{vb::Variant(newPrice), vb::Variant(number),
                                                             vb::Variant(position)};
            lot.bind(values).stepAll();
            line.bind(values).stepAll();
            drawn.bind({vb::Variant(number), vb::Variant(position)});
            while (sqlite3_step(drawn.handle()) == SQLITE_ROW)
                documents.insert({drawn.text(0), drawn.text(1)});
            issues.bind(values).stepAll();
        }
        for (const auto& [kind, docNumber] : documents)
            total.bind({vb::Variant(QString::fromUtf8(kind)), vb::Variant(QString::fromUtf8(docNumber))}).stepAll();
        rawExec("COMMIT");
    }
}

// Each iteration removes the register's current last issue, so successive iterations delete
// earlier and earlier issues.
void DocumentDelete(benchmark::State& state)
{
    for (auto _ : state) {
        // Looked up again each time because the previous iteration deleted the one found before.
        const auto [number, date] = lastIssue();
        documents::UsuwanyDokument row;
        row.registerId = MainRegister;
        row.kind = QStringLiteral("WZ");
        row.number = number;
        row.date = date;
        // Starts as the interrupted result, so an outcome never assigned reads as failure.
        documents::WynikUsuwania result = documents::WynikUsuwania::Przerwany;
        {
            IterationTimer timer(state);
            result = documents::UsunDokument(zz::BaseDb(), row);
        }
        // Exactly one box is expected: the delete's confirmation.
        if (result != documents::WynikUsuwania::Usuniety || boxesShown() != 1 || !noErrors())
            state.SkipWithError("the issue was not deleted after its confirmation");
    }
}

// The removal of the last issue: each line given back to its lot (a lot used up made again
// from its receipt line), the lines and the header deleted, the lots it touched swept.
void DocumentDeleteRaw(benchmark::State& state)
{
    RawStatement lines(raw(), "SELECT Ilosc, ZInddok, ZNumer, ZPozycja, ZData, Indpro, Cenazak FROM mgpoz WHERE "
                              "indrmg = 1 AND inddok = 'WZ' AND numer = ? ORDER BY pozycja");
    RawStatement giveBack(raw(), "UPDATE mgkar SET Ilosc = Ilosc + ?1 WHERE indrmg = 1 AND inddok = ?2 AND numer = ?3 "
                                 "AND pozycja = ?4");
    RawStatement received(raw(), "SELECT ilosc FROM mgpoz WHERE indrmg = 1 AND inddok = ? AND numer = ? AND pozycja = ?");
    RawStatement remembered(raw(), "SELECT r.place, r.named, (SELECT Max(Kolejnosc) FROM mgkar), (SELECT "
                                   "Max(ZKolejnosc) FROM mgpoz WHERE ZKolejnosc IS NOT NULL) FROM (SELECT "
                                   "Max(ZKolejnosc) AS place, Count(*) AS named FROM mgpoz WHERE Indrmg = 1 AND "
                                   "ZInddok = ? AND ZNumer = ? AND ZPozycja = ? AND Rodzaj < 0) AS r");
    RawStatement remake(raw(), "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, "
                               "Cenazak, WartNetto, Kolejnosc) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    RawStatement removeLines(raw(), "DELETE FROM mgpoz WHERE indrmg = 1 AND inddok = 'WZ' AND numer = ?");
    RawStatement removeHeader(raw(), "DELETE FROM mgdok WHERE indrmg = 1 AND inddok = 'WZ' AND numer = ?");
    RawStatement sweep(raw(), "DELETE FROM mgkar WHERE indrmg = 1 AND inddok = ? AND numer = ? AND pozycja = ? AND "
                              "Ilosc = 0");
    for (auto _ : state) {
        const QString number = lastIssue().first;
        IterationTimer timer(state);
        rawExec("BEGIN IMMEDIATE");
        struct Back {
            double quantity;
            QByteArray kind, lotNumber;
            std::int64_t position;
            QByteArray date;
            std::int64_t product;
            double price;
        };
        std::vector<Back> back;
        lines.bind({vb::Variant(number)});
        while (sqlite3_step(lines.handle()) == SQLITE_ROW)
            back.push_back({lines.real(0), lines.text(1), lines.text(2), lines.integer(3), lines.text(4),
                            lines.integer(5), lines.real(6)});
        for (const Back& b : back) {
            const vb::Variant kind(QString::fromUtf8(b.kind)), lotNumber(QString::fromUtf8(b.lotNumber));
            giveBack.bind({vb::Variant(b.quantity), kind, lotNumber, vb::Variant(b.position)}).stepAll();
            // A changed row means the lot still existed and has its quantity back; none means it
            // was used up and deleted, so it is made again below.
            if (sqlite3_changes(raw()) > 0)
                continue;
            received.bind({kind, lotNumber, vb::Variant(b.position)});
            // The receipt line's quantity is the lot's starting size; without that line the
            // returned quantity stands in for it.
            const double size = received.first() ? received.real(0) : b.quantity;
            remembered.bind({kind, lotNumber, vb::Variant(b.position)});
            // The largest place remembered by issue lines of this lot restores its position among
            // the lots of its date; this runs before removeLines, so the deleted issue's own lines
            // still count, and 0 is used when the row cannot be read.
            const double place = remembered.first() ? remembered.real(0) : 0;
            // The remade lot holds only what this line gives back, valued at quantity times price;
            // a later line of the same issue from the same lot then finds the row and takes the
            // update path.
            remake.bind({kind, lotNumber, vb::Variant(b.position), vb::Variant(QString::fromUtf8(b.date)),
                         vb::Variant(b.product), vb::Variant(b.quantity), vb::Variant(size), vb::Variant(b.price),
                         vb::Variant(b.quantity * b.price), vb::Variant(place)})
                .stepAll();
        }
        // Deleted only after the loop, which needs these lines for the remembered places.
        removeLines.bind({vb::Variant(number)}).stepAll();
        removeHeader.bind({vb::Variant(number)}).stepAll();
        // Drops any touched lot that still holds nothing after the give-backs.
        for (const Back& b : back)
            sweep.bind({vb::Variant(QString::fromUtf8(b.kind)), vb::Variant(QString::fromUtf8(b.lotNumber)),
                        vb::Variant(b.position)})
                .stepAll();
        rawExec("COMMIT");
    }
}

void LinesOfMonth(benchmark::State& state)
{
    RawStatement count(raw(), "SELECT count(*)" + MonthLines);
    count.bind({vb::Variant(std::int64_t(Month)), vb::Variant(std::int64_t(Year))});
    // -1 when the count cannot be read, so every iteration then fails the comparison.
    const std::int64_t expected = count.first() ? count.integer(0) : -1;
    for (auto _ : state) {
        long listed = 0;
        {
            IterationTimer timer(state);
            // The window is built and destroyed inside the timed scope, so its teardown is timed
            // as well.
            zz::karMGPOZ window;
            listed = window.DataSource()->RecordCount();
        }
        if (listed != expected || !noErrors())
            state.SkipWithError("the month's lines were not listed");
    }
    // Reports the month's size beside the timing, so runs on different months can be compared.
    state.counters["lines"] = double(expected);
}

void LinesOfMonthRaw(benchmark::State& state)
{
    // The first page of 256 rows ordered by the first column, as a list's first screen, then the
    // count of all rows; both are stepped to the end inside the timer.
    RawStatement page(raw(), "SELECT mgpoz.inddok, mgpoz.numer, mgpoz.Pozycja, mgpoz.data, mgdok.Nazkon, mgpoz.Indpro, "
                             "swpro.Symbol, swpro.Nazwa, mgpoz.Ilosc, swpro.Indjed, mgpoz.Cenazak, mgpoz.WartNetto, "
                             "mgpoz.indwks, mgpoz.Uwagi, mgpoz.ZInddok, mgpoz.ZNumer, mgpoz.ZPozycja, mgpoz.ZData"
                                 + MonthLines + " ORDER BY 1 LIMIT 256 OFFSET 0");
    RawStatement count(raw(), "SELECT count(*)" + MonthLines);
    for (auto _ : state) {
        IterationTimer timer(state);
        page.bind({vb::Variant(std::int64_t(Month)), vb::Variant(std::int64_t(Year))}).stepAll();
        count.bind({vb::Variant(std::int64_t(Month)), vb::Variant(std::int64_t(Year))}).stepAll();
    }
}

} // namespace bench::firm
