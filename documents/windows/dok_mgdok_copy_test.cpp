// The document editor filled from another document: a sales document's goods copied with
// gaps in their positions and then corrected line by line, the counterparty that follows or
// stays empty, and a copy of lines alone into a document under correction.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "documents/windows/daj_mgdok.h"

#include "documents/document_loader.h"
#include "documents/line_grid.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "platform/ui/prompt_constants.h"

namespace documents::testing {
namespace {

class EditorCopyTest : public DocumentWindowTest {
protected:
    // The program list is filled in the constructor because gtest builds the fixture before it
    // calls SetUp, so DocumentWindowTest::SetUp already sees all three codes.
    EditorCopyTest() { programs = {QStringLiteral("MG"), QStringLiteral("FA"), QStringLiteral("ZM")}; }
    void SetUp() override
    {
        // The base fixture is set up first, and the rows below are added to the database it
        // prepares.
        DocumentWindowTest::SetUp();
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Usługi', 'Usługi')"));
        // The service product sits in the service group. The sale's position 1 points at product
        // 3, and the first test expects that line to be left out of the copy.
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Montaż', 'MT', 2, "
                            "'szt', '23')"));
        // The purchase prices set here, 2.5 for Screw and 4 for Nut, are the prices the copied
        // lines are expected to show and save.
        exec(QStringLiteral("UPDATE swpro SET Cenazak = 2.5 WHERE indpro = ?"), {Screw});
        exec(QStringLiteral("UPDATE swpro SET Cenazak = 4 WHERE indpro = ?"), {Nut});
        // A sale of positions 1 (a service), 2, 3 (a correction pair) and 5.
        exec(QStringLiteral("INSERT INTO fadok (Indrsp, Inddok, Numer, Indkon) VALUES (1, 'FV', '7/2025', 1)"));
        // There are five sale rows: positions 1, 2, 3 and 5, with position 3 stored twice, once
        // with Wskkor False (quantity 2) and once with Wskkor True (quantity 5). Position 4 is
        // missing, so the copy has to close a gap and fold a pair.
        exec(QStringLiteral(
            "INSERT INTO fapoz (Indrsp, Numer, Pozycja, Wskkor, Indpro, Symbol, Nazwa, Indjed, Ilosc) VALUES "
            "(1, '7/2025', 1, False, 3, 'MT', 'Montaż', 'szt', 1), "
            "(1, '7/2025', 2, False, 1, 'S8', 'Śruba M8', 'szt', 4), "
            "(1, '7/2025', 3, False, 2, 'N8', 'Nakrętka M8', 'szt', 2), "
            "(1, '7/2025', 3, True, 2, 'N8', 'Nakrętka M8', 'szt', 5), "
            "(1, '7/2025', 5, False, 2, 'N8', 'Nakrętka M8', 'szt', 1)"));
    }
    // Every helper query is a snapshot with no option flags, and the parameters fill the `?` marks
    // in order.
    static dao::Recordset open(const QString& sql, const dao::Parameters& p = {})
    {
        return db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, p);
    }
    // Only one sale header is stored, so this recordset holds just FV 7/2025.
    static dao::Recordset saleHeader() { return open(QStringLiteral("SELECT * FROM fadok")); }
    // The editor holding the stored document for correction, as the document list hands it.
    zz::dokMGDOK* openCorrection()
    {
        // A fresh editor is loaded with every mgdok row and every mgpoz row ordered by Pozycja, so
        // callers must store exactly one document before calling this.
        zz::dokMGDOK* e = openEditor();
        e->PoprawMGDOK(open(QStringLiteral("SELECT * FROM mgdok")),
                       open(QStringLiteral("SELECT * FROM mgpoz ORDER BY Pozycja")));
        // An EXPECT and not an ASSERT, because an ASSERT cannot be used in a function that returns
        // a value; a failed load is reported and the caller still gets the editor.
        EXPECT_EQ(e->windowTitle().toStdString(), "Dokument magazynowy [Poprawa]");
        return e;
    }
    // The question asked before a whole document is copied over the correction of PZ `number`.
    static QString giveUpQuestion(const QString& number)
    {
        // The prompt double compares the whole text, so this has to match the editor's question
        // character for character, with only the number changing.
        return QStringLiteral("Wczytanie pozycji utworzy nowy dokument, a poprawa dokumentu PZ - Przyjęcie z "
                              "zewnątrz Nr ")
               + number + QStringLiteral(" zostanie porzucona. Kontynuować?");
    }
    // A question icon, Yes and No buttons, and the second button (No) as the default.
    static constexpr int GiveUpStyle = ui::vbQuestion | ui::vbYesNo | ui::vbDefaultButton2;
    static dao::Recordset saleLines()
    {
        // The lines come grouped by the correction flag and then by position, so the two rows of
        // position 3 are not next to each other; the first test expects the copy to cope with that
        // order.
        return open(QStringLiteral("SELECT * FROM fapoz ORDER BY Wskkor DESC, Pozycja"));
    }
};

TEST_F(EditorCopyTest, ASaleCopiedWithGapsIsCorrectedLineByLineAndSaved)
{
    zz::dokMGDOK* e = openEditor();
    // The kind is set to PZ before the copy, and it is still expected to be PZ afterwards.
    setKind(e, QStringLiteral("PZ"));
    // The "dokument" mode copies a header and its lines into a new document; the third test uses
    // "pozycje" to copy lines alone.
    EXPECT_TRUE(e->WpiszFADOK(saleHeader(), saleLines(), QStringLiteral("dokument")));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dokument magazynowy [Nowy]"));
    EXPECT_EQ(e->cmbDok->Value().toString(), QStringLiteral("PZ"));
    // The basis text is built from the sale's kind and number.
    EXPECT_EQ(e->txtPodstawa->text(), QStringLiteral("FV nr 7/2025"));
    // The sale header's Indkon becomes the editor's counterparty, and it is expected to equal the
    // fixture's Supplier.
    EXPECT_EQ(e->counterpartyId(), Supplier);
    EXPECT_TRUE(e->zmieniony());
    // Positions 2, 3 and 5 become 1, 2 and 3. The service at position 1 is dropped, the gap at 4
    // is closed, and the two rows of position 3 give one line.
    EXPECT_EQ(column(e, KolLp), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(column(e, KolIndpro), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")}));
    // The prices come from the products' Cenazak and not from the sale. The grid shows them with a
    // decimal comma: 2.5 appears as 2,50.
    EXPECT_EQ(column(e, kolumnaCeny()),
              (QStringList{QStringLiteral("2,50"), QStringLiteral("4,00"), QStringLiteral("4,00")}));
    // An empty source column and a zero correction column mark every copied line as a plain new
    // line.
    EXPECT_EQ(column(e, KolZrodlo), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(column(e, KolKorekta), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    // Every copied line is reached by its number and corrected in the line editor.
    for (int row = 1; row <= 3; ++row) {
        // Grid rows count from 1 because row 0 holds the captions.
        e->gridPoz->setRow(row);
        e->cmdPozPopraw_Click();
        zz::dokMGPOZ* line = e->lineEditor();
        ASSERT_TRUE(line);
        // The line editor shows the renumbered position, so the renumbering is held in the line
        // data and not only in the grid.
        EXPECT_EQ(line->txtPozycja->text(), QString::number(row));
        line->txtIlosc->setValue(vb::Variant(10.0));
        // WpiszPozycje writes the edited quantity back into the row that was opened.
        line->WpiszPozycje();
    }
    EXPECT_EQ(column(e, KolIlosc), (QStringList{QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("10")}));
    EXPECT_EQ(column(e, KolLp), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // If the save fails, the labels the editor reported are printed alongside the failure.
    EXPECT_TRUE(e->ZapiszDokument()) << reportedLabels().join(QLatin1Char(',')).toStdString();
    // The stored rows keep positions 1 to 3 and the Cenazak prices, 2.5 for product 1 and 4 for
    // product 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Cenazak FROM mgpoz ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|10|2.5"), QStringLiteral("2|2|10|4"), QStringLiteral("3|2|10|4")}));
}

TEST_F(EditorCopyTest, TheSourceCounterpartyFollowsOnlyIntoTheSameKindOfCounterparty)
{
    // Four headers and no lines. Three are MR: register 2 with counterparty 1, register 1 with
    // counterparty 2, and register 1 with counterparty 1. The fourth is a ZW in register 2.
    exec(QStringLiteral("INSERT INTO mgdok (Indrmg, Inddok, Numer, Data, Indkon, Rodzaj) VALUES "
                        "(2, 'MR', '1/2025', #2025-03-01#, 1, -1), (1, 'MR', '2/2025', #2025-03-01#, 2, -1), "
                        "(1, 'MR', '3/2025', #2025-03-01#, 1, -1), (2, 'ZW', '4/2025', #2025-03-01#, 1, 1)"));
    zz::dokMGDOK* e = openEditor();
    // The header is picked by register, kind and number. The lines query matches every mgpoz row
    // of the register, and this test stores none, so only the header is copied.
    const auto copy = [&](int reg, const char* kind, const char* number) {
        dao::Recordset h = open(QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
                                {reg, QString::fromLatin1(kind), QString::fromLatin1(number)});
        dao::Recordset l = open(QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ?"), {reg});
        EXPECT_TRUE(e->WpiszMGDOK(h, l, QStringLiteral("dokument")));
    };
    copy(1, "MR", "2/2025"); // register 2 is among the other registers
    EXPECT_EQ(e->cmbDok->Value().toString(), QStringLiteral("MR"));
    // An MR lists other registers as its counterparties, so Indkon 2 is found in the list and
    // taken.
    EXPECT_EQ(e->cmbKontrahent->Value().toLong(), 2);
    copy(1, "MR", "3/2025"); // the register itself is not, and does not enter
    // Indkon 1 is the editor's own register, so it is not in the list and cannot be selected.
    EXPECT_NE(e->cmbKontrahent->Value().toLong(), 1);
    copy(2, "ZW", "4/2025"); // a kind the register lacks: the department is not a contractor
    // The fixture's register does not offer ZW, so the kind falls back to PZ, the first kind
    // offered.
    EXPECT_EQ(e->cmbDok->Value().toString(), QStringLiteral("PZ"));
    EXPECT_EQ(e->counterpartyId(), 0);
    // The copy marks the document changed even though no counterparty came across.
    EXPECT_TRUE(e->zmieniony());
}

TEST_F(EditorCopyTest, LinesAloneKeepACorrectionAndItsHeader)
{
    // saved stores the document and returns its number, which the editor must keep through a
    // lines-only copy.
    const QString number =
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 5, 2), line(Nut, 1, 3)}));
    zz::dokMGDOK* e = openCorrection();
    exec(QStringLiteral("INSERT INTO zmdok (Indrzm, Inddok, Numer, Indkon) VALUES (1, 'ZAM', 'Z/1', 1)"));
    // The order has one line at position 4: product 2, quantity 6, price 1.25.
    exec(QStringLiteral("INSERT INTO zmpoz (Indrzm, Numer, Pozycja, Indpro, Nazwa, Ilosc, Cena) VALUES "
                        "(1, 'Z/1', 4, 2, 'Nakrętka', 6, 1.25)"));
    // With "pozycje" only the lines are taken, so no question is asked and the correction's header
    // stays.
    EXPECT_TRUE(e->WpiszZMDOK(open(QStringLiteral("SELECT * FROM zmdok")), open(QStringLiteral("SELECT * FROM zmpoz")),
                              QStringLiteral("pozycje")));
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Dokument magazynowy [Poprawa]"));
    EXPECT_EQ(e->txtNumer->text(), number);
    // The basis is still replaced, with the order's kind name and number.
    EXPECT_EQ(e->txtPodstawa->text(), QStringLiteral("Zamówienie nr Z/1"));
    // Only the order's line remains, renumbered from 4 to 1. The correction's two stored lines are
    // gone, and the new line carries correction 0.
    EXPECT_EQ(column(e, KolLp), QStringList{QStringLiteral("1")});
    EXPECT_EQ(column(e, KolKorekta), QStringList{QStringLiteral("0")});
    // The value is worked out from the order's price: 6 × 1.25 = 7,50. The product's Cenazak of 4
    // is not used.
    EXPECT_EQ(column(e, kolumnaWartosci()), QStringList{QStringLiteral("7,50")});
    EXPECT_TRUE(e->zmieniony());
    // The close question follows every copy.
    prompts.expectMessageStartingWith(QStringLiteral("Dokument: "), ui::vbNo);
    // Answering No to the close question discards the copied lines without saving.
    e->close();
}

TEST_F(EditorCopyTest, TheEditorsCopyCommandOpensThePickerOnItsRegisterAndTakesThePick)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 5, 2), line(Nut, 1, 3)}));
    zz::dokMGDOK* e = openEditor();
    // The copy command is enabled only when the picker's window maker is registered, as the
    // print-box test in the other file shows with an empty registry.
    ASSERT_TRUE(e->cmdWczytaj->isEnabled());
    e->cmdWczytaj_Click();
    // The picker is looked up by object name among the loaded windows, so this finds the real
    // picker only if the fixture registered it under that name.
    auto* picker = qobject_cast<zz::dajMGDOK*>(zz::findLoadedWindow(QStringLiteral("dajMGDOK")));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->oknoParent(), e);
    // The picker opens on the editor's own register, which holds the one stored document.
    EXPECT_EQ(picker->cmbRejestr->Value().toLong(), Main);
    ASSERT_EQ(picker->DataSource()->RecordCount(), 1);
    picker->grid()->setCurrentRow(0);
    // Taking the chosen row hides the picker and fills the editor, which is still a new document,
    // so no question is asked.
    picker->cmdWpisz_Click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(column(e, KolIndpro), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The stored document's lines arrive in stored order, Screw and then Nut.
    EXPECT_EQ(column(e, KolStan), (QStringList{QStringLiteral("5"), QStringLiteral("1")}));
    EXPECT_TRUE(e->zmieniony());
}

// A whole document loaded through "Wczytaj" into a document under correction makes a new
// document: the user is asked first, "Nie" (the default) keeps the correction as it was and
// leaves the picker open, "Tak" gives the correction up as before.
TEST_F(EditorCopyTest, WczytajOverACorrectionAsksBeforeGivingItUp)
{
    const QString number =
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 5, 2), line(Nut, 1, 3)}));
    zz::dokMGDOK* e = openCorrection();
    // The correction under way: one line lowered in the line editor.
    e->gridPoz->setRow(2);
    e->cmdPozPopraw_Click();
    ASSERT_TRUE(e->lineEditor());
    e->lineEditor()->txtIlosc->setValue(vb::Variant(0.5));
    e->lineEditor()->WpiszPozycje();
    const QStringList quantities = column(e, KolIlosc);
    ASSERT_EQ(quantities, (QStringList{QStringLiteral("5"), QStringLiteral("0,5")}));

    e->cmdWczytaj_Click();
    auto* picker = qobject_cast<zz::dajMGDOK*>(zz::findLoadedWindow(QStringLiteral("dajMGDOK")));
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->DataSource()->RecordCount(), 1);
    picker->grid()->setCurrentRow(0);
    const QString question = giveUpQuestion(number);
    const int style = GiveUpStyle;

    // The No answer is queued before the click because the question comes up inside
    // cmdWpisz_Click.
    prompts.expectMessage(question, ui::vbNo, style);
    picker->cmdWpisz_Click();
    // When the question is declined, the picker stays open so the user can pick again or cancel.
    EXPECT_TRUE(picker->isVisible()) << "nothing was taken";
    EXPECT_EQ(e->windowTitle().toStdString(), "Dokument magazynowy [Poprawa]");
    EXPECT_EQ(e->txtNumer->text().toStdString(), number.toStdString());
    // The stored number and kind that identify the correction survive the declined copy.
    EXPECT_EQ(e->dokument().storedNumber.toStdString(), number.toStdString());
    EXPECT_EQ(e->dokument().storedKind.toStdString(), "PZ");
    EXPECT_EQ(column(e, KolIlosc).join(QLatin1Char('|')).toStdString(), "5|0,5");
    // The correction column still holds the stored quantities, 5 and 1, while the quantity column
    // shows the edit: row 2 reads 0,5 against a stored 1.
    EXPECT_EQ(column(e, KolKorekta).join(QLatin1Char('|')).toStdString(), "5|1");
    EXPECT_TRUE(e->zmieniony());

    // The same question answered Yes gives the correction up.
    prompts.expectMessage(question, ui::vbYes, style);
    picker->cmdWpisz_Click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(e->windowTitle().toStdString(), "Dokument magazynowy [Nowy]");
    // A fresh number is proposed: it is not empty and differs from the stored one.
    EXPECT_NE(e->txtNumer->text(), number);
    EXPECT_FALSE(e->txtNumer->text().isEmpty());
    EXPECT_TRUE(e->dokument().storedNumber.isEmpty());
    // The lines are read again from the stored document, so the lowered 0,5 is lost and row 2 is
    // back at 1.
    EXPECT_EQ(column(e, KolIlosc).join(QLatin1Char('|')).toStdString(), "5|1");

    // A new document takes a whole document without a question.
    e->cmdWczytaj_Click();
    picker->grid()->setCurrentRow(0);
    picker->cmdWpisz_Click();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(column(e, KolIlosc).join(QLatin1Char('|')).toStdString(), "5|1") << "the lines taken anew";
    // Closing still asks, because the document was changed by the copy.
    prompts.expectMessageStartingWith(QStringLiteral("Dokument: "), ui::vbNo);
    e->close();
}

// The sales document and the order, copied whole over a correction, ask the same question;
// declined, they take nothing and the picker is told so.
TEST_F(EditorCopyTest, SalesAndOrderCopiesAskOverACorrectionToo)
{
    // A stored PZ with one Screw line, and an order whose only line is product 2, so the two
    // sources give different grids.
    const QString number = saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 5, 2)}));
    exec(QStringLiteral("INSERT INTO zmdok (Indrzm, Inddok, Numer, Indkon) VALUES (1, 'ZAM', 'Z/1', 1)"));
    exec(QStringLiteral("INSERT INTO zmpoz (Indrzm, Numer, Pozycja, Indpro, Nazwa, Ilosc, Cena) VALUES "
                        "(1, 'Z/1', 1, 2, 'Nakrętka', 6, 1.25)"));
    zz::dokMGDOK* e = openCorrection();
    const QString question = giveUpQuestion(number);
    const int style = GiveUpStyle;
    prompts.expectMessage(question, ui::vbNo, style);
    // A declined whole-document copy returns false and takes nothing, not even the basis text.
    EXPECT_FALSE(e->WpiszFADOK(saleHeader(), saleLines(), QStringLiteral("dokument")));
    prompts.expectMessage(question, ui::vbNo, style);
    // The order is copied in "dokument" mode too, so it asks the same question as the sale.
    EXPECT_FALSE(e->WpiszZMDOK(open(QStringLiteral("SELECT * FROM zmdok")), open(QStringLiteral("SELECT * FROM zmpoz")),
                               QStringLiteral("dokument")));
    EXPECT_EQ(e->windowTitle().toStdString(), "Dokument magazynowy [Poprawa]");
    EXPECT_EQ(e->txtNumer->text().toStdString(), number.toStdString());
    EXPECT_TRUE(e->txtPodstawa->text().isEmpty());
    EXPECT_EQ(column(e, KolIndpro).join(QLatin1Char('|')).toStdString(), "1");
    // Both declines leave the correction unchanged, so closing would ask nothing.
    EXPECT_FALSE(e->zmieniony());

    prompts.expectMessage(question, ui::vbYes, style);
    EXPECT_TRUE(e->WpiszZMDOK(open(QStringLiteral("SELECT * FROM zmdok")), open(QStringLiteral("SELECT * FROM zmpoz")),
                              QStringLiteral("dokument")));
    EXPECT_EQ(e->windowTitle().toStdString(), "Dokument magazynowy [Nowy]");
    EXPECT_EQ(column(e, KolIndpro).join(QLatin1Char('|')).toStdString(), "2");
    prompts.expectMessageStartingWith(QStringLiteral("Dokument: "), ui::vbNo);
    e->close();
}

} // namespace
} // namespace documents::testing
