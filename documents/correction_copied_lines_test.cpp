// A receipt under correction whose lines were replaced by lines copied from a warehouse
// document, a sales document or an order saves to exactly what clearing the stored lines and
// adding the copies by hand gives: no engine question, every stored lot emptied or moved
// before a copied line takes a position, no line left naming a lot of another product.
#include <functional>
#include <gtest/gtest.h>

#include "documents/document_copy.h"
#include "documents/document_loader.h"
#include "documents/document_save.h"
#include "documents/document_test_fixture.h"

namespace documents::testing {
namespace {

enum class Source { Warehouse, Sale, Order };

class CopiedLinesTest : public DocumentTest {
protected:
    CopiedLinesTest() { programs = {QStringLiteral("MG"), QStringLiteral("FA"), QStringLiteral("ZM")}; }
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("UPDATE swrmg SET Dokumenty = 'PZ;WZ;RW;PW;ZW;MP;MR;P+;P-;PL;' WHERE indrmg = 1"));
        exec(QStringLiteral("UPDATE swpro SET Cenazak = 0.5 WHERE indpro = ?"), {Nut});
        exec(QStringLiteral("UPDATE swpro SET Cenazak = 2.5 WHERE indpro = ?"), {Screw});
        // The sources: PZ 1/2025 of the other register, a sale (one correction line) and an
        // order, each giving 10 nuts and 1 screw.
        useRegister(Second);
        warehouseSource = saved(document(QStringLiteral("PZ"), QDate(2025, 2, 1), {line(Nut, 10, 0.5), line(Screw, 1, 4)}));
        useRegister(Main);
        exec(QStringLiteral("INSERT INTO fapoz (Indrsp, Numer, Pozycja, Wskkor, Indpro, Ilosc, Cenanet) VALUES "
                            "(1, 'F1', 1, False, 2, 10, 9), (1, 'F1', 1, True, 2, -3, 9), (1, 'F1', 2, False, 1, 1, 9)"));
        exec(QStringLiteral("INSERT INTO zmpoz (Indrzm, Numer, Pozycja, Indpro, Ilosc, Cena) VALUES "
                            "(1, 'Z1', 1, 2, 10, 0.5), (1, 'Z1', 2, 1, 1, 4)"));
    }

    // The lines "Wczytaj" puts into the editor's grid from `source`.
    std::vector<LiniaDokumentu> copied(Source source)
    {
        std::vector<LiniaDokumentu> out;
        switch (source) {
        case Source::Warehouse: {
            dao::Recordset rs = open(QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = 2 And inddok = 'PZ' And numer = ? "
                                                    "ORDER BY Pozycja"),
                                     {warehouseSource});
            kopiujPozycjeMG(db(), out, rs, Main);
            break;
        }
        case Source::Sale: {
            dao::Recordset rs = open(QStringLiteral("SELECT * FROM fapoz ORDER BY Wskkor DESC, Pozycja"));
            WpiszFAPOZ(db(), out, rs, Main);
            break;
        }
        case Source::Order: {
            dao::Recordset rs = open(QStringLiteral("SELECT * FROM zmpoz ORDER BY Pozycja"));
            WpiszZMPOZ(db(), out, rs, Main);
            break;
        }
        }
        return out;
    }
    static dao::Recordset open(const QString& sql, const dao::Parameters& p = {})
    {
        return db().OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, p);
    }
    static DokumentMagazynowy loaded(const QString& kind, const QString& number)
    {
        std::optional<DokumentMagazynowy> doc = wczytajDokument(db(), Main, kind, number);
        EXPECT_TRUE(doc.has_value());
        return doc.value_or(DokumentMagazynowy{});
    }
    // Every stored row of the current register's documents and lots.
    static QStringList ledger()
    {
        return rows(QStringLiteral("SELECT * FROM mgdok WHERE indrmg = 1 ORDER BY Inddok, Numer"))
               + rows(QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = 1 ORDER BY Inddok, Numer, Pozycja"))
               + rows(QStringLiteral("SELECT * FROM mgkar WHERE indrmg = 1 ORDER BY Inddok, Numer, Pozycja"));
    }
    static void clearLedger()
    {
        for (const char* table : {"mgpoz", "mgdok", "mgkar"})
            exec(QStringLiteral("DELETE * FROM %1 WHERE indrmg = 1").arg(QLatin1String(table)));
    }
    // The stored document changed by hand as the editor allows: each loaded line cleared (its
    // quantity and value 0), each copied line added after them.
    static void replaceByHand(DokumentMagazynowy& doc, std::vector<LiniaDokumentu> lines)
    {
        for (LiniaDokumentu& l : doc.lines) {
            l.quantity = 0;
            l.value = money(0);
        }
        int lp = int(doc.lines.size());
        for (LiniaDokumentu& l : lines) {
            l.lp = ++lp;
            doc.lines.push_back(l);
        }
    }

    QString warehouseSource;
};

TEST_F(CopiedLinesTest, CopiedLinesReplacingAReceiptsLinesSaveAsTheSameChangeByHand)
{
    const struct {
        const char* what;
        QString kind;
        Source source;
        std::vector<LiniaDokumentu> stored;
    } cases[] = {
        {"PZ from a warehouse document", QStringLiteral("PZ"), Source::Warehouse, {line(Screw, 4, 2)}},
        {"PW from a sale", QStringLiteral("PW"), Source::Sale, {line(Screw, 4, 2), line(Nut, 1, 3), line(Screw, 2, 1)}},
        {"P+ from an order", QStringLiteral("P+"), Source::Order, {line(Nut, 5, 1), line(Screw, 4, 2)}},
        {"MP from a warehouse document", QStringLiteral("MP"), Source::Warehouse,
         {line(Screw, 1, 1), line(Nut, 2, 1), line(Screw, 3, 1)}},
        {"ZW from a sale", QStringLiteral("ZW"), Source::Sale, {line(Nut, 7, 0.25)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearLedger();
        const QString number = saved(document(c.kind, QDate(2025, 3, 3), c.stored));
        DokumentMagazynowy doc = loaded(c.kind, number);
        doc.lines = copied(c.source);
        ASSERT_EQ(doc.lines.size(), 2u);
        ASSERT_TRUE(ZapiszDokument(doc)) << reportedLabels().join(QLatin1Char(',')).toStdString();
        const QStringList byCopy = ledger();
        // The copied lines hold positions 1 and 2, each with its own lot of its own product.
        EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, ZPozycja FROM mgpoz WHERE indrmg = 1 ORDER BY "
                                      "Pozycja")),
                  (QStringList{QStringLiteral("1|2|10|1"), QStringLiteral("2|1|1|2")}));
        EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Iloscpocz FROM mgkar WHERE indrmg = 1 ORDER BY "
                                      "Pozycja")),
                  (QStringList{QStringLiteral("1|2|10|10"), QStringLiteral("2|1|1|1")}));

        clearLedger();
        saved(document(c.kind, QDate(2025, 3, 3), c.stored));
        DokumentMagazynowy byHand = loaded(c.kind, number);
        replaceByHand(byHand, copied(c.source));
        prompts.expectMessage(QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?"), ui::vbYes);
        ASSERT_TRUE(ZapiszDokument(byHand));
        EXPECT_EQ(byCopy, ledger());
    }
}

TEST_F(CopiedLinesTest, KeptChangedClearedAndNewLinesTogetherSaveAsByHand)
{
    // PZ 1/2025: screws 4 at 2.00, nuts 5 at 1.00, screws 3 at 1.50; WZ 1/2025 took one screw
    // from the first line's delivery and one from the third's.
    const auto start = [this] {
        clearLedger();
        saved(document(QStringLiteral("PZ"), QDate(2025, 3, 3), {line(Screw, 4, 2), line(Nut, 5, 1), line(Screw, 3, 1.5)}));
        saved(document(QStringLiteral("WZ"), QDate(2025, 3, 10),
                       {line(Screw, 1, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20221")),
                        line(Screw, 1, 0, QStringLiteral("1\u2022PZ\u20221/2025\u20223"))}));
    };
    const auto change = [](DokumentMagazynowy& doc) {
        doc.lines.erase(doc.lines.begin() + 1); // the nuts go
        doc.lines[1].quantity = 5;              // the third line is changed
        doc.lines[1].price = money(1.75);
        doc.lines[1].value = money(8.75);
    };

    // The grid as a copy leaves it: the copied line first, numbered 1 like the first stored one.
    start();
    DokumentMagazynowy doc = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    change(doc);
    std::vector<LiniaDokumentu> nuts = copied(Source::Order);
    nuts.resize(1);
    doc.lines.insert(doc.lines.begin(), nuts.front());
    ASSERT_TRUE(ZapiszDokument(doc)) << reportedLabels().join(QLatin1Char(',')).toStdString();
    const QStringList byCopy = ledger();
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Cenazak FROM mgpoz WHERE indrmg = 1 And inddok = "
                                  "'PZ' ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|1|4|2"), QStringLiteral("2|1|5|1.75"), QStringLiteral("3|2|10|0.5")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Pozycja, Indpro, Ilosc, Iloscpocz, Cenazak FROM mgkar WHERE indrmg = 1 ORDER BY "
                                  "Pozycja")),
              (QStringList{QStringLiteral("1|1|3|4|2"), QStringLiteral("2|1|4|5|1.75"),
                           QStringLiteral("3|2|10|10|0.5")}));
    // The issue follows its lots: the third line's delivery now stands at position 2.
    EXPECT_EQ(rows(QStringLiteral("SELECT ZPozycja, Cenazak, WartNetto FROM mgpoz WHERE inddok = 'WZ' ORDER BY Pozycja")),
              (QStringList{QStringLiteral("1|2|2"), QStringLiteral("2|1.75|1.75")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT WartNetto FROM mgdok WHERE inddok = 'WZ'")), QStringList{QStringLiteral("3.75")});

    // By hand: the nuts cleared, the third line changed, the copied line added at the end.
    start();
    DokumentMagazynowy byHand = loaded(QStringLiteral("PZ"), QStringLiteral("1/2025"));
    byHand.lines[1].quantity = 0;
    byHand.lines[1].value = money(0);
    byHand.lines[2].quantity = 5;
    byHand.lines[2].price = money(1.75);
    byHand.lines[2].value = money(8.75);
    nuts.front().lp = 4;
    byHand.lines.push_back(nuts.front());
    prompts.expectMessage(QStringLiteral("Dokument zawiera pozycje o zerowej wartości. Zapisać dokument?"), ui::vbYes);
    ASSERT_TRUE(ZapiszDokument(byHand));
    EXPECT_EQ(byCopy, ledger());
}

} // namespace
} // namespace documents::testing
