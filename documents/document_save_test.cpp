// The save of new documents: a receipt's header, lines and lots; issues drawn by FIFO, LIFO
// and from a named delivery, rounded and totalled; a shortage rolled back; every check and
// question of the save on both answers; the refusals of a key already used; the print.
#include <gtest/gtest.h>
#include "documents/document_save.h"

#include "app/shell/report_print_test_support.h"
#include "documents/document_test_fixture.h"
#include "stock/issue_value.h"
#include "stock/stock_issue.h"

namespace documents::testing {
namespace {

using zz::testing::RecordingPrinter;

// Tests the save of new warehouse documents through ZapiszDokument by reading back the headers
// (mgdok), lines (mgpoz) and lots (mgkar) it leaves in the fixture's database. Each test builds a
// model with document() and line(), saves it, and compares the rows with expected strings whose
// fields are joined by a bar. Documents stored with saved() or twoDeliveries() come first, so
// later issues and questions have stock and a last date to work against. Boxes are scripted
// through prompts before the save that shows them. Each update of swrmg is followed by
// useRegister(Main) before the next save.
class NewDocumentTest : public DocumentTest {
protected:
    // PZ 1/2025 of 4 screws at 2.00 (3 March) and PZ 2/2025 of 8 at 3.00 (5 March).
    void twoDeliveries()
    {
        // Two lots of one product on different days, 12 screws in all, so FIFO and LIFO take them
        // in opposite orders.
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 8, 3)}));
    }
};

TEST_F(NewDocumentTest, ReceiptWritesHeaderLinesAndLotsUnderTheProposedNumber)
{
    // Net values 4 × 2.5 = 10 and 10 × 0.35 = 3.5, so the header below must carry 13.5.
    DokumentMagazynowy doc =
        document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2.5), line(Nut, 10, 0.35)});
    doc.podstawa = QStringLiteral("FV 12/2025");
    // ASSERT stops the test here, so no rows are read back after a refused save.
    ASSERT_TRUE(ZapiszDokument(doc));

    // Miesiac and Rok come from the 3 March 2025 date, and Indoso holds the current user.
    EXPECT_EQ(rows(QStringLiteral("SELECT Indrmg, Inddok, Numer, Indkon, Nazkon, Adrkon, Rodzaj, Podstawa, WartNetto, "
                                  "Miesiac, Rok, Indoso FROM mgdok")),
              QStringList{QStringLiteral("1|PZ|1/2025|1|Hurtownia Bolt|Null|1|FV 12/2025|13.5|3|2025|AD")});
    // A receipt line's ZInddok, ZNumer and ZPozycja point at the line itself, PZ 1/2025 with its
    // own position.
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, ZPozycja, "
                                  "Miesiac, Rok FROM mgpoz ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|4|2.5|10|PZ|1/2025|1|3|2025"),
                           QStringLiteral("2|2|10|0.35|3.5|PZ|1/2025|2|3|2025")}));
    // Each receipt line opens one lot, whose Ilosc starts equal to Iloscpocz.
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak FROM mgkar ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|4|4|2.5"), QStringLiteral("2|2|10|10|0.35")}));
    // The editor is reset to a new document of the same kind with the next number.
    EXPECT_FALSE(doc.isCorrection());
    EXPECT_TRUE(doc.lines.empty());
    // 1/2025 was taken by this save, so the reset editor proposes 2/2025.
    EXPECT_EQ(doc.number, QStringLiteral("2/2025"));
}

TEST_F(NewDocumentTest, IssueDrawsByTheRegistersMethodOrFromTheNamedDelivery)
{
    struct Case {
        const char* name;
        QString method;
        QString source;
        QStringList lines; // Pozycja, Ilosc, Cenazak, WartNetto, ZNumer, ZPozycja of the WZ
        QStringList lots;  // Numer, Ilosc of the lots left
    };
    // FIFO: the first line's 10 screws take 4 × 2 = 8 from 1/2025 and 6 × 3 = 18 from 2/2025, and
    // the second line takes 1 × 3 from 2/2025, leaving 1 there. One editor line thus becomes two
    // stored lines. LIFO: 8 × 3 = 24 from 2/2025, then 2 × 2 and 1 × 2 from 1/2025, leaving 1.
    const std::vector<Case> cases = {
        {"FIFO takes the older lot first", QStringLiteral("FIFO"), QString(),
         {QStringLiteral("1|4|2|8|1/2025|1"), QStringLiteral("2|6|3|18|2/2025|1"),
          QStringLiteral("3|1|3|3|2/2025|1")},
         {QStringLiteral("2/2025|1")}},
        {"LIFO takes the newer lot first", QStringLiteral("LIFO"), QString(),
         {QStringLiteral("1|8|3|24|2/2025|1"), QStringLiteral("2|2|2|4|1/2025|1"),
          QStringLiteral("3|1|2|2|1/2025|1")},
         {QStringLiteral("1/2025|1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying all three tables makes each case start numbering at 1/2025 again, which the
        // expected ZNumer values need.
        exec(QStringLiteral("DELETE * FROM mgpoz"));
        exec(QStringLiteral("DELETE * FROM mgdok"));
        exec(QStringLiteral("DELETE * FROM mgkar"));
        // The method is written before useRegister so the reloaded register carries it.
        exec(QStringLiteral("UPDATE swrmg SET Metoda = ? WHERE indrmg = 1"), {c.method});
        useRegister(Main);
        twoDeliveries();
        DokumentMagazynowy wz =
            document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 10, 9), line(Screw, 1, 9)});
        // The price 9 typed on the lines is not stored; the lots' prices replace it.
        ASSERT_TRUE(ZapiszDokument(wz));
        EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Ilosc, Cenazak, WartNetto, ZNumer, ZPozycja FROM mgpoz WHERE "
                                      "inddok = 'WZ' ORDER BY Pozycja")),
                  c.lines);
        EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar")), c.lots);
        // The header's value is what the lots gave, not what the editor showed.
        EXPECT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ'")).value(0),
                  rows(QStringLiteral("SELECT Sum(WartNetto) FROM mgpoz WHERE inddok = 'WZ'")).value(0));
    }

    // A named delivery is drawn from alone, whatever the method would take.
    exec(QStringLiteral("DELETE * FROM mgpoz"));
    // A fresh pair of deliveries under FIFO, so any departure from FIFO order shows.
    exec(QStringLiteral("DELETE * FROM mgdok"));
    exec(QStringLiteral("DELETE * FROM mgkar"));
    exec(QStringLiteral("UPDATE swrmg SET Metoda = 'FIFO' WHERE indrmg = 1"));
    useRegister(Main);
    twoDeliveries();
    // The source names delivery PZ 2/2025, position 1, so the 2 screws leave 2/2025 (8 to 6) while
    // FIFO's first choice, 1/2025, keeps 4.
    DokumentMagazynowy named = document(QStringLiteral("WZ"), QDate(2025, 3, 11),
                                        {line(Screw, 2, 9, QStringLiteral("1\u2022PZ\u20222/2025\u20221"))});
    ASSERT_TRUE(ZapiszDokument(named));
    EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc, ZNumer, ZPozycja FROM mgpoz WHERE inddok = 'WZ'")),
              QStringList{QStringLiteral("2|2/2025|1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar ORDER BY Numer")),
              (QStringList{QStringLiteral("1/2025|4"), QStringLiteral("2/2025|6")}));
}

TEST_F(NewDocumentTest, ShortageRollsEverythingBackAndShowsTheEnginesReason)
{
    twoDeliveries();
    // After the switch below both lines are screws: 1 + 13 = 14 wanted against the 12 held, so the
    // second line runs short.
    DokumentMagazynowy wz = document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Nut, 1, 1), line(Screw, 13, 1)});
    wz.lines[0].productId = Screw;
    // The engine's reason names the product and is shown only as an OK box with an exclamation.
    prompts.expectMessage(
        QStringLiteral("Brak wystarczającej ilości towaru w magazynie. Sprawdź towar: Śruba M8 Zapis zabroniony."),
        ui::vbOK, ui::vbOKOnly | ui::vbExclamation);
    EXPECT_FALSE(ZapiszDokument(wz));
    // The roll-back leaves no WZ header or line, and both lots keep 4 and 8.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok WHERE inddok = 'WZ'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgpoz WHERE inddok = 'WZ'")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Ilosc FROM mgkar ORDER BY Numer")),
              (QStringList{QStringLiteral("1/2025|4"), QStringLiteral("2/2025|8")}));
    EXPECT_EQ(wz.lines.size(), 2u); // the editor keeps its contents
}

TEST_F(NewDocumentTest, IssueValuesAreRoundedHalfToEvenAndSumToTheHeader)
{
    // Two one-screw lots, so the 2-screw WZ below takes one from each, whatever the method.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 1, 0.125)}));
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 4), {line(Screw, 1, 0.375)}));
    saved(document(QStringLiteral("WZ"), QDate(2025, 3, 5), {line(Screw, 2, 1)}));
    // Half to even: 0.125 rounds to 0.12 and 0.375 to 0.38. Their sum, 0.5, is the header's value.
    EXPECT_EQ(rows(QStringLiteral("SELECT Cenazak, WartNetto FROM mgpoz WHERE inddok = 'WZ' ORDER BY Pozycja")),
              (QStringList{QStringLiteral("0.125|0.12"), QStringLiteral("0.375|0.38")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ'")), QStringList{QStringLiteral("0.5")});
    // 0.1 × 3.35 = 0.335 rounds up to 0.34, because the 3 before the 5 is odd.
    EXPECT_EQ(stock::wartoscPozycjiRozchodu(stock::Quantity::ofDecimal(0.1), money(3.35)), money(0.34)); // 0,335
}

// Each check before the transaction stops the save with its message, or goes on on Yes.
TEST_F(NewDocumentTest, ChecksAndQuestionsStopTheSaveOrLetItGoOn)
{
    // This stored document on 10 March is the last date that the earlier-date question quotes.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 10), {line(Screw, 1, 1)}));
    // Editable numbering lets each case type its own number.
    exec(QStringLiteral("UPDATE swrmg SET NumEdycja = True, Wyrozniki = 'PZ;' WHERE indrmg = 1"));
    useRegister(Main);
    struct Case {
        const char* name;
        std::function<void(DokumentMagazynowy&)> change;
        QString message;      // the box expected (prefix)
        int answer;
        bool stored;
    };
    // Refusals answered OK come first, then the questions answered No, which store nothing, then
    // the same questions answered Yes, each storing one document.
    const std::vector<Case> cases = {
        {"empty number", [](DokumentMagazynowy& d) { d.number.clear(); },
         QStringLiteral("Wprowadź numer dokumentu i spróbuj ponownie."), ui::vbOK, false},
        {"number with a bullet", [](DokumentMagazynowy& d) { d.number = QStringLiteral("5\u20222025"); },
         numerZKropkaKomunikat(), ui::vbOK, false},
        {"no date", [](DokumentMagazynowy& d) { d.date.reset(); },
         QStringLiteral("Wprowadź datę wystawienia dokumentu i spróbuj ponownie."), ui::vbOK, false},
        {"date outside the periods", [](DokumentMagazynowy& d) { d.date = QDate(2026, 1, 5); },
         QStringLiteral("Data dokumentu nie należy do zdefiniowanych okresów"), ui::vbOK, false},
        {"no contractor", [](DokumentMagazynowy& d) { d.counterpartyId = 0; },
         QStringLiteral("Wprowadź dostawcę, odbiorcę (kontrahenta) i spróbuj ponownie."), ui::vbOK, false},
        {"RW without a department",
         [](DokumentMagazynowy& d) { d.kind = QStringLiteral("RW"); d.counterpartyName.clear(); },
         QStringLiteral("Dla dokumentu wewnętrznego wymagane jest wprowadzenie działu firmy"), ui::vbOK, false},
        {"kind BO", [](DokumentMagazynowy& d) { d.kind = QStringLiteral("BO"); },
         QStringLiteral("Nierozpoznany rodzaj dokumentu: BO"), ui::vbOK, false},
        {"no lines", [](DokumentMagazynowy& d) { d.lines.clear(); },
         QStringLiteral("Wprowadź pozycje dokumentu i spróbuj ponownie."), ui::vbOK, false},
        {"zero value, No", [](DokumentMagazynowy& d) { d.lines[0].value = money(0); },
         QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?"), ui::vbNo, false},
        {"no marker, No", [](DokumentMagazynowy& d) { d.lines[0].marker.clear(); },
         QStringLiteral("Pozycje dokumentu nie mają przypisanych wyrózników. Zapisać dokument?"), ui::vbNo, false},
        {"earlier date, No", [](DokumentMagazynowy& d) { d.date = QDate(2025, 3, 1); },
         QStringLiteral("Data dokumentu jest wcześniejsza od daty ostanio wystawionego dokumentu. Ostatni dokument "
                        "wystawiono z datą: 10.03.2025. Zapisać dokument?"),
         ui::vbNo, false},
        {"zero value, Yes", [](DokumentMagazynowy& d) { d.lines[0].value = money(0); },
         QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?"), ui::vbYes, true},
        {"no marker, Yes", [](DokumentMagazynowy& d) { d.lines[0].marker.clear(); },
         QStringLiteral("Pozycje dokumentu nie mają przypisanych wyrózników. Zapisać dokument?"), ui::vbYes, true},
        {"earlier date, Yes", [](DokumentMagazynowy& d) { d.date = QDate(2025, 3, 1); },
         QStringLiteral("Data dokumentu jest wcześniejsza od daty ostanio wystawionego dokumentu."), ui::vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of headers grows only on the Yes cases, so the number built from it is always
        // unused. The first case gets 2/2025.
        const long before = count(QStringLiteral("SELECT Count(*) FROM mgdok"));
        DokumentMagazynowy doc = document(QStringLiteral("PZ"), QDate(2025, 3, 12), {line(Screw, 1, 1)});
        doc.number = QStringLiteral("%1/2025").arg(before + 1);
        // A marker on the line keeps the no-marker question from appearing in the other cases.
        doc.lines[0].marker = QStringLiteral("A");
        c.change(doc);
        // The box is matched by prefix, since the Yes earlier-date case gives only the start of
        // its text.
        prompts.expectMessageStartingWith(c.message, c.answer);
        EXPECT_EQ(ZapiszDokument(doc), c.stored);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), before + (c.stored ? 1 : 0));
        // The expected box was consumed, so the check or question was really reached.
        EXPECT_TRUE(prompts.pending().isEmpty());
    }
}

TEST_F(NewDocumentTest, ClosedMonthAndReadOnlyRegisterAreRefused)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 10), {line(Screw, 1, 1)}));
    // Marking the stored March header closed puts a new 12 March document into a closed month.
    exec(QStringLiteral("UPDATE mgdok SET Wskzam = True"));
    DokumentMagazynowy doc = document(QStringLiteral("PZ"), QDate(2025, 3, 12), {line(Screw, 1, 1)});
    prompts.expectMessage(QStringLiteral("Dokument należy do zamkniętego miesiąca. Zapis zabroniony."), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(doc));

    zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), false, zz::RightsView);
    // April leaves the closed month behind, so the refusal seen next is the one for a view-only
    // user.
    doc.date = QDate(2025, 4, 1);
    prompts.expectMessage(stock::BrakUprawnienKomunikat, ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(doc));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM mgdok")), 1);
}

TEST_F(NewDocumentTest, KeyAlreadyUsedOrLeftoverRowsRefuseANewDocument)
{
    // Manual, editable numbering, so two documents can be given the same key by hand.
    exec(QStringLiteral("UPDATE swrmg SET NumAuto = False, NumEdycja = True WHERE indrmg = 1"));
    useRegister(Main);
    DokumentMagazynowy first = document(QStringLiteral("PZ"), QDate(2025, 3, 10), {line(Screw, 5, 1)});
    first.number = QStringLiteral("A1");
    ASSERT_TRUE(ZapiszDokument(first));

    DokumentMagazynowy again = document(QStringLiteral("PZ"), QDate(2025, 3, 11), {line(Nut, 1, 1)});
    again.number = QStringLiteral("A1");
    // The same kind and number are refused, though the date and product differ.
    prompts.expectMessage(dokumentIstniejeKomunikat(QStringLiteral("PZ"), QStringLiteral("A1")), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(again));

    // A lot left under a key whose header is gone is never overwritten or deleted.
    exec(QStringLiteral("DELETE * FROM mgdok"));
    exec(QStringLiteral("DELETE * FROM mgpoz"));
    prompts.expectMessage(pozostalosciKomunikat(QStringLiteral("PZ"), QStringLiteral("A1")), ui::vbOK);
    EXPECT_FALSE(ZapiszDokument(again));
    // The leftover lot keeps its product and quantity untouched.
    EXPECT_EQ(rows(QStringLiteral("SELECT Indpro, Ilosc FROM mgkar")), QStringList{QStringLiteral("1|5")});
}

TEST_F(NewDocumentTest, PrintIsAskedForWithTheSavedNumberAfterTheCommit)
{
    RecordingPrinter printer;
    zz::ReportPrinter* previous = zz::setReportPrinter(&printer);
    DokumentMagazynowy doc = document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2.5)});
    doc.drukuj = true;
    // This text is replaced by the number taken inside the transaction, 1/2025, which is what the
    // print request carries.
    doc.number = QStringLiteral("shown before the save");
    EXPECT_TRUE(ZapiszDokument(doc));
    // Without drukuj this save adds no request, so exactly one is recorded.
    DokumentMagazynowy quiet = document(QStringLiteral("PZ"), QDate(2025, 3, 4), {line(Screw, 1, 1)});
    EXPECT_TRUE(ZapiszDokument(quiet));
    // The previous printer is put back before the checks, so the later save runs with it rather
    // than with the recording one.
    zz::setReportPrinter(previous);
    // The parameters are register 1, kind PZ, number 1/2025, an empty footer and the net value 4 ×
    // 2.5 = 10.
    EXPECT_EQ(printer.requests,
              QStringList{QStringLiteral("print -|DOKMG||Drukuj - Dokument magazynowy|1,PZ,1/2025,Null,10,-,-,-|shown")});
    // Without an installed printer nothing is printed and the save still succeeds.
    DokumentMagazynowy unprinted = document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 1, 1)});
    unprinted.drukuj = true;
    // Print is asked for with no recording printer in place, and the save still reports success.
    EXPECT_TRUE(ZapiszDokument(unprinted));
}

} // namespace
} // namespace documents::testing
