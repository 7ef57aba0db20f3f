// A PZ and a WZ entered through the windows as a user would (the WZ's delivery picked in the
// stock-lot picker, flat and grouped) are stored exactly as the same documents saved through
// the model.
#include <gtest/gtest.h>
#include <QLineEdit>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "documents/windows/daj_mgkar.h"
#include "documents/windows/document_editor_test_fixture.h"
#include "stock/source_text.h"

namespace documents::testing {
namespace {

// Adds two helpers to the window fixture: one reads back a stored document in a form that two
// copies can be compared in, and one picks a lot in the stock-lot picker the way a user would.
class DocumentEntryTest : public DocumentWindowTest {
protected:
    // The stored header and lines of a document, without its own number.
    QStringList stored(const QString& kind, const QString& number)
    {
        // The header row leaves out Numer, so two copies of one document with different numbers
        // give the same first row.
        QStringList out = rows(QStringLiteral("SELECT Inddok, Indkon, Nazkon, Adrkon, Podstawa, Uwagi, WartNetto, Data, "
                                              "Rodzaj FROM mgdok WHERE inddok = ? And numer = ?"),
                               {kind, number});
        // The `|kind|number|` replace below matches only where ZInddok and ZNumer name the
        // document itself. Those cells become `<own>`, so a receipt saved as 1/2025 and its copy
        // saved as 2/2025 compare equal.
        for (QString line : rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Cenazak, WartNetto, Uwagi, Indwks, "
                                                "ZInddok, ZNumer, ZPozycja FROM mgpoz WHERE inddok = ? And numer = ? "
                                                "ORDER BY Pozycja"),
                                 {kind, number}))
            out << line.replace(QLatin1Char('|') + kind + QLatin1Char('|') + number + QLatin1Char('|'),
                                QLatin1Char('|') + kind + QStringLiteral("|<own>|"));
        // The header row comes first, then one row for each line in Pozycja order; the receipt
        // test below expects 3 rows in all.
        return out;
    }
    // This is null while no dajMGKAR window is loaded, so the tests assert on it before they use
    // it.
    zz::dajMGKAR* picker() { return qobject_cast<zz::dajMGKAR*>(zz::findLoadedWindow(QStringLiteral("dajMGKAR"))); }
    // Selects the picker row whose Numer equals `number` and presses Wpisz. An ASSERT here ends
    // only this helper, not the test that called it.
    void pickLot(const QString& number)
    {
        zz::dajMGKAR* p = picker();
        ASSERT_TRUE(p);
        const long row = p->DataSource()->findRow(p->DataSource()->fieldIndex(QStringLiteral("Numer")),
                                                  vb::Variant(number));
        // A negative row means no lot has that number, and the helper stops before it selects
        // anything.
        ASSERT_GE(row, 0);
        p->grid()->setCurrentRow(int(row));
        p->cmdWpisz_Click();
    }
};

TEST_F(DocumentEntryTest, AReceiptEnteredThroughTheWindowsIsStoredAsThroughTheModel)
{
    QPointer<zz::dokMGDOK> e = openEditor();
    pickContractor(e, Supplier);
    e->txtPodstawa->setText(QStringLiteral("FV 1/2025 \"pilne\""));
    e->txtUwagi->setPlainText(QStringLiteral("Dostawa ze Łodzi"));
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->windowTitle(), QStringLiteral("Pozycja dokumentu"));
    receiptLine(l, Screw, 4, 2.5);
    receiptLine(l, Nut, 10, 0.35);
    // The total is 4 × 2.5 + 10 × 0.35 = 10 + 3.5 = 13.5. The same line editor takes both lines,
    // because it stays open after each WpiszPozycje.
    EXPECT_EQ(e->txtRazNetto->Value().toDouble(), 13.5);
    e->cmdZapisz_Click();
    // WA_DeleteOnClose only schedules the deletion. Flushing the deferred deletes is what lets the
    // QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull()) << "the editor closes after its save";

    // The same receipt goes through the model, using the editor's default date and the address
    // built from the Supplier's card. The window's save took 1/2025, so this one is stored as
    // 2/2025.
    DokumentMagazynowy doc = document(QStringLiteral("PZ"), QDate(2025, 3, 10), {line(Screw, 4, 2.5), line(Nut, 10, 0.35)});
    doc.counterpartyAddress = QStringLiteral("00-001 Warszawa Prosta 1");
    doc.podstawa = QStringLiteral("FV 1/2025 \"pilne\"");
    doc.uwagi = QStringLiteral("Dostawa ze Łodzi");
    saved(doc);
    const QStringList byWindows = stored(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    ASSERT_EQ(byWindows.size(), 3);
    EXPECT_EQ(byWindows, stored(QStringLiteral("PZ"), QStringLiteral("2/2025")));
    // Each receipt line leaves one stock lot whose starting quantity (Iloscpocz) equals its
    // quantity, and both copies leave the same lots.
    EXPECT_EQ(rows(QStringLiteral("SELECT Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak FROM mgkar ORDER BY Numer, "
                                  "Pozycja")),
              (QStringList{QStringLiteral("1/2025|1|1|4|4|2.5"), QStringLiteral("1/2025|2|2|10|10|0.35"),
                           QStringLiteral("2/2025|1|1|4|4|2.5"), QStringLiteral("2/2025|2|2|10|10|0.35")}));
}

TEST_F(DocumentEntryTest, AnIssueWithItsDeliveryPickedFromTheStockLotsIsStoredAsThroughTheModel)
{
    // Lot 1/2025 holds 4 screws at 2 and lot 2/2025 holds 8 screws at 3. Together they are the
    // stock the issue draws from.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2)}));  // 1/2025
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 5), {line(Screw, 8, 3)}));  // 2/2025
    QPointer<zz::dokMGDOK> e = openEditor();
    setKind(e, QStringLiteral("WZ"));
    pickContractor(e, Supplier);
    zz::dokMGPOZ* l = newLine(e);
    ASSERT_TRUE(l);
    // An issue line takes its goods from a delivery, so the delivery box is shown and the price
    // box is hidden.
    EXPECT_TRUE(l->cmbDostawa->isVisibleTo(l));
    EXPECT_FALSE(l->txtCenanet->isVisibleTo(l));

    // The flat list: the lot of PZ 2/2025 becomes the line's delivery.
    l->cmdWpiszPro_Click();
    ASSERT_TRUE(picker());
    EXPECT_EQ(picker()->windowTitle(), QStringLiteral("Wpisz z kartoteki magazynowej"));
    pickLot(QStringLiteral("2/2025"));
    EXPECT_FALSE(picker()->isVisible());
    const QString lotB = stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("2/2025"), 1});
    EXPECT_EQ(l->pozIndpro, Screw);
    EXPECT_EQ(l->cmbDostawa->Value().toString(), lotB);
    // The stock shown is that of lot 2/2025 alone: 8.
    EXPECT_EQ(l->txtStan->Value().toDouble(), 8);
    // Oldest delivery first under FIFO, after the null entry.
    EXPECT_EQ(l->cmbDostawa->keys().size(), 3);
    EXPECT_TRUE(l->cmbDostawa->keys()[0].isNull());
    EXPECT_EQ(l->cmbDostawa->keys()[1].toString(), stock::sourceText({Main, QStringLiteral("PZ"), QStringLiteral("1/2025"), 1}));
    // More than the delivery holds is refused and nothing is written.
    l->txtIlosc->setValue(vb::Variant(8.5));
    prompts.expectMessage(QStringLiteral("Wprowadzona ilość przekracza stan towaru w magazynie. Popraw ilość i spróbuj "
                                         "ponownie."),
                          ui::vbOK, ui::vbOKOnly | ui::vbExclamation);
    l->WpiszPozycje();
    // A refused quantity leaves the grid with only its empty row, which has no L.p.
    EXPECT_EQ(e->gridPoz->Rows(), 2);
    EXPECT_EQ(zz::FlexCellGet(e->gridPoz, QStringLiteral("L.p.")), QString());
    l->txtIlosc->setValue(vb::Variant(1.0));
    l->WpiszPozycje();
    // One unit comes from lot 2/2025, which leaves it 7.
    EXPECT_EQ(column(e, QStringLiteral("Źródło")), QStringList{lotB});

    // The grouped list: one row per product at its highest price; no delivery is chosen.
    l->cmdWpiszPro_Click();
    picker()->cbgrupuj->setChecked(true);
    // If the count is wrong, the failure message shows the picker's record source and the labels
    // reported so far.
    EXPECT_EQ(picker()->DataSource()->RecordCount(), 1)
        << picker()->DataSource()->RecordSource().toStdString() << reportedLabels().join(QLatin1Char(',')).toStdString();
    // 3 is the higher of the two lot prices (2 and 3), and 12 is their summed stock 4 + 8, which
    // the line editor shows below.
    EXPECT_EQ(picker()->DataSource()->value(0, 9).toDouble(), 3);
    EXPECT_EQ(picker()->DataSource()->value(0, 6).toDouble(), 12);
    picker()->grid()->setCurrentRow(0);
    picker()->cmdWpisz_Click();
    EXPECT_EQ(l->pozIndpro, Screw);
    EXPECT_TRUE(l->cmbDostawa->Value().isNull());
    EXPECT_EQ(l->txtStan->Value().toDouble(), 12);
    l->txtIlosc->setValue(vb::Variant(2.0));
    l->WpiszPozycje();
    // The second line has no delivery, so its source cell is empty.
    EXPECT_EQ(column(e, QStringLiteral("Źródło")), (QStringList{lotB, QString()}));
    e->cmdZapisz_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(e.isNull()) << reportedLabels().join(QLatin1Char(',')).toStdString();

    // The model lines carry no price. The stored prices 3 and 2 come from the lots the lines draw
    // on.
    DokumentMagazynowy doc =
        document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 1, 0, lotB), line(Screw, 2, 0)});
    doc.counterpartyAddress = QStringLiteral("00-001 Warszawa Prosta 1");
    saved(doc);
    const QStringList byWindows = stored(QStringLiteral("WZ"), QStringLiteral("1/2025"));
    ASSERT_EQ(byWindows.size(), 3);
    // The picked line stores 1 × 3 = 3 and points at lot PZ 2/2025.
    EXPECT_EQ(byWindows[1], QStringLiteral("1|1|1|3|3|Null|Null|PZ|2/2025|1"));
    // The line without a delivery was drawn from the oldest lot, PZ 1/2025: 2 × 2 = 4.
    EXPECT_EQ(byWindows[2], QStringLiteral("2|1|2|2|4|Null|Null|PZ|1/2025|1"));
    EXPECT_EQ(byWindows, stored(QStringLiteral("WZ"), QStringLiteral("2/2025")));
}

TEST_F(DocumentEntryTest, AStoredReceiptAndIssueLoadedForCorrectionAndSavedUnchangedLeaveTheTablesAsTheyWere)
{
    DokumentMagazynowy pz = document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 10, 2.125), line(Nut, 5, 1.5)});
    pz.counterpartyAddress = QStringLiteral("00-001 Warszawa Prosta 1");
    saved(pz); // 1/2025
    DokumentMagazynowy wz = document(QStringLiteral("WZ"), QDate(2025, 3, 10), {line(Screw, 4, 0)});
    wz.counterpartyAddress = QStringLiteral("00-001 Warszawa Prosta 1");
    saved(wz); // 1/2025
    // This covers the headers, the lines with their source fields, and the stock lots, so any
    // write made by a save shows up in the comparison.
    const auto tables = [this] {
        return rows(QStringLiteral("SELECT Inddok, Numer, Indkon, Nazkon, Adrkon, Data, WartNetto FROM mgdok "
                                   "ORDER BY Inddok, Numer"))
            + rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro, Ilosc, Cenazak, WartNetto, ZInddok, ZNumer, "
                                  "ZPozycja, ZData FROM mgpoz ORDER BY Inddok, Numer, Pozycja"))
            + rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak, WartNetto FROM mgkar "
                                  "ORDER BY Inddok, Numer, Pozycja"));
    };
    const QStringList before = tables();
    for (const QString& kind : {QStringLiteral("PZ"), QStringLiteral("WZ")}) {
        QPointer<zz::dokMGDOK> e = openEditor();
        // The way the document card file hands a stored document over: by name, two snapshots.
        dao::Recordset header = db().OpenRecordset(QStringLiteral("SELECT * FROM mgdok WHERE inddok = ? And numer = ?"),
                                                   dao::RecordsetType::Snapshot, 0, {kind, QStringLiteral("1/2025")});
        dao::Recordset lines = db().OpenRecordset(
            QStringLiteral("SELECT * FROM mgpoz WHERE inddok = ? And numer = ? ORDER BY Pozycja"),
            dao::RecordsetType::Snapshot, 0, {kind, QStringLiteral("1/2025")});
        // callMember invokes the editor's PoprawMGDOK by name. A false result means the call could
        // not be made.
        ASSERT_TRUE(zz::callMember(e, "PoprawMGDOK", {QVariant::fromValue(header), QVariant::fromValue(lines)}));
        EXPECT_TRUE(e->trybPoprawy()) << kind.toStdString();
        // Loading a stored document leaves the editor unchanged, so only an actual edit would make
        // closing ask.
        EXPECT_FALSE(e->zmieniony());
        EXPECT_EQ(e->txtNumer->text(), QStringLiteral("1/2025"));
        e->cmdZapisz_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(e.isNull()) << reportedLabels().join(QLatin1Char(',')).toStdString();
        // The lot quantities are compared too, so re-saving the WZ must not draw the 4 screws from
        // the receipt a second time.
        EXPECT_EQ(tables(), before) << kind.toStdString();
    }
}

// Litres of fuel and tonnes of bulk goods: a stored receipt worth millions, handed to
// the editor as the document list hands it (the window filled before it takes its size),
// shows its total, not the "#" marks of a figure wider than the box was while it was filled.
TEST_F(DocumentEntryTest, ALargeTotalLoadedForCorrectionIsShownOnceTheWindowHasItsSize)
{
    // 12345.678 × 20 = 246 913.56 and 99 999.999 × 99.99 = 9 998 999.90001. Together they make 10
    // 245 913.46, the total checked below.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 12345.678, 20), line(Nut, 99999.999, 99.99)}));
    QPointer<zz::dokMGDOK> e = qobject_cast<zz::dokMGDOK*>(zz::loadWindow(QStringLiteral("dokMGDOK")));
    ASSERT_TRUE(e);
    // The database holds only this document, so unfiltered selects hand over exactly its header
    // and lines.
    dao::Recordset header = db().OpenRecordset(QStringLiteral("SELECT * FROM mgdok"), dao::RecordsetType::Snapshot, 0);
    dao::Recordset lines =
        db().OpenRecordset(QStringLiteral("SELECT * FROM mgpoz ORDER BY Pozycja"), dao::RecordsetType::Snapshot, 0);
    ASSERT_TRUE(zz::callMember(e, "PoprawMGDOK", {QVariant::fromValue(header), QVariant::fromValue(lines)}));
    // The window is loaded and filled before it is shown, which is the order the document list
    // uses.
    e->show();
    // The total is written with no-break spaces between digit groups and a decimal comma.
    EXPECT_EQ(e->txtRazNetto->Text().toStdString(), QStringLiteral("10\u00a0245\u00a0913,46").toStdString());
    EXPECT_EQ(column(e, QStringLiteral("Ilość")), (QStringList{QStringLiteral("12345,678"), QStringLiteral("99999,999")}));
}

} // namespace
} // namespace documents::testing
