// Loading a stored document for correction: saved unchanged it leaves the tables as they
// were, saved changed it leaves the stock as if it had been entered so; a kind the register
// no longer offers is refused; the lines' common marker goes to the header.
#include <gtest/gtest.h>
#include "documents/document_loader.h"

#include "documents/document_test_fixture.h"
#include "platform/vb/numbers.h"
#include "stock/stock_lookup.h"

namespace documents::testing {
namespace {

class LoaderTest : public DocumentTest {
protected:
    // The document (kind, number) of the current register loaded through PoprawMGDOK from the
    // two snapshots the card file opens.
    DokumentMagazynowy corrected(const QString& kind, const QString& number, bool expectLoaded = true,
                                 std::optional<QString>* marker = nullptr)
    {
        const int reg = zz::workingContext().RejestrId;
        dao::Recordset header = db().OpenRecordset(
            QStringLiteral("SELECT * FROM mgdok WHERE indrmg = ? And inddok = ? And numer = ?"),
            dao::RecordsetType::Snapshot, 0, {reg, kind, number});
        dao::Recordset lines = db().OpenRecordset(
            QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = ? And inddok = ? And numer = ? ORDER BY Pozycja"),
            dao::RecordsetType::Snapshot, 0, {reg, kind, number});
        DokumentMagazynowy doc = nowyDokument(reg, db().Name(), QStringLiteral("PZ"), QDate(2025, 1, 1));
        EXPECT_EQ(PoprawMGDOK(db(), doc, header, lines, marker), expectLoaded);
        return doc;
    }
    // Every stored row of the three tables, the user stamp aside.
    static QStringList tables(int reg = 0, bool withRegister = true)
    {
        const QString where = reg ? QStringLiteral(" WHERE indrmg = %1").arg(reg) : QString();
        const QString r = withRegister ? QStringLiteral("Indrmg, ") : QString();
        return rows(QStringLiteral("SELECT ") + r
                    + QStringLiteral("Inddok, Numer, Data, Indkon, Nazkon, Adrkon, Rodzaj, Podstawa, WartNetto, "
                                     "Uwagi, Indsdm, Miesiac, Rok, Wskzam FROM mgdok")
                    + where + QStringLiteral(" ORDER BY Inddok, Numer"))
               + rows(QStringLiteral("SELECT ") + r
                      + QStringLiteral("Inddok, Numer, Pozycja, Indpro, Ilosc, Cenazak, WartNetto, Uwagi, Indwks, "
                                       "ZInddok, ZNumer, ZPozycja, ZData, Data, Miesiac, Rok FROM mgpoz")
                      + where + QStringLiteral(" ORDER BY Inddok, Numer, Pozycja"))
               + rows(QStringLiteral("SELECT ") + r
                      + QStringLiteral("Inddok, Numer, Pozycja, Indpro, Data, Ilosc, Iloscpocz, Cenazak FROM mgkar")
                      + where + QStringLiteral(" ORDER BY Inddok, Numer, Pozycja"));
    }
    // A line priced as the editor prices it: the value to cents.
    static LiniaDokumentu priced(int product, double quantity, double price, const QString& source = QString())
    {
        LiniaDokumentu l = line(product, quantity, price, source);
        l.value = money(vb::Round(quantity * price, 2));
        return l;
    }
};

TEST_F(LoaderTest, DocumentsSavedUnchangedLeaveTheTablesAsTheyWere)
{
    // The issue values come out whole in cents: a receipt's save carries its prices into the
    // issues drawn from it without rounding them to cents, which the issue's own save does.
    DokumentMagazynowy pz = document(QStringLiteral("PZ"), QDate(2025, 3, 3),
                                     {priced(Screw, 6, 1.234), priced(Nut, 70, 0.5678), priced(Screw, 2, 10)});
    DokumentMagazynowy wz = document(QStringLiteral("WZ"), QDate(2025, 3, 10),
                                     {priced(Screw, 5, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20221")),
                                      priced(Nut, 50, 0)});
    for (DokumentMagazynowy* doc : {&pz, &wz})
        doc->counterpartyAddress = QStringLiteral("00-001 Warszawa Prosta 1"); // as the contractor has it now
    saved(pz);
    saved(wz);
    DokumentMagazynowy mp = document(QStringLiteral("MP"), QDate(2025, 3, 12), {priced(Nut, 4, 2.0005)});
    mp.counterpartyName = QStringLiteral("Magazyn 2"); // the sending register's name, as the loader gives it
    saved(mp);
    const QStringList before = tables();
    ASSERT_EQ(before.size(), 3 + 6 + 4);

    for (const auto& [kind, number] : {std::pair{QStringLiteral("PZ"), QStringLiteral("1/2025")},
                                       std::pair{QStringLiteral("WZ"), QStringLiteral("1/2025")},
                                       std::pair{QStringLiteral("MP"), QStringLiteral("1/2025")}}) {
        SCOPED_TRACE(kind.toStdString());
        DokumentMagazynowy doc = corrected(kind, number);
        EXPECT_TRUE(doc.isCorrection());
        EXPECT_EQ(doc.storedKind, kind);
        EXPECT_TRUE(ZapiszDokument(doc)) << reportedLabels().join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(tables().join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(LoaderTest, CorrectedDocumentLeavesTheStockAsIfEnteredSo)
{
    // Register 1: entered, then corrected (a line changed, one cleared, one added).
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {priced(Screw, 5, 1.5), priced(Nut, 5, 2)}));
    saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {priced(Screw, 2, 0)}));
    DokumentMagazynowy pz = corrected(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    pz.lines[0].quantity = 8;
    pz.lines[0].price = money(1.125);
    pz.lines[0].value = money(9);
    pz.lines[1].quantity = 0; // cleared, as the editor does in correction mode
    pz.lines[1].value = money(0);
    LiniaDokumentu added = priced(Nut, 3, 2.5);
    added.lp = 3;
    pz.lines.push_back(added);
    prompts.expectMessage(QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?"), ui::vbYes);
    ASSERT_TRUE(ZapiszDokument(pz)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    DokumentMagazynowy wz = corrected(QStringLiteral("WZ"), QStringLiteral("1/2025"));
    wz.lines[0].quantity = 4;
    ASSERT_TRUE(ZapiszDokument(wz)) << reportedLabels().join(QLatin1Char(',')).toStdString();

    // Register 2: the same documents entered as they stand after the correction.
    useRegister(Second);
    LiniaDokumentu screws = priced(Screw, 8, 1.125);
    LiniaDokumentu nuts = priced(Nut, 3, 2.5);
    DokumentMagazynowy direct = document(QStringLiteral("PZ"), QDate(2025, 3, 3), {screws, nuts});
    direct.lines[1].lp = 3; // the corrected document keeps its positions
    saved(direct);
    saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10), {priced(Screw, 4, 0)}));

    QStringList corrected = rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak "
                                                "FROM mgkar WHERE indrmg = 1 And Ilosc <> 0 ORDER BY Inddok, Pozycja"));
    QStringList entered = rows(QStringLiteral("SELECT Inddok, Numer, Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak "
                                              "FROM mgkar WHERE indrmg = 2 ORDER BY Inddok, Pozycja"));
    EXPECT_EQ(corrected, entered);
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Ilosc, Cenazak, WartNetto FROM mgpoz WHERE indrmg = 1 And "
                                  "Ilosc <> 0 ORDER BY Inddok, Pozycja")),
              rows(QStringLiteral("SELECT Pozycja, Ilosc, Cenazak, WartNetto FROM mgpoz WHERE indrmg = 2 "
                                  "ORDER BY Inddok, Pozycja")));
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Screw), stock::MagazynIlosc(db(), Second, Screw));
    EXPECT_EQ(stock::MagazynIlosc(db(), Main, Nut), stock::MagazynIlosc(db(), Second, Nut));
}

TEST_F(LoaderTest, KindTheRegisterNoLongerOffersIsRefused)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {priced(Screw, 5, 1)}));
    saved(document(QStringLiteral("RW"), QDate(2025, 3, 4), {priced(Screw, 1, 0)}));
    exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;MP;MR;PL;' WHERE indrmg = 1"));
    prompts.expectMessage(rodzajNiedostepnyKomunikat(QStringLiteral("RW"), QStringLiteral("1/2025")), ui::vbOK,
                          ui::vbOKOnly | ui::vbExclamation);
    const DokumentMagazynowy doc = corrected(QStringLiteral("RW"), QStringLiteral("1/2025"), false);
    EXPECT_FALSE(doc.isCorrection());
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_TRUE(prompts.pending().isEmpty());
}

TEST_F(LoaderTest, LinesKeepPositionsAndGiveTheHeaderTheirCommonMarker)
{
    exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'K1', 'Koszty')"));
    exec(QStringLiteral("INSERT INTO swwks (Indprg, Indwks, Nazwa) VALUES ('MG', 'K2', 'Inne')"));
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {priced(Screw, 5, 1), priced(Nut, 5, 2), priced(Nut, 1, 2)}));
    struct Case {
        QStringList markers; // per stored line, "" for none
        std::optional<QString> header;
    };
    const Case cases[] = {
        {{QStringLiteral("K1"), QString(), QStringLiteral("K1")}, QStringLiteral("K1")},
        {{QString(), QString(), QString()}, QString()},
        {{QString(), QStringLiteral("K1"), QString()}, std::nullopt}, // the first line's "none" differs from K1
        {{QStringLiteral("K1"), QStringLiteral("K2"), QString()}, std::nullopt},
    };
    // A gap in the positions stays: nothing renumbers the loaded lines.
    exec(QStringLiteral("UPDATE mgpoz SET Pozycja = 4 WHERE Pozycja = 3"));
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            exec(QStringLiteral("UPDATE mgpoz SET Indwks = ? WHERE Pozycja = ?"),
                 {c.markers[i].isEmpty() ? vb::Variant::null() : vb::Variant(c.markers[i]), i == 2 ? 4 : i + 1});
        std::optional<QString> marker = QStringLiteral("untouched");
        const DokumentMagazynowy doc = corrected(QStringLiteral("PZ"), QStringLiteral("1/2025"), true, &marker);
        EXPECT_EQ(marker, c.header) << c.markers.join(QLatin1Char(',')).toStdString();
        ASSERT_EQ(doc.lines.size(), 3u);
        EXPECT_EQ(doc.lines[2].lp, 4);
        EXPECT_EQ(doc.lines[2].marker, c.markers[2]);
    }
}

} // namespace
} // namespace documents::testing
