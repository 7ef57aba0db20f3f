// Writing imported contractors and products: the values of each column, the parameter
// checks, refused rows, delete-first in one transaction, rights and the card-file refresh.
#include <gtest/gtest.h>
#include "dictionaries/import_writers.h"

#include <QStringEncoder>
#include <QWidget>
#include <random>

#include "app/database/user_shell_hooks.h"
#include "dictionaries/import_definitions.h"
#include "dictionaries/import_test_fixture.h"

namespace zz::testing {
namespace {

// The closing message of an import that wrote `rows` rows and refused none.
QString imported(int rows)
{
    // The text closingMessage builds when no row was refused.
    return QStringLiteral("Dane zostały poprawnie zaimportowane. Zaimportowano wierszy: %1.").arg(rows);
}
const QString Brak = QStringLiteral("(brak)");

// A card-file window as the writers see it: a name and a KarRefresh member.
class FakeCardFile : public QWidget {
    Q_OBJECT
public:
    // The object name is the window name the writer looks for; each test registers the window
    // through registerWindow.
    explicit FakeCardFile(const QString& name) { setObjectName(name); }
    // Q_INVOKABLE lets the writer call this member by name. Each call records its argument, so a
    // test sees how often the window was refreshed and with which filter flag.
    Q_INVOKABLE void KarRefresh(bool withFilter) { refreshes << withFilter; }
    QList<bool> refreshes;
};

class ImportWriters : public ImportTest {
protected:
    // The group is chosen; the payment form and identifier kind are left at "(brak)", which the
    // contractor writer accepts.
    ImportChoices contractorChoices() const { return {{group, Brak, Brak}, false, QStringLiteral("Kontrahenci")}; }
    ImportChoices productChoices() const
    {
        // "szt" and "23" are the unit and VAT rate that ImportTest::SetUp inserts.
        return {{productGroup, QStringLiteral("szt"), QStringLiteral("23")}, false, QStringLiteral("Produkty")};
    }
    // Reads one column of the contractor named `nazwa`, with the name bound as a parameter; pro
    // does the same by product symbol.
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
    // The first line fills all 17 columns: the name ends with a quote, which is dropped at the
    // edge, the bytes of the fifth field read as "Łódź", and M holds "14 dni". The second line
    // fills only A and Q.
    const ImportGrid grid = simulate("Firma \"\xA3\";Skr;S1;00-001;\xA3\xF3" "d\x9F;Ulica;1;123;tel;faks;Bank;Rach;14 dni;e@x.pl;www;Uwagi;Z-1\r\n"
                                     "Druga;;;;;;;;;;;;;;;;Z-1\r\n",
                                     ImportContractors);
    ImportChoices choices = contractorChoices();
    // Sets the two optional parameters so their columns hold values.
    choices.parameters[1] = paymentForm;
    choices.parameters[2] = QStringLiteral("NIP");
    prompts.expectMessage(imported(2), ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujKontrahentow(grid, choices));

    EXPECT_EQ(count(QStringLiteral("swkon")), 2); // the same external number twice
    // Only the last quote, at the field's edge, is dropped; the one after "Firma " stays.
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
    // The true written into Aktywny reads back as -1.
    EXPECT_EQ(kon(QStringLiteral("Aktywny"), first).toLong(), -1);
    EXPECT_EQ(kon(QStringLiteral("Indgko"), first).toLong(), group.toLong());
    EXPECT_EQ(kon(QStringLiteral("Indfpl"), first).toLong(), paymentForm.toLong());
    // Datazap gets the time of writing; only its presence is checked.
    EXPECT_FALSE(kon(QStringLiteral("Datazap"), first).isNull());
    // Empty cells write the empty text; an empty M writes 0.
    const QString second = QStringLiteral("Druga");
    EXPECT_TRUE(kon(QStringLiteral("Skrot"), second).isString());
    EXPECT_EQ(kon(QStringLiteral("Skrot"), second).toString(), QString());
    EXPECT_EQ(kon(QStringLiteral("TerDni"), second).toLong(), 0);
    // The registered card is refreshed once, without its saved filter.
    EXPECT_EQ(card.refreshes, QList<bool>{false});
}

TEST_F(ImportWriters, ParametersNotChosenAreNullOrRefuseTheImport)
{
    const ImportGrid grid = simulate("Jeden;x\r\n", ImportContractors);
    // The optional parameters are only "(brak)", and the import still goes through.
    prompts.expectMessage(imported(1), ui::vbOK);
    EXPECT_TRUE(ImportujKontrahentow(grid, contractorChoices()));
    // Optional parameters that were not chosen are stored as Null, not as "(brak)".
    EXPECT_TRUE(kon(QStringLiteral("Indfpl"), QStringLiteral("Jeden")).isNull());
    EXPECT_TRUE(kon(QStringLiteral("SymIde"), QStringLiteral("Jeden")).isNull());

    const QString tail = QStringLiteral(" i spróbuj ponownie. Jeżeli pole jest puste zdefiniuj parametry w odpowiednim słowniku.");
    // Empty, Null, the empty text and "(brak)" each count as no group and are refused with the
    // same message.
    for (const vb::Variant& none : {vb::Variant(), vb::Variant::null(), vb::Variant(QString()), vb::Variant(Brak)}) {
        ImportChoices choices = contractorChoices();
        choices.parameters[0] = none;
        prompts.expectMessage(QStringLiteral("Ustaw parametry importu [grupa kontrahentów]") + tail, ui::vbOK,
                              ui::vbInformation);
        EXPECT_FALSE(ImportujKontrahentow(grid, choices));
    }
    const ImportGrid products = simulate("P1;x\r\n", ImportProducts);
    const QString names[] = {QStringLiteral(" [grupa produktów]"), QStringLiteral(" [jednostka miary]"),
                             QStringLiteral(" [stawka vat]")};
    // For i = 1 the group is set while the unit and VAT rate are missing, so the message names the
    // unit only.
    for (int i = 0; i < 3; ++i) {
        ImportChoices choices = productChoices();
        for (int j = i; j < 3; ++j)
            choices.parameters[size_t(j)] = Brak; // only the first missing one is named
        prompts.expectMessage(QStringLiteral("Ustaw parametry importu") + names[i] + tail, ui::vbOK, ui::vbInformation);
        // Each refusal happens before anything is written.
        EXPECT_FALSE(ImportujProdukty(products, choices));
    }
    // Only the first import, which had its group, wrote a row.
    EXPECT_EQ(count(QStringLiteral("swkon")), 1);
    EXPECT_EQ(count(QStringLiteral("swpro")), 0);
}

TEST_F(ImportWriters, ProductPricesAreReadWithACommaAndWrittenOnlyAboveZero)
{
    FakeCardFile card(QStringLiteral("karSWPRO"));
    registerWindow(&card);
    // Prices in D and E: comma and point decimals, a currency word, a thousands space, zero, a
    // negative number, a word, and a value below the fourth decimal. P2 and P4 have fewer columns.
    const ImportGrid grid = simulate("P1;K1;Nazwa 1;12,50;12.50 zł;U\r\n"
                                     "P2;;;1 234,50;0\r\n"
                                     "P3;;;-5;brak\r\n"
                                     "P4;;;0,00015\r\n",
                                     ImportProducts);
    prompts.expectMessage(imported(4), ui::vbOK);
    EXPECT_TRUE(ImportujProdukty(grid, productChoices()));
    EXPECT_EQ(pro(QStringLiteral("Cenazak"), QStringLiteral("P1")).toDouble(), 12.5);
    EXPECT_EQ(pro(QStringLiteral("Cenanet"), QStringLiteral("P1")).toDouble(), 12.5);
    EXPECT_EQ(pro(QStringLiteral("Cenazak"), QStringLiteral("P2")).toDouble(), 1234.5);
    // 0,00015 is rounded to four decimal places as a Currency.
    EXPECT_EQ(pro(QStringLiteral("Cenazak"), QStringLiteral("P4")).toDouble(), 0.0002);
    // Zero is not above zero, so nothing is written and the column stays Null.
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
    // Cenabr is not an import column and gets no value.
    EXPECT_TRUE(pro(QStringLiteral("Cenabr"), QStringLiteral("P1")).isNull());
    EXPECT_EQ(card.refreshes, QList<bool>{false});
}

TEST_F(ImportWriters, ARefusedRowIsLeftOutAndNamedInTheOneClosingMessage)
{
    // The contractor's short name may not be empty in this database.
    exec(QStringLiteral("UPDATE zz_meta_fields SET azl = 0 WHERE tbl = 'swkon' AND fld = 'Skrot'"));
    // The connection is opened again after the rule changed, and the rows below are checked under
    // the changed rule.
    resetBaseConnection();
    ASSERT_TRUE(BaseConnect(path, QString(), false, false));
    // The second line has an empty B, which the changed rule refuses.
    const ImportGrid grid = simulate("Pierwsza;a\r\nDruga;\r\nTrzecia;c\r\n", ImportContractors);
    // The refused row is named by its grid row, 2, and the written count leaves it out.
    prompts.expectMessage(QStringLiteral("Zaimportowano wierszy: 2. Pominięto wierszy: 1.\nWiersz 2: Pole [SKROT] nie "
                                         "może być puste. Wprowadź dane i spróbuj ponownie."),
                          ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujKontrahentow(grid, contractorChoices()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    // The row after the refused one is still written.
    EXPECT_EQ(kon(QStringLiteral("Skrot"), QStringLiteral("Trzecia")).toString(), QStringLiteral("c"));
}

TEST_F(ImportWriters, DeleteFirstAndTheRowsAreOneTransaction)
{
    // Two contractors already stored, which delete-first would remove.
    for (const char* name : {"Stary 1", "Stary 2"})
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa) VALUES (?, ?)"), {group, QString::fromUtf8(name)});
    const ImportGrid grid = simulate("Nowy 1;a\r\nNowy 2;b\r\n", ImportContractors);

    // "No" to the question: nothing changes, and the import may be tried again.
    ImportChoices choices = contractorChoices();
    choices.deleteFirst = true;
    const QString question = QStringLiteral("Usunąć przed importem dane ze słownika: Kontrahenci?");
    // The question has Yes and No with No as the default; answering No leaves the table alone.
    prompts.expectMessage(question, ui::vbNo, ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    EXPECT_FALSE(ImportujKontrahentow(grid, choices));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);

    // A group that does not exist fails the first row after the deletion: both stay.
    choices.parameters[0] = 9999;
    prompts.expectMessage(question, ui::vbYes);
    EXPECT_FALSE(ImportujKontrahentow(grid, choices));
    // One error report, naming grid row 1, the row that failed.
    EXPECT_EQ(reported().size(), 1);
    EXPECT_TRUE(reported().value(0).startsWith(QStringLiteral("Błąd importu danych, rekord: 1#")));
    // The deletion ran in the same transaction, so the rollback brings both old rows back.
    EXPECT_EQ(value(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa LIKE 'Stary*'")).toLong(), 2);
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);

    choices.parameters[0] = group;
    // Both prompts are expected, in order: the question, then the closing message.
    prompts.expectMessage(question, ui::vbYes).expectMessage(imported(2), ui::vbOK);
    EXPECT_TRUE(ImportujKontrahentow(grid, choices));
    EXPECT_EQ(value(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa LIKE 'Nowy*'")).toLong(), 2);
    // The two old rows are gone, and the two new ones make up the whole table.
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
}

TEST_F(ImportWriters, OnlyAnAdministratorOutsideAReplicaImports)
{
    const ImportGrid grid = simulate("P1;x\r\n", ImportProducts);
    const QString refused = QStringLiteral("Nie masz uprawnień do wykonania tej operacji.");
    // A user who is not an administrator is refused even with edit rights.
    setCurrentUser(QStringLiteral("JK"), QStringLiteral("Jan Kowalski"), false, RightsEdit);
    prompts.expectMessage(refused, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ImportujProdukty(grid, productChoices()));

    // An administrator, refused here only because the picker text names a replica.
    setCurrentUser(QStringLiteral("AD"), QStringLiteral("Administrator"), true, RightsEdit);
    UserShellHooks hooks;
    hooks.databasePickerText = [] { return QStringLiteral("Replika Firma"); };
    // The hooks are replaced for this check and the previous ones restored afterwards, so later
    // tests see the fixture's picker.
    const UserShellHooks previous = setUserShellHooks(hooks);
    prompts.expectMessage(refused, ui::vbOK, ui::vbInformation);
    EXPECT_FALSE(ImportujKontrahentow(grid, contractorChoices()));
    setUserShellHooks(previous);
    // Neither refused import wrote a row.
    EXPECT_EQ(count(QStringLiteral("swpro")) + count(QStringLiteral("swkon")), 0);
}

TEST_F(ImportWriters, AnEmptyGridWritesNothingAndSaysSo)
{
    FakeCardFile card(QStringLiteral("karSWPRO"));
    registerWindow(&card);
    prompts.expectMessage(QStringLiteral("Nie zaimportowano żadnego wiersza. Dane słownika nie zostały zmienione.\n"
                                         "Tablica symulacji nie zawiera danych. Sprawdź plik i separator danych."),
                          ui::vbOK, ui::vbExclamation);
    // A grid made by forDictionary has captions only; the writer says so with an exclamation and
    // asks nothing.
    EXPECT_FALSE(ImportujProdukty(ImportGrid::forDictionary(ImportProducts), productChoices()));
    EXPECT_EQ(count(QStringLiteral("swpro")), 0);
    EXPECT_TRUE(card.refreshes.isEmpty()) << "nothing changed, nothing to show anew";
}

// A contractor without a name is refused on a database exactly as the creator makes it (its
// column would take the empty text): the starred column must hold data.
TEST_F(ImportWriters, ARowWhoseStarredColumnIsEmptyIsRefusedAndNamed)
{
    // Rows 2 to 4 have an empty name, a name of blanks only, and a quoted empty name, and all
    // three are refused. Row 5 holds "Piąta", read from its byte, and is written.
    const ImportGrid grid = simulate("Pierwsza;a\r\n;b\r\n   ;c\r\n\"\";d\r\nPi\xB9ta;e\r\n", ImportContractors);
    const QString starred = QStringLiteral(": kolumna A.Nazwa kontrahenta* musi zawierać dane.");
    prompts.expectMessage(QStringLiteral("Zaimportowano wierszy: 2. Pominięto wierszy: 3.\nWiersz 2") + starred
                              + QStringLiteral("\nWiersz 3") + starred + QStringLiteral("\nWiersz 4") + starred,
                          ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujKontrahentow(grid, contractorChoices()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    // The last row, after three refused ones, is still written.
    EXPECT_EQ(kon(QStringLiteral("Skrot"), QStringLiteral("Piąta")).toString(), QStringLiteral("e"));
    // Products have no starred column: a product without a symbol or a name is taken.
    const ImportGrid products = simulate(";;;1\r\n", ImportProducts);
    prompts.expectMessage(imported(1), ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujProdukty(products, productChoices()));
    EXPECT_EQ(count(QStringLiteral("swpro")), 1);
}

// Characters that are no text (an escape, another control character) refuse their row; a
// tab inside a field is text when the tab does not separate the fields.
TEST_F(ImportWriters, ARowWithControlCharactersIsRefusedAndNamed)
{
    // Row 2 holds a control byte, row 3 DEL, row 4 a tab inside its name, and row 5 an escape in
    // column B.
    const ImportGrid grid = simulate("Dobra;a\r\nZ\x01y;b\r\nDEL\x7F;c\r\nz\ttabulatorem;d\r\nCzwarta;\x1B[0m\r\n",
                                     ImportContractors);
    const QString control = QStringLiteral(" zawiera znaki sterujące (plik nie jest tekstem lub ma inne kodowanie).");
    // Each refusal names the column holding the character: A for rows 2 and 3, B for row 5.
    prompts.expectMessage(QStringLiteral("Zaimportowano wierszy: 2. Pominięto wierszy: 3.\nWiersz 2: kolumna "
                                         "A.Nazwa kontrahenta*")
                              + control + QStringLiteral("\nWiersz 3: kolumna A.Nazwa kontrahenta*") + control
                              + QStringLiteral("\nWiersz 5: kolumna B.Skrót nazwy") + control,
                          ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujKontrahentow(grid, contractorChoices()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    // The tab is stored as it stands.
    EXPECT_EQ(kon(QStringLiteral("Skrot"), QStringLiteral("z\ttabulatorem")).toString(), QStringLiteral("d"));
}

// A NUL byte is in no text file of one byte a character: such a file (a spreadsheet or an
// archive chosen by mistake) gives refused rows, every one of them, and nothing is written.
TEST_F(ImportWriters, AFileHoldingANulByteIsNoTextAndNoRowOfItIsWritten)
{
    // The NUL sits in the second line, yet every row of the file is refused.
    QByteArray bytes = "Dobra;a\r\nNUL";
    bytes += '\0';
    bytes += "x;b\r\nTrzecia;c\r\n";
    const ImportGrid grid = simulate(bytes, ImportContractors);
    // The line holding the NUL still becomes a row: three data rows plus the captions.
    ASSERT_EQ(grid.rowCount(), 4);
    // Rows refused for one reason are named as a range, "Wiersze 1-3", and because none was
    // written the message is an exclamation.
    prompts.expectMessage(QStringLiteral("Nie zaimportowano żadnego wiersza. Dane słownika nie zostały zmienione.\n"
                                         "Pominięto wierszy: 3.\nWiersze 1-3: plik nie jest plikiem tekstowym "
                                         "(zawiera bajty zerowe)."),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(ImportujKontrahentow(grid, contractorChoices()));
    EXPECT_EQ(count(QStringLiteral("swkon")), 0);
}

// An import that would write no row (none read, or every row refused) changes nothing, the
// deletion asked for included, and says so; "Importuj" stays as it was.
TEST_F(ImportWriters, AnImportThatWritesNoRowChangesNothingAndSaysSo)
{
    for (const char* name : {"Stary 1", "Stary 2"})
        exec(QStringLiteral("INSERT INTO swkon (Indgko, Nazwa) VALUES (?, ?)"), {group, QString::fromUtf8(name)});
    ImportChoices choices = contractorChoices();
    choices.deleteFirst = true;
    const QString nothing = QStringLiteral("Nie zaimportowano żadnego wiersza. Dane słownika nie zostały zmienione.");

    // A wrong separator reads no row: nothing is asked, nothing deleted.
    const ImportGrid none = simulate("Nowy 1;a\r\nNowy 2;b\r\n", ImportContractors, QStringLiteral(","));
    // A ',' separator finds no line with two fields, so the grid has no data row.
    ASSERT_EQ(none.rowCount(), 1);
    prompts.expectMessage(nothing + QStringLiteral("\nTablica symulacji nie zawiera danych. Sprawdź plik i separator "
                                                   "danych."),
                          ui::vbOK, ui::vbExclamation);
    // The question is never asked, even though deleteFirst is set.
    EXPECT_FALSE(ImportujKontrahentow(none, choices));

    // Every row refused before anything is written.
    const ImportGrid unnamed = simulate(";a\r\n;b\r\n", ImportContractors);
    // Both names are empty, so every row is refused before the question, and again no question is
    // expected.
    prompts.expectMessage(nothing + QStringLiteral("\nPominięto wierszy: 2.\nWiersz 1: kolumna A.Nazwa kontrahenta* "
                                                   "musi zawierać dane.\nWiersz 2: kolumna A.Nazwa kontrahenta* musi "
                                                   "zawierać dane."),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(ImportujKontrahentow(unnamed, choices));

    // Every row refused by the table's rules after the deletion: the deletion is undone.
    exec(QStringLiteral("UPDATE zz_meta_fields SET azl = 0 WHERE tbl = 'swkon' AND fld = 'Skrot'"));
    resetBaseConnection();
    ASSERT_TRUE(BaseConnect(path, QString(), false, false));
    // Both short names are empty, which the changed rule refuses only after the deletion has run.
    const ImportGrid refused = simulate("Nowy 1;\r\nNowy 2;\r\n", ImportContractors);
    // Yes to the question, then every row is refused by the table's rules, so the deletion is
    // rolled back.
    prompts.expectMessage(QStringLiteral("Usunąć przed importem dane ze słownika: Kontrahenci?"), ui::vbYes)
        .expectMessageStartingWith(nothing + QStringLiteral("\nPominięto wierszy: 2.\nWiersz 1: Pole [SKROT]"), ui::vbOK,
                                   ui::vbExclamation);
    EXPECT_FALSE(ImportujKontrahentow(refused, choices));
    // Both old rows remain.
    EXPECT_EQ(value(QStringLiteral("SELECT Count(*) FROM swkon WHERE Nazwa LIKE 'Stary*'")).toLong(), 2);
    EXPECT_EQ(count(QStringLiteral("swkon")), 2);
    // Nothing reached ErrorShow: refused rows are not errors.
    EXPECT_TRUE(reported().isEmpty()) << reported().join(QLatin1Char(' ')).toStdString();
}

// Text files as people write them reach the table letter for letter.
TEST_F(ImportWriters, PolishLettersOfEveryEncodingAreStoredExactly)
{
    const QString name = QStringLiteral("Zażółć gęślą jaźń");
    const QString line = name + QStringLiteral(";Skrót\r\n");
    // WriteBom makes this file start with the UTF-16 byte-order mark.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const struct {
        const char* encoding;
        QByteArray bytes;
    } files[] = {
        {"UTF-8 without a mark", line.toUtf8()},
        {"UTF-16LE with its mark", utf16.encode(line)},
        {"Windows-1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1;Skr\xF3t\r\n"},
    };
    for (const auto& f : files) {
        // Emptied on each pass, so the SELECTs without WHERE read this pass's only row.
        exec(QStringLiteral("DELETE FROM swkon"));
        prompts.expectMessage(imported(1), ui::vbOK);
        EXPECT_TRUE(ImportujKontrahentow(simulate(f.bytes, ImportContractors), contractorChoices())) << f.encoding;
        EXPECT_EQ(value(QStringLiteral("SELECT Nazwa FROM swkon")).toString().toStdString(), name.toStdString())
            << f.encoding;
        EXPECT_EQ(value(QStringLiteral("SELECT Skrot FROM swkon")).toString().toStdString(), "Skrót") << f.encoding;
    }
}

// A file of random bytes is no list of products: its rows are refused, with the reason, and
// no product is written.
TEST_F(ImportWriters, RandomBytesGiveRefusedRowsNotProducts)
{
    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(20250101);
    std::uniform_int_distribution<int> byte(0, 255);
    // One mebibyte of random bytes; the NUL bytes among them make the file not text.
    QByteArray bytes(1 << 20, '\0');
    for (char& b : bytes)
        b = char(byte(random));
    bytes[0] = 'x'; // no byte-order mark by chance
    const ImportGrid grid = simulate(bytes, ImportProducts);
    const int rows = grid.rowCount() - 1;
    // The random bytes still hold many line ends, and the test needs over a thousand rows.
    ASSERT_GT(rows, 1000);
    // Every row is refused for the NUL bytes and named in one range, from 1 to the row count.
    prompts.expectMessage(QStringLiteral("Nie zaimportowano żadnego wiersza. Dane słownika nie zostały zmienione.\n"
                                         "Pominięto wierszy: %1.\nWiersze 1-%1: plik nie jest plikiem tekstowym "
                                         "(zawiera bajty zerowe).")
                              .arg(rows),
                          ui::vbOK, ui::vbExclamation);
    EXPECT_FALSE(ImportujProdukty(grid, productChoices()));
    EXPECT_EQ(count(QStringLiteral("swpro")), 0);
}

// Random text without a NUL (every byte but NUL, CR and LF): the rows holding control
// characters are refused one by one and what is stored holds none.
TEST_F(ImportWriters, RowsOfRandomTextAreStoredOnlyWithoutControlCharacters)
{
    std::mt19937 random(20250102);
    // Byte 0 is left out, so no NUL marks the whole file as not text.
    std::uniform_int_distribution<int> byte(1, 255);
    QByteArray bytes;
    for (int line = 0; line < 300; ++line) {
        for (int i = 0; i < 12; ++i) {
            char b = char(byte(random));
            // CR and LF become 'x', so each of the 300 lines holds 12 random bytes and ";x": two
            // fields, so no line is dropped.
            bytes += b == '\r' || b == '\n' ? 'x' : b;
        }
        bytes += ";x\r\n";
    }
    // The first byte is set to a letter, as in the test above, so the file cannot begin with a
    // byte-order mark.
    bytes[0] = 'x';
    const ImportGrid grid = simulate(bytes, ImportProducts);
    // 300 rows plus the captions: every line was taken.
    ASSERT_EQ(grid.rowCount(), 301);
    // Only the start of the message is fixed, since which rows are refused depends on the bytes.
    prompts.expectMessageStartingWith(QStringLiteral("Zaimportowano wierszy: "), ui::vbOK, ui::vbInformation);
    EXPECT_TRUE(ImportujProdukty(grid, productChoices()));
    const long written = count(QStringLiteral("swpro"));
    EXPECT_GT(written, 0);
    // Some rows are written and some refused; both bounds hold for this seed.
    EXPECT_LT(written, 300);
    const QString shown = prompts.shown().last().text;
    // The closing message's counts agree with the rows in the table.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Zaimportowano wierszy: %1. Pominięto wierszy: %2.")
                                     .arg(written)
                                     .arg(300 - written)))
        << shown.left(200).toStdString();
    // Reads back column A of every stored product.
    dao::Recordset rs = db().OpenRecordset(QStringLiteral("SELECT Symbol FROM swpro"), dao::RecordsetType::Snapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString text = rs.Fields(0).Value().toString();
        // No stored symbol holds a control character other than the tab.
        for (QChar c : text)
            EXPECT_FALSE(c.category() == QChar::Other_Control && c != QLatin1Char('\t')) << text.toStdString();
    }
    rs.Close();
}

} // namespace
} // namespace zz::testing

#include "import_writers_test.moc"
