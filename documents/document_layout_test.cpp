// The kind layout: one table of every kind's counterparty caption and source, the lists'
// queries, the "Auto MP" mark, and the firm's text of the protocol kinds.
#include <gtest/gtest.h>
#include "documents/document_layout.h"

#include "documents/document_test_fixture.h"

namespace documents::testing {
namespace {

// One table holds each kind's expected caption and source, so adding a kind to ukladRodzaju needs
// just one more row here.
TEST(DocumentLayout, EveryKindHasItsCaptionAndCounterpartySource)
{
    struct Case {
        QString kind;
        QString caption;
        ZrodloKontrahenta source;
    };
    // Includes a lower-case "pz", which shows that the compare is case-sensitive: it gets the
    // protocol layout, not the PZ one.
    const std::vector<Case> cases = {
        {QStringLiteral("PZ"), QStringLiteral("Dostawca (kontrahent)"), ZrodloKontrahenta::Kontrahent},
        {QStringLiteral("WZ"), QStringLiteral("Odbiorca (kontrahent)"), ZrodloKontrahenta::Kontrahent},
        {QStringLiteral("MP"), QStringLiteral("Dostawca (magazyn)"), ZrodloKontrahenta::Rejestry},
        {QStringLiteral("MR"), QStringLiteral("Odbiorca (magazyn)"), ZrodloKontrahenta::Rejestry},
        {QStringLiteral("RW"), QStringLiteral("Odbiorca (dział, wydział)"), ZrodloKontrahenta::Dzialy},
        {QStringLiteral("ZW"), QStringLiteral("Dostawca (dział, wydział)"), ZrodloKontrahenta::Dzialy},
        {QStringLiteral("PW"), QStringLiteral("Dostawca (dział, wydział)"), ZrodloKontrahenta::Dzialy},
        {QStringLiteral("PL"), QStringLiteral("Zedezaz (operacja wewnętrzna)"), ZrodloKontrahenta::Firma},
        {QStringLiteral("P+"), QStringLiteral("Zedezaz (operacja wewnętrzna)"), ZrodloKontrahenta::Firma},
        {QStringLiteral("P-"), QStringLiteral("Zedezaz (operacja wewnętrzna)"), ZrodloKontrahenta::Firma},
        {QStringLiteral("pz"), QStringLiteral("Zedezaz (operacja wewnętrzna)"), ZrodloKontrahenta::Firma},
    };
    for (const Case& c : cases) {
        const UkladRodzaju layout = ukladRodzaju(c.kind);
        // The kind is streamed into each failure so a failing row names its code.
        EXPECT_EQ(layout.labKontrahent, c.caption) << c.kind.toStdString();
        EXPECT_EQ(layout.zrodlo, c.source) << c.kind.toStdString();
    }
    // Register 7 is excluded from its own list of registers.
    EXPECT_EQ(listaKontrahentowSql(ZrodloKontrahenta::Rejestry, 7),
              QStringLiteral("SELECT indrmg, Nazwa FROM swrmg WHERE indrmg <> 7 ORDER BY nazwa"));
    EXPECT_EQ(listaKontrahentowSql(ZrodloKontrahenta::Dzialy, 7),
              QStringLiteral("SELECT indkom, Nazwa FROM swkom ORDER BY nazwa"));
    // Any source other than registers and departments gives an empty query.
    EXPECT_TRUE(listaKontrahentowSql(ZrodloKontrahenta::Kontrahent, 7).isEmpty());
    // The mark shows only for MR with the option on, checked against MP and against the option
    // off.
    EXPECT_TRUE(pokazAutoMP(QStringLiteral("MR"), true));
    EXPECT_FALSE(pokazAutoMP(QStringLiteral("MP"), true));
    EXPECT_FALSE(pokazAutoMP(QStringLiteral("MR"), false));
}

// Gives the firm tests a database.
class FirmTextTest : public DocumentTest {};

TEST_F(FirmTextTest, ProtocolKindsNameTheRegisterAndTheFirmsAddress)
{
    exec(QStringLiteral("DELETE FROM dbfir"));
    // With dbfir emptied, no firm text is returned.
    EXPECT_FALSE(firmaKontrahent(db(), QStringLiteral("Magazyn główny")));
    // No street: two blanks between the town and the house number; no flat: no "/".
    exec(QStringLiteral("INSERT INTO dbfir (Nazwa, Kod, Miejscowosc, Nrdomu) VALUES ('Żelazo Sp. z o.o.', '00-950', "
                        "'Łódź', '7')"));
    // Only name, code, town and house number are stored: the missing street leaves two blanks, and
    // the missing flat adds no "/".
    std::optional<DaneFirmy> firm = firmaKontrahent(db(), QStringLiteral("Magazyn główny"));
    ASSERT_TRUE(firm);
    // The name joins the fixed prefix, the register name and the firm name.
    EXPECT_EQ(firm->nazwa, QStringLiteral("Zedezaz: Magazyn główny - Żelazo Sp. z o.o."));
    EXPECT_EQ(firm->adres, QStringLiteral("00-950 Łódź  7"));
    // Once the street and flat are filled in, the address has single blanks and a "/" before the
    // flat.
    exec(QStringLiteral("UPDATE dbfir SET Ulica = 'Długa', Nrlokalu = '3a'"));
    firm = firmaKontrahent(db(), QStringLiteral("Magazyn główny"));
    EXPECT_EQ(firm->adres, QStringLiteral("00-950 Łódź Długa 7/3a"));
}

} // namespace
} // namespace documents::testing
