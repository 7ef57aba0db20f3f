// A randomized walk through the whole document layer on two registers, register 1 taking lots
// FIFO and register 2 LIFO: new receipts and issues (some drawing from a named delivery), MRs
// with their automatic MP, corrections of stored documents (quantities, prices, dates,
// products, lines copied in from another document, or nothing changed), deletions, month
// closing and reopening, each through the real model save, correction loader and delete.
// Now and then a day of deliveries: receipts of every kind (PZ, PW, ZW, P+, an MP written by
// an MR of the other register, an opening-balance line) of one product on one date, at prices
// and quantities whose products land on half a grosz, then issues drawing on them, deleted and
// corrected across them, corrections of the deliveries, and issues splitting a delivery
// exactly followed by a change of its price alone; a day is then kept or, when its rounding
// would tip the value balance, taken back document by document.
//
// After every operation, committed or refused, the ledger must hold (ledger_invariants_test_
// support.h: every line valued at its quantity times its price, to the grosz, halves to even,
// counted by the test itself), a refused one must have changed nothing, no error may have
// been reported and the engine must never have found the ledger inconsistent; each issue
// saved must have drawn exactly the lots, quantities and values the walk's own model of the
// ledger names (ledger_model_test_support.h: lots of one date in the order their deliveries
// were entered, a lot brought back in its old place), and during a day the line editor's list
// of deliveries must stand in that order too. At the end the consistency test's check run
// finds nothing and changes no row of any table. The seed is fixed and named in every failure
// with the operation; ZZ_LEDGER_WALK_SEED and ZZ_LEDGER_WALK_STEPS try others, and
// ZZ_LEDGER_WALK_TRACE prints each stored operation.
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <gtest/gtest.h>

#include "documents/answering_prompts_test_support.h"
#include "documents/auto_mp.h"
#include "documents/deliveries.h"
#include "documents/document_copy.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "documents/ledger_invariants_test_support.h"
#include "documents/ledger_model_test_support.h"
#include "stock/document_checks.h"
#include "stock/document_kind.h"
#include "stock/document_number.h"
#include "stock/month_closing.h"
#include "stock/register_month.h"
#include "stock/register_opening_sheet.h"
#include "stock/source_text.h"
#include "stocktaking/consistency_run.h"
#include "stocktaking/opening_balance.h"
#include "stocktaking/sheet_lines.h"

namespace documents::testing {
namespace {

constexpr std::uint32_t WalkSeed = 540554;
constexpr int WalkSteps = 2000;

struct WalkProduct {
    int id;
    const char* name;
};
// The random steps use the first four; the days alone the last two, so that the days' values,
// rounded to the grosz, never mix with theirs.
const WalkProduct WalkProducts[] = {{1, "Śruba M8"},  {2, "Nakrętka M8"}, {3, "Podkładka M8"},
                                    {4, "Wkręt 4x30"}, {5, "Nit 4x10"},   {6, "Kołek 8x40"}};
constexpr int RandomProducts = 4;

// Where the double nearest to quantity x price lies against the decimal product.
enum class DoubleProduct { Below, Above, Exact, NoHalf };

// Deliveries of the days: a quantity (thousandths) and a price (ten-thousandths) whose exact
// product lands on half a grosz, with the value it must have; the double product lies below
// or above the half, so rounding the double goes the wrong way in every one but the exact ones.
struct HalfGrosz {
    std::int64_t quantity, price, value;
    DoubleProduct binary;
};
const HalfGrosz Halves[] = {
    {1000, 10150, 10200, DoubleProduct::Below},       // 1 x 1,015 = 1,015: 1,02
    {38220, 132500, 5064200, DoubleProduct::Below},   // 38,22 x 13,25 = 506,415: 506,42
    {18500, 269100, 4978400, DoubleProduct::Below},   // 18,5 x 26,91 = 497,835: 497,84
    {1000, 26750, 26800, DoubleProduct::Below},       // 1 x 2,675: 2,68
    {3000, 10050, 30200, DoubleProduct::Below},       // 3 x 1,005 = 3,015: 3,02
    {15500, 499900, 7748400, DoubleProduct::Above},   // 15,5 x 49,99 = 774,845: 774,84
    {3000, 3350, 10000, DoubleProduct::Above},        // 3 x 0,335 = 1,005: 1,00
    {1500, 40700, 61000, DoubleProduct::Above},       // 1,5 x 4,07 = 6,105: 6,10
    {2500, 51060, 127600, DoubleProduct::Above},      // 2,5 x 5,106 = 12,765: 12,76
    {12500, 1332, 16600, DoubleProduct::Above},       // 12,5 x 0,1332 = 1,665: 1,66
    {1000, 1250, 1200, DoubleProduct::Exact},         // 1 x 0,125: 0,12
    {1000, 3750, 3800, DoubleProduct::Exact},         // 1 x 0,375: 0,38
    {333, 74100, 24700, DoubleProduct::NoHalf},       // 0,333 x 7,41 = 2,46753: 2,47
};

// Issues that use a delivery up exactly in several parts, one document each or one document
// of several lines; the delivery's price then changes alone.
struct ExactSplit {
    std::int64_t received;
    std::vector<std::int64_t> parts;
    bool oneDocument;
    std::int64_t price; // 0: a price of Halves
};
const ExactSplit Splits[] = {
    {8801, {2900, 5901}, false, 0},      // 2,9 + 5,901 = 8,801
    {8801, {4400, 4401}, false, 0},      // 4,4 + 4,401 = 8,801
    {999, {333, 333, 333}, true, 74100}, // three lines of 0,333 x 7,41: 2,47 each
};

// The days' dates: few, so that days share them.
const QDate DayDates[] = {QDate(2025, 2, 3), QDate(2025, 2, 17), QDate(2025, 3, 3), QDate(2025, 3, 17),
                          QDate(2025, 4, 1)};
// How far the days kept may move a register's value balance up, in ten-thousandths: with the
// random steps' own rounded issue lines (at most six, half a grosz each) it stays within the
// 0,05 the consistency test allows.
constexpr std::int64_t KeptDrift = 100;

// Where the double `x` (positive) lies against the decimal n / 10^7: below (-1), on it (0) or
// above (1), compared exactly.
int against(double x, std::int64_t n)
{
    int e = 0;
    const double fraction = std::frexp(x, &e);
    __int128 mine = __int128(std::ldexp(fraction, 53)) * 10000000; // x = mantissa x 2^(e - 53)
    __int128 theirs = n;
    e -= 53;
    if (e >= 0)
        mine <<= e;
    else
        theirs <<= -e;
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

TEST(LedgerWalkMoney, HalvesRoundToTheEvenGroszWhereverTheDoubleLies)
{
    for (const HalfGrosz& h : Halves) {
        SCOPED_TRACE(std::to_string(h.quantity) + " x " + std::to_string(h.price));
        EXPECT_EQ(exact::goodsValue(h.quantity, h.price), h.value);
        const std::int64_t product = h.quantity * h.price; // ten-millionths
        const int lies = against((double(h.quantity) / 1000.0) * (double(h.price) / 10000.0), product);
        const DoubleProduct binary = product % 100000 != 50000 ? DoubleProduct::NoHalf
                              : lies < 0                ? DoubleProduct::Below
                              : lies > 0                ? DoubleProduct::Above
                                                        : DoubleProduct::Exact;
        EXPECT_EQ(int(binary), int(h.binary));
    }
    EXPECT_EQ(exact::goodsValue(2900, 10150) + exact::goodsValue(5901, 10150), exact::goodsValue(8801, 10150));
    EXPECT_EQ(exact::goodsValue(1000, -10150), -10200);
}

// What one operation did: its description, whether it was stored, whether it had to be (a
// day's operation the model finds sound), and what it found wrong itself.
struct Step {
    explicit Step(QString what_ = QString(), bool stored_ = false, bool mustStore_ = false)
        : what(std::move(what_)), stored(stored_), mustStore(mustStore_)
    {
    }
    QString what;
    bool stored = false;
    bool mustStore = false;
    QStringList broken;
};

// What the model expects of the save about to run, settled once the walk knows whether it
// was stored.
struct PendingSave {
    bool issue = false; // an issue: `expected` holds its draws
    bool receipt = false; // a corrected receipt: `receiptLines` holds what the save was given
    int registerId = 0;
    QString kind, number; // number empty: a new document, the newest of its kind once stored
    IssueExpectation expected;
    std::vector<ReceiptLineSaved> receiptLines;
    std::optional<std::tuple<int, QString, QString>> rewritten; // the MP a corrected MR writes again
};

// A document a day wrote, to take it back.
struct DayDocument {
    int registerId = 0;
    QString kind, number;
};

// A day of deliveries of one product on one date in one register; its operations run one a
// step from `script`, which operations may lengthen.
struct WalkDay {
    int registerId = Main;
    int other = Second;
    QDate date;
    int product = RandomProducts + 1;
    std::deque<std::function<std::optional<Step>()>> script;
    std::vector<DayDocument> documents; // stored and standing, in the order written
    std::vector<int> openingLines;      // the positions of its opening-balance lines
    std::int64_t balance[2] = {0, 0};   // the value balance of each register before the day
};

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

class LedgerWalk : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Podkładka M8', 'P8', 1, "
                            "'szt', '23'), ('Wkręt 4x30', 'W4', 1, 'szt', '23'), ('Nit 4x10', 'N4', 1, 'szt', '23'), "
                            "('Kołek 8x40', 'K8', 1, 'szt', '23')"));
        exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;RW;PW;ZW;MP;MR;P+;P-;PL;'"));
        exec(QStringLiteral("UPDATE swrmg SET Metoda = 'LIFO' WHERE indrmg = 2"));
        for (int id : {Main, Second})
            ASSERT_TRUE(stock::UtworzArkRem(db(), id));
        setAutoMP(true);
        // Two thousand commits: the walk needs no durability across a power cut.
        exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // Every row written to the documents and lots counts here, inside the writer's
        // transaction: a roll-back takes its counts back with it.
        exec(QStringLiteral("CREATE TABLE zapisy (n INTEGER)"));
        for (const char* table : {"mgdok", "mgpoz", "mgkar"})
            for (const char* event : {"INSERT", "UPDATE", "DELETE"})
                exec(QStringLiteral("CREATE TRIGGER zapis_%1_%2 AFTER %2 ON %1 BEGIN INSERT INTO zapisy VALUES (1); END")
                         .arg(QLatin1String(table), QLatin1String(event)));
        const QByteArray seedText = qgetenv("ZZ_LEDGER_WALK_SEED");
        seed = seedText.isEmpty() ? WalkSeed : std::uint32_t(seedText.toULong());
        const QByteArray stepsText = qgetenv("ZZ_LEDGER_WALK_STEPS");
        steps = stepsText.isEmpty() ? WalkSteps : stepsText.toInt();
        tracing = qEnvironmentVariableIsSet("ZZ_LEDGER_WALK_TRACE");
        random.seed(seed);
        rules = std::make_unique<LedgerRules>(db().Name());
        ledger = rules->read();
    }
    void TearDown() override
    {
        rules.reset();
        DocumentTest::TearDown();
    }

    // The rows written to the documents and lots and committed so far.
    long committedWrites() const { return rules->rows("SELECT count(*) FROM zapisy").value(0).toLong(); }

    int pick(int n) { return int(random() % std::uint32_t(n)); }
    bool chance(int percent) { return pick(100) < percent; }
    QDate someDate() { return QDate(2025, 1 + pick(4), 1 + pick(28)); }
    static bool fifo(int id) { return id == Main; }
    void use(int id)
    {
        if (registerId != id)
            useRegister(registerId = id);
    }

    // Quantities in eighths and prices in steps of 0.08 give values exact to the grosz, as the
    // consistency test's value balance needs of so many documents; a few issue lines of three
    // decimals (0.333, 0.667) are rounded to the grosz. Some are of fuel or bulk goods, far
    // beyond what seven significant digits hold at three places (16 500,125 is no Single's
    // 7-digit decimal).
    double receiptQuantity()
    {
        static const double q[] = {1, 2, 3, 5, 8, 10, 12.5, 0.75, 20, 4.125, 16500.125, 20000.375};
        return q[pick(12)];
    }
    double issueQuantity()
    {
        static const double q[] = {0.125, 0.5, 1, 1, 2, 2.125, 3, 0.375, 4, 6, 10000.625};
        if (chance(8) && roundedIssueLines() < 6)
            return chance(50) ? 0.333 : 0.667;
        return q[pick(11)];
    }
    // The random steps' issue lines whose quantity times price is not a whole grosz.
    int roundedIssueLines() const
    {
        int n = 0;
        for (const LedgerSnapshot::Line& l : ledger.lines)
            if (l.direction < 0 && l.product <= RandomProducts
                && exact::thousandths(l.quantity) * l.price.raw() % 100000 != 0)
                ++n;
        return n;
    }
    vb::Currency aPrice() { return vb::Currency::fromRaw(800 * (1 + pick(300))); }
    // A line's value as the line editor gives it.
    static vb::Currency valueOf(double quantity, vb::Currency price)
    {
        return vb::Currency::fromRaw(exact::goodsValue(exact::thousandths(quantity), price.raw()));
    }
    LiniaDokumentu walkLine(int product, double quantity, vb::Currency price, const QString& source = QString())
    {
        LiniaDokumentu l;
        l.productId = product;
        l.productName = QString::fromUtf8(WalkProducts[product - 1].name);
        l.unit = QStringLiteral("szt");
        l.quantity = quantity;
        l.price = price;
        l.value = valueOf(quantity, price);
        l.source = source;
        l.korekta = 0;
        return l;
    }
    LiniaDokumentu halfLine(int product, const HalfGrosz& h)
    {
        return walkLine(product, double(h.quantity) / 1000.0, vb::Currency::fromRaw(h.price));
    }
    int someProduct() { return 1 + pick(RandomProducts); }

    // A named delivery of `product` in the register holding stock, as its source text and what
    // it holds; empty when there is none.
    std::pair<QString, double> someDelivery(int product)
    {
        const QStringList lots = read(QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc FROM mgkar WHERE Indrmg = %1 "
                                                     "AND Indpro = %2 AND Ilosc > 0 ORDER BY Inddok, Numer, Pozycja")
                                          .arg(registerId)
                                          .arg(product));
        if (lots.isEmpty())
            return {};
        const QStringList lot = lots[pick(int(lots.size()))].split(QLatin1Char('|'));
        return {stock::sourceText(stock::LotKey{registerId, lot[0], lot[1], lot[2].toInt()}), lot[3].toDouble()};
    }
    // A product the register holds, mostly; any product now and then.
    int productInStock()
    {
        const QStringList held = read(QStringLiteral("SELECT DISTINCT Indpro FROM mgkar WHERE Indrmg = %1 AND Ilosc > 0 "
                                                     "AND Indpro <= %2 ORDER BY Indpro")
                                          .arg(registerId)
                                          .arg(RandomProducts));
        return held.isEmpty() || chance(15) ? someProduct() : held[pick(int(held.size()))].toInt();
    }
    LiniaDokumentu issueLine()
    {
        const int product = productInStock();
        double quantity = issueQuantity();
        QString source;
        if (chance(30)) {
            const auto [named, holds] = someDelivery(product);
            source = named;
            if (!named.isEmpty() && chance(70))
                quantity = std::min(quantity, holds);
        }
        return walkLine(product, quantity, vb::Currency(), source);
    }

    // The documents of the random steps (none of the days' products) of the register, or of
    // every register: register, kind, number, date, closed flag.
    QStringList randomDocuments(bool everyRegister = false) const
    {
        return read(QStringLiteral("SELECT d.Indrmg, d.Inddok, d.Numer, d.Data, d.Wskzam FROM mgdok AS d WHERE %1 NOT "
                                   "EXISTS (SELECT 1 FROM mgpoz AS p WHERE p.Indrmg = d.Indrmg AND p.Inddok = d.Inddok "
                                   "AND p.Numer = d.Numer AND p.Indpro > %2) ORDER BY d.Indrmg, d.Inddok, d.Numer")
                        .arg(everyRegister ? QString() : QStringLiteral("d.Indrmg = %1 AND").arg(registerId))
                        .arg(RandomProducts));
    }
    // What the walk reads to choose its next step, through the rules' own connection.
    QStringList read(const QString& sql) const { return rules->rows(sql.toUtf8().constData()); }
    // The number of the newest document of `kind` in `id`.
    QString newestNumber(int id, const QString& kind) const
    {
        return read(QStringLiteral("SELECT Numer FROM mgdok WHERE Indrmg = %1 AND Inddok = %2 ORDER BY CAST(Numer AS "
                                   "INTEGER) DESC")
                        .arg(id)
                        .arg(quoted(kind)))
            .value(0);
    }

    // Sets `pending` to what the model expects of saving `doc`, from the ledger as it stands.
    void expect(const DokumentMagazynowy& doc)
    {
        pending = PendingSave{};
        pending.registerId = doc.registerId;
        pending.kind = doc.kind;
        pending.number = doc.isCorrection() ? doc.storedNumber : QString();
        if (stock::KierunekDok(doc.kind) < 0) {
            std::vector<IssueLineSaved> lines;
            for (const LiniaDokumentu& l : doc.lines)
                lines.push_back({l.productId, exact::thousandths(l.quantity), l.source});
            pending.issue = true;
            pending.expected = entries.expectIssue(
                ledger, doc.registerId, fifo(doc.registerId),
                doc.isCorrection() ? keyHash(doc.registerId, doc.storedKind, doc.storedNumber) : 0, lines);
            if (doc.isCorrection() && doc.autoMP) {
                if (const std::optional<QString> mp =
                        znajdzAutoMP(db(), doc.registerId, zz::workingContext().RejestrNazwa, doc.storedKind,
                                     doc.storedNumber, doc.counterpartyId))
                    pending.rewritten = std::make_tuple(int(doc.counterpartyId), QStringLiteral("MP"), *mp);
            }
        } else if (doc.isCorrection()) {
            pending.receipt = true;
            for (const LiniaDokumentu& l : doc.lines)
                pending.receiptLines.push_back(
                    {l.lp, l.korekta.value_or(0) > 0, exact::thousandths(l.quantity)});
        }
    }
    Step saveStep(DokumentMagazynowy& doc, const QString& what)
    {
        const QString label = what + QLatin1Char(' ') + doc.kind + QLatin1Char(' ')
                              + (doc.isCorrection() ? doc.storedNumber : QStringLiteral("(nowy)")) + QStringLiteral(" w ")
                              + QString::number(registerId);
        expect(doc);
        Step s{label, ZapiszDokument(doc)};
        // A day's save must be stored unless the model finds too little stock for it.
        s.mustStore = day && (!pending.issue || pending.expected.drawn);
        return s;
    }

    // "<kind> <number> poz. <position>: <quantity> x <price> = <value> (<date>)": one stored
    // issue line as the model and the walk compare them.
    static QString drawText(const QString& kind, const QString& number, int position, std::int64_t quantity,
                            std::int64_t price, std::int64_t value, const QString& date)
    {
        return QStringLiteral("%1 %2 poz. %3: %4 x %5 = %6 (%7)")
            .arg(kind, number)
            .arg(position)
            .arg(QString::number(double(quantity) / 1000.0, 'f', 3), exact::text(price), exact::text(value), date);
    }
    // The stored lines of the issue `pending` names against the model's draws.
    QStringList storedDraws() const
    {
        const QString number = pending.number.isEmpty() ? newestNumber(pending.registerId, pending.kind) : pending.number;
        QStringList out = pending.expected.lost;
        const QString name = pending.kind + QLatin1Char(' ') + number;
        if (!pending.expected.drawn)
            return out << name + QStringLiteral(" stored, though the model finds it cannot be drawn: ")
                              + pending.expected.why;
        QStringList expected;
        for (const ExpectedDraw& d : pending.expected.draws)
            expected << drawText(QString::fromStdString(d.lot->kind), QString::fromStdString(d.lot->number),
                                 d.lot->position, d.taken, d.lot->price.raw(),
                                 exact::goodsValue(d.taken, d.lot->price.raw()), QString::fromStdString(d.lot->date));
        QStringList stored;
        for (const QString& row : read(QStringLiteral("SELECT ZInddok, ZNumer, ZPozycja, Ilosc, Cenazak, WartNetto, "
                                                      "ZData FROM mgpoz WHERE Indrmg = %1 AND Inddok = %2 AND Numer = "
                                                      "%3 ORDER BY Pozycja")
                                           .arg(pending.registerId)
                                           .arg(quoted(pending.kind), quoted(number)))) {
            const QStringList c = row.split(QLatin1Char('|'));
            stored << drawText(c.value(0), c.value(1), c.value(2).toInt(), exact::thousandths(c.value(3).toDouble()),
                               exact::tenThousandths(c.value(4).toDouble()), exact::tenThousandths(c.value(5).toDouble()),
                               c.value(6));
        }
        if (stored != expected)
            out << name + QStringLiteral(" drew otherwise than the model (%1 in register %2):\n  must: ")
                              .arg(fifo(pending.registerId) ? QStringLiteral("FIFO") : QStringLiteral("LIFO"))
                              .arg(pending.registerId)
                       + expected.join(QStringLiteral("; ")) + QStringLiteral("\n  drew: ")
                       + stored.join(QStringLiteral("; ")) + QStringLiteral("\n  the lots drawn: ")
                       + lotsOf(pending.registerId, pending.expected).join(QStringLiteral("; "));
        return out;
    }
    // The deliveries of the products an issue drew, on the dates it drew them, as "<kind>
    // <number> poz. <position> <date>: entered <n>, place <Kolejnosc>": the model's entry
    // beside the place the program keeps.
    QStringList lotsOf(int id, const IssueExpectation& e) const
    {
        QStringList out;
        std::set<std::pair<int, std::string>> drawn;
        for (const ExpectedDraw& d : e.draws)
            drawn.insert({d.lot->product, d.lot->date});
        for (const LedgerSnapshot::Delivery& d : ledger.deliveries) {
            if (d.registerId != id || !drawn.count({d.product, d.date}))
                continue;
            // A lot used up is gone: the place its issue lines remember.
            const QString place =
                read(QStringLiteral("SELECT coalesce((SELECT Kolejnosc FROM mgkar WHERE Indrmg = %1 AND Inddok = %2 AND "
                                    "Numer = %3 AND Pozycja = %4), (SELECT Max(ZKolejnosc) FROM mgpoz WHERE Indrmg = %1 "
                                    "AND Rodzaj < 0 AND ZInddok = %2 AND ZNumer = %3 AND ZPozycja = %4))")
                         .arg(id)
                         .arg(quoted(QString::fromStdString(d.kind)), quoted(QString::fromStdString(d.number)))
                         .arg(d.position))
                    .value(0);
            out << QStringLiteral("%1 %2 poz. %3 %4: entered %5, place %6")
                       .arg(QString::fromStdString(d.kind), QString::fromStdString(d.number))
                       .arg(d.position)
                       .arg(QString::fromStdString(d.date))
                       .arg(entries.entryOf(d.key))
                       .arg(place);
        }
        return out;
    }
    // With ZZ_LEDGER_WALK_TRACE set, each stored operation and the document it wrote; for a
    // corrected receipt also its lines before, the lines the save was given, its lots after
    // (position, product, quantity, delivery size, place) and the model's entries of its lines,
    // to follow a lot's place by hand.
    void trace(int step, const Step& s, const LedgerSnapshot& after) const
    {
        const QString number = pending.number.isEmpty() ? newestNumber(pending.registerId, pending.kind) : pending.number;
        std::cerr << step << ". " << s.what.toStdString() << " -> " << pending.kind.toStdString() << ' '
                  << number.toStdString() << '\n';
        if (!pending.receipt)
            return;
        const auto ofTheReceipt = [&](const LedgerSnapshot::Delivery& d) {
            return !d.opening && d.registerId == pending.registerId && d.kind == pending.kind.toStdString()
                   && d.number == pending.number.toStdString();
        };
        std::cerr << "  stored:";
        for (const LedgerSnapshot::Delivery& d : ledger.deliveries)
            if (ofTheReceipt(d))
                std::cerr << " [" << d.position << " p" << d.product << " q" << d.quantity << ']';
        std::cerr << "\n  given:";
        for (const ReceiptLineSaved& l : pending.receiptLines)
            std::cerr << " [" << l.lp << (l.loaded ? " loaded" : " new") << " q" << l.quantity << ']';
        std::cerr << "\n  lots after:";
        for (const QString& r : read(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Iloscpocz, Kolejnosc FROM mgkar "
                                                    "WHERE Indrmg = %1 AND Inddok = %2 AND Numer = %3 ORDER BY Pozycja")
                                         .arg(pending.registerId)
                                         .arg(quoted(pending.kind), quoted(pending.number))))
            std::cerr << " [" << r.toStdString() << ']';
        std::cerr << "\n  entered after:";
        for (const LedgerSnapshot::Delivery& d : after.deliveries)
            if (ofTheReceipt(d))
                std::cerr << " [" << d.position << ' ' << entries.entryOf(d.key) << ']';
        std::cerr << std::endl;
    }
    // After a stored operation: its draws against the model's, and the model's entries brought
    // up to `after`.
    QStringList settle(const LedgerSnapshot& after)
    {
        QStringList out;
        if (pending.issue)
            out << storedDraws();
        if (pending.receipt)
            out << entries.correctReceipt(ledger, after, pending.registerId, pending.kind, pending.number,
                                          pending.receiptLines);
        if (pending.rewritten)
            entries.forgetDocument(ledger, std::get<0>(*pending.rewritten), std::get<1>(*pending.rewritten),
                                   std::get<2>(*pending.rewritten));
        entries.reconcile(after);
        return out;
    }

    Step newReceipt()
    {
        static const char* kinds[] = {"PZ", "PZ", "PZ", "PW", "P+", "ZW"};
        std::vector<LiniaDokumentu> lines;
        for (int n = 1 + pick(5); n > 0; --n)
            lines.push_back(walkLine(someProduct(), receiptQuantity(), aPrice()));
        DokumentMagazynowy doc = document(QString::fromLatin1(kinds[pick(6)]), someDate(), lines);
        return saveStep(doc, QStringLiteral("nowy"));
    }
    Step newIssue(bool transfer)
    {
        static const char* kinds[] = {"WZ", "WZ", "RW", "P-", "PL"};
        std::vector<LiniaDokumentu> lines;
        for (int n = 1 + pick(5); n > 0; --n)
            lines.push_back(issueLine());
        DokumentMagazynowy doc =
            document(transfer ? QStringLiteral("MR") : QString::fromLatin1(kinds[pick(5)]), someDate(), lines);
        doc.autoMP = transfer && zz::workingContext().AutoMP;
        return saveStep(doc, QStringLiteral("nowy"));
    }

    // Lines copied from a stored document of the random steps of either register, as
    // "Wczytaj" gives them.
    std::vector<LiniaDokumentu> copiedLines()
    {
        const QStringList all = randomDocuments(true);
        std::vector<LiniaDokumentu> out;
        if (all.isEmpty())
            return out;
        const QStringList key = all[pick(int(all.size()))].split(QLatin1Char('|'));
        dao::Recordset rs = db().OpenRecordset(
            QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
            dao::RecordsetType::Snapshot, 0, {key[0].toInt(), key[1], key[2]});
        kopiujPozycjeMG(db(), out, rs, registerId);
        return out;
    }
    static int nextLp(const DokumentMagazynowy& doc)
    {
        int lp = 0;
        for (const LiniaDokumentu& l : doc.lines)
            lp = std::max(lp, l.lp);
        return lp + 1;
    }

    // A stored receipt changed as the editor lets it be: lines kept, re-quantified,
    // re-priced, cleared, dropped or given another product (cleared and added anew), lines
    // added, the date moved; or its lines replaced by copied ones; or nothing changed.
    QString changeReceipt(DokumentMagazynowy& doc)
    {
        const int variant = pick(100);
        if (variant < 15)
            return QStringLiteral("bez zmian");
        if (variant < 35) {
            std::vector<LiniaDokumentu> copied = copiedLines();
            if (copied.empty())
                return QStringLiteral("bez zmian");
            doc.lines = std::move(copied);
            return QStringLiteral("wczytane pozycje");
        }
        std::vector<LiniaDokumentu> lines;
        std::vector<LiniaDokumentu> added;
        for (LiniaDokumentu l : doc.lines) {
            const int change = pick(100);
            if (change < 20) {
                l.quantity = receiptQuantity();
            } else if (change < 33) {
                l.price = aPrice();
            } else if (change < 41) {
                l.quantity = 0;
            } else if (change < 47) {
                continue;
            } else if (change < 55) {
                l.quantity = 0;
                added.push_back(walkLine(someProduct(), receiptQuantity(), aPrice()));
            }
            l.value = valueOf(l.quantity, l.price);
            lines.push_back(l);
        }
        for (int n = pick(3); n > 0; --n)
            added.push_back(walkLine(someProduct(), receiptQuantity(), aPrice()));
        doc.lines = lines;
        for (LiniaDokumentu& l : added) {
            l.lp = nextLp(doc);
            doc.lines.push_back(l);
        }
        if (chance(15))
            doc.date = someDate();
        return QStringLiteral("zmienione pozycje");
    }
    // A stored issue changed: quantities, products (the named delivery goes with the old
    // product), lines dropped or added, the named delivery given up, the date moved.
    QString changeIssue(DokumentMagazynowy& doc)
    {
        if (chance(15))
            return QStringLiteral("bez zmian");
        std::vector<LiniaDokumentu> lines;
        for (LiniaDokumentu l : doc.lines) {
            const int change = pick(100);
            if (change < 20) {
                l.quantity = issueQuantity();
            } else if (change < 30) {
                l.productId = someProduct();
                l.productName = QString::fromUtf8(WalkProducts[l.productId - 1].name);
                l.source.clear();
            } else if (change < 38) {
                continue;
            } else if (change < 45) {
                l.source.clear();
            }
            lines.push_back(l);
        }
        doc.lines = lines;
        for (int n = doc.lines.empty() ? 1 : pick(2); n > 0; --n) {
            LiniaDokumentu l = issueLine();
            l.lp = nextLp(doc);
            doc.lines.push_back(l);
        }
        if (chance(15))
            doc.date = someDate();
        return QStringLiteral("zmienione pozycje");
    }
    Step correction()
    {
        const QStringList stored = randomDocuments();
        if (stored.isEmpty())
            return newReceipt();
        const QStringList row = stored[pick(int(stored.size()))].split(QLatin1Char('|'));
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), registerId, row[1], row[2]);
        if (!doc)
            return Step{QStringLiteral("brak dokumentu ") + row.join(QLatin1Char(' ')), false};
        doc->autoMP = doc->kind == QLatin1String("MR") && zz::workingContext().AutoMP;
        const QString what = stock::KierunekDok(doc->kind) > 0 ? changeReceipt(*doc) : changeIssue(*doc);
        return saveStep(*doc, QStringLiteral("poprawa (") + what + QLatin1Char(')'));
    }

    Step deletion()
    {
        const QStringList stored = randomDocuments();
        if (stored.isEmpty())
            return newIssue(false);
        QStringList row = stored[pick(int(stored.size()))].split(QLatin1Char('|')).mid(1);
        if (chance(70)) {
            // Mostly the last document of a kind, which the rules let go, unless a day wrote it.
            const QStringList last = rows(QStringLiteral("SELECT Inddok, Numer, Data, Wskzam FROM mgdok WHERE indrmg = ? "
                                                         "And inddok = ? ORDER BY Val(Numer) DESC"),
                                          {registerId, row[0]});
            const QStringList newest = last.first().split(QLatin1Char('|'));
            const QString key = QStringLiteral("%1|%2|%3|").arg(registerId).arg(newest[0], newest[1]);
            if (std::any_of(stored.begin(), stored.end(), [&](const QString& r) { return r.startsWith(key); }))
                row = newest;
        }
        const QString what = QStringLiteral("usunięcie ") + row[0] + QLatin1Char(' ') + row[1] + QStringLiteral(" w ")
                             + QString::number(registerId);
        return Step{what, removed(row)};
    }
    // Deletes the document of `row` (kind, number, date, closed flag) of the current register.
    // As the warning advises, the MP of a deleted MR goes too, when its register lets it: an
    // MP left behind would hold the MR's number for ever; an MR whose MP must stay is kept.
    bool removed(const QStringList& row)
    {
        const QString senderName = zz::workingContext().RejestrNazwa;
        if (row[0] == QLatin1String("MR") && !pairedMpMayGo(row[1]))
            return false;
        if (!deleted(row))
            return false;
        if (row[0] == QLatin1String("MR")) {
            const int receiver = registerId == Main ? Second : Main;
            if (const std::optional<QString> mp =
                    znajdzAutoMP(db(), registerId, senderName, QStringLiteral("MR"), row[1], receiver)) {
                const int sender = registerId;
                use(receiver);
                const QStringList paired = rows(QStringLiteral("SELECT Inddok, Numer, Data, Wskzam FROM mgdok WHERE "
                                                               "indrmg = ? And inddok = 'MP' And numer = ?"),
                                                {receiver, *mp});
                deleted(paired.first().split(QLatin1Char('|')));
                use(sender);
            }
        }
        return true;
    }
    // Whether the MP of MR `number` may be deleted with it (nothing issued from it).
    bool pairedMpMayGo(const QString& number)
    {
        const int receiver = registerId == Main ? Second : Main;
        const std::optional<QString> mp = znajdzAutoMP(db(), registerId, zz::workingContext().RejestrNazwa,
                                                       QStringLiteral("MR"), number, receiver);
        QString product;
        return !mp || stock::MagazynMoznaUsunacDokP(db(), receiver, QStringLiteral("MP"), *mp, product);
    }
    // Deletes the document of `row` (kind, number, date, closed flag) of the current register.
    bool deleted(const QStringList& row)
    {
        UsuwanyDokument doc;
        doc.registerId = registerId;
        doc.kind = row[0];
        doc.number = row[1];
        doc.date = QDate::fromString(row[2], Qt::ISODate);
        doc.closed = row[3] != QLatin1String("0") && row[3] != QLatin1String("Null");
        return UsunDokument(db(), doc) == WynikUsuwania::Usuniety;
    }
    Step monthClosing(bool close)
    {
        // At most one month closed, so that most operations find an open month.
        if (close && read(QStringLiteral("SELECT count(*) FROM mgdok WHERE Wskzam <> 0")).value(0).toInt() > 0)
            close = false;
        dao::Workspace ws = zz::BaseWs();
        const stock::Okres month = close ? stock::okresDoZamkniecia(db()) : stock::okresDoOtwarcia(db());
        const QString what = (close ? QStringLiteral("zamknięcie ") : QStringLiteral("otwarcie ")) + month.text();
        if (month.isNull())
            return Step{what, false};
        return Step{what, close ? stock::ZamknijMiesiac(ws, db(), month) : stock::OtworzMiesiac(ws, db(), month)};
    }

    Step someStep()
    {
        if (chance(3))
            return startDay();
        const int which = pick(100);
        if (which < 26)
            return newReceipt();
        if (which < 46)
            return newIssue(false);
        if (which < 54)
            return newIssue(true);
        if (which < 84)
            return correction();
        if (which < 95)
            return deletion();
        return monthClosing(which < 97);
    }

    // ---- The days ----

    // Whether the month of `date` is closed in either register.
    bool closedMonth(QDate date)
    {
        for (int id : {Main, Second})
            if (stock::ZamknietyRejestr(db(), QStringLiteral("mgdok"), vb::Variant(QStringLiteral("swrmg")),
                                        vb::Variant(id), date.month(), date.year()))
                return true;
        return false;
    }
    Step startDay()
    {
        const QDate date = DayDates[pick(int(std::size(DayDates)))];
        if (closedMonth(date))
            return someStep();
        WalkDay d;
        d.registerId = chance(50) ? Main : Second;
        d.other = d.registerId == Main ? Second : Main;
        d.date = date;
        d.product = RandomProducts + 1 + pick(2);
        d.balance[0] = ledger.balance(Main);
        d.balance[1] = ledger.balance(Second);
        QStringList kinds{QStringLiteral("PZ"), QStringLiteral("PW"), QStringLiteral("ZW"),
                          QStringLiteral("P+"), QStringLiteral("MP"), QStringLiteral("BO")};
        for (int n = 3 + pick(3); n > 0; --n) {
            const QString kind = kinds.takeAt(pick(int(kinds.size())));
            d.script.push_back([this, kind] { return delivery(kind); });
        }
        for (int n = 5 + pick(5); n > 0; --n)
            d.script.push_back([this] { return dayAction(); });
        d.script.push_back([this] { return closeDay(); });
        day = std::move(d);
        ++days;
        return dayStep();
    }
    // The day's next operation; once its script is done, a random step.
    Step dayStep()
    {
        while (day && !day->script.empty()) {
            const std::function<std::optional<Step>()> next = std::move(day->script.front());
            day->script.pop_front();
            if (std::optional<Step> s = next())
                return *s;
        }
        day.reset();
        return someStep();
    }
    QString dayLabel(const QString& what) const
    {
        return QStringLiteral("dzień: ") + what + QStringLiteral(" (%1, towar %2)")
                                                     .arg(day->date.toString(Qt::ISODate))
                                                     .arg(day->product);
    }
    Step daySave(DokumentMagazynowy& doc, const QString& what)
    {
        Step s = saveStep(doc, dayLabel(what));
        if (s.stored && !doc.isCorrection())
            day->documents.push_back({registerId, pending.kind, newestNumber(registerId, pending.kind)});
        return s;
    }
    const HalfGrosz& someHalf() { return Halves[pick(int(std::size(Halves)))]; }
    QString someReceiptKind()
    {
        static const char* kinds[] = {"PZ", "PW", "ZW", "P+"};
        return QString::fromLatin1(kinds[pick(4)]);
    }

    // A delivery of the day's product on its date: a receipt of `kind` of one or two lines, an
    // opening-balance line, or an MP written by an MR of the other register.
    std::optional<Step> delivery(const QString& kind)
    {
        const HalfGrosz& h = someHalf();
        if (kind == QLatin1String("BO"))
            return openingLine(h);
        if (kind == QLatin1String("MP")) {
            use(day->other);
            DokumentMagazynowy doc = document(QStringLiteral("PZ"), day->date, {halfLine(day->product, h)});
            Step s = daySave(doc, QStringLiteral("dostawa do przesunięcia"));
            if (s.stored) {
                const QString number = day->documents.back().number;
                const std::int64_t quantity = h.quantity;
                day->script.push_front([this, number, quantity] { return transfer(number, quantity); });
            }
            return s;
        }
        use(day->registerId);
        std::vector<LiniaDokumentu> lines{halfLine(day->product, h)};
        if (chance(20))
            lines.push_back(halfLine(day->product, someHalf()));
        DokumentMagazynowy doc = document(kind, day->date, lines);
        return daySave(doc, QStringLiteral("dostawa"));
    }
    // The MR of the other register's delivery `number`, whose MP comes in to the day's register.
    std::optional<Step> transfer(const QString& number, std::int64_t quantity)
    {
        use(day->other);
        const QString source = stock::sourceText({day->other, QStringLiteral("PZ"), number, 1});
        DokumentMagazynowy doc = document(QStringLiteral("MR"), day->date,
                                          {walkLine(day->product, double(quantity) / 1000.0, vb::Currency(), source)});
        doc.autoMP = zz::workingContext().AutoMP;
        // An MP whose MR was deleted without it (the random steps leave one behind when its
        // register would not let it go) holds the MR's number: the save must refuse that number.
        const QString proposed = stock::NumerNastepny(db(), QStringLiteral("mgdok"), QStringLiteral("swrmg"),
                                                      QStringLiteral("data"), day->other, QStringLiteral("MR"),
                                                      vb::Date::fromQDate(day->date));
        const bool held = znajdzAutoMP(db(), day->other, zz::workingContext().RejestrNazwa, QStringLiteral("MR"),
                                       proposed, day->registerId)
                              .has_value();
        Step s = daySave(doc, QStringLiteral("przesunięcie"));
        if (held) {
            s.mustStore = false;
            if (s.stored)
                s.broken << QStringLiteral("MR %1 stored, though an MP of the other register names it").arg(proposed);
        }
        return s;
    }
    // A new line of the opening balance, its lot dated the day.
    std::optional<Step> openingLine(const HalfGrosz& h)
    {
        use(day->registerId);
        // The line as the sheet window adds it, with its product's data, then written.
        const int position = stock::NastepnaPozycjaRem(db(), registerId, stock::ArkuszBO);
        exec(QStringLiteral("INSERT INTO mgrem (Indrmg, Inddok, Numer, Pozycja, Data, Indpro, Symbol, Numkat, Nazwa, "
                            "Indjed, Ilosc, Cenazak) SELECT ?, 'BO', '0', ?, ?, Indpro, Symbol, Numkat, Nazwa, Indjed, "
                            "0, 0 FROM swpro WHERE Indpro = ?"),
             {registerId, position, vb::Date::fromQDate(day->date), day->product});
        Step s{dayLabel(QStringLiteral("remanent początkowy, pozycja %1").arg(position)),
               writeOpeningLine(position, h.quantity, h.price), true};
        if (s.stored)
            day->openingLines.push_back(position);
        else
            exec(QStringLiteral("DELETE FROM mgrem WHERE Indrmg = ? AND Numer = '0' AND Pozycja = ?"),
                 {registerId, position});
        return s;
    }
    bool writeOpeningLine(int position, std::int64_t quantity, std::int64_t price)
    {
        const stock::SheetLineEdit edit{registerId, stock::ArkuszBO, position, day->product,
                                        stock::Quantity::fromThousandths(quantity), vb::Currency::fromRaw(price), QString(),
                                        vb::Date::fromQDate(day->date)};
        return stock::WpiszBO(zz::BaseWs(), db(), edit);
    }

    // What each lot of the day's product in its register holds, and those holding anything in
    // the order the register takes them.
    std::vector<std::pair<const LedgerSnapshot::Delivery*, std::int64_t>> dayLots()
    {
        const auto holds = EntryOrder::holdings(ledger, day->registerId, 0);
        QStringList lost;
        std::vector<std::pair<const LedgerSnapshot::Delivery*, std::int64_t>> out;
        for (const LedgerSnapshot::Delivery* d :
             entries.lotsInOrder(ledger, day->registerId, day->product, fifo(day->registerId), holds, lost))
            out.push_back({d, holds.at(d->key)});
        return out;
    }
    // The day's issues standing in its register (not its MR), and its receipts there.
    std::vector<DayDocument> dayDocuments(bool issues) const
    {
        std::vector<DayDocument> out;
        for (const DayDocument& d : day->documents)
            if (d.registerId == day->registerId && (stock::KierunekDok(d.kind) < 0) == issues
                && d.kind != QLatin1String("MP"))
                out.push_back(d);
        return out;
    }

    std::optional<Step> dayAction()
    {
        const int which = pick(100);
        if (which < 32)
            return dayIssue();
        if (which < 46)
            return removeDayIssue();
        if (which < 64)
            return correctDayIssue();
        if (which < 82)
            return correctDayDelivery();
        if (which < 94)
            return daySplit();
        return delivery(someReceiptKind());
    }
    // An issue of the day's product on its date: the lots used up in order, a quantity of the
    // halves, or a named delivery, wholly or in part.
    std::optional<Step> dayIssue()
    {
        const auto lots = dayLots();
        std::int64_t left = 0;
        for (const auto& [lot, holds] : lots)
            left += holds;
        if (left == 0)
            return delivery(someReceiptKind());
        use(day->registerId);
        std::vector<LiniaDokumentu> lines;
        for (int n = chance(30) ? 2 : 1; n > 0 && left > 0; --n) {
            const int variant = pick(100);
            std::int64_t quantity = 0;
            QString source;
            if (variant < 40) {
                const std::size_t upTo = std::size_t(pick(int(lots.size())));
                for (std::size_t i = 0; i <= upTo; ++i)
                    quantity += lots[i].second;
            } else if (variant < 70) {
                quantity = someHalf().quantity;
            } else {
                const auto& [lot, holds] = lots[std::size_t(pick(int(lots.size())))];
                quantity = chance(50) ? holds : std::min(holds, someHalf().quantity);
                source = stock::sourceText(
                    {lot->registerId, QString::fromStdString(lot->kind), QString::fromStdString(lot->number), lot->position});
            }
            quantity = std::min(quantity, left);
            left -= quantity;
            lines.push_back(walkLine(day->product, double(quantity) / 1000.0, vb::Currency(), source));
        }
        static const char* kinds[] = {"WZ", "RW", "PL", "P-"};
        DokumentMagazynowy doc = document(QString::fromLatin1(kinds[pick(4)]), day->date, lines);
        return daySave(doc, QStringLiteral("rozchód"));
    }
    // The newest of the day's issues of a kind deleted: its lots come back.
    std::optional<Step> removeDayIssue()
    {
        std::map<QString, DayDocument> newest;
        for (const DayDocument& d : dayDocuments(true))
            newest[d.kind] = d;
        if (newest.empty())
            return dayIssue();
        auto it = newest.begin();
        std::advance(it, pick(int(newest.size())));
        return takeBack(it->second);
    }
    // One of the day's issues corrected: saved unchanged (drawing its named lots again), drawn
    // again by the method, one line's quantity changed, or its lines made one.
    std::optional<Step> correctDayIssue()
    {
        const std::vector<DayDocument> issues = dayDocuments(true);
        if (issues.empty())
            return dayIssue();
        const DayDocument d = issues[std::size_t(pick(int(issues.size())))];
        use(d.registerId);
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), d.registerId, d.kind, d.number);
        if (!doc)
            return Step{dayLabel(QStringLiteral("brak dokumentu ") + d.kind + QLatin1Char(' ') + d.number), false, true};
        const int variant = pick(100);
        QString what = QStringLiteral("poprawa rozchodu bez zmian");
        if (variant >= 20) {
            for (LiniaDokumentu& l : doc->lines)
                l.source.clear();
            what = QStringLiteral("poprawa rozchodu metodą magazynu");
        }
        if (variant >= 50 && variant < 75) {
            LiniaDokumentu& l = doc->lines[std::size_t(pick(int(doc->lines.size())))];
            l.quantity = double(someHalf().quantity) / 1000.0;
            what = QStringLiteral("poprawa ilości rozchodu");
        } else if (variant >= 75) {
            std::int64_t total = 0;
            for (const LiniaDokumentu& l : doc->lines)
                total += exact::thousandths(l.quantity);
            doc->lines.resize(1);
            doc->lines[0].quantity = double(total) / 1000.0;
            what = QStringLiteral("poprawa rozchodu w jedną pozycję");
        }
        return saveStep(*doc, dayLabel(what));
    }
    // One of the day's receipts corrected: its price alone, or its quantity raised (a lot used
    // up comes back) or lowered to what was issued and a little; or an opening-balance line
    // raised or re-priced.
    std::optional<Step> correctDayDelivery()
    {
        const std::vector<DayDocument> receipts = dayDocuments(false);
        const int choices = int(receipts.size() + day->openingLines.size());
        if (choices == 0)
            return delivery(someReceiptKind());
        use(day->registerId);
        const int chosen = pick(choices);
        if (chosen >= int(receipts.size()))
            return correctOpeningLine(day->openingLines[std::size_t(chosen) - receipts.size()]);
        const DayDocument d = receipts[std::size_t(chosen)];
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), d.registerId, d.kind, d.number);
        if (!doc)
            return Step{dayLabel(QStringLiteral("brak dokumentu ") + d.kind + QLatin1Char(' ') + d.number), false, true};
        LiniaDokumentu& l = doc->lines[std::size_t(pick(int(doc->lines.size())))];
        const std::int64_t quantity = exact::thousandths(l.quantity);
        const auto holds = EntryOrder::holdings(ledger, d.registerId, 0);
        const auto held = holds.find(keyHash(d.registerId, d.kind, d.number, l.lp));
        const std::int64_t issued = quantity - (held == holds.end() ? 0 : held->second);
        const int variant = pick(100);
        QString what;
        if (variant < 45) {
            l.price = vb::Currency::fromRaw(someHalf().price);
            what = QStringLiteral("poprawa ceny przychodu");
        } else if (variant < 80 || issued == quantity) {
            l.quantity = double(quantity + someHalf().quantity) / 1000.0;
            what = QStringLiteral("poprawa przychodu w górę");
        } else {
            l.quantity = double(issued + (quantity - issued) / 2) / 1000.0;
            what = QStringLiteral("poprawa przychodu w dół");
        }
        l.value = valueOf(l.quantity, l.price);
        return saveStep(*doc, dayLabel(what));
    }
    std::optional<Step> correctOpeningLine(int position)
    {
        const std::uint64_t key = keyHash(day->registerId, QStringLiteral("BO"), QStringLiteral("0"), position);
        std::int64_t quantity = 0, price = 0;
        for (const LedgerSnapshot::Delivery& d : ledger.deliveries)
            if (d.opening && d.key == key) {
                quantity = d.quantity;
                price = d.price.raw();
            }
        QString what = QStringLiteral("poprawa remanentu w górę");
        if (chance(40)) {
            price = someHalf().price;
            what = QStringLiteral("poprawa ceny remanentu");
        } else {
            quantity += someHalf().quantity;
        }
        return Step{dayLabel(what + QStringLiteral(", pozycja %1").arg(position)),
                    writeOpeningLine(position, quantity, price), true};
    }
    // A delivery used up exactly by issues of several parts, then its price changed alone.
    std::optional<Step> daySplit()
    {
        const ExactSplit& split = Splits[pick(int(std::size(Splits)))];
        const std::int64_t price = split.price ? split.price : someHalf().price;
        use(day->registerId);
        DokumentMagazynowy doc = document(someReceiptKind(), day->date,
                                          {walkLine(day->product, double(split.received) / 1000.0,
                                                    vb::Currency::fromRaw(price))});
        Step s = daySave(doc, QStringLiteral("dostawa do podziału"));
        if (!s.stored)
            return s;
        const DayDocument receipt = day->documents.back();
        const QString source = stock::sourceText({receipt.registerId, receipt.kind, receipt.number, 1});
        std::vector<std::function<std::optional<Step>()>> then;
        const auto issue = [this, source](std::vector<std::int64_t> parts) -> std::optional<Step> {
            use(day->registerId);
            std::vector<LiniaDokumentu> lines;
            for (const std::int64_t q : parts)
                lines.push_back(walkLine(day->product, double(q) / 1000.0, vb::Currency(), source));
            DokumentMagazynowy doc = document(QStringLiteral("WZ"), day->date, lines);
            return daySave(doc, QStringLiteral("rozchód części dostawy"));
        };
        if (split.oneDocument)
            then.push_back([issue, split] { return issue(split.parts); });
        else
            for (const std::int64_t q : split.parts)
                then.push_back([issue, q] { return issue({q}); });
        then.push_back([this, receipt]() -> std::optional<Step> {
            use(receipt.registerId);
            std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), receipt.registerId, receipt.kind, receipt.number);
            if (!doc)
                return Step{dayLabel(QStringLiteral("brak dokumentu ") + receipt.number), false, true};
            for (LiniaDokumentu& l : doc->lines) {
                std::int64_t other = someHalf().price;
                while (other == l.price.raw())
                    other = someHalf().price;
                l.price = vb::Currency::fromRaw(other);
                l.value = valueOf(l.quantity, l.price);
            }
            return saveStep(*doc, dayLabel(QStringLiteral("poprawa ceny rozchodowanej dostawy")));
        });
        if (chance(50))
            then.push_back([this]() -> std::optional<Step> {
                const DayDocument d = dayDocuments(true).back();
                use(d.registerId);
                std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), d.registerId, d.kind, d.number);
                if (!doc)
                    return Step{dayLabel(QStringLiteral("brak dokumentu ") + d.number), false, true};
                return saveStep(*doc, dayLabel(QStringLiteral("poprawa rozchodu części bez zmian")));
            });
        for (auto it = then.rbegin(); it != then.rend(); ++it)
            day->script.push_front(*it);
        return s;
    }
    // A document of the day deleted (an MR with its MP).
    std::optional<Step> takeBack(const DayDocument& d)
    {
        use(d.registerId);
        const QStringList found = rows(QStringLiteral("SELECT Inddok, Numer, Data, Wskzam FROM mgdok WHERE indrmg = ? "
                                                      "And inddok = ? And numer = ?"),
                                       {d.registerId, d.kind, d.number});
        Step s{dayLabel(QStringLiteral("usunięcie ") + d.kind + QLatin1Char(' ') + d.number), false, true};
        if (found.isEmpty())
            return s;
        s.stored = removed(found.first().split(QLatin1Char('|')));
        if (s.stored)
            std::erase_if(day->documents, [&](const DayDocument& o) {
                return o.registerId == d.registerId && o.kind == d.kind && o.number == d.number;
            });
        return s;
    }
    // The end of a day: kept when its rounding keeps the value balance of both registers
    // within what the days may move it, else taken back, issues first, the newest first.
    std::optional<Step> closeDay()
    {
        const std::int64_t drift[2] = {ledger.balance(Main) - day->balance[0], ledger.balance(Second) - day->balance[1]};
        if (keptDrift[0] + drift[0] <= KeptDrift && keptDrift[1] + drift[1] <= KeptDrift) {
            keptDrift[0] += drift[0];
            keptDrift[1] += drift[1];
            ++keptDays;
            return std::nullopt;
        }
        std::vector<std::function<std::optional<Step>()>> back;
        for (const bool issues : {true, false})
            for (auto it = day->documents.rbegin(); it != day->documents.rend(); ++it)
                if ((stock::KierunekDok(it->kind) < 0 && it->kind != QLatin1String("MR")) == issues) {
                    const DayDocument d = *it;
                    back.push_back([this, d] { return takeBack(d); });
                }
        for (const int position : day->openingLines)
            back.push_back([this, position]() -> std::optional<Step> {
                use(day->registerId);
                return Step{dayLabel(QStringLiteral("usunięcie remanentu, pozycja %1").arg(position)),
                            stock::UsunPozycjeRem(zz::BaseWs(), db(), day->registerId, stock::ArkuszBO, position,
                                                  QStringLiteral("Remanent")),
                            true};
            });
        back.push_back([this]() -> std::optional<Step> {
            Step s{dayLabel(QStringLiteral("cofnięty"))};
            for (int id : {Main, Second})
                if (ledger.balance(id) != day->balance[id - 1])
                    s.broken << QStringLiteral("the day taken back left the value balance of register %1 at %2, "
                                               "not %3")
                                    .arg(id)
                                    .arg(exact::text(ledger.balance(id)), exact::text(day->balance[id - 1]));
            return s;
        });
        for (auto it = back.rbegin(); it != back.rend(); ++it)
            day->script.push_front(*it);
        return std::nullopt;
    }
    // During a day: the line editor's list of deliveries of its product stands in the model's
    // order (lots holding nothing, which the list shows too, left aside).
    QStringList deliveryListInOrder()
    {
        const int id = day->registerId;
        const auto holds = EntryOrder::holdings(ledger, id, 0);
        QStringList lost;
        QStringList must;
        for (const LedgerSnapshot::Delivery* d : entries.lotsInOrder(ledger, id, day->product, fifo(id), holds, lost))
            must << QString::fromStdString(d->kind + ' ' + d->number) + QStringLiteral(" poz. ")
                        + QString::number(d->position);
        QStringList listed;
        for (const Dostawa& d : dostawyProduktu(db(), id, day->product, fifo(id))) {
            const QStringList parts = d.reference.split(stock::SourceSeparator);
            const auto h = holds.find(keyHash(id, parts.value(1), parts.value(2), parts.value(3).toInt()));
            if (h != holds.end() && h->second > 0)
                listed << parts.value(1) + QLatin1Char(' ') + parts.value(2) + QStringLiteral(" poz. ") + parts.value(3);
        }
        if (listed == must)
            return lost;
        return lost << QStringLiteral("the deliveries of product %1 in register %2 are listed otherwise than the "
                                      "model:\n  must:   %3\n  listed: %4")
                           .arg(day->product)
                           .arg(id)
                           .arg(must.join(QStringLiteral("; ")), listed.join(QStringLiteral("; ")));
    }

    // The walk's answers: No to the engine's consistency questions, of which only a named
    // delivery holding too little may come from a consistent ledger (every other one is kept),
    // and to "correct instead of deleting?"; Yes to every other question during a day, and to
    // nine in ten otherwise.
    int answer(const QString& text, int style)
    {
        if (text.contains(QStringLiteral("Błąd świadczy o utracie spójności bazy"))) {
            if (!text.startsWith(QStringLiteral("Brak wystarczającej ilości towaru w magazynie.")))
                inconsistent << text;
            return ui::vbNo;
        }
        const int buttons = style & 7;
        if (buttons != ui::vbYesNo && buttons != ui::vbYesNoCancel)
            return ui::vbOK;
        if (text == tylkoOstatniKomunikat())
            return ui::vbNo;
        if (day)
            return ui::vbYes;
        return chance(90) ? ui::vbYes : ui::vbNo;
    }

    std::unique_ptr<LedgerRules> rules;
    LedgerSnapshot ledger; // as it stands before the next operation
    EntryOrder entries;
    PendingSave pending;
    std::optional<WalkDay> day;
    std::int64_t keptDrift[2] = {0, 0};
    int days = 0, keptDays = 0;
    std::mt19937 random;
    std::uint32_t seed = WalkSeed;
    int steps = WalkSteps;
    bool tracing = false;
    int registerId = Main;
    QStringList inconsistent;
};

// The rows of `before` and `after` that differ, a few of each table.
QStringList changedRows(const std::map<QString, QStringList>& before, const std::map<QString, QStringList>& after)
{
    QStringList out;
    for (const auto& [table, was] : before) {
        const QStringList now = after.count(table) ? after.at(table) : QStringList();
        if (now == was)
            continue;
        int shown = 0;
        for (const QString& row : was)
            if (!now.contains(row) && shown++ < 5)
                out << table + QStringLiteral(" was: ") + row;
        shown = 0;
        for (const QString& row : now)
            if (!was.contains(row) && shown++ < 5)
                out << table + QStringLiteral(" now: ") + row;
        if (now.size() != was.size())
            out << table + QStringLiteral(": %1 rows, then %2").arg(was.size()).arg(now.size());
    }
    return out;
}

TEST_F(LedgerWalk, TheLedgerHoldsAfterEveryOperationAndTheConsistencyTestFindsNothingAndChangesNothing)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    AnsweringPrompts boxes([this](const QString& text, int style) { return answer(text, style); });
    ui::ScopedPrompt scope(&boxes);
    std::vector<QString> done;
    std::map<QString, std::pair<int, int>> tally; // kind of step: stored, refused
    for (int step = 1; step <= steps; ++step) {
        if (!day) {
            const int wanted = chance(60) ? Main : Second;
            if (wanted != registerId)
                use(wanted);
        }
        const long writesBefore = committedWrites();
        const qsizetype errorsBefore = reportedLabels().size();
        const qsizetype boxesBefore = boxes.shown.size();
        pending = PendingSave{};
        const Step s = day ? dayStep() : someStep();
        done.push_back(s.what);
        auto& count = tally[s.what.section(QLatin1Char(' '), 0, 1)];
        (s.stored ? count.first : count.second)++;

        LedgerSnapshot after = rules->read();
        QStringList broken = rules->violations(after) + s.broken;
        if (!s.stored && committedWrites() != writesBefore)
            broken << QStringLiteral("a refused operation changed the ledger");
        if (s.mustStore && !s.stored)
            broken << QStringLiteral("refused, though the ledger allows it");
        for (const QString& text : std::as_const(inconsistent))
            broken << QStringLiteral("the engine found the ledger inconsistent: ") + text;
        if (reportedLabels().size() != errorsBefore)
            broken << QStringLiteral("errors reported: ") + reportedLabels().mid(errorsBefore).join(QLatin1Char(','));
        if (s.stored)
            broken << settle(after);
        if (tracing && s.stored)
            trace(step, s, after);
        ledger = std::move(after);
        if (day)
            broken << deliveryListInOrder();
        if (!broken.isEmpty()) {
            QStringList recent;
            for (std::size_t i = done.size() > 8 ? done.size() - 8 : 0; i < done.size(); ++i)
                recent << QString::number(i + 1) + QStringLiteral(". ") + done[i];
            ADD_FAILURE() << "seed " << seed << ", operation " << step << " (" << s.what.toStdString()
                          << (s.stored ? ", stored" : ", refused") << "):\n"
                          << broken.join(QLatin1Char('\n')).toStdString() << "\nthe last operations:\n"
                          << recent.join(QLatin1Char('\n')).toStdString() << "\nits boxes:\n"
                          << boxes.shown.mid(boxesBefore).join(QLatin1Char('\n')).toStdString();
            return;
        }
    }
    QStringList summary;
    for (const auto& [what, count] : tally)
        summary << QStringLiteral("%1 %2/%3").arg(what).arg(count.first).arg(count.second);
    std::cout << "ledger walk, seed " << seed << ", " << steps << " operations (stored/refused): "
              << summary.join(QStringLiteral(", ")).toStdString() << "; days " << days << ", kept " << keptDays
              << std::endl;

    for (int id : {Main, Second}) {
        SCOPED_TRACE(id);
        const std::map<QString, QStringList> before = rules->everyTable({QStringLiteral("zapisy")});
        stock::ConsistencyFindings findings;
        stock::ConsistencyProgress progress;
        stock::ConsistencyContext ctx{zz::BaseWs(), db(), id, findings, progress};
        EXPECT_EQ(stock::WykonajTest(ctx, stock::ConsistencySteps::standard()), stock::RunOutcome::NoFindings)
            << "seed " << seed << ": " << progress.action().toStdString();
        for (const stock::ConsistencyRow& r : findings.rows())
            if (!r.lp.isEmpty())
                ADD_FAILURE() << "seed " << seed << ": " << r.lp.toStdString() << ' ' << r.nazwa.toStdString() << ' '
                              << r.kartoteka.toStdString() << ' ' << r.ilosc << ' ' << r.cena.toDouble() << ' '
                              << r.zrodlo.toStdString();
        const QStringList changed = changedRows(before, rules->everyTable({QStringLiteral("zapisy")}));
        EXPECT_TRUE(changed.isEmpty()) << "seed " << seed << ": the check run of register " << id << " changed rows:\n"
                                       << changed.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace documents::testing
