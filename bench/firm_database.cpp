// The firm's database: a ledger simulated day by day (receipts make lots, issues draw from the
// oldest lots of their product), written row by row through prepared statements, checked by
// the consistency test and cached under a name that carries the schema's fingerprint, so a
// change of the schema (an index added) makes a new file.
#include "bench/firm_database.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sqlite3.h>
#include <vector>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/schema/schema.h"
#include "app/shell/error_show.h"
#include "bench/bench_database.h"
#include "creator/database_creator.h"
#include "stock/issue_value.h"
#include "stock/lot_table.h"
#include "stock/stock_quantity.h"
#include "stocktaking/consistency_run.h"

#ifndef FIRM_CACHE_DIR
#define FIRM_CACHE_DIR "."
#endif

namespace bench::firm {

namespace {

// Raised when the way the rows are made changes, so that an old cache is not taken.
constexpr int GeneratorVersion = 4;
constexpr int MainDocuments = 124000;
constexpr int SecondDocuments = 76000;
constexpr int OpeningLines = 3000;

// xorshift64: the same numbers on every machine and library.
class Random {
public:
    explicit Random(quint64 seed) : m_state(seed) {}
    quint64 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    int below(int n) { return int(next() % quint64(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }

private:
    quint64 m_state;
};

using bench::Statement;

QByteArray utf8(const QString& s)
{
    return s.toUtf8();
}

QByteArray money(qint64 cents)
{
    return QByteArray::number(double(cents) / 100, 'f', 2);
}

// Quantities are kept in thousandths and prices in ten-thousandths; goods sold by weight or
// length come in fractions of their unit at prices of four places, the others in whole units.
QByteArray amount(vb::Currency c)
{
    return QByteArray::number(double(c.raw()) / 10000, 'f', 4);
}

// The quantity as the program stores it.
double quantity(qint64 thousandths)
{
    return stock::Quantity::fromThousandths(thousandths).toDouble();
}

// A document line's value as the issue's save writes it (the receipt editor's value alike),
// and a lot's or sheet line's as the stock engine writes it.
vb::Currency lineValue(qint64 thousandths, qint64 price)
{
    return stock::wartoscPozycjiRozchodu(stock::Quantity::fromThousandths(thousandths), vb::Currency::fromRaw(price));
}
vb::Currency lotValue(qint64 thousandths, qint64 price)
{
    return stock::detail::lotValue(stock::Quantity::fromThousandths(thousandths), vb::Currency::fromRaw(price));
}

const char* const Nouns[] = {"Śruba", "Wkręt", "Nakrętka", "Podkładka", "Kołek", "Zawias", "Uchwyt", "Klej",
                             "Farba", "Taśma", "Żarówka", "Kabel", "Łącznik", "Profil", "Rura", "Zawór"};
const char* const Adjectives[] = {"stalowy", "ocynkowany", "mosiężny", "czarny", "biały", "żółty",
                                  "długi", "krótki", "wzmocniony", "lekki", "ciężki", "uniwersalny"};
const char* const Firms[] = {"Hurtownia", "Przedsiębiorstwo", "Zakład", "Spółdzielnia", "Sklep", "Firma"};
const char* const Units[] = {"szt", "kg", "m"};
const char* const Rates[] = {"23", "8", "5"};

struct Product {
    QByteArray name, symbol, catalogue, unit;
    qint64 cents = 0;
    bool used = true;
    bool reserved = false; // only the correction receipts bring it in
    bool fractional = false; // sold by weight or length
};

// Names as firms write them: long texts that many rows share and that differ only near their
// end, so that a list sorted by name compares long beginnings. Of the products 16,000 are
// "Śruba sześciokątna ocynkowana ...", of the contractors 8,000 "Przedsiębiorstwo
// Handlowo-Usługowe ..." (whole runs of 20 codes); every 20th name is the name of the code
// before it, so that pairs of one name stand side by side in the list and only the key
// orders them.
int repeatedCode(int code)
{
    return code % 20 == 0 ? code - 1 : code;
}

QString productName(int p)
{
    const int code = repeatedCode((p * 7919) % Products + 1);
    const QString tail = QStringLiteral(" do montażu i konserwacji instalacji przemysłowych, opakowanie zbiorcze, nr %1")
                             .arg(code, 5, 10, QLatin1Char('0'));
    if ((code - 1) / 20 % 25 < 8)
        return QStringLiteral("Śruba sześciokątna ocynkowana") + tail;
    return QString::fromUtf8(Nouns[code % 16]) + QLatin1Char(' ') + QString::fromUtf8(Adjectives[(code / 16) % 12]) + tail;
}

QString contractorName(int k)
{
    const int code = repeatedCode((k * 7907) % Contractors + 1);
    const QString tail = QStringLiteral(" \"Zbyszko\" Spółka z ograniczoną odpowiedzialnością, oddział nr %1")
                             .arg(code, 5, 10, QLatin1Char('0'));
    if ((code - 1) / 20 % 5 < 2)
        return QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe") + tail;
    return QString::fromUtf8(Firms[code % 6]) + QStringLiteral(" Produkcyjno-Handlowo-Usługowe") + tail;
}

struct Lot {
    QByteArray kind, number;
    int position = 0;
    QByteArray date;
    int product = 0;
    qint64 received = 0, remaining = 0; // thousandths
    qint64 price = 0;                     // ten-thousandths
    qint64 place = 0; // its place among the lots of its date: the order it was entered in
};

// The ledger of one register as it is written.
class RegisterWriter {
public:
    RegisterWriter(sqlite3* db, int reg, std::vector<Product>& products, Random& random)
        : m_reg(reg), m_products(products), m_random(random), m_lots(std::size_t(Products) + 1),
          m_stockAt(std::size_t(Products) + 1, -1),
          m_header(db, "INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Indkon, Nazkon, Adrkon, Rodzaj, Podstawa, "
                       "WartNetto, Miesiac, Rok, Indoso, Wskzam) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'AD', 0)"),
          m_line(db, "INSERT INTO mgpoz (Indrmg, Inddok, Numer, Pozycja, Rodzaj, Data, Indpro, Ilosc, Cenazak, "
                     "WartNetto, Uwagi, Miesiac, Rok, ZInddok, ZNumer, ZPozycja, ZData, ZKolejnosc) VALUES (?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_lot(db, "INSERT INTO mgkar (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Ilosc, Iloscpocz, Cenazak, "
                    "WartNetto, Kolejnosc) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
          m_sheet(db, "INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Symbol, Numkat, Nazwa, "
                      "Indjed, Ilosc, Cenazak, WartNetto) VALUES (?, 'BO', '0', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
    {
    }

    void openingBalance(sqlite3* db, const QByteArray& date)
    {
        Statement sheetHeader(db, "INSERT INTO mgrea (Indrmg, Inddok, Numer, Nazwa, Data) VALUES (?, 'BO', '0', "
                                  "'Remanent początkowy', ?)");
        sheetHeader.integer(m_reg).text(date).run();
        int p = 0;
        for (int i = 1; i <= OpeningLines; ++i) {
            // One line per product: every 16th product that documents may receive.
            do
                p += 16;
            while (!m_products[std::size_t(p)].used || m_products[std::size_t(p)].reserved);
            const Product& product = m_products[std::size_t(p)];
            const qint64 received = quantityOf(product, 20, 80);
            m_sheet.integer(m_reg).integer(i).text(date).integer(p).text(product.symbol).text(product.catalogue)
                .text(product.name).text(product.unit).real(quantity(received)).text(money(product.cents))
                .text(amount(lotValue(received, product.cents * 100)))
                .run();
            addLot({"BO", "0", i, date, p, received, received, product.cents * 100});
        }
    }

    // `documents` documents spread over the five years, the two correction receipts first on
    // their day in the main register.
    void documents(int documents, bool corrections)
    {
        const QDate first(FirstYear, 1, 1), last(LastYear, 12, 31);
        const int days = int(first.daysTo(last)) + 1;
        int written = 0;
        for (int d = 0; d < days; ++d) {
            const QDate day = first.addDays(d);
            const QByteArray date = day.toString(Qt::ISODate).toLatin1();
            const int today = int(qint64(documents) * (d + 1) / days) - written;
            if (corrections && date == CorrectionDate) {
                receipt(day, date, ShortCorrectionLines, true);
                receipt(day, date, LongCorrectionLines, true);
            }
            for (int i = 0; i < today; ++i) {
                if (m_random.below(100) >= 36 && issue(day, date))
                    continue;
                receipt(day, date, m_random.between(1, 10), false);
            }
            written += today;
            if (d % 365 == 364)
                std::fprintf(stderr, "  register %d: %d documents to %s\n", m_reg, written, date.constData());
        }
    }

    // The lots left, written at the end with what each still holds.
    void writeLots()
    {
        for (const std::deque<Lot>& lots : m_lots)
            for (const Lot& l : lots)
                m_lot.integer(m_reg).text(l.kind).text(l.number).integer(l.position).text(l.date).integer(l.product)
                    .real(quantity(l.remaining)).real(quantity(l.received))
                    .text(amount(vb::Currency::fromRaw(l.price))).text(amount(lotValue(l.remaining, l.price)))
                    .real(double(l.place))
                    .run();
    }

    qint64 lines() const { return m_lineCount; }

private:
    int usedProduct(bool reservedToo)
    {
        for (;;) {
            const int p = m_random.between(1, Products);
            const Product& product = m_products[std::size_t(p)];
            if (product.used && (reservedToo || !product.reserved))
                return p;
        }
    }

    QByteArray nextNumber(const char* kind, int year)
    {
        int& n = m_numbers[QByteArray(kind) + QByteArray::number(year)];
        return QByteArray::number(++n) + '/' + QByteArray::number(year);
    }

    void addLot(Lot lot)
    {
        lot.place = ++m_lastPlace;
        if (m_lots[std::size_t(lot.product)].empty() && m_stockAt[std::size_t(lot.product)] < 0) {
            m_stockAt[std::size_t(lot.product)] = int(m_inStock.size());
            m_inStock.push_back(lot.product);
        }
        m_lots[std::size_t(lot.product)].push_back(lot);
    }

    void dropFromStock(int p)
    {
        const int at = m_stockAt[std::size_t(p)];
        const int moved = m_inStock.back();
        m_inStock[std::size_t(at)] = moved;
        m_stockAt[std::size_t(moved)] = at;
        m_inStock.pop_back();
        m_stockAt[std::size_t(p)] = -1;
    }

    // A quantity of `product` between `low` and `high` of its units, in thousandths.
    qint64 quantityOf(const Product& product, int low, int high)
    {
        return product.fractional ? m_random.between(low * 1000, high * 1000) : m_random.between(low, high) * 1000;
    }

    // What rounding the line to the grosz adds to the register's turnover, in ten-millionths.
    static qint64 roundingOf(qint64 thousandths, qint64 price, int direction)
    {
        return direction * (lineValue(thousandths, price).raw() * 1000 - thousandths * price);
    }

    // Writes the line; its value.
    vb::Currency line(const QByteArray& kind, const QByteArray& number, int position, int direction, const QDate& day,
                      const QByteArray& date, int product, qint64 thousandths, qint64 price, const Lot& source)
    {
        const vb::Currency value = lineValue(thousandths, price);
        m_drift += roundingOf(thousandths, price, direction);
        m_line.integer(m_reg).text(kind).text(number).integer(position).integer(direction).text(date).integer(product)
            .real(quantity(thousandths)).text(amount(vb::Currency::fromRaw(price))).text(amount(value))
            .text(position % 7 == 0 ? QByteArray("Dostawa częściowa") : QByteArray())
            .integer(day.month()).integer(day.year()).text(source.kind).text(source.number)
            .integer(source.position).text(source.date);
        // An issue line remembers the place of the lot it drew from; a receipt line names none.
        if (direction < 0)
            m_line.real(double(source.place));
        else
            m_line.text(QByteArray());
        m_line.run();
        ++m_lineCount;
        return value;
    }

    void header(const QByteArray& kind, const QByteArray& number, const QDate& day, const QByteArray& date,
                int direction, vb::Currency total)
    {
        const int contractor = m_random.between(1, Contractors);
        m_header.integer(m_reg).text(kind).text(number).text(date).integer(contractor)
            .text(utf8(contractorName(contractor))).text(utf8(QStringLiteral("ul. Długa %1, 00-950 Warszawa").arg(contractor % 200 + 1)))
            .integer(direction).text(direction > 0 ? QByteArray("Faktura zakupu") : QByteArray("Zamówienie"))
            .text(amount(total)).integer(day.month()).integer(day.year())
            .run();
    }

    void receipt(const QDate& day, const QByteArray& date, int lines, bool correction)
    {
        const QByteArray number = nextNumber("PZ", day.year());
        vb::Currency total;
        for (int pos = 1; pos <= lines; ++pos) {
            int p = 0;
            if (correction) {
                p = m_nextReserved;
                m_nextReserved += UnusedEvery;
            } else {
                p = usedProduct(false);
            }
            const Product& product = m_products[std::size_t(p)];
            qint64 received = correction ? 100000 * 1000 : quantityOf(product, 10, 60);
            const qint64 cents = product.cents * m_random.between(90, 110) / 100 + 1;
            const qint64 price = product.fractional ? cents * 100 + m_random.between(0, 99) : cents * 100;
            // Every line to the grosz against the lots to the ten-thousandth: a register of
            // hundreds of thousands of such lines drifts from its lots by zlotys, which the
            // value balance reports above 0.05 zł. A receipt a thousandth larger keeps the
            // drift below its tolerance, as a firm that passes the check would have it.
            for (int nudge = 0; product.fractional && m_drift > MaxDrift && roundingOf(received, price, 1) > 0
                                && nudge < 20;
                 ++nudge)
                ++received;
            const Lot lot{"PZ", number, pos, date, p, received, received, price};
            total += line("PZ", number, pos, 1, day, date, p, received, price, lot);
            addLot(lot);
        }
        header("PZ", number, day, date, 1, total);
    }

    // False when nothing is in stock.
    bool issue(const QDate& day, const QByteArray& date)
    {
        if (m_inStock.empty())
            return false;
        const QByteArray number = nextNumber("WZ", day.year());
        const int editorLines = m_random.between(1, 8);
        int pos = 0;
        vb::Currency total;
        for (int i = 0; i < editorLines && !m_inStock.empty(); ++i) {
            const int p = m_inStock[std::size_t(m_random.below(int(m_inStock.size())))];
            std::deque<Lot>& lots = m_lots[std::size_t(p)];
            qint64 wanted = quantityOf(m_products[std::size_t(p)], 1, 20);
            while (wanted > 0 && !lots.empty()) {
                Lot& lot = lots.front();
                const qint64 taken = std::min(wanted, lot.remaining);
                total += line("WZ", number, ++pos, -1, day, date, p, taken, lot.price, lot);
                wanted -= taken;
                lot.remaining -= taken;
                if (lot.remaining == 0)
                    lots.pop_front();
            }
            if (lots.empty())
                dropFromStock(p);
        }
        header("WZ", number, day, date, -1, total);
        return true;
    }

    int m_reg;
    std::vector<Product>& m_products;
    Random& m_random;
    std::vector<std::deque<Lot>> m_lots; // by product, oldest first
    std::vector<int> m_inStock;          // products with a lot
    std::vector<int> m_stockAt;          // a product's place in m_inStock, -1 when none
    QHash<QByteArray, int> m_numbers;
    int m_nextReserved = 1;
    qint64 m_lineCount = 0;
    // The turnover's rounding so far, in ten-millionths of a zloty, and the bound below which
    // receipts keep it: half a zloty below 0, well away from what the lots' own rounding adds.
    qint64 m_drift = 0;
    static constexpr qint64 MaxDrift = -5000000;
    qint64 m_lastPlace = 0;
    Statement m_header, m_line, m_lot, m_sheet;
};

void masterData(sqlite3* db, std::vector<Product>& products, Random& random)
{
    bench::exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Towary handlowe', 'Towary')");
    bench::exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Materiały', 'Towary')");
    bench::exec(db, "INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Części zamienne', 'Towary')");
    bench::exec(db, "INSERT INTO swjed (Indjed, Nazwa) VALUES ('szt', 'sztuka'), ('kg', 'kilogram'), ('m', 'metr')");
    bench::exec(db, "INSERT INTO swvat (Indvat, Nazwa, Wartosc) VALUES ('23', 'Podstawowa', 23), ('8', 'Obniżona', 8), "
                    "('5', 'Obniżona', 5)");
    bench::exec(db, "INSERT INTO swgko (Nazwa) VALUES ('Odbiorcy'), ('Dostawcy')");
    bench::exec(db, "INSERT INTO swrmg (Indrmg, Nazwa, Dokumenty, Oznaczenie, Metoda, NumAuto, NumEdycja, NumMiesieczna, "
                    "NumSzablon) VALUES (1, 'Magazyn główny', 'PZ;WZ;', 'MG', 'FIFO', -1, 0, 0, 'Numer/Rok[4]'), "
                    "(2, 'Magazyn drugi', 'PZ;WZ;', 'M2', 'FIFO', -1, 0, 0, 'Numer/Rok[4]')");
    {
        Statement period(db, "INSERT INTO dboko (Miesiac, Rok, Nazwa) VALUES (?, ?, ?)");
        for (int y = FirstYear; y <= LastYear; ++y)
            for (int m = 1; m <= 12; ++m)
                period.integer(m).integer(y).text(QStringLiteral("%1/%2").arg(m, 2, 10, QLatin1Char('0')).arg(y).toLatin1()).run();
    }
    Statement product(db, "INSERT INTO swpro (Indpro, Symbol, Aktywny, Indgpr, Nazwa, Numkat, Indjed, Indvat, Cenazak, "
                          "Cenanet, Indoso, Datazap) VALUES (?, ?, -1, ?, ?, ?, ?, ?, ?, ?, 'AD', '2020-12-01')");
    products.resize(std::size_t(Products) + 1);
    for (int p = 1; p <= Products; ++p) {
        Product& x = products[std::size_t(p)];
        x.name = utf8(productName(p));
        x.symbol = "P" + QByteArray::number(100000 + p);
        x.catalogue = "KAT-" + QByteArray::number(p);
        x.unit = Units[p % 3];
        x.cents = random.between(100, 50000);
        x.used = p % UnusedEvery != 0;
        // The correction receipts take products 1, 51, 101, ...: none of them received otherwise.
        x.reserved = p % UnusedEvery == 1 && p <= 1 + (ShortCorrectionLines + LongCorrectionLines - 1) * UnusedEvery;
        // The correction receipts' lots stay whole, as they were laid out when quantities were
        // Singles (with no room for a fraction in what 100,000 units less it leave), so the
        // correction timings keep their data.
        x.fractional = p % 3 != 0 && !x.reserved;
        product.integer(p).text(x.symbol).integer(1 + p % 3).text(x.name).text(x.catalogue).text(x.unit)
            .text(QByteArray(Rates[p % 3])).text(money(x.cents)).text(money(x.cents * 13 / 10))
            .run();
    }
    Statement contractor(db, "INSERT INTO swkon (Indkon, Symbol, Aktywny, Indgko, Nazwa, Skrot, Kod, Miejscowosc, Ulica, "
                             "Nrdomu, Telefon, Indoso, Datazap) VALUES (?, ?, -1, ?, ?, ?, '00-950', 'Warszawa', "
                             "'Długa', ?, '22 555 01 01', 'AD', '2020-12-01')");
    for (int k = 1; k <= Contractors; ++k) {
        const QByteArray name = utf8(contractorName(k));
        contractor.integer(k).text("K" + QByteArray::number(100000 + k)).integer(1 + k % 2).text(name)
            .text(name.left(20)).text(QByteArray::number(k % 200 + 1))
            .run();
    }
}

// The schema's tables, columns and indexes in one short text: a file made from another
// schema is not taken from the cache.
QString schemaFingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::number(GeneratorVersion));
    for (const dao::TableDef& t : zz::schemaTables({QStringLiteral("MG")})) {
        hash.addData(t.name.toUtf8());
        for (const dao::FieldDef& f : t.fields)
            hash.addData((f.name + QString::number(int(f.type)) + QString::number(f.size)).toUtf8());
        for (const dao::IndexDef& i : t.indexes)
            hash.addData((i.name + i.fields.join(QLatin1Char(','))).toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex().left(10));
}

// The ledger in a few sums: a recomputation of the check run that wrote a row would change
// them. (The file itself may change: the rights read store their defaults.)
QString ledgerDigest(const QString& path)
{
    sqlite3* db = bench::openRaw(path);
    QString digest;
    for (const char* sql :
         {"SELECT count(*), total(Ilosc), total(WartNetto), total(Cenazak), total(ZPozycja), max(ZData) FROM mgpoz",
          "SELECT count(*), total(Ilosc), total(Iloscpocz), total(WartNetto), total(Cenazak), max(Data) FROM mgkar",
          "SELECT count(*), total(WartNetto), max(Data), 0, 0, 0 FROM mgdok",
          "SELECT count(*), total(Ilosc), total(WartNetto), total(Cenazak), max(Nazwa), 0 FROM mgrem"}) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        if (sqlite3_step(stmt) == SQLITE_ROW)
            for (int c = 0; c < 6; ++c)
                digest += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))) + u' ';
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return digest;
}

// The consistency test's check run on both registers; false when it lists anything, reports
// an error or writes.
bool checkedConsistent(const QString& path)
{
    const QString before = ledgerDigest(path);
    zz::RecordingErrorReporter errors;
    zz::ScopedErrorReporter scope(&errors);
    if (!zz::BaseConnect(path, QString(), false, false))
        return false;
    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, QStringLiteral("E+W"));
    bool clean = true;
    for (const int reg : {MainRegister, SecondRegister}) {
        stock::ConsistencyFindings findings;
        stock::ConsistencyProgress progress;
        stock::ConsistencyContext ctx{zz::BaseWs(), zz::BaseDb(), reg, findings, progress};
        QElapsedTimer timer;
        timer.start();
        const stock::RunOutcome outcome = stock::WykonajTest(ctx, stock::ConsistencySteps::standard());
        std::fprintf(stderr, "  consistency check of register %d: %s in %.1f s\n", reg,
                     outcome == stock::RunOutcome::NoFindings ? "nothing found" : "FINDINGS",
                     double(timer.elapsed()) / 1000);
        for (int i = 0; i < std::min(findings.rowCount(), 12); ++i) {
            const stock::ConsistencyRow& r = findings.rows()[std::size_t(i)];
            std::fprintf(stderr, "    %s %s %s %g %s\n", qPrintable(r.lp), qPrintable(r.nazwa), qPrintable(r.kartoteka),
                         double(r.ilosc), qPrintable(r.zrodlo));
        }
        clean = clean && outcome == stock::RunOutcome::NoFindings;
    }
    zz::resetBaseConnection();
    for (const zz::ErrorReport& e : errors.reports())
        std::fprintf(stderr, "  error %s: %ld %s\n", qPrintable(e.label), e.number, qPrintable(e.description));
    return clean && errors.reports().empty() && ledgerDigest(path) == before;
}

void build(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    std::fprintf(stderr, "making the firm's database %s\n", qPrintable(path));
    const QString file = creator::createDatabase(path, creator::CreateOptions{{QStringLiteral("MG")}, false});
    sqlite3* db = bench::openRaw(file);
    bench::exec(db, "PRAGMA synchronous = OFF");
    bench::exec(db, "PRAGMA cache_size = -262144");
    bench::exec(db, "BEGIN");
    Random random(20260601);
    std::vector<Product> products;
    masterData(db, products, random);
    qint64 lines = 0;
    {
        RegisterWriter main(db, MainRegister, products, random);
        main.openingBalance(db, QByteArray("2021-01-01"));
        main.documents(MainDocuments, true);
        main.writeLots();
        lines += main.lines();
    }
    {
        RegisterWriter second(db, SecondRegister, products, random);
        second.documents(SecondDocuments, false);
        second.writeLots();
        lines += second.lines();
    }
    bench::exec(db, "COMMIT");
    sqlite3_close(db);
    std::fprintf(stderr, "  %lld document lines written in %.1f s\n", lines, double(timer.elapsed()) / 1000);
}

} // namespace

QString cachedDatabase()
{
    static const QString cached = [] {
        QDir().mkpath(QStringLiteral(FIRM_CACHE_DIR));
        const QString path =
            QDir(QStringLiteral(FIRM_CACHE_DIR)).filePath(QStringLiteral("firma-%1.mdb").arg(schemaFingerprint()));
        if (QFile::exists(path))
            return path;
        const QString building = path + QStringLiteral(".tworzona.mdb");
        QFile::remove(building);
        QFile::remove(building + QStringLiteral(".lck"));
        build(building);
        if (!checkedConsistent(building)) {
            std::fprintf(stderr, "the firm's database is not consistent: %s kept for a look\n", qPrintable(building));
            std::exit(1);
        }
        QFile::remove(building + QStringLiteral(".lck"));
        QFile::rename(building, path);
        return path;
    }();
    return cached;
}

} // namespace bench::firm
