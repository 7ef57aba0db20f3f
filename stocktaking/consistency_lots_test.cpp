// The stock-lot step: its finding codes and rows, the lots it deletes and skips, its repairs
// with the opening-balance box ticked and unticked followed by a re-test, a sheet line that
// cannot take its lot (rolled back, the walk goes on), its error labels and its limit.
#include "stocktaking/consistency_lots.h"

#include <gtest/gtest.h>

#include "stocktaking/consistency_test_fixture.h"

namespace stock::testing {
namespace {

struct ExpectedLotFinding {
    const char* source;
    const char* code;
    const char* text;
    float received, issued, remaining;
};

class ConsistencyLotsTest : public ConsistencyTest {
protected:
    // One lot for every finding code and every repair case, in register 1; the lots of
    // product 1 are walked before those of product 2.
    void everyCase()
    {
        // A, #M01: an opening-balance lot without its sheet line, 2 issued from it.
        lot("BO", "0", 1, 1, 5, 7, 2);
        docLine("WZ", "1", 1, -1, 1, 2, 2, "BO", "0", 1);
        // C, #M02: sheet 10, 3 issued, the lot holds 6 instead of 7.
        sheetLine(2, 1, 10, 2);
        lot("BO", "0", 2, 1, 6, 10, 2);
        docLine("WZ", "1", 2, -1, 1, 3, 2, "BO", "0", 2);
        // D, #M03: sheet 2 but 3 issued; the lot holds 1.
        sheetLine(3, 2, 2, 4);
        lot("BO", "0", 3, 2, 1, 2, 4);
        docLine("WZ", "1", 3, -1, 2, 3, 4, "BO", "0", 3);
        // C, #M03: received equal to issued, 1 left.
        sheetLine(4, 2, 3, 4);
        lot("BO", "0", 4, 2, 1, 3, 4);
        docLine("WZ", "5", 1, -1, 2, 3, 4, "BO", "0", 4);
        // B (ticked) or nothing (D unticked), #M03: a sheet quantity of 0, 1 issued, 2 left.
        sheetLine(5, 1, 0, 2);
        lot("BO", "0", 5, 1, 2, 0, 2);
        docLine("WZ", "1", 4, -1, 1, 1, 2, "BO", "0", 5);
        // E, #M05: no receipt line at all.
        lot("PZ", "1", 1, 1, 4, 4, 3);
        // E, #M05: the receipt line at the lot's place carries another product.
        lot("PZ", "2", 1, 1, 3, 3, 3);
        docLine("PZ", "2", 1, 1, 2, 3, 3, "PZ", "2", 1);
        // F, #M06: received 10, 4 issued, 5 left.
        lot("PZ", "1", 2, 2, 5, 9, 3);
        docLine("PZ", "1", 2, 1, 2, 10, 3, "PZ", "1", 2);
        docLine("WZ", "2", 1, -1, 2, 4, 3, "PZ", "1", 2);
        // G, #M07X: received 2, 5 issued.
        lot("PZ", "1", 3, 2, 1, 2, 3);
        docLine("PZ", "1", 3, 1, 2, 2, 3, "PZ", "1", 3);
        docLine("WZ", "2", 2, -1, 2, 5, 3, "PZ", "1", 3);
        // F, #M06: received equal to issued, 1 left.
        lot("PZ", "1", 4, 2, 1, 4, 3);
        docLine("PZ", "1", 4, 1, 2, 4, 3, "PZ", "1", 4);
        docLine("WZ", "5", 2, -1, 2, 4, 3, "PZ", "1", 4);
        // Consistent: another product's issue from the lot does not count.
        lot("PZ", "3", 1, 1, 10, 10, 3);
        docLine("PZ", "3", 1, 1, 1, 10, 3, "PZ", "3", 1);
        docLine("WZ", "3", 1, -1, 2, 4, 3, "PZ", "3", 1);
        // Consistent with an empty quantity (remaining 0), and two lots deleted as exhausted.
        lot("PZ", "4", 3, 1, 0, 2, 3);
        db.Execute("UPDATE mgkar SET Ilosc = Null WHERE Numer = '4'");
        docLine("PZ", "4", 3, 1, 1, 2, 3, "PZ", "4", 3);
        docLine("WZ", "4", 1, -1, 1, 2, 3, "PZ", "4", 3);
        lot("PZ", "4", 1, 1, 0.0004, 1, 3);
        lot("PZ", "4", 2, 2, -2, 1, 3);
        // Another register is left alone.
        lot("PZ", "1", 1, 1, 4, 4, 3, 2);
        lot("PZ", "4", 1, 1, 0.0004, 1, 3, 2);
    }

    QStringList sources() const
    {
        QStringList list;
        for (const ConsistencyRow& row : findings.rows())
            if (!list.contains(row.zrodlo))
                list << row.zrodlo;
        return list;
    }
    QStringList codes() const
    {
        QStringList list;
        for (const ConsistencyRow& row : findings.rows())
            if (row.kartoteka == QLatin1String("Zedezaz"))
                list << row.nazwa.mid(2);
        return list;
    }
    // The re-test of the step alone on a fresh grid.
    QStringList retest()
    {
        findings.clear();
        ConsistencyContext ctx = context();
        WykonajMGKAR(ctx, QStringLiteral("test"));
        return codes();
    }
};

TEST_F(ConsistencyLotsTest, ATestRunListsEveryCodeWithItsRowsAndDeletesOnlyExhaustedLots)
{
    everyCase();
    // The opening-balance step listed the sheet line at position 2 already.
    ConsistencyContext ctx = context();
    ctx.DodajWiersz(1, QStringLiteral("Śruba"), QStringLiteral("Stan pocz."), 10, {}, QStringLiteral("szt"),
                    QStringLiteral("BO Nr 0 Poz. 2"));
    ++ctx.NumerBledu;
    WykonajMGKAR(ctx, QStringLiteral("test"));
    EXPECT_TRUE(reportedLabels().isEmpty());

    const ExpectedLotFinding expected[] = {
        {"BO Nr 0 Poz. 1", "#M01", "- brak w remanencie", -1, 2, 5},
        {"BO Nr 0 Poz. 5", "#M03", "- błędna ilość w remanencie", 0, 1, 2},
        {"PZ Nr 1 Poz. 1", "#M05", "- brak dokumentu przychodowego", -1, 0, 4},
        {"PZ Nr 2 Poz. 1", "#M05", "- brak dokumentu przychodowego", -1, 0, 3},
        {"BO Nr 0 Poz. 3", "#M03", "- błędna ilość w remanencie", 2, 3, 1},
        {"BO Nr 0 Poz. 4", "#M03", "- błędna ilość w remanencie", 3, 3, 1},
        {"PZ Nr 1 Poz. 2", "#M06", "- niezgodny stan kartoteki", 10, 4, 5},
        {"PZ Nr 1 Poz. 3", "#M07X", "- błędne dokumenty, rozchody > przychody", 2, 5, 1},
        {"PZ Nr 1 Poz. 4", "#M06", "- niezgodny stan kartoteki", 4, 4, 1},
    };
    // The finding already listed (BO 2, walked second) adds no rows but takes its number.
    const int numbers[] = {2, 4, 5, 6, 7, 8, 9, 10, 11};
    ASSERT_EQ(findings.rows().size(), 1u + 3 * std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedLotFinding& e = expected[i];
        SCOPED_TRACE(e.source);
        const ConsistencyRow* rows = &findings.rows()[1 + 3 * i];
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(rows[r].lp, QString::number(numbers[i]));
            EXPECT_EQ(rows[r].zrodlo, QString::fromUtf8(e.source));
            EXPECT_EQ(rows[r].jm, QStringLiteral("szt"));
        }
        EXPECT_EQ(rows[0].nazwa, rows[0].indpro == 1 ? QStringLiteral("Śruba") : QStringLiteral("Gwóźdź"));
        EXPECT_EQ(rows[0].kartoteka, QStringLiteral("Przychody"));
        EXPECT_EQ(rows[0].ilosc, e.received);
        EXPECT_EQ(rows[1].nazwa, QString::fromUtf8(e.text));
        EXPECT_EQ(rows[1].kartoteka, QStringLiteral("Rozchody"));
        EXPECT_EQ(rows[1].ilosc, e.issued);
        EXPECT_EQ(rows[2].nazwa, QStringLiteral("- ") + QString::fromUtf8(e.code));
        EXPECT_EQ(rows[2].ilosc, e.remaining);
    }
    EXPECT_EQ(findings.rows()[1].cena, vb::Currency::fromInt(2));
    EXPECT_EQ(findings.rows()[7].indpro, 1);
    EXPECT_EQ(ctx.NumerBledu, 12);
    EXPECT_EQ(ctx.Licznik, 12) << "every lot left is walked, the consistent ones too";
    EXPECT_EQ(progress.value(), 12);

    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Numer = '4'"), 1) << "the empty lot stays";
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 2"), 2);
}

TEST_F(ConsistencyLotsTest, RepairsWithTheBoxTickedLeaveOnlyIssuesBeyondTheReceipt)
{
    everyCase();
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    WykonajMGKAR(ctx, QStringLiteral("napraw"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_TRUE(findings.rows().empty()) << "a repair lists nothing";
    EXPECT_EQ(ctx.NumerBledu, 11) << "one number per failing lot";

    // A: the sheet line is added at the end of the sheet and the lot and its issue follow.
    EXPECT_EQ(number("SELECT Pozycja FROM mgrem WHERE Uwagi = 'dodane przez test spójności bazy'"), 6);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 6"), 7);
    EXPECT_EQ(number("SELECT WartNetto FROM mgrem WHERE Pozycja = 6"), 14);
    EXPECT_EQ(value("SELECT Nazwa FROM mgrem WHERE Pozycja = 6").toString(), QStringLiteral("Śruba"));
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 6 AND Ilosc = 5"), 1);
    EXPECT_EQ(number("SELECT ZPozycja FROM mgpoz WHERE Numer = '1' AND Pozycja = 1 AND Inddok = 'WZ'"), 6);
    // B: the zero sheet quantity becomes what the lot holds and gave out.
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 5"), 3);
    // C: the lot holds received less issued; its received quantity stays.
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 2"), 7);
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 2"), 10);
    EXPECT_EQ(number("SELECT WartNetto FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 2"), 14);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 4"), 0);
    // D: the sheet quantity becomes the lot's quantity plus its issues.
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 3"), 4);
    EXPECT_EQ(number("SELECT WartNetto FROM mgrem WHERE Pozycja = 3"), 16);
    // E: lots without a receipt line of their product are deleted.
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Inddok = 'PZ' AND Pozycja = 1 AND "
                     "Numer IN ('1', '2')"),
              0);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 2 AND Numer = '1'"), 1);
    // F: received less issued, the received quantity rewritten.
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Numer = '1' AND Pozycja = 2"), 6);
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Numer = '1' AND Pozycja = 2"), 10);
    EXPECT_EQ(number("SELECT WartNetto FROM mgkar WHERE Numer = '1' AND Pozycja = 2"), 18);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Numer = '1' AND Pozycja = 4"), 0);
    // G: left as it was.
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Numer = '1' AND Pozycja = 3"), 1);

    EXPECT_EQ(retest(), QStringList{"#M07X"});
}

TEST_F(ConsistencyLotsTest, ALotAThousandthOffItsReceiptFailsAndIsRepaired)
{
    struct Case {
        const char* source;
        float received, issued, remaining, repaired; // repaired < 0: passes, left alone
        const char* code;
    } cases[] = {
        {"PZ Nr 10 Poz. 1", 5, 0, 5.001f, 5, "#M06"},
        {"PZ Nr 10 Poz. 2", 5, 2, 2.999f, 3, "#M06"},
        {"PZ Nr 10 Poz. 3", 5, 2, 3.001f, 3, "#M06"},
        {"PZ Nr 10 Poz. 4", 5, 0, 5, -1, ""},
        {"PZ Nr 10 Poz. 5", 0.002f, 0, 0.001f, 0.002f, "#M06"},
        {"BO Nr 0 Poz. 7", 5, 0, 4.999f, 5, "#M02"},
    };
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        lot("PZ", "10", i + 1, 1, c.remaining, c.received, 3);
        docLine("PZ", "10", i + 1, 1, 1, c.received, 3, "PZ", "10", i + 1);
        if (c.issued > 0)
            docLine("WZ", "10", i + 1, -1, 1, c.issued, 3, "PZ", "10", i + 1);
    }
    sheetLine(7, 1, 5, 2);
    lot("BO", "0", 7, 1, 4.999, 5, 2);

    ConsistencyContext ctx = context();
    WykonajMGKAR(ctx, QStringLiteral("test"));
    QStringList expected;
    for (const Case& c : cases)
        if (*c.code)
            expected << QString::fromUtf8(c.source) + QLatin1Char(' ') + QString::fromUtf8(c.code);
    QStringList listed;
    for (const ConsistencyRow& row : findings.rows())
        if (row.kartoteka == QLatin1String("Zedezaz"))
            listed << row.zrodlo + QLatin1Char(' ') + row.nazwa.mid(2);
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected);
    for (const ConsistencyRow& row : findings.rows()) {
        if (row.zrodlo == QLatin1String("PZ Nr 10 Poz. 1") && row.kartoteka == QLatin1String("Zedezaz")) {
            EXPECT_EQ(row.ilosc, 5.001); // the Single 5.001f stored, at its three places
        }
    }

    findings.clear();
    ConsistencyContext repair = context();
    WykonajMGKAR(repair, QStringLiteral("napraw"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    for (int i = 0; i < 5; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.source);
        EXPECT_FLOAT_EQ(float(number("SELECT Ilosc FROM mgkar WHERE Numer = '10' AND Pozycja = ?", {i + 1})),
                        c.repaired < 0 ? c.remaining : c.repaired);
    }
    EXPECT_FLOAT_EQ(float(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 7")), 5);
    EXPECT_TRUE(retest().isEmpty());
}

TEST_F(ConsistencyLotsTest, RepairsWithTheBoxUntickedLeaveTheSheetAsItWas)
{
    everyCase();
    ConsistencyContext ctx = context();
    WykonajMGKAR(ctx, QStringLiteral("napraw"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(number("SELECT Count(*) FROM mgrem"), 4);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 5"), 0);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 3"), 2);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 2"), 7);
    EXPECT_EQ(retest(), (QStringList{"#M01", "#M03", "#M03", "#M07X"}));
    EXPECT_EQ(sources(), (QStringList{"BO Nr 0 Poz. 1", "BO Nr 0 Poz. 5", "BO Nr 0 Poz. 3", "PZ Nr 1 Poz. 3"}));
}

TEST_F(ConsistencyLotsTest, ASheetLineWhosePositionAnotherLotHoldsIsRolledBackAndTheWalkGoesOn)
{
    sheetLine(1, 1, 4, 2);
    lot("BO", "0", 1, 1, 4, 4, 2);
    // Neither lot has its sheet line; the first walked would move to position 2, which the
    // second holds.
    lot("BO", "0", 3, 1, 3, 3, 2);
    lot("BO", "0", 2, 2, 5, 5, 2);
    lot("PZ", "1", 1, 2, 1, 9, 2);
    docLine("PZ", "1", 1, 1, 2, 9, 2, "PZ", "1", 1);
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    WykonajMGKAR(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(reportedLabels(), QStringList{"WykonajMGKAR:napraw:EM02"});
    EXPECT_EQ(number("SELECT Indpro FROM mgrem WHERE Pozycja = 2"), 2) << "the second lot got its line";
    EXPECT_EQ(number("SELECT Count(*) FROM mgrem"), 2) << "the first lot's line was rolled back";
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 3"), 1);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'PZ'"), 9) << "later lots are repaired";
    EXPECT_EQ(ctx.NumerBledu, 4);
    EXPECT_EQ(retest(), QStringList{"#M01"});
}

TEST_F(ConsistencyLotsTest, AnErrorEndsTheStepWithItsLabel)
{
    everyCase();
    // Rewriting a lot fails: case C of the second lot walked.
    db.Execute("CREATE TRIGGER nie_zmieniaj BEFORE UPDATE ON mgkar BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
    ConsistencyContext ctx = context();
    WykonajMGKAR(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(reportedLabels(), QStringList{"WykonajMGKAR:napraw:EM10"});
    EXPECT_EQ(ctx.NumerBledu, 2) << "the lots after it are not read";
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Inddok = 'PZ' AND Numer = '1'"), 4);

    db.Execute("DROP TRIGGER nie_zmieniaj");
    db.Execute("DROP TABLE mgrem");
    ConsistencyContext again = context();
    WykonajMGKAR(again, QStringLiteral("test"));
    EXPECT_EQ(reportedLabels().last(), QStringLiteral("WykonajMGKAR:test:"));
}

TEST_F(ConsistencyLotsTest, TheWalkStopsAtFinding200ButTheExhaustedLotsGoFirst)
{
    everyCase();
    ConsistencyContext ctx = context();
    ctx.NumerBledu = 199;
    WykonajMGKAR(ctx, QStringLiteral("test"));
    EXPECT_EQ(codes(), QStringList{"#M01"});
    EXPECT_EQ(findings.rows()[0].lp, QStringLiteral("199"));
    EXPECT_EQ(ctx.Licznik, 1);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Numer = '4'"), 1);

    lot("PZ", "4", 1, 1, 0.0004, 1, 3);
    findings.clear();
    ConsistencyContext full = context();
    full.NumerBledu = 200;
    WykonajMGKAR(full, QStringLiteral("test"));
    EXPECT_TRUE(findings.rows().empty());
    EXPECT_EQ(full.Licznik, 0);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indrmg = 1 AND Numer = '4'"), 1);
}

TEST_F(ConsistencyLotsTest, TheWalkGoesInTheOrderOfLotsAndCountsWhatItPassedAtTheLimit)
{
    // Written in the order A, B, C, D; by date and place the order is C, D, B, A. A, B and C
    // have no receipt line (#M05); D is consistent.
    const struct {
        const char* number;
        const char* date;
        double place;
    } lots[] = {{"1", "2024-01-02", 1}, {"2", "2024-01-01", 3}, {"3", "2024-01-01", 2}, {"4", "2024-01-01", 2.5}};
    for (const auto& l : lots) {
        lot("PZ", l.number, 1, 1, 4, 4, 3);
        db.Execute("UPDATE mgkar SET Data = ?, Kolejnosc = ? WHERE Numer = ?", dao::dbFailOnError,
                   {vb::CDate(QString::fromLatin1(l.date)), l.place, QString::fromLatin1(l.number)});
    }
    docLine("PZ", "4", 1, 1, 1, 4, 3, "PZ", "4", 1);

    ConsistencyContext all = context();
    WykonajMGKAR(all, QStringLiteral("test"));
    EXPECT_EQ(sources(), (QStringList{"PZ Nr 3 Poz. 1", "PZ Nr 2 Poz. 1", "PZ Nr 1 Poz. 1"}));

    // Stopped at its second finding, the walk has passed C, D and B.
    findings.clear();
    ConsistencyContext limited = context();
    limited.NumerBledu = 198;
    WykonajMGKAR(limited, QStringLiteral("test"));
    EXPECT_EQ(sources(), (QStringList{"PZ Nr 3 Poz. 1", "PZ Nr 2 Poz. 1"}));
    EXPECT_EQ(limited.Licznik, 3);
    EXPECT_TRUE(reportedLabels().isEmpty());
}

} // namespace
} // namespace stock::testing
