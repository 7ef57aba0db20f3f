// The save of a corrected document: receipt lines cleared, re-priced, moved and added with
// the lots and the issues drawn from them following; an issue drawn again; the refusals of a
// correction; the numbering-gap question on its three answers.
#include <gtest/gtest.h>
#include "documents/document_save.h"

#include "documents/deliveries.h"
#include "documents/document_loader.h"
#include "documents/document_test_fixture.h"
#include "stock/stock_receipts.h"

namespace documents::testing {
namespace {

class CorrectionTest : public DocumentTest {
protected:
    // PZ 1/2025 (3 March): screws 5 at 1, nuts 5 at 2, screws 10 at 3; WZ 1/2025 (10 March)
    // of 4 screws from the third line's delivery.
    void receiptWithIssueFromLine3()
    {
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3),
                       {line(Screw, 5, 1), line(Nut, 5, 2), line(Screw, 10, 3)}));
        // The issue names its delivery by source text: register 1, kind PZ, number 1/2025,
        // position 3.
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10),
                       {line(Screw, 4, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20223"))}));
    }
    static DokumentMagazynowy loaded(const QString& kind, const QString& number)
    {
        // On a missing document this records a failure but returns an empty document, so the test
        // goes on.
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), Main, kind, number);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(DokumentMagazynowy{});
    }
};

TEST_F(CorrectionTest, LoaderGivesTheStoredDocumentInCorrectionMode)
{
    receiptWithIssueFromLine3();
    const DokumentMagazynowy doc = loaded(QStringLiteral("WZ"), QStringLiteral("1/2025"));
    EXPECT_TRUE(doc.isCorrection());
    EXPECT_EQ(doc.storedKind, QStringLiteral("WZ"));
    EXPECT_EQ(doc.databaseName, db().Name());
    EXPECT_EQ(doc.counterpartyName, QStringLiteral("Hurtownia Bolt"));
    EXPECT_EQ(doc.counterpartyAddress, QStringLiteral("00-001 Warszawa Prosta 1"));
    ASSERT_EQ(doc.lines.size(), 1u);
    EXPECT_EQ(doc.lines[0].lp, 1);
    EXPECT_EQ(doc.lines[0].productName, QStringLiteral("Śruba M8"));
    EXPECT_EQ(doc.lines[0].unit, QStringLiteral("szt"));
    // Korekta holds the stored quantity of 4, which the stock shown for this line gives back.
    EXPECT_EQ(doc.lines[0].korekta, 4.0);
    EXPECT_EQ(doc.lines[0].price, money(3));
    EXPECT_EQ(doc.lines[0].value, money(12));
    EXPECT_EQ(doc.lines[0].source, QStringLiteral("1\u2022PZ\u20221/2025\u20223"));
    EXPECT_EQ(doc.lines[0].stan, 11.0); // 5 + 10 - 4 screws
    EXPECT_FALSE(wczytajDokument(db(), Main, QStringLiteral("WZ"), QStringLiteral("9/2025")).has_value());
}

TEST_F(CorrectionTest, ClearedRepricedAndAddedReceiptLinesKeepLotsLinesAndIssuesInStep)
{
    receiptWithIssueFromLine3();
    DokumentMagazynowy pz = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    pz.lines[1].quantity = 0; // line 2 cleared, as the editor does in correction mode
    pz.lines[1].value = money(0);
    pz.lines[2].price = money(4);
    pz.lines[2].value = money(40);
    LiniaDokumentu added = line(Nut, 2, 5);
    added.lp = 4;
    pz.lines.push_back(added);
    // The cleared line has value 0, so the zero-value question comes and is answered yes.
    prompts.expectMessage(QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?"), ui::vbYes);
    ASSERT_TRUE(ZapiszDokument(pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();

    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Cenazak, WartNetto, ZPozycja FROM mgpoz WHERE "
                                  "inddok = 'PZ' ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|5|1|5|1"), QStringLiteral("2|1|10|4|40|2"),
                           QStringLiteral("3|2|2|5|10|3")}));
    // The moved lot keeps its initial 10, but holds 6 after the 4 issued from it.
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak FROM mgkar ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|5|5|1"), QStringLiteral("2|1|6|10|4"), QStringLiteral("3|2|2|2|5")}));
    // The issue follows its lot to position 2 and is re-valued at the new price: 4 × 4 = 16.
    EXPECT_EQ(rows(QStringLiteral("SELECT ZPozycja, Cenazak, WartNetto FROM mgpoz WHERE inddok = 'WZ'")),
              QStringList{QStringLiteral("2|4|16")});
    // Receipt total: 5 + 40 + 10 = 55.
    EXPECT_EQ(rows(QStringLiteral("SELECT Inddok, WartNetto FROM mgdok ORDER BY Inddok")),
              (QStringList{QStringLiteral("PZ|55"), QStringLiteral("WZ|16")}));
}

TEST_F(CorrectionTest, StoredLineMissingFromTheModelCountsAsCleared)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 5, 1), line(Nut, 5, 2), line(Screw, 7, 3)}));
    DokumentMagazynowy pz = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    // Dropping the nut line must act like clearing it: the last screw line moves from position 3
    // to 2.
    pz.lines.erase(pz.lines.begin() + 1);
    ASSERT_TRUE(ZapiszDokument(pz));
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgpoz ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|5"), QStringLiteral("2|1|7")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgkar ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|5"), QStringLiteral("2|1|7")}));
}

// One case of lines cleared at a receipt's end, either set to zero or taken out, with the lots
// expected afterwards.
struct ClearedTail {
    const char* name;
    std::vector<int> zeroed;  // stored lines (by index) set to quantity 0
    std::vector<int> dropped; // stored lines (by index) taken out of the model
    QStringList lots;         // the lots left: position | product | quantity
};

// Gives gtest a readable name when printing a case.
void PrintTo(const ClearedTail& c, std::ostream* os)
{
    *os << c.name;
}

class ClearedLastLines : public CorrectionTest, public ::testing::WithParamInterface<ClearedTail> {};

// Lines cleared at the end of a receipt, with no later line to take their positions: their
// lots go with them, as a cleared line's lot goes when a later line moves into its position,
// so that the line editor never offers a delivery the receipt no longer has.
TEST_P(ClearedLastLines, LeaveNoLotBehind)
{
    const ClearedTail& c = GetParam();
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 5, 1), line(Nut, 5, 2), line(Screw, 7, 3)}));
    DokumentMagazynowy pz = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    for (const int i : c.zeroed) {
        pz.lines[std::size_t(i)].quantity = 0;
        pz.lines[std::size_t(i)].value = money(0);
    }
    // Only a zeroed line leaves a line of zero value in the model. A dropped line raises no
    // question.
    if (!c.zeroed.empty())
        prompts.expectMessageStartingWith(QStringLiteral("Dokument zawiera pozycje o zerowej wartości."), ui::vbYes);
    // Erased from the highest index down, so the lower indices still name the stored lines.
    for (auto i = c.dropped.rbegin(); i != c.dropped.rend(); ++i)
        pz.lines.erase(pz.lines.begin() + *i);
    ASSERT_TRUE(ZapiszDokument(pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();

    const auto listed = [](const QStringList& l) { return l.join(QStringLiteral("; ")).toStdString(); };
    // Lots and receipt lines must match position for position: no lot outlives its line.
    EXPECT_EQ(listed(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgkar ORDER BY Pozycja"))), listed(c.lots));
    EXPECT_EQ(listed(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgpoz ORDER BY Pozycja"))), listed(c.lots));
    // A description begins with the lot's quantity, so none may offer an empty lot.
    for (const int product : {Screw, Nut})
        for (const Dostawa& d : dostawyProduktu(db(), Main, product, true))
            EXPECT_FALSE(d.description.startsWith(QStringLiteral("0 "))) << d.description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Receipts, ClearedLastLines,
    ::testing::Values(ClearedTail{"LastZeroed", {2}, {}, {QStringLiteral("1|1|5"), QStringLiteral("2|2|5")}},
                      ClearedTail{"LastDropped", {}, {2}, {QStringLiteral("1|1|5"), QStringLiteral("2|2|5")}},
                      ClearedTail{"LastTwoZeroed", {1, 2}, {}, {QStringLiteral("1|1|5")}},
                      ClearedTail{"MiddleZeroedLastDropped", {1}, {2}, {QStringLiteral("1|1|5")}},
                      ClearedTail{"EveryLineZeroed", {0, 1, 2}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The issue's source date (ZData) and the date of every lot follow the receipt's new date.
TEST_F(CorrectionTest, ReceiptRedatedCarriesItsDateIntoTheIssuesDrawnFromIt)
{
    receiptWithIssueFromLine3();
    DokumentMagazynowy pz = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    pz.date = QDate(2025, 3, 4);
    ASSERT_TRUE(ZapiszDokument(pz));
    EXPECT_EQ(rows(QStringLiteral("SELECT ZData FROM mgpoz WHERE inddok = 'WZ'")), QStringList{QStringLiteral("2025-03-04")});
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT Data FROM mgkar")), QStringList{QStringLiteral("2025-03-04")});
}

// A receipt line lowered to what was issued from it leaves its lot holding nothing: the lot
// goes, as a lot the issues use up goes, and comes back when the line is raised again.
TEST_F(CorrectionTest, LineLoweredToWhatWasIssuedLeavesNoEmptyLot)
{
    receiptWithIssueFromLine3();
    DokumentMagazynowy pz = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    pz.lines[2].quantity = 4;
    pz.lines[2].value = money(12);
    ASSERT_TRUE(ZapiszDokument(pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Ilosc, Iloscpocz FROM mgkar ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|5|5"), QStringLiteral("2|5|5")}));
    std::vector<Dostawa> offered = dostawyProduktu(db(), Main, Screw, true);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].description, QStringLiteral("5 szt po 1 zł - PZ nr 1/2025"));

    pz = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    // Raised back to 10, the lot returns holding 10 - 4 = 6.
    pz.lines[2].quantity = 10;
    pz.lines[2].value = money(30);
    ASSERT_TRUE(ZapiszDokument(pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Ilosc, Iloscpocz FROM mgkar ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|5|5"), QStringLiteral("2|5|5"), QStringLiteral("3|6|10")}));
}

TEST_F(CorrectionTest, IssueIsGivenBackAndDrawnAgain)
{
    receiptWithIssueFromLine3();
    DokumentMagazynowy wz = loaded(QStringLiteral("WZ"), QStringLiteral("1/2025"));
    // Raised from 4 to 9: the issue is given back, then drawn again from the same lot at position
    // 3.
    wz.lines[0].quantity = 9;
    ASSERT_TRUE(ZapiszDokument(wz));
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Ilosc, ZPozycja FROM mgpoz WHERE inddok = 'WZ'")),
              QStringList{QStringLiteral("1|9|3")});
    // The lot holds 10 - 9 = 1, and the issue is valued at 9 × 3 = 27.
    EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc FROM mgkar WHERE pozycja = 3")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ'")), QStringList{QStringLiteral("27")});
}

TEST_F(CorrectionTest, CorrectionRefusals)
{
    receiptWithIssueFromLine3();
    struct Case {
        const char* name;
        QString kind;
        std::function<void(DokumentMagazynowy&)> change;
        QString message;
    };
    const std::vector<Case> cases = {
        {"another register", QStringLiteral("PZ"), [](DokumentMagazynowy& d) { d.registerId = Second; },
         innyRejestrKomunikat()},
        {"another database", QStringLiteral("PZ"),
         [](DokumentMagazynowy& d) { d.databaseName = QStringLiteral("/tmp/inna.mdb"); }, innyRejestrKomunikat()},
        {"kind changed", QStringLiteral("WZ"), [](DokumentMagazynowy& d) { d.kind = QStringLiteral("RW"); },
         zmianaRodzajuKomunikat()},
        {"loaded line's product changed", QStringLiteral("PZ"),
         [](DokumentMagazynowy& d) { d.lines[1].productId = Screw; }, zmianaTowaruKomunikat(2)},
        {"number of an issued receipt changed", QStringLiteral("PZ"),
         [](DokumentMagazynowy& d) { d.number = QStringLiteral("7/2025"); },
         QStringLiteral("Nie można zmienić numeru dokumentu PZ 1/2025, gdyż towary")},
        {"number of another document", QStringLiteral("WZ"),
         [](DokumentMagazynowy& d) { d.number = QStringLiteral("1/2025x"); exec(QStringLiteral(
             "INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Miesiac, Rok) VALUES (1, 'WZ', '1/2025x', #2025-03-10#, 3, 2025)")); },
         dokumentIstniejeKomunikat(QStringLiteral("WZ"), QStringLiteral("1/2025x"))},
        {"closed stored document moved into an open month", QStringLiteral("WZ"),
         [](DokumentMagazynowy& d) { d.date = QDate(2025, 4, 2); exec(QStringLiteral("UPDATE mgdok SET Wskzam = True WHERE inddok = 'WZ' And numer = '1/2025'")); },
         QStringLiteral("Dokument WZ nr 1/2025 należy do zamkniętego miesiąca. Zapis zabroniony.")},
    };
    const QStringList before = rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, ZPozycja FROM mgpoz ORDER BY "
                                                   "Inddok, Numer, Pozycja"));
    // Each refusal must show its message, consume the prompt and leave mgpoz exactly as before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DokumentMagazynowy doc = loaded(c.kind, QStringLiteral("1/2025"));
        doc.lines[0].quantity += 0; // unchanged otherwise
        c.change(doc);
        prompts.expectMessageStartingWith(c.message, ui::vbOK);
        EXPECT_FALSE(ZapiszDokument(doc));
        EXPECT_TRUE(prompts.pending().isEmpty());
        EXPECT_EQ(rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Ilosc, ZPozycja FROM mgpoz ORDER BY Inddok, "
                                      "Numer, Pozycja")),
                  before);
    }
}

TEST_F(CorrectionTest, GapLeftInTheStoredMonthIsAskedAboutBeforeAnythingIsWritten)
{
    // Receipts 1/2025 to 3/2025 on 3 to 5 March, so moving 2/2025 out of March leaves a gap.
    for (int day = 3; day <= 5; ++day)
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, day), {line(Screw, 1, 1)}));
    const QString question = QStringLiteral(
        "Uwaga! Po zapisie dokumentu dojdzie do utraty ciągłości numeracji za lub przed PZ 1/2025. Zaleca się "
        "zrezygnować z zapisu dokumentu. Zapisać dokument?");
    // Yes must come last: No and Cancel leave 2/2025 in March, so each pass loads the same stored
    // document, and only the Yes pass moves it.
    for (const auto& [answer, stored] : std::vector<std::pair<int, bool>>{{ui::vbNo, false},
                                                                         {ui::vbCancel, false},
                                                                         {ui::vbYes, true}}) {
        SCOPED_TRACE(answer);
        DokumentMagazynowy pz = loaded(QStringLiteral("PZ"), QStringLiteral("2/2025"));
        pz.date = QDate(2025, 4, 1);
        // The question offers Yes, No and Cancel with No as the default button.
        prompts.expectMessage(question, answer, ui::vbYesNoCancel | ui::vbDefaultButton2);
        EXPECT_EQ(ZapiszDokument(pz), stored);
        EXPECT_EQ(rows(QStringLiteral("SELECT Miesiac FROM mgdok WHERE numer = '2/2025'")),
                  QStringList{stored ? QStringLiteral("4") : QStringLiteral("3")});
    }
    // A gap already in the month is asked about for any correction there, changed or not.
    DokumentMagazynowy first = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    prompts.expectMessage(question, ui::vbNo);
    EXPECT_FALSE(ZapiszDokument(first));
}

} // namespace
} // namespace documents::testing
