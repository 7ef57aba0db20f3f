// A randomized walk through the whole document layer on two registers and four products:
// new receipts and issues (some drawing from a named delivery), MRs with their automatic MP,
// corrections of stored documents (quantities, prices, dates, products, lines copied in from
// another document, or nothing changed), deletions, month closing and reopening, each through
// the real model save, correction loader and delete. After every operation, committed or
// refused, the ledger must hold (ledger_invariants_test_support.h), a refused one must have
// changed nothing, no error may have been reported and the engine must never have found the
// ledger inconsistent; at the end the consistency test's check run finds nothing. The seed
// is fixed and named in every failure; ZZ_LEDGER_WALK_SEED and ZZ_LEDGER_WALK_STEPS try others.
#include <iostream>
#include <random>
#include <gtest/gtest.h>

#include "documents/answering_prompts_test_support.h"
#include "documents/auto_mp.h"
#include "documents/document_copy.h"
#include "documents/document_delete.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"
#include "documents/ledger_invariants_test_support.h"
#include "platform/vb/numbers.h"
#include "stock/document_checks.h"
#include "stock/document_kind.h"
#include "stock/month_closing.h"
#include "stock/source_text.h"
#include "stocktaking/consistency_run.h"

namespace documents::testing {
namespace {

constexpr std::uint32_t WalkSeed = 540554;
constexpr int WalkSteps = 2000;
// The issue lines whose value had to be rounded to the cent.
const char* const InexactIssues =
    "SELECT count(*) FROM mgpoz WHERE Rodzaj < 0 AND ABS(WartNetto - Ilosc * Cenazak) > 0.000001";

struct WalkProduct {
    int id;
    const char* name;
};
const WalkProduct WalkProducts[] = {{1, "Śruba M8"}, {2, "Nakrętka M8"}, {3, "Podkładka M8"}, {4, "Wkręt 4x30"}};

// What one operation did: its description and whether it was stored.
struct Step {
    QString what;
    bool stored = false;
};

class LedgerWalk : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Podkładka M8', 'P8', 1, "
                            "'szt', '23'), ('Wkręt 4x30', 'W4', 1, 'szt', '23')"));
        exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;RW;PW;ZW;MP;MR;P+;P-;PL;'"));
        exec(QStringLiteral("UPDATE swrmg SET Metoda = 'LIFO' WHERE indrmg = 2"));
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
        random.seed(seed);
        rules = std::make_unique<LedgerRules>(db().Name());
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
    // Quantities in eighths and prices in steps of 0.08 give values exact to the cent, as
    // the consistency test's value balance needs of so many documents; a few issue lines of
    // three decimals (0.333, 0.667) are valued to the cent by rounding.
    double receiptQuantity()
    {
        static const double q[] = {1, 2, 3, 5, 8, 10, 12.5, 0.75, 20, 4.125};
        return q[pick(10)];
    }
    double issueQuantity()
    {
        static const double q[] = {0.125, 0.5, 1, 1, 2, 2.125, 3, 0.375, 4, 6};
        if (chance(8) && rules->rows(InexactIssues).value(0).toInt() < 6)
            return chance(50) ? 0.333 : 0.667;
        return q[pick(10)];
    }
    vb::Currency aPrice() { return vb::Currency::fromRaw(800 * (1 + pick(300))); }
    static vb::Currency valueOf(double quantity, vb::Currency price)
    {
        return vb::Currency::fromDouble(vb::Round(quantity * price.toDouble(), 2));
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
    int someProduct() { return 1 + pick(4); }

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
        const QStringList held = read(
            QStringLiteral("SELECT DISTINCT Indpro FROM mgkar WHERE Indrmg = %1 AND Ilosc > 0 ORDER BY Indpro").arg(registerId));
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

    // The register's stored documents: kind, number, date, closed flag.
    QStringList storedDocuments() const
    {
        return read(QStringLiteral("SELECT Inddok, Numer, Data, Wskzam FROM mgdok WHERE Indrmg = %1 ORDER BY Inddok, Numer")
                        .arg(registerId));
    }
    // What the walk reads to choose its next step, through the rules' own connection.
    QStringList read(const QString& sql) const { return rules->rows(sql.toUtf8().constData()); }

    Step saveStep(DokumentMagazynowy& doc, const QString& what)
    {
        const QString label = what + QLatin1Char(' ') + doc.kind + QLatin1Char(' ')
                              + (doc.isCorrection() ? doc.storedNumber : QStringLiteral("(nowy)")) + QStringLiteral(" w ")
                              + QString::number(registerId);
        return Step{label, ZapiszDokument(doc)};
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

    // Lines copied from a stored document of either register, as "Wczytaj" gives them.
    std::vector<LiniaDokumentu> copiedLines()
    {
        const QStringList all = read(QStringLiteral("SELECT Indrmg, Inddok, Numer FROM mgdok ORDER BY Indrmg, Inddok, Numer"));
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
        const QStringList stored = storedDocuments();
        if (stored.isEmpty())
            return newReceipt();
        const QStringList row = stored[pick(int(stored.size()))].split(QLatin1Char('|'));
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), registerId, row[0], row[1]);
        if (!doc)
            return Step{QStringLiteral("brak dokumentu ") + row.join(QLatin1Char(' ')), false};
        doc->autoMP = doc->kind == QLatin1String("MR") && zz::workingContext().AutoMP;
        const QString what = stock::KierunekDok(doc->kind) > 0 ? changeReceipt(*doc) : changeIssue(*doc);
        return saveStep(*doc, QStringLiteral("poprawa (") + what + QLatin1Char(')'));
    }

    Step deletion()
    {
        const QStringList stored = storedDocuments();
        if (stored.isEmpty())
            return newIssue(false);
        QStringList row = stored[pick(int(stored.size()))].split(QLatin1Char('|'));
        if (chance(70)) {
            // Mostly the last document of a kind, which the rules let go.
            const QStringList last = rows(QStringLiteral("SELECT Inddok, Numer, Data, Wskzam FROM mgdok WHERE indrmg = ? "
                                                         "And inddok = ? ORDER BY Val(Numer) DESC"),
                                          {registerId, row[0]});
            row = last.first().split(QLatin1Char('|'));
        }
        const QString what = QStringLiteral("usunięcie ") + row[0] + QLatin1Char(' ') + row[1] + QStringLiteral(" w ")
                             + QString::number(registerId);
        const QString senderName = zz::workingContext().RejestrNazwa;
        if (row[0] == QLatin1String("MR") && !pairedMpMayGo(row[1]))
            return Step{what, false};
        if (!deleted(row))
            return Step{what, false};
        // As the warning advises, the MP of a deleted MR goes too, when its register lets it:
        // an MP left behind would hold the MR's number for ever.
        if (row[0] == QLatin1String("MR")) {
            const int receiver = registerId == Main ? Second : Main;
            if (const std::optional<QString> mp =
                    znajdzAutoMP(db(), registerId, senderName, QStringLiteral("MR"), row[1], receiver)) {
                const int sender = registerId;
                useRegister(registerId = receiver);
                const QStringList paired = rows(QStringLiteral("SELECT Inddok, Numer, Data, Wskzam FROM mgdok WHERE "
                                                               "indrmg = ? And inddok = 'MP' And numer = ?"),
                                                {receiver, *mp});
                deleted(paired.first().split(QLatin1Char('|')));
                useRegister(registerId = sender);
            }
        }
        return Step{what, true};
    }
    // Whether the MP of MR `number` may be deleted with it (nothing issued from it); an MR
    // whose MP must stay is kept, or its number could never be used again.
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

    // The walk's answers: Yes to nine questions in ten (No to "correct instead of
    // deleting?"), No to the engine's consistency questions, of which only a named delivery
    // holding too little may come from a consistent ledger; every other one is kept.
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
        return chance(90) ? ui::vbYes : ui::vbNo;
    }

    std::unique_ptr<LedgerRules> rules;
    std::mt19937 random;
    std::uint32_t seed = WalkSeed;
    int steps = WalkSteps;
    int registerId = Main;
    QStringList inconsistent;
};

TEST_F(LedgerWalk, TheLedgerHoldsAfterEveryOperationAndTheConsistencyTestFindsNothing)
{
    SCOPED_TRACE("seed " + std::to_string(seed));
    AnsweringPrompts boxes([this](const QString& text, int style) { return answer(text, style); });
    ui::ScopedPrompt scope(&boxes);
    std::vector<QString> done;
    std::map<QString, std::pair<int, int>> tally; // kind of step: stored, refused
    for (int step = 1; step <= steps; ++step) {
        const int wanted = chance(60) ? Main : Second;
        if (wanted != registerId) {
            registerId = wanted;
            useRegister(registerId);
        }
        const long writesBefore = committedWrites();
        const qsizetype errorsBefore = reportedLabels().size();
        const Step s = someStep();
        done.push_back(s.what);
        auto& count = tally[s.what.section(QLatin1Char(' '), 0, 1)];
        (s.stored ? count.first : count.second)++;

        QStringList broken = rules->violations();
        if (!s.stored && committedWrites() != writesBefore)
            broken << QStringLiteral("a refused operation changed the ledger");
        for (const QString& text : std::as_const(inconsistent))
            broken << QStringLiteral("the engine found the ledger inconsistent: ") + text;
        if (reportedLabels().size() != errorsBefore)
            broken << QStringLiteral("errors reported: ") + reportedLabels().mid(errorsBefore).join(QLatin1Char(','));
        if (!broken.isEmpty()) {
            QStringList recent;
            for (std::size_t i = done.size() > 6 ? done.size() - 6 : 0; i < done.size(); ++i)
                recent << QString::number(i + 1) + QStringLiteral(". ") + done[i];
            ADD_FAILURE() << "seed " << seed << ", operation " << step << " (" << s.what.toStdString()
                          << (s.stored ? ", stored" : ", refused") << "):\n"
                          << broken.join(QLatin1Char('\n')).toStdString() << "\nthe last operations:\n"
                          << recent.join(QLatin1Char('\n')).toStdString() << "\nthe last boxes:\n"
                          << boxes.shown.mid(std::max<qsizetype>(0, boxes.shown.size() - 4))
                                 .join(QLatin1Char('\n'))
                                 .toStdString();
            return;
        }
    }
    QStringList summary;
    for (const auto& [what, count] : tally)
        summary << QStringLiteral("%1 %2/%3").arg(what).arg(count.first).arg(count.second);
    std::cout << "ledger walk, seed " << seed << ", " << steps << " operations (stored/refused): "
              << summary.join(QStringLiteral(", ")).toStdString() << std::endl;

    for (int id : {Main, Second}) {
        SCOPED_TRACE(id);
        stock::ConsistencyFindings findings;
        stock::ConsistencyProgress progress;
        stock::ConsistencyContext ctx{zz::BaseWs(), db(), id, findings, progress};
        EXPECT_EQ(stock::WykonajTest(ctx, stock::ConsistencySteps::standard()), stock::RunOutcome::NoFindings)
            << "seed " << seed << ": " << progress.action().toStdString();
        for (const stock::ConsistencyRow& r : findings.rows())
            if (!r.lp.isEmpty())
                ADD_FAILURE() << r.lp.toStdString() << ' ' << r.nazwa.toStdString() << ' ' << r.kartoteka.toStdString()
                              << ' ' << r.ilosc << ' ' << r.cena.toDouble() << ' ' << r.zrodlo.toStdString();
    }
}

} // namespace
} // namespace documents::testing
