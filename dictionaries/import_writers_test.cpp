// Writing imported contractors and products: the values of each column, the parameter
// checks, refused rows, delete-first in one transaction, rights and the card-file refresh.
#include <gtest/gtest.h>
#include "dictionaries/import_writers.h"

#include <QWidget>

#include "app/database/user_shell_hooks.h"
#include "dictionaries/import_definitions.h"
#include "dictionaries/import_test_fixture.h"

namespace zz::testing {
namespace {

const QString Poprawnie = QStringLiteral("Dane zostały poprawnie zaimportowane.");
const QString Brak = QStringLiteral("(brak)");

// A card-file window as the writers see it: a name and a KarRefresh member.
class FakeCardFile : public QWidget {
    Q_OBJECT
public:
    explicit FakeCardFile(const QString& name) { setObjectName(name); }
    Q_INVOKABLE void KarRefresh(bool withFilter) { refreshes << withFilter; }
    QList<bool> refreshes;
};

class ImportWriters : public ImportTest {
protected:
    ImportChoices contractorChoices() const { return {{group, Brak, Brak}, false, QStringLiteral("Kontrahenci")}; }
    ImportChoices productChoices() const
    {
        return {{productGroup, QStringLiteral("szt"), QStringLiteral("23")}, false, QStringLiteral("Produkty")};
    }
    vb::Variant kon(const QString& column, const QString& nazwa)
    {
        return value(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM swkon WHERE Nazwa = ?"), {nazwa});
    }
    vb::Variant pro(const QString& column, const QString& symbol)
    {
        return value(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM swpro WHERE Symbol = ?"), {symbol});
    }
};

TEST_F(ImportWriters, ContractorsGetTheirCellsTheParametersAndTheFixedValues)
{
    FakeCardFile card(QStringLiteral("karSWKON"));
    registerWindow(&card);
    const ImportGrid grid = simulate("Firma \"\xA3\";Skr;S1;00-001;\xA3\xF3" "d\x9F;Ulica;1;123;tel;faks;Bank;Rach;14 dni;e@x.pl;www;Uwagi;Z-1\r\n"
                                     "Druga;;;;;;;;;;;;;;;;Z-1\r\n",
                                     ImportContractors);
    ImportChoices choices = contractorChoices();
    choices.parameters[1] = paymentForm;
    choices.parameters[2] = QStringLiteral("NIP");
    prompts.expectMessage(Poprawnie, ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujKontrahentow(grid, choices));

    EXPECT_EQ(count(QStringLiteral("swkon")), 2); // the same external number twice
    const QString first = QStringLiteral("Firma \"Ł");
    const std::pair<QString, vb::Variant> expected[] = {
        {"Skrot", "Skr"}, {"Symbol", "S1"}, {"Kod", "00-001"}, {"Miejscowosc", "Łódź"}, {"Ulica", "Ulica"},
        {"Nrdomu", "1"}, {"NumIde", "123"}, {"Telefon", "tel"}, {"Faks", "faks"}, {"Bank", "Bank"},
        {"Rachunek", "Rach"}, {"Email", "e@x.pl"}, {"Www", "www"}, {"Uwagi", "Uwagi"}, {"NumZew", "Z-1"},
        {"TerPlat", "[data]"}, {"SymIde", "NIP"}, {"Indoso", "AD"},
    };
    for (const auto& [column, v] : expected)
        EXPECT_EQ(kon(column, first).toString(), v.toString()) << column.toStdString();
    EXPECT_EQ(kon(QStringLiteral("TerDni"), first).toLong(), 14);
    EXPECT_EQ(kon(QStringLiteral("Aktywny"), first).toLong(), -1);
    EXPECT_EQ(kon(QStringLiteral("Indgko"), first).toLong(), group.toLong());
    EXPECT_EQ(kon(QStringLiteral("Indfpl"), first).toLong(), paymentForm.toLong());
    EXPECT_FALSE(kon(QStringLiteral("Datazap"), first).isNull());
    // Empty cells write the empty text; an empty M writes 0.
    const QString second = QStringLiteral("Druga");
    EXPECT_TRUE(kon(QStringLiteral("Skrot"), second).isString());
    EXPECT_EQ(kon(QStringLiteral("Skrot"), second).toString(), QString());
    EXPECT_EQ(kon(QStringLiteral("TerDni"), second).toLong(), 0);
    EXPECT_EQ(card.refreshes, QList<bool>{false});
}

TEST_F(ImportWriters, ParametersNotChosenAreNullOrRefuseTheImport)
{
    const ImportGrid grid = simulate("Jeden;x\r\n", ImportContractors);
    prompts.expectMessage(Poprawnie, ui::vbOK);
    EXPECT_TRUE(ImportujKontrahentow(grid, contractorChoices()));
    EXPECT_TRUE(kon(QStringLiteral("Indfpl"), QStringLiteral("Jeden")).isNull());
    EXPECT_TRUE(kon(QStringLiteral("SymIde"), QStringLiteral("Jeden")).isNull());

    const QString tail = QStringLiteral(" i spróbuj ponownie. Jeżeli pole jest puste zdefiniuj parametry w odpowiednim słowniku.");
    for (const vb::Variant& none : {vb::Variant(), vb::Variant::null(), vb::Variant(QString()), vb::Variant(Brak)}) {
        ImportChoices choices = contractorChoices();
        choices.parameters[0] = none;
        prompts.expectMessage(QStringLiteral("Ustaw parametry importu") + tail, ui::vbOK, ui::vbInformation);
        EXPECT_FALSE(ImportujKontrahentow(grid, choices));
    }
    const ImportGrid products = simulate("P1;x\r\n", ImportProducts);
    const QString names[] = {QStringLiteral(" [grupa produktów]"), QStringLiteral(" [jednostka miary]"),
                             QStringLiteral(" [stawka vat]")};
    for (int i = 0; i < 3; ++i) {
        ImportChoices choices = productChoices();
        for (int j = i; j < 3; ++j)
            choices.parameters[size_t(j)] = Brak; // only the first missing one is named
        prompts.expectMessage(QStringLiteral("Ustaw parametry importu") + names[i] + tail, ui::vbOK, ui::vbInformation);
        EXPECT_FALSE(ImportujProdukty(products, choices));
    }
    EXPECT_EQ(count(QStringLiteral("swkon")), 1);
    EXPECT_EQ(count(QStringLiteral("swpro")), 0);
}

TEST_F(ImportWriters, ProductPricesAreReadWithACommaAndWrittenOnlyAboveZero)
{
    FakeCardFile card(QStringLiteral("karSWPRO"));
    registerWindow(&card);
    const ImportGrid grid = simulate("P1;K1;Nazwa 1;12,50;12.50 zł;U\r\n"
                                     "P2;;;1 234,50;0\r\n"
                                     "P3;;;-5;brak\r\n"
                                     "P4;;;0,00015\r\n",
                                     ImportProducts);
    prompts.expectMessage(Poprawnie, ui::vbOK);
    EXPECT_TRUE(ImportujProdukty(grid, productChoices()));
    EXPECT_EQ(pro(QStringLiteral("Cenazak"), QStringLiteral("P1")).toDouble(), 12.5);
    EXPECT_EQ(pro(QStringLiteral("Cenanet"), QStringLiteral("P1")).toDouble(), 12.5);
    EXPECT_EQ(pro(QStringLiteral("Cenazak"), QStringLiteral("P2")).toDouble(), 1234.5);
    EXPECT_EQ(pro(QStringLiteral("Cenazak"), QStringLiteral("P4")).toDouble(), 0.0002);
    EXPECT_TRUE(pro(QStringLiteral("Cenanet"), QStringLiteral("P2")).isNull());
    EXPECT_TRUE(pro(QStringLiteral("Cenazak"), QStringLiteral("P3")).isNull());
    EXPECT_TRUE(pro(QStringLiteral("Cenanet"), QStringLiteral("P3")).isNull());
    EXPECT_EQ(pro(QStringLiteral("Numkat"), QStringLiteral("P1")).toString(), QStringLiteral("K1"));
    EXPECT_EQ(pro(QStringLiteral("Nazwa"), QStringLiteral("P1")).toString(), QStringLiteral("Nazwa 1"));
    EXPECT_EQ(pro(QStringLiteral("Uwagi"), QStringLiteral("P1")).toString(), QStringLiteral("U"));
    EXPECT_EQ(pro(QStringLiteral("Indgpr"), QStringLiteral("P1")).toLong(), productGroup.toLong());
    EXPECT_EQ(pro(QStringLiteral("Indjed"), QStringLiteral("P1")).toString(), QStringLiteral("szt"));
    EXPECT_EQ(pro(QStringLiteral("Indvat"), QStringLiteral("P1")).toString(), QStringLiteral("23"));
    EXPECT_EQ(pro(QStringLiteral("Aktywny"), QStringLiteral("P1")).toLong(), -1);
    EXPECT_EQ(pro(QStringLiteral("Indoso"), QStringLiteral("P1")).toString(), QStringLiteral("AD"));
    EXPECT_TRUE(pro(QStringLiteral("Cenabr"), QStringLiteral("P1")).isNull());
    EXPECT_EQ(card.refreshes, QList<bool>{false});
}

TEST_F(ImportWriters, ARefusedRowIsLeftOutAndNamedInTheOneClosingMessage)
{
    // The contractor's name may not be empty in this database.
    exec(QStringLiteral("UPDATE zz_meta_fields SET azl = 0 WHERE tbl = 'swkon' AND fld = 'Nazwa'"));
    resetBaseConnection();
    ASSERT_TRUE(BaseConnect(path, QString(), false, false));
    const ImportGrid grid = simulate("Pierwsza;a\r\n;b\r\nTrzecia;c\r\n", ImportContractors);
    prompts.expectMessage(QStringLiteral("Zaimportowano wierszy: 2. Pominięto wierszy: 1.\nWiersz 2: Pole [NAZWA] nie "
                                         "może być puste. Wprowadź dane i spróbuj ponownie."),
                          ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujKontrahentow(grid, contractorChoices()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    EXPECT_EQ(kon(QStringLiteral("Skrot"), QStringLiteral("Trzecia")).toString(), QStringLiteral("c"));
}

TEST_F(ImportWriters, DeleteFirstAndTheRowsAreOneTransaction)
{
    for (const char* name : {"Stary 1", "Stary 2"})
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa) VALUES (?, ?)"), {group, QString::fromUtf8(name)});
    const ImportGrid grid = simulate("Nowy 1;a\r\nNowy 2;b\r\n", ImportContractors);

    // "No" to the question: nothing changes, and the import may be tried again.
    ImportChoices choices = contractorChoices();
    choices.deleteFirst = true;
    const QString question = QStringLiteral("Usunąć przed importem dane ze słownika: Kontrahenci?");
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_FALSE(ImportujKontrahentow(grid, choices));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);

    // A group that does not exist fails the first row after the deletion: both stay.
    choices.parameters[0] = 9999;
    prompts.expectMessage(question, ui::vbYes);
    EXPECT_FALSE(ImportujKontrahentow(grid, choices));
    EXPECT_EQ(reported().size(), 1);
    EXPECT_TRUE(reported().value(0).startsWith(QStringLiteral("Błąd importu danych, rekord: 1#")));
    EXPECT_EQ(value(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa LIKE 'Stary*'")).toLong(), 2);
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);

    choices.parameters[0] = group;
    prompts.expectMessage(question, ui::vbYes).expectMessage(Poprawnie, ui::vbOK);
    EXPECT_TRUE(ImportujKontrahentow(grid, choices));
    EXPECT_EQ(value(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa LIKE 'Nowy*'")).toLong(), 2);
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
}

TEST_F(ImportWriters, OnlyAnAdministratorOutsideAReplicaImports)
{
    const ImportGrid grid = simulate("P1;x\r\n", ImportProducts);
    const QString refused = QStringLiteral("Nie masz uprawnień do wykonania tej operacji.");
    setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, RightsEdit);
    prompts.expectMessage(refused, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ImportujProdukty(grid, productChoices()));

    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, RightsEdit);
    UserShellHooks hooks;
    hooks.databasePickerText = [] { return QStringLiteral("Replika Firma"); };
    const UserShellHooks previous = setUserShellHooks(hooks);
    prompts.expectMessage(refused, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ImportujKontrahentow(grid, contractorChoices()));
    setUserShellHooks(previous);
    EXPECT_EQ(count(QStringLiteral("swpro")) + count(QStringLiteral("swkon")), 0);
}

TEST_F(ImportWriters, AnEmptyGridWritesNothingAndStillSucceeds)
{
    prompts.expectMessage(Poprawnie, ui::vbOK);
    EXPECT_TRUE(ImportujProdukty(ImportGrid::forDictionary(ImportProducts), productChoices()));
    EXPECT_EQ(count(QStringLiteral("swpro")), 0);
}

} // namespace
} // namespace zz::testing

#include "import_writers_test.moc"
