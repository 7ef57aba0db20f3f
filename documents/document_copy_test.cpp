// The copy of a sales document, an order or a warehouse document into the document being
// written: which lines enter, how their cells are filled, and that they enter as new lines.
#include <gtest/gtest.h>
#include "documents/document_copy.h"

#include "documents/document_test_fixture.h"
#include "stock/stock_lookup.h"

namespace documents::testing {
namespace {

// The product inserted in SetUp with Indgpr 2, the services group inserted just before it.
constexpr int Service = 3; // "Montaż", a product of a services group

class CopyTest : public DocumentTest {
protected:
    CopyTest() { programs = {QStringLiteral("MG"), QStringLiteral("FA"), QStringLiteral("ZM")}; }
    void SetUp() override
    {
        DocumentTest::SetUp();
        exec(QStringLiteral("INSERT INTO swgpr (Nazwa, Rodzaj) VALUES ('Usługi', 'Usługi')"));
        exec(QStringLiteral("INSERT INTO swpro (Nazwa, Symbol, Indgpr, Indjed, Indvat) VALUES ('Montaż', 'MT', 2, "
                            "'szt', '23')"));
        // Screw gets a purchase price of 2.5, which the sales copy uses. Nut has none and is
        // copied at 0.
        exec(QStringLiteral("UPDATE swpro SET Cenazak = 2.5 WHERE indpro = ?"), {Screw});
    }
    // Each line as "L.p.|Indpro|name|symbol|quantity|unit|price|value|stock|marker|source|Korekta".
    static QStringList cells(const std::vector<LiniaDokumentu>& lines)
    {
        // The korekta cell prints "-" when unset, so the expected 0 proves the copy set it rather
        // than left it empty.
        QStringList out;
        for (const LiniaDokumentu& l : lines)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10|%11|%12")
                       .arg(l.lp)
                       .arg(l.productId)
                       .arg(l.productName, l.symbol)
                       .arg(l.quantity)
                       .arg(l.unit)
                       .arg(l.price.toDouble())
                       .arg(l.value.toDouble())
                       .arg(l.stan)
                       .arg(l.marker, l.source, l.korekta ? QString::number(*l.korekta) : QStringLiteral("-"));
        return out;
    }
    static dao::Recordset open(const QString& sql) { return db().OpenRecordset(sql, dao::RecordsetType::Snapshot); }
};

TEST_F(CopyTest, SalesAndOrderLinesBecomeWarehouseLines)
{
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 1), {line(Screw, 5, 2)}));
    // Sales lines: a correction pair, a service, goods without a purchase price; the stored
    // quantities carry the sales program's signs.
    exec(QStringLiteral(
        "INSERT INTO fapoz (Indrsp, Numer, Pozycja, Wskkor, Indpro, Symbol, Nazwa, Indjed, Ilosc, Cenanet) VALUES "
        "(1, '7/2025', 1, False, 1, 'SF', 'Śruba z faktury', 'kpl', -4, 10), "
        "(1, '7/2025', 1, True, 1, 'SF', 'Śruba z faktury', 'kpl', 3, 10), "
        "(1, '7/2025', 2, False, 3, 'MT', 'Montaż', 'szt', 1, 100), "
        "(1, '7/2025', 3, False, 2, 'NF', 'Nakrętka z faktury', 'szt', 2, 1)"));
    exec(QStringLiteral("INSERT INTO zmpoz (Indrzm, Numer, Pozycja, Indpro, Symbol, Nazwa, Indjed, Ilosc, Cena) "
                        "VALUES (1, 'Z1', 2, 1, 'SZ', 'Śruba z zamówienia', 'op', 3, 1.5), "
                        "(1, 'Z1', 4, 3, 'MT', 'Montaż', 'szt', 1, 80), "
                        "(1, 'Z1', 5, 2, 'NZ', 'Nakrętka z zamówienia', 'szt', -2, 7)"));

    // Sales row by row: the correction row sorts first (Wskkor DESC) and is skipped. Screw -4
    // becomes 4 at 2.5, value 10. The service is skipped, and the nut copies 2 at 0. Order: screw
    // 3 at its own 1.5 gives 4.5, nut -2 becomes 2 at 7 giving 14, and the service is skipped.
    // Both renumber to 1 and 2.
    const struct {
        const char* what;
        QString sql;
        bool order;
        QStringList expected;
    } cases[] = {
        {"sales: no correction lines, no services, the purchase price",
         QStringLiteral("SELECT * FROM fapoz WHERE indrsp = 1 And numer = '7/2025' ORDER BY Wskkor DESC, Pozycja"),
         false,
         {QStringLiteral("1|1|Śruba z faktury|SF|4|kpl|2.5|10|5|||0"),
          QStringLiteral("2|2|Nakrętka z faktury|NF|2|szt|0|0|0|||0")}},
        {"order: goods only at the line's own price",
         QStringLiteral("SELECT * FROM zmpoz WHERE indrzm = 1 And numer = 'Z1' ORDER BY Pozycja"), true,
         {QStringLiteral("1|1|Śruba z zamówienia|SZ|3|op|1.5|4.5|5|||0"),
          QStringLiteral("2|2|Nakrętka z zamówienia|NZ|2|szt|7|14|0|||0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dao::Recordset rs = open(c.sql);
        // Leaving the cursor on the last row proves the loaders rewind before walking.
        rs.MoveLast(); // the loaders walk from the first row whatever the caller left
        // The stale nut line must vanish, showing that `out` is emptied first.
        std::vector<LiniaDokumentu> out{line(Nut, 1, 1)};
        if (c.order)
            WpiszZMPOZ(db(), out, rs, Main);
        else
            WpiszFAPOZ(db(), out, rs, Main);
        EXPECT_EQ(cells(out).join(QLatin1Char('\n')).toStdString(), c.expected.join(QLatin1Char('\n')).toStdString());
    }
}

TEST_F(CopyTest, OnlyCorrectionsAndServicesGiveNoLines)
{
    // One correction row and one service row, so nothing qualifies.
    exec(QStringLiteral("INSERT INTO fapoz (Indrsp, Numer, Pozycja, Wskkor, Indpro, Ilosc) VALUES "
                        "(1, 'K1', 1, True, 1, 1), (1, 'K1', 2, False, 3, 1)"));
    dao::Recordset rs = open(QStringLiteral("SELECT * FROM fapoz ORDER BY Wskkor DESC, Pozycja"));
    std::vector<LiniaDokumentu> out{line(Nut, 1, 1)};
    WpiszFAPOZ(db(), out, rs, Main);
    EXPECT_TRUE(out.empty());
}

TEST_F(CopyTest, AWarehouseCopyIsNewLinesWithTheStockOfTheCurrentRegister)
{
    // Main holds screws 5 and nuts 1. Register Second gets nuts 7 at 4 and screws 2 at 1, whose
    // lines are copied.
    saved(document(QStringLiteral("PZ"), QDate(2025, 3, 1), {line(Screw, 5, 2), line(Nut, 1, 3)}));
    useRegister(Second);
    const QString number = saved(document(QStringLiteral("PZ"), QDate(2025, 3, 2), {line(Nut, 7, 4), line(Screw, 2, 1)}));
    exec(QStringLiteral("UPDATE mgpoz SET Indwks = 'A1' WHERE indrmg = 2"));
    // A gap in the stored positions.
    exec(QStringLiteral("UPDATE mgpoz SET Pozycja = 4 WHERE indrmg = 2 And Pozycja = 2"));
    useRegister(Main);
    dao::Recordset rs = db().OpenRecordset(
        QStringLiteral("SELECT * FROM mgpoz WHERE indrmg = 2 And inddok = 'PZ' And numer = ? ORDER BY Pozycja"),
        dao::RecordsetType::Snapshot, 0, {number});
    std::vector<LiniaDokumentu> out;
    // The marker set on the source lines comes back as the answer and stays on each line.
    EXPECT_EQ(kopiujPozycjeMG(db(), out, rs, Main), std::optional<QString>(QStringLiteral("A1")));
    // Stock is read in Main, the register being written, not Second: nuts 1 and screws 5. Values
    // are 7 × 4 = 28 and 2 × 1 = 2.
    EXPECT_EQ(cells(out), (QStringList{QStringLiteral("1|2|Nakrętka M8|N8|7|szt|4|28|1|A1||0"),
                                       QStringLiteral("2|1|Śruba M8|S8|2|szt|1|2|5|A1||0")}));
}

TEST_F(CopyTest, BasisTextsAndCounterpartyRules)
{
    exec(QStringLiteral("INSERT INTO fadok (Indrsp, Inddok, Numer) VALUES (1, 'FV', '12/2025')"));
    exec(QStringLiteral("INSERT INTO zmdok (Indrzm, Inddok, Numer) VALUES (1, 'ZAM', 'Z1'), (1, 'ZO', 'Z2')"));
    dao::Recordset sale = open(QStringLiteral("SELECT * FROM fadok"));
    EXPECT_EQ(podstawaFA(sale), QStringLiteral("FV nr 12/2025"));
    dao::Recordset orders = open(QStringLiteral("SELECT * FROM zmdok ORDER BY Numer"));
    // podstawaZM reads the current row, and rows are ordered by Numer, so Z1 (ZAM) comes before Z2
    // (ZO).
    EXPECT_EQ(podstawaZM(orders), QStringLiteral("Zamówienie nr Z1"));
    orders.MoveNext();
    EXPECT_EQ(podstawaZM(orders), QStringLiteral("Zapytanie ofertowe nr Z2"));

    const struct {
        const char* source;
        const char* target;
        bool moves;
    } rules[] = {{"PZ", "WZ", true},  {"WZ", "PZ", true},  {"PZ", "RW", false}, {"RW", "PW", true},
                 {"ZW", "RW", true},  {"MR", "MP", true},  {"MR", "RW", false}, {"PW", "MP", false},
                 {"PL", "PL", false}, {"PZ", "P+", false}, {"P-", "WZ", false}};
    for (const auto& r : rules)
        EXPECT_EQ(kontrahentPrzechodzi(QLatin1String(r.source), QLatin1String(r.target)), r.moves)
            << r.source << " -> " << r.target;
}

} // namespace
} // namespace documents::testing
