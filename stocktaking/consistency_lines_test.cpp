// The document-line step: its finding codes and rows, a test run that writes nothing, the
// turnover near zero, groups of one source, its repairs with the opening-balance box ticked and
// unticked followed by a re-test, a sheet line that cannot be added (rolled back, the walk goes
// on), its error labels and its limit.
#include "stocktaking/consistency_lines.h"

#include <gtest/gtest.h>

#include "stocktaking/consistency_test_fixture.h"

namespace stock::testing {
namespace {

struct ExpectedLineFinding {
    const char* source;
    const char* code;
    const char* text;
    float opening, turnover, stock;
    int number;
};

class ConsistencyLinesTest : public ConsistencyTest {
protected:
    // One source for every finding code and every repair case, in register 1, walked in the
    // order of their source keys.
    void everyCase()
    {
        // A at the end of the sheet, #D01: a BO source at position 0 without its sheet line.
        lot("BO", "0", 0, 2, 1, 2, 2);
        docLine("WZ", "1", 1, -1, 2, 1, 2, "BO", "0", 0);
        // D, #D02: sheet 10, 3 issued, the lot holds 9.
        sheetLine(1, 1, 10, 2);
        lot("BO", "0", 1, 1, 9, 10, 2);
        docLine("WZ", "1", 2, -1, 1, 3, 2, "BO", "0", 1);
        // A in place, #D01: no sheet line at position 2.
        lot("BO", "0", 2, 1, 5, 7, 2);
        docLine("WZ", "1", 3, -1, 1, 2, 2, "BO", "0", 2);
        // B (ticked) or nothing (D unticked), #D01: a sheet quantity of 0.
        sheetLine(3, 2, 0, 4);
        lot("BO", "0", 3, 2, 1, 0, 4);
        docLine("WZ", "1", 4, -1, 2, 1, 4, "BO", "0", 3);
        // C, #D02: sheet 4, a turnover of 0, no lot.
        sheetLine(5, 1, 4, 2);
        docLine("WZ", "1", 5, -1, 1, 0, 2, "BO", "0", 5);
        // E on an existing lot, #D03: received 10, issued 1 at one price and 2 at another, the
        // lot holds 8 (two groups, one finding, two numbers).
        lot("PZ", "1", 1, 1, 8, 10, 2);
        docLine("PZ", "1", 1, 1, 1, 10, 2, "PZ", "1", 1);
        docLine("WZ", "2", 1, -1, 1, 1, 2, "PZ", "1", 1);
        docLine("WZ", "2", 2, -1, 1, 2, 3, "PZ", "1", 1);
        // F, #D04: received 2, issued 5.
        docLine("PZ", "1", 2, 1, 2, 2, 3, "PZ", "1", 2);
        docLine("WZ", "2", 3, -1, 2, 5, 3, "PZ", "1", 2);
        // F, #D05X: issued from a receipt that is missing.
        docLine("WZ", "2", 4, -1, 1, 2, 3, "PZ", "2", 1);
        // Left unchanged, #D03: the product's receipt line is missing, yet the turnover is 4
        // (another product's receipt of 5); that product's own group passes.
        docLine("PZ", "3", 1, 1, 2, 5, 3, "PZ", "3", 1);
        docLine("WZ", "2", 5, -1, 1, 1, 3, "PZ", "3", 1);
        lot("PZ", "3", 1, 2, 4, 5, 3);
        // A turnover of 0.0005 counts 0: no lot needed.
        docLine("PZ", "4", 1, 1, 1, 0.0005, 3, "PZ", "4", 1);
        // E adding the lot, #D03: a receipt of 3 without its lot.
        docLine("PZ", "6", 1, 1, 1, 3, 3, "PZ", "6", 1);
        // Left unchanged, #D03: the receipt's lot key is held by another product's lot.
        docLine("PZ", "7", 1, 1, 1, 2, 3, "PZ", "7", 1);
        lot("PZ", "7", 1, 2, 2, 2, 3);
        // Another register is left alone.
        docLine("PZ", "1", 1, 1, 1, 10, 2, "PZ", "1", 1, "2024-02-01", 2);
    }

    QStringList codes() const
    {
        QStringList list;
        for (const ConsistencyRow& row : findings.rows())
            if (row.kartoteka == QLatin1String("Zedezaz"))
                list << row.zrodlo + QLatin1Char(' ') + row.nazwa.mid(2);
        return list;
    }
    // The re-test of the step alone on a fresh grid.
    QStringList retest()
    {
        findings.clear();
        ConsistencyContext ctx = context();
        WykonajMGPOZ(ctx, QStringLiteral("test"));
        return codes();
    }
};

TEST_F(ConsistencyLinesTest, ATestRunListsEveryCodeWithItsRowsAndWritesNothing)
{
    everyCase();
    countWrites();
    ConsistencyContext ctx = context();
    WykonajMGPOZ(ctx, QStringLiteral("test"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(writes(), 0);

    const ExpectedLineFinding expected[] = {
        {"BO Nr 0 Poz. 0", "#D01", "- brak w remanencie", -1, -1, 1, 1},
        {"BO Nr 0 Poz. 1", "#D02", "- niezgodny stan remanentu lub kartoteki", 10, -3, 9, 2},
        {"BO Nr 0 Poz. 2", "#D01", "- brak w remanencie", -1, -2, 5, 3},
        {"BO Nr 0 Poz. 3", "#D01", "- brak w remanencie", 0, -1, 1, 4},
        {"BO Nr 0 Poz. 5", "#D02", "- niezgodny stan remanentu lub kartoteki", 4, 0, 0, 5},
        {"PZ Nr 1 Poz. 1", "#D03", "- niezgodny stan kartoteki", 0, 7, 8, 6},
        {"PZ Nr 1 Poz. 2", "#D04", "- błędne dokumenty, rozchody > przychody", 0, -3, 0, 8},
        {"PZ Nr 2 Poz. 1", "#D05X", "- brak dokumentu przychodowego", -1, -2, 0, 9},
        {"PZ Nr 3 Poz. 1", "#D03", "- niezgodny stan kartoteki", -1, 4, 0, 10},
        {"PZ Nr 6 Poz. 1", "#D03", "- niezgodny stan kartoteki", 0, 3, 0, 11},
        {"PZ Nr 7 Poz. 1", "#D03", "- niezgodny stan kartoteki", 0, 2, 0, 12},
    };
    ASSERT_EQ(findings.rows().size(), 3 * std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ExpectedLineFinding& e = expected[i];
        SCOPED_TRACE(e.source);
        const ConsistencyRow* rows = &findings.rows()[3 * i];
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(rows[r].lp, QString::number(e.number));
            EXPECT_EQ(rows[r].zrodlo, QString::fromUtf8(e.source));
            EXPECT_EQ(rows[r].jm, QStringLiteral("szt"));
        }
        EXPECT_EQ(rows[0].nazwa, rows[0].indpro == 1 ? QStringLiteral("Śruba") : QStringLiteral("Gwóźdź"));
        EXPECT_EQ(rows[0].kartoteka, QStringLiteral("Stan pocz."));
        EXPECT_EQ(rows[0].ilosc, e.opening);
        EXPECT_EQ(rows[1].nazwa, QString::fromUtf8(e.text));
        EXPECT_EQ(rows[1].kartoteka, QStringLiteral("Obroty"));
        EXPECT_EQ(rows[1].ilosc, e.turnover);
        EXPECT_EQ(rows[2].nazwa, QStringLiteral("- ") + QString::fromUtf8(e.code));
        EXPECT_EQ(rows[2].ilosc, e.stock);
    }
    EXPECT_EQ(findings.rows()[3].cena, vb::Currency::fromInt(2));
    EXPECT_EQ(ctx.NumerBledu, 13);
    // 14 groups: 5 BO sources, PZ 1/1 twice (two prices), PZ 1/2, PZ 2/1, PZ 3/1 twice (two
    // products), PZ 4/1, 6/1, 7/1.
    EXPECT_EQ(ctx.Licznik, 14);
}

TEST_F(ConsistencyLinesTest, RepairsWithTheBoxTickedLeaveOnlyWhatTheStepMayNotChange)
{
    everyCase();
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    WykonajMGPOZ(ctx, QStringLiteral("napraw"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_TRUE(findings.rows().empty());

    // A at position 0: the line at the end of the sheet, the lot and the line moved there.
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 6 AND Indpro = 2"), 2);
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 6"), 1);
    EXPECT_EQ(number("SELECT ZPozycja FROM mgpoz WHERE Inddok = 'WZ' AND Numer = '1' AND Pozycja = 1"), 6);
    EXPECT_TRUE(value("SELECT Uwagi FROM mgrem WHERE Pozycja = 6").isNull());
    // A in place: the line at the source position, nothing moved.
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 2 AND Indpro = 1"), 7);
    EXPECT_EQ(number("SELECT WartNetto FROM mgrem WHERE Pozycja = 2"), 14);
    // B: the zero sheet quantity becomes the lot stock less the turnover.
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 3"), 2);
    // C: the missing BO lot added.
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 5"), 4);
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Inddok = 'BO' AND Pozycja = 5"), 4);
    // D: the sheet quantity becomes the lot stock less the turnover.
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 1"), 12);
    EXPECT_EQ(number("SELECT WartNetto FROM mgrem WHERE Pozycja = 1"), 24);
    // E: the lot holds the turnover and the receipt's quantity; a missing lot is added.
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'PZ' AND Numer = '1' AND Pozycja = 1"), 7);
    EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Inddok = 'PZ' AND Numer = '1' AND Pozycja = 1"), 10);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Numer = '6'"), 3);
    EXPECT_EQ(number("SELECT WartNetto FROM mgkar WHERE Numer = '6'"), 9);
    // Never the marker as a quantity, never another product's lot taken over.
    EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Ilosc < 0 OR Iloscpocz < 0"), 0);
    EXPECT_EQ(number("SELECT Indpro FROM mgkar WHERE Numer = '7'"), 2);
    // The second price group of PZ 1/1 found its source repaired: 11 failing groups.
    EXPECT_EQ(ctx.NumerBledu, 12);

    EXPECT_EQ(retest(), (QStringList{"PZ Nr 1 Poz. 2 #D04", "PZ Nr 2 Poz. 1 #D05X", "PZ Nr 3 Poz. 1 #D03",
                                     "PZ Nr 7 Poz. 1 #D03"}));
}

TEST_F(ConsistencyLinesTest, RepairsWithTheBoxUntickedLeaveTheSheetAsItWas)
{
    everyCase();
    ConsistencyContext ctx = context();
    WykonajMGPOZ(ctx, QStringLiteral("napraw"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(number("SELECT Count(*) FROM mgrem"), 3);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 1"), 10);
    EXPECT_EQ(number("SELECT Ilosc FROM mgrem WHERE Pozycja = 3"), 0);
    EXPECT_EQ(retest(), (QStringList{"BO Nr 0 Poz. 0 #D01", "BO Nr 0 Poz. 1 #D02", "BO Nr 0 Poz. 2 #D01",
                                     "BO Nr 0 Poz. 3 #D01", "PZ Nr 1 Poz. 2 #D04", "PZ Nr 2 Poz. 1 #D05X",
                                     "PZ Nr 3 Poz. 1 #D03", "PZ Nr 7 Poz. 1 #D03"}));
}

TEST_F(ConsistencyLinesTest, AProductWithoutItsReceiptLineIsGivenNoLotEvenWhereNoOtherLotHoldsTheKey)
{
    // PZ 3/1 received 5 of product 2; an issue of product 1 names it; product 2's lot is
    // gone. Product 1's group is walked first and finds the key free: it must still not take
    // it, having no receipt line to say what it received.
    docLine("PZ", "3", 1, 1, 2, 5, 3, "PZ", "3", 1);
    docLine("WZ", "2", 5, -1, 1, 1, 3, "PZ", "3", 1);
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box ? "box ticked" : "box unticked");
        db.Execute("DELETE FROM mgkar");
        ConsistencyContext ctx = context();
        ctx.zmienRem = box;
        WykonajMGPOZ(ctx, QStringLiteral("napraw"));
        EXPECT_TRUE(reportedLabels().isEmpty());
        EXPECT_EQ(number("SELECT Count(*) FROM mgkar"), 1);
        EXPECT_EQ(number("SELECT Count(*) FROM mgkar WHERE Indpro = 1"), 0) << "no lot made from nothing";
        // The receipt's own product gets its lot back: 5 received, 1 drawn by the issue.
        EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Indpro = 2 AND Numer = '3' AND Pozycja = 1"), 4);
        EXPECT_EQ(number("SELECT Iloscpocz FROM mgkar WHERE Indpro = 2 AND Numer = '3' AND Pozycja = 1"), 5);
    }
}

TEST_F(ConsistencyLinesTest, ALotAThousandthOffItsLinesFailsAndIsRepaired)
{
    // Received 5, 2 issued: the lot holds 3.001 instead of 3.
    docLine("PZ", "10", 1, 1, 1, 5, 3, "PZ", "10", 1);
    docLine("WZ", "10", 1, -1, 1, 2, 3, "PZ", "10", 1);
    lot("PZ", "10", 1, 1, 3.001, 5, 3);
    ASSERT_EQ(retest(), QStringList{"PZ Nr 10 Poz. 1 #D03"});
    EXPECT_EQ(findings.rows()[2].ilosc, 3.001);
    ConsistencyContext ctx = context();
    WykonajMGPOZ(ctx, QStringLiteral("napraw"));
    EXPECT_FLOAT_EQ(float(number("SELECT Ilosc FROM mgkar WHERE Numer = '10'")), 3);
    EXPECT_TRUE(retest().isEmpty());
}

TEST_F(ConsistencyLinesTest, ASheetLineAtAPositionAnotherProductHoldsIsRolledBackAndTheWalkGoesOn)
{
    sheetLine(8, 2, 1, 2);
    docLine("WZ", "1", 1, -1, 1, 1, 2, "BO", "0", 8);
    docLine("PZ", "1", 1, 1, 1, 3, 2, "PZ", "1", 1);
    ConsistencyContext ctx = context();
    ctx.zmienRem = true;
    WykonajMGPOZ(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(reportedLabels(), QStringList{"WykonajMGPOZ:napraw:ED02"});
    EXPECT_EQ(number("SELECT Count(*) FROM mgrem"), 1);
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'PZ'"), 3) << "later groups are repaired";
    EXPECT_EQ(retest(), QStringList{"BO Nr 0 Poz. 8 #D01"});
}

TEST_F(ConsistencyLinesTest, AnErrorEndsTheStepWithItsLabel)
{
    everyCase();
    db.Execute("CREATE TRIGGER nie_dodawaj BEFORE INSERT ON mgkar BEGIN SELECT RAISE(ABORT, 'zablokowane'); END");
    ConsistencyContext ctx = context();
    WykonajMGPOZ(ctx, QStringLiteral("napraw"));
    EXPECT_EQ(reportedLabels(), QStringList{"WykonajMGPOZ:napraw:ED12"});
    EXPECT_EQ(ctx.NumerBledu, 5) << "the groups after it are not read";
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Inddok = 'PZ' AND Numer = '1' AND Pozycja = 1"), 8);
}

TEST_F(ConsistencyLinesTest, ALineNamingNoSourceIsASourceOfItsOwn)
{
    docLine("WZ", "1", 1, -1, 1, 2, 2, "PZ", "1", 1);
    db.Execute("UPDATE mgpoz SET ZInddok = Null, ZNumer = Null, ZPozycja = Null");
    ConsistencyContext ctx = context();
    WykonajMGPOZ(ctx, QStringLiteral("test"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    // Nothing is equal to an empty source: no receipt, no turnover, no lot.
    ASSERT_EQ(findings.rowCount(), 3);
    EXPECT_EQ(findings.rows()[0].zrodlo, QStringLiteral(" Nr  Poz. "));
    EXPECT_EQ(findings.rows()[0].ilosc, -1.0f);
    EXPECT_EQ(findings.rows()[1].ilosc, 0.0f);
    EXPECT_EQ(findings.rows()[2].nazwa, QStringLiteral("- #D05X"));
    EXPECT_EQ(ctx.Licznik, 1);
}

TEST_F(ConsistencyLinesTest, TheWalkStopsAtFinding200)
{
    everyCase();
    ConsistencyContext ctx = context();
    ctx.NumerBledu = 199;
    WykonajMGPOZ(ctx, QStringLiteral("test"));
    EXPECT_EQ(codes(), QStringList{"BO Nr 0 Poz. 0 #D01"});
    EXPECT_EQ(findings.rows()[0].lp, QStringLiteral("199"));
    EXPECT_EQ(ctx.Licznik, 1);

    findings.clear();
    ConsistencyContext full = context();
    full.NumerBledu = 200;
    WykonajMGPOZ(full, QStringLiteral("test"));
    EXPECT_TRUE(findings.rows().empty());
    EXPECT_EQ(full.Licznik, 0);
}

TEST_F(ConsistencyLinesTest, ALotMadeAgainByTheRepairTakesThePlaceItsIssueLinesRemember)
{
    // PZ 5/1 received 5 and 2 were issued by a line that remembers the lot's place, 7; the lot
    // is gone. A later delivery, PZ 6/1, holds place 8.
    docLine("PZ", "5", 1, 1, 1, 5, 3, "PZ", "5", 1);
    docLine("WZ", "5", 1, -1, 1, 2, 3, "PZ", "5", 1);
    db.Execute("UPDATE mgpoz SET ZKolejnosc = 7 WHERE Inddok = 'WZ'");
    docLine("PZ", "6", 1, 1, 1, 4, 3, "PZ", "6", 1);
    lot("PZ", "6", 1, 1, 4, 4, 3);
    db.Execute("UPDATE mgkar SET Kolejnosc = 8");
    ConsistencyContext ctx = context();
    WykonajMGPOZ(ctx, QStringLiteral("napraw"));
    EXPECT_TRUE(reportedLabels().isEmpty());
    EXPECT_EQ(number("SELECT Ilosc FROM mgkar WHERE Numer = '5'"), 3);
    EXPECT_EQ(number("SELECT Kolejnosc FROM mgkar WHERE Numer = '5'"), 7);
}

} // namespace
} // namespace stock::testing
