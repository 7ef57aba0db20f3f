// The line editor offscreen: its window and modes, the first failing check shown and nothing
// written, "Korekta" and the product kept on a loaded line of a correction, the document's
// marker following the lines, a line number the grid does not hold, the stock of a delivery
// in a correction, Ctrl+Enter, and the customer's captions.
#include <gtest/gtest.h>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest/QTest>

#include "app/shell/program_settings.h"
#include "documents/document_loader.h"
#include "documents/line_grid.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "stock/source_text.h"

namespace documents::testing {
namespace {

// Fixture for line-editor tests: it adds teardown of the customer setting and a helper that opens
// a stored document in a fresh document editor, so its lines carry their stored "Korekta"
// quantities.
class LineEditorTest : public DocumentWindowTest {
protected:
    void TearDown() override
    {
        // Clearing the company setting keeps the customer captions switched on by one test out of
        // the editors of the next.
        zz::settings().InstallCompany.clear();
        DocumentWindowTest::TearDown();
    }
    zz::dokMGDOK* correction(const QString& kind, const QString& number)
    {
        // EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros can only be used in
        // functions that return void and this helper returns the editor.
        const std::optional<DokumentMagazynowy> stored = wczytajDokument(db(), Main, kind, number);
        EXPECT_TRUE(stored);
        zz::dokMGDOK* e = openEditor();
        // Loads the stored lines into the grid, so each row's "Korekta" column holds the quantity
        // it had when it was saved.
        e->wpiszDokument(*stored);
        return e;
    }
};

TEST_F(LineEditorTest, AWindowOfPolishCaptionsThatRefusesABadLineAndWritesNothing)
{
    zz::dokMGDOK* e = openEditor();
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Pozycja dokumentu"));
    EXPECT_EQ(l->Tag(), QStringLiteral("dokument"));
    // A new document opens as a PZ receipt, so the line editor is in receipt mode: +1, price shown
    // and delivery hidden.
    EXPECT_EQ(l->kierunek(), 1);
    EXPECT_EQ(l->DokParent, e);
    EXPECT_GE(l->width(), 300);
    EXPECT_LE(l->width(), 1200);
    EXPECT_LE(l->height(), 800);
    EXPECT_EQ(l->cmdDodaj->text(), QStringLiteral("&Dodaj"));
    // "Dodaj" stays disabled until a product is picked; it becomes enabled once WpiszSWPRO has
    // run.
    EXPECT_FALSE(l->cmdDodaj->isEnabled());
    EXPECT_FALSE(l->cmbDostawa->isVisibleTo(l));
    EXPECT_TRUE(l->txtCenanet->isVisibleTo(l));

    // Ctrl+Enter with no product: the first failing check, nothing written.
    prompts.expectMessage(QStringLiteral("Wprowadź produkt ze słownika produktów i spróbuj ponownie."), ui::vbOK,
                          ui::vbOKOnly | ui::vbInformation);
    // Ctrl+Enter in the quantity box reaches WpiszPozycje through the event filter; only the first
    // failing check, the missing product, is shown.
    QTest::keyClick(l->txtIlosc->textBox(), Qt::Key_Return, Qt::ControlModifier);
    // Line number 0 in grid row 1 means no line was written there.
    EXPECT_EQ(documents::numerPozycji(e->gridPoz, 1), 0);
    // A receipt without a price.
    dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = 1"));
    l->WpiszSWPRO(rs);
    EXPECT_TRUE(l->cmdDodaj->isEnabled());
    EXPECT_EQ(l->txtNazPro->toPlainText(), QStringLiteral("Śruba M8"));
    l->txtIlosc->setValue(vb::Variant(2.0));
    // A null price is refused, while a price of 0 is accepted further on: emptiness is checked,
    // not the amount.
    l->txtCenanet->setValue(vb::Variant::null());
    prompts.expectMessage(QStringLiteral("Wprowadź cenę towaru i spróbuj ponownie."), ui::vbOK);
    l->WpiszPozycje();
    EXPECT_EQ(documents::numerPozycji(e->gridPoz, 1), 0);
    // Quantity 0 at price 0 is a line.
    l->txtIlosc->setValue(vb::Variant(0.0));
    l->txtCenanet->setValue(vb::Variant(0.0));
    l->WpiszPozycje();
    // The written line gets number 1, and the editor is cleared for the next line, which is why
    // pozIndpro drops back to 0.
    EXPECT_EQ(documents::numerPozycji(e->gridPoz, 1), 1);
    EXPECT_EQ(l->pozIndpro, 0) << "the editor is ready for the next line";
    // The document now holds an unsaved line, so closing asks whether to save; "No" discards it.
    prompts.expectMessage(QStringLiteral("Dokument: PZ - Przyjęcie z zewnątrz Nr 1/2025 został zmieniony. Zapisać "
                                         "zmiany?"),
                          ui::vbNo);
    e->close();
}

TEST_F(LineEditorTest, ALineOpenedAndClosedWithoutDodajLeavesTheDocumentUnchanged)
{
    // Screw 4 at 2 and Nut 10 at 0,5 give 8 + 5 = 13 net before any edit.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2), line(Nut, 10, 0.5)}));
    zz::dokMGDOK* e = correction(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    // A correction that has just been loaded counts as unchanged.
    ASSERT_FALSE(e->zmieniony());
    // "Popraw" on the second line, then "Zamknij" in the line editor.
    e->gridPoz->setRow(2);
    e->cmdPozPopraw_Click();
    QPointer<zz::dokMGPOZ> l = e->lineEditor();
    ASSERT_TRUE(l);
    EXPECT_EQ(l->txtPozycja->text(), QStringLiteral("2"));
    l->cmdZamknij->click();
    // The closed line editor is destroyed only when deferred deletions run, so they are flushed
    // before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(l.isNull());
    EXPECT_FALSE(e->zmieniony());
    // Closing asks nothing.
    EXPECT_TRUE(e->close());

    // A line written back with "Dodaj" does change the document.
    e = correction(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    e->gridPoz->setRow(1);
    e->cmdPozPopraw_Click();
    ASSERT_TRUE(e->lineEditor());
    // Writing the line back unedited still marks the document changed.
    e->lineEditor()->WpiszPozycje();
    EXPECT_TRUE(e->zmieniony());
    prompts.expectMessage(QStringLiteral("Dokument: PZ - Przyjęcie z zewnątrz Nr 1/2025 został zmieniony. Zapisać "
                                         "zmiany?"),
                          ui::vbNo);
    EXPECT_TRUE(e->close());
}

TEST_F(LineEditorTest, ALoadedReceiptLineOfACorrectionKeepsItsProductAndItsStoredQuantity)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2), line(Nut, 10, 0.5)}));
    zz::dokMGDOK* e = correction(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    e->gridPoz->setRow(2);
    // Fills the line editor from the current grid row, row 2 (Nut), including its stored quantity
    // and product.
    e->WpiszPozycjeOkno(l);
    EXPECT_EQ(l->txtPozycja->text(), QStringLiteral("2"));
    EXPECT_EQ(l->pozIndpro, Nut);
    EXPECT_EQ(l->parIloscPocz, 10);
    EXPECT_FALSE(l->cmdWpiszPro->isEnabled()) << "the save refuses another product on a stored receipt line";
    EXPECT_TRUE(l->cmdDodaj->isEnabled());
    l->txtIlosc->setValue(vb::Variant(12.0));
    l->WpiszPozycje();
    // Ilość shows the new 12; Korekta keeps the stored 10.
    EXPECT_EQ(column(e, QStringLiteral("Ilość")), (QStringList{QStringLiteral("4"), QStringLiteral("12")}));
    EXPECT_EQ(column(e, QStringLiteral("Korekta")), (QStringList{QStringLiteral("4"), QStringLiteral("10")}));
    EXPECT_FALSE(e->cmdPozUsun->isEnabled());
    // Total net is 4·2 + 12·0,5 = 8 + 6 = 14.
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 14);
    // A new line of the correction may be deleted and takes any product.
    EXPECT_TRUE(l->cmdWpiszPro->isEnabled());
    receiptLine(l, Screw, 1, 1);
    // A new line's Korekta is 0, and unlike the stored line it may be deleted.
    EXPECT_EQ(column(e, QStringLiteral("Korekta")).last(), QStringLiteral("0"));
    EXPECT_TRUE(e->cmdPozUsun->isEnabled());
    ASSERT_TRUE(e->ZapiszDokument());
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc FROM mgpoz ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|4"), QStringLiteral("2|2|12"), QStringLiteral("3|1|1")}));
}

TEST_F(LineEditorTest, TheDocumentsMarkerFollowsItsLinesAndALineNumberOutsideTheGridWritesNothing)
{
    // Two markers for program MG, and every product group gets K1, so each product's default
    // marker is K1.
    exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'K1', 'Koszty')"));
    exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'K2', 'Inne')"));
    exec(QStringLiteral("UPDATE swgpr SET Indwks = 'K1'"));
    zz::dokMGDOK* e = openEditor();
    e->cmbIndwks->Refresh();
    zz::dokMGPOZ* l = newLine(e);
    l->cmbIndwks->Refresh();
    receiptLine(l, Screw, 1, 1);
    // With its only line marked K1, the document's marker list shows K1.
    EXPECT_EQ(e->cmbIndwks->Value().toString(), QStringLiteral("K1"));
    dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = 2"));
    l->WpiszSWPRO(rs);
    EXPECT_EQ(l->cmbIndwks->Value().toString(), QStringLiteral("K1")) << "the group's marker";
    l->cmbIndwks->setValue(vb::Variant(QStringLiteral("K2")));
    l->txtIlosc->setValue(vb::Variant(1.0));
    l->txtCenanet->setValue(vb::Variant(1.0));
    l->WpiszPozycje();
    // The lines disagree (K1 and K2), so the document's marker becomes null.
    EXPECT_TRUE(e->cmbIndwks->Value().isNull());
    EXPECT_EQ(column(e, QStringLiteral("Wyróżnik")), (QStringList{QStringLiteral("K1"), QStringLiteral("K2")}))
        << "the document's marker list set quietly leaves the lines alone";
    // Picking a marker in the document marks every line.
    e->cmbIndwks->setValue(vb::Variant(QStringLiteral("K2")));
    // Setting a marker on the document overwrites the marker of every line.
    EXPECT_EQ(column(e, QStringLiteral("Wyróżnik")), (QStringList{QStringLiteral("K2"), QStringLiteral("K2")}));

    // A line number the grid does not hold: nothing written anywhere.
    l->WpiszSWPRO(db().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = 1")));
    l->txtIlosc->setValue(vb::Variant(5.0));
    l->txtCenanet->setValue(vb::Variant(1.0));
    l->txtPozycja->setText(QStringLiteral("7"));
    l->WpiszPozycje();
    EXPECT_EQ(column(e, QStringLiteral("Ilość")), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    EXPECT_EQ(l->pozIndpro, Screw) << "the line stays in the editor";
    prompts.expectMessageStartingWith(QStringLiteral("Dokument: PZ"), ui::vbNo);
    e->close();
}

TEST_F(LineEditorTest, AnIssueLineUnderCorrectionMayTakeAgainWhatItTook)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 8, 3)}));
    const QString lotB = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("2/2025"), 1});
    saved(document(QStringLiteral("WZ"), QDate(2025, 3, 6), {line(Screw, 6, 0, lotB)}));
    zz::dokMGDOK* e = correction(QStringLiteral("WZ"), QStringLiteral("1/2025"));
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    // A WZ issue puts the editor in issue mode, with deliveries instead of price.
    EXPECT_EQ(l->kierunek(), -1);
    e->gridPoz->setRow(1);
    e->WpiszPozycjeOkno(l);
    // The delivery's 2 left plus the 6 the line took; the product's 6 left plus 6.
    EXPECT_EQ(l->cmbDostawa->Value().toString(), lotB);
    EXPECT_EQ(l->txtStan->Value().toDouble(), 8);
    l->cmbDostawa->setValue(vb::Variant::null());
    EXPECT_EQ(l->txtStan->Value().toDouble(), 12);
    l->cmbDostawa->setValue(vb::Variant(lotB));
    // Takes all 8 that the correction makes available from lot B, more than the 6 the stored line
    // took.
    l->txtIlosc->setValue(vb::Variant(8.0));
    l->WpiszPozycje();
    EXPECT_EQ(column(e, QStringLiteral("Źródło")), QStringList{lotB});
    // Korekta still shows the stored 6, not the new 8.
    EXPECT_EQ(column(e, QStringLiteral("Korekta")), QStringList{QStringLiteral("6")});
    // This stored issue line may be deleted, unlike the stored receipt line in the earlier test.
    EXPECT_TRUE(e->cmdPozUsun->isEnabled());
    ASSERT_TRUE(e->ZapiszDokument());
    // ZNumer records the delivery the line is issued from.
    EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc, ZNumer FROM mgpoz WHERE inddok = 'WZ'")),
              QStringList{QStringLiteral("8|2/2025")});
}

TEST_F(LineEditorTest, AnIssueLineThatEmptiedItsDeliveryKeepsItUnderCorrection)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 8, 3)}));
    const QString lotB = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("2/2025"), 1});
    // The WZ took all 8 of lot B, leaving it empty on stock.
    saved(document(QStringLiteral("WZ"), QDate(2025, 3, 6), {line(Screw, 8, 0, lotB)}));
    zz::dokMGDOK* e = correction(QStringLiteral("WZ"), QStringLiteral("1/2025"));
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    e->gridPoz->setRow(1);
    e->WpiszPozycjeOkno(l);
    // The empty delivery is still listed and selected, because the correction adds back the 8 this
    // line took.
    ASSERT_FALSE(l->cmbDostawa->Value().isNull());
    EXPECT_EQ(l->cmbDostawa->Value().toString(), lotB);
    EXPECT_EQ(l->cmbDostawa->Text(), QStringLiteral("PZ nr 2/2025"));
    // Lot B's 0 left plus the 8 taken.
    EXPECT_EQ(l->txtStan->Value().toDouble(), 8);
    l->WpiszPozycje();
    EXPECT_EQ(column(e, QStringLiteral("Źródło")), QStringList{lotB});
    ASSERT_TRUE(e->ZapiszDokument());
    EXPECT_EQ(rows(QStringLiteral("SELECT Ilosc, Cenazak, ZNumer FROM mgpoz WHERE inddok = 'WZ'")),
              QStringList{QStringLiteral("8|3|2/2025")});
}

TEST_F(LineEditorTest, TheCustomersCaptionsNameThePriceAndValue)
{
    // This company setting switches the price and value captions; TearDown clears it.
    zz::settings().InstallCompany = QStringLiteral("KELMORIN");
    zz::dokMGDOK* e = openEditor();
    // Columns 6 and 7 of the header row of the grid hold the price and value captions.
    EXPECT_EQ(e->gridPoz->TextMatrix(0, 6), QStringLiteral("Cena"));
    EXPECT_EQ(e->gridPoz->TextMatrix(0, 7), QStringLiteral("Wartość"));
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->labCenanet->text(), QStringLiteral("&Cena zakupu"));
    EXPECT_EQ(l->labWartNetto->text(), QStringLiteral("Wartość"));
    receiptLine(l, Screw, 2, 1.25);
    // 2 × 1,25 = 2,50, shown with a decimal comma.
    EXPECT_EQ(column(e, QStringLiteral("Wartość")), QStringList{QStringLiteral("2,50")});
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 2.5);
    prompts.expectMessageStartingWith(QStringLiteral("Dokument: PZ"), ui::vbNo);
    e->close();
}

TEST_F(LineEditorTest, AQuantityTypedBeyondThreePlacesIsShownValuedAndStoredAtItsThousandths)
{
    // 12 345,6785 is a half: it goes to the even 12 345,678, at 20,00 worth 246 913,56. A
    // line written from the keyboard never leaves the quantity box, and is rounded all the same.
    zz::dokMGDOK* e = openEditor();
    pickContractor(e, Supplier);
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    l->WpiszSWPRO(db().OpenRecordset(QStringLiteral("SELECT * FROM swpro WHERE indpro = 1")));
    l->txtCenanet->setValue(vb::Variant(20.0));
    // Cleared first so that the typed digits replace the box's text instead of being added to it.
    l->txtIlosc->textBox()->clear();
    QTest::keyClicks(l->txtIlosc->textBox(), QStringLiteral("12345,6785"));
    // The line is written while focus is still in the quantity box, so the rounding has to happen
    // on the write path too.
    QTest::keyClick(l->txtIlosc->textBox(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(column(e, QStringLiteral("Ilość")), QStringList{QStringLiteral("12345,678")});
    const std::vector<LiniaDokumentu> lines = documents::pozycjeZSiatki(e->gridPoz);
    ASSERT_EQ(lines.size(), 1u);
    // The rounded quantity compares exactly equal to the three-place literal.
    EXPECT_EQ(lines[0].quantity, 12345.678);
    // 12 345,678 × 20,00 = 246 913,56.
    EXPECT_EQ(lines[0].value, money(246913.56));
    ASSERT_TRUE(e->ZapiszDokument());
    // The line, its lot and the header.
    dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT Ilosc, WartNetto FROM mgpoz UNION ALL SELECT Ilosc, "
                                                          "WartNetto FROM mgkar UNION ALL SELECT Null, WartNetto "
                                                          "FROM mgdok"),
                                           dao::RecordsetType::Snapshot);
    int stored = 0, quantities = 0;
    for (; !rs.Eof(); rs.MoveNext(), ++stored) {
        if (!rs[0].Value().isNull()) { // the header holds no quantity
            EXPECT_EQ(rs[0].Value().toDouble(), 12345.678);
            ++quantities;
        }
        EXPECT_EQ(rs[1].Value().toCurrency(), money(246913.56));
    }
    // Three stored rows, of which only the line and the lot carry a quantity.
    EXPECT_EQ(stored, 3);
    EXPECT_EQ(quantities, 2);
}

} // namespace
} // namespace documents::testing
