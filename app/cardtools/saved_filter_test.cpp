// Saved filters: the registry form read and written whole, the editor's value forms, the
// select-list splitting, and the filter built from a stored one, refusals included.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/cardfile/list_window_makers.h"
#include "app/cardtools/filter_build.h"
#include "app/cardtools/filter_values.h"
#include "app/cardtools/saved_filter.h"
#include "app/shell/registry_routines.h"
#include "platform/registry/registry_store.h"
#include "platform/vb/vb_error.h"

namespace zz {
// Shown by the test's failures.
inline void PrintTo(const WarunekFiltra& w, std::ostream* os)
{
    *os << QStringList{w.Kolumna, w.Pole, w.OperatorPorownania, w.OperatorOpisowy, w.Wartosc, w.OperatorLogiczny}
               .join(QLatin1Char('|')).toStdString();
}
} // namespace zz

namespace zz {
namespace {

// One name serves as both the registry section and the section whose field types SetUp registers.
const QString Section = QStringLiteral("SavedFilterTest");

// The display operator is derived the way writeSavedFilter derives it, so a read-back filter
// compares equal field by field.
WarunekFiltra w(const QString& kolumna, const QString& pole, const QString& op, const QString& wartosc,
                const QString& logiczny = QStringLiteral("And"))
{
    return {kolumna, pole, op, OperatorOpisowy(op), wartosc, logiczny};
}

class SavedFilterTest : public ::testing::Test {
protected:
    // Each test gets a fresh temporary directory for the registry file, so it starts with no
    // filters; the registered types, sum(tkon.kwota) included, are what building a filter checks
    // each Pole against.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
        registerSectionFields(Section, {{QStringLiteral("tkon.symbol"), KarFieldType::Text},
                                        {QStringLiteral("tkon.nazwa"), KarFieldType::Text},
                                        {QStringLiteral("tkon.kwota"), KarFieldType::Number},
                                        {QStringLiteral("tkon.data"), KarFieldType::Date},
                                        {QStringLiteral("tkon.aktywny"), KarFieldType::Boolean},
                                        {QStringLiteral("sum(tkon.kwota)"), KarFieldType::Number}});
    }
    // The empty path detaches the store from the file before the temporary directory is removed
    // along with the fixture.
    void TearDown() override { registry::RegistryStore::setInstanceFile(QString()); }
    // The path of the k-th condition key of a filter, used to look at single stored values
    // directly.
    QString conditionKey(const QString& name, int k) const
    {
        return filterSectionKey(Section) + QLatin1Char('\\') + name + QLatin1Char('\\') + QString::number(k);
    }
    QTemporaryDir dir;
};

TEST_F(SavedFilterTest, TwelveConditionsRoundTripInNumericOrder)
{
    WarunkiFiltra twelve;
    // Conditions alternate "And" and "Or" and hold the values "1" to "12", so the order after
    // reading back is visible.
    for (int i = 1; i <= 12; ++i)
        twelve.push_back(w(QStringLiteral("Kwota"), QStringLiteral("tkon.kwota"), QStringLiteral("<>"),
                           QString::number(i), i % 2 ? QStringLiteral("And") : QStringLiteral("Or")));
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Duży"), twelve));
    // Reading in lower case finds "Duży", and numeric ordering keeps "10" to "12" after "9"
    // instead of after "1".
    EXPECT_EQ(readSavedFilter(Section, QStringLiteral("duży")), twelve);
    EXPECT_EQ(RegReadString(conditionKey(QStringLiteral("Duży"), 10), QStringLiteral("Wartosc"), {}), QStringLiteral("10"));

    // The same filter saved again in place with fewer conditions keeps exactly "1" to "n".
    twelve.resize(3);
    // A name that differs only in case counts as the same filter: it is rewritten in place with
    // three conditions and not deleted as the old name.
    ASSERT_TRUE(writeSavedFilter(Section, QStringLiteral("Duży"), QStringLiteral("DUŻY"), twelve));
    EXPECT_EQ(readSavedFilter(Section, QStringLiteral("Duży")), twelve);
    EXPECT_FALSE(RegKeyExists(conditionKey(QStringLiteral("Duży"), 4)));
    EXPECT_EQ(savedFilterNames(Section).size(), 1);
}

TEST_F(SavedFilterTest, RenameWritesTheNewFilterBeforeTheOldGoesAndReplacesAnotherWhole)
{
    const WarunkiFiltra one{w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("'a'"))};
    const WarunkiFiltra two{one[0], one[0]};
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Stary"), one));
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("inny"), two));
    // Renaming "Stary" to "Inny" replaces the two-condition "inny" whole, then removes "Stary".
    ASSERT_TRUE(writeSavedFilter(Section, QStringLiteral("Stary"), QStringLiteral("Inny"), one));
    // The listed name keeps the case of the key that already existed, "inny".
    EXPECT_EQ(savedFilterNames(Section), QStringList{QStringLiteral("inny")});
    EXPECT_EQ(readSavedFilter(Section, QStringLiteral("Inny")), one); // no stray "2" of the other filter

    // Refused names write nothing; "/" is an ordinary character.
    for (const QString& name : {QString(), QStringLiteral("a\\b"), QStringLiteral("a\tb"), QStringLiteral("x\ny")}) {
        EXPECT_FALSE(filterNameAccepted(name)) << name.toStdString();
        EXPECT_FALSE(writeSavedFilter(Section, QString(), name, one));
    }
    // The accepted "a/b" sorts before "inny" in the name list.
    EXPECT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("a/b"), one));
    EXPECT_EQ(savedFilterNames(Section), (QStringList{QStringLiteral("a/b"), QStringLiteral("inny")}));
    // An empty condition list is refused before anything happens, so the filter is neither
    // rewritten nor deleted.
    EXPECT_FALSE(writeSavedFilter(Section, QStringLiteral("a/b"), QStringLiteral("a/b"), {}));
    EXPECT_TRUE(savedFilterExists(Section, QStringLiteral("A/B"))); // nothing to write deletes nothing
    EXPECT_TRUE(deleteSavedFilter(Section, QStringLiteral("A/B")));
    EXPECT_EQ(savedFilterNames(Section), QStringList{QStringLiteral("inny")});
}

// Each row pins the edit-box text, the stored SQL literal built from it, and the text shown again
// when editing; shownAgain may differ from shown, for example a trailing "*" is dropped.
TEST_F(SavedFilterTest, ValueFormsPerType)
{
    struct Row {
        KarFieldType type;
        const char* op;
        QString shown;
        QString stored;
        QString shownAgain;
    };
    const Row rows[] = {
        {KarFieldType::Text, "=", QStringLiteral("abc"), QStringLiteral("'abc'"), QStringLiteral("abc")},
        {KarFieldType::Text, "LIKE", QStringLiteral("abc"), QStringLiteral("'*abc*'"), QStringLiteral("abc")},
        {KarFieldType::Text, "LIKE", QStringLiteral("abc*"), QStringLiteral("'abc*'"), QStringLiteral("abc")},
        {KarFieldType::Text, "NOT LIKE", QStringLiteral("*abc"), QStringLiteral("'**abc*'"), QStringLiteral("*abc")},
        {KarFieldType::Text, "=", QStringLiteral("O'Brien"), QStringLiteral("'O''Brien'"), QStringLiteral("O'Brien")},
        {KarFieldType::Text, "=", QStringLiteral("ab*"), QStringLiteral("'ab*'"), QStringLiteral("ab")},
        {KarFieldType::Text, "Is Null", QStringLiteral("x"), QString(), QString()},
        {KarFieldType::Number, "=", QString(), QStringLiteral("0"), QStringLiteral("0")},
        {KarFieldType::Number, ">", QStringLiteral("12,5"), QStringLiteral("12.5"), QStringLiteral("12.5")},
        {KarFieldType::Number, "<", QStringLiteral("-3"), QStringLiteral("-3"), QStringLiteral("-3")},
        {KarFieldType::Date, "<=", QStringLiteral("06.09.2000"), QStringLiteral("DateValue('06.09.2000')"), QStringLiteral("06.09.2000")},
        {KarFieldType::Date, "= Date()", QStringLiteral("06.09.2000"), QString(), QString()},
        {KarFieldType::Date, "Is Not Null", QString(), QString(), QString()},
        {KarFieldType::Boolean, "=", QStringLiteral("False"), QStringLiteral("False"), QStringLiteral("False")},
    };
    for (const Row& r : rows) {
        const QString op = QLatin1String(r.op);
        EXPECT_EQ(storedFilterValue(r.type, op, r.shown), r.stored) << r.op << " " << r.shown.toStdString();
        EXPECT_EQ(shownFilterValue(r.type, op, r.stored), r.shownAgain) << r.op << " " << r.stored.toStdString();
    }
    // Only the stars next to the quotes go, and the quotes stay.
    EXPECT_EQ(WartoscOpisowa(QStringLiteral("'*abc*'")), QStringLiteral("'abc'"));
    EXPECT_EQ(WartoscOpisowa(QStringLiteral("DateValue('06.09.2000')")), QStringLiteral("06.09.2000"));
    EXPECT_EQ(WartoscOpisowa(QStringLiteral("True")), QStringLiteral("Tak"));
    // The counts of operators offered per field type, and the position of one entry in the Text
    // list.
    EXPECT_EQ(filterOperators(KarFieldType::Boolean).size(), 1);
    EXPECT_EQ(filterOperators(KarFieldType::Date).size(), 11);
    EXPECT_EQ(filterOperators(KarFieldType::Text).at(2), std::make_pair(QStringLiteral("NOT LIKE"), QStringLiteral("niepodobna do")));
    EXPECT_EQ(filterFieldType(18), KarFieldType::Text);
    EXPECT_EQ(filterFieldType(5), KarFieldType::Number);
}

// Select lists are lowercased and split at commas outside parentheses; an alias in brackets is
// dropped while "as kwota" without brackets stays, and a text with no FROM gives no fields.
TEST(WczytajPolaTest, SplitsSelectLists)
{
    struct Row {
        QString source;
        QStringList pola;
    };
    const Row rows[] = {
        {QStringLiteral("SELECT Swkon.Indkon, swkon.aktywny, SWGKO.nazwa FROM swkon"),
         {QStringLiteral("swkon.indkon"), QStringLiteral("swkon.aktywny"), QStringLiteral("swgko.nazwa")}},
        {QStringLiteral("select swkon.nazwa, swkon.rachlk & ' ' & swkon.rachbank & ' ' & swkon.rachunek as [Rachunek] from swkon"),
         {QStringLiteral("swkon.nazwa"), QStringLiteral("swkon.rachlk & ' ' & swkon.rachbank & ' ' & swkon.rachunek")}},
        {QStringLiteral("SELECT mgkar.indpro, Sum(mgkar.wartnetto) AS [Wartość], IIf(a, b, c) FROM mgkar GROUP BY mgkar.indpro"),
         {QStringLiteral("mgkar.indpro"), QStringLiteral("sum(mgkar.wartnetto)"), QStringLiteral("iif(a, b, c)")}},
        {QStringLiteral("SELECT Round(x, 2) as kwota, y FROM t"), {QStringLiteral("round(x, 2) as kwota"), QStringLiteral("y")}},
        {QStringLiteral("SELECT a, b"), {}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(WczytajPola(r.source), r.pola) << r.source.toStdString();
}

// Conditions on sum(tkon.kwota) go to HAVING and the rest to WHERE, each part joined by the
// conditions' own And/Or, with the first condition of a part losing its join.
TEST_F(SavedFilterTest, BuildsWhereHavingAndDescription)
{
    const WarunkiFiltra stored{
        w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("LIKE"), QStringLiteral("'*O''Brien*'"), QStringLiteral("Or")),
        w(QStringLiteral("Suma"), QStringLiteral("sum(tkon.kwota)"), QStringLiteral(">"), QStringLiteral("12.5")),
        w(QStringLiteral("Aktywny"), QStringLiteral("tkon.aktywny"), QStringLiteral("="), QStringLiteral("True"), QStringLiteral("Or")),
        w(QStringLiteral("Data"), QStringLiteral("tkon.data"), QStringLiteral(">="), QStringLiteral("DateValue('06.09.2000')")),
        w(QStringLiteral("Data"), QStringLiteral("tkon.data"), QStringLiteral("< Date()"), QString(), QStringLiteral("Or")),
        w(QStringLiteral("Symbol"), QStringLiteral("tkon.symbol"), QStringLiteral("Is Null"), QString()),
        w(QStringLiteral("Suma"), QStringLiteral("sum(tkon.kwota)"), QStringLiteral("Is Not Null"), QString(), QStringLiteral("Or")),
    };
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Mieszany"), stored));
    BuiltFilter built;
    ASSERT_TRUE(UtworzFiltr(Section, QStringLiteral("mieszany"), built));
    // True becomes -1 and DateValue('06.09.2000') is rewritten as '2000-09-06' in the query, while
    // the description keeps the values as stored.
    EXPECT_EQ(built.query, QStringLiteral(" And ( tkon.nazwa LIKE '*O''Brien*' Or tkon.aktywny = -1 And tkon.data >= "
                                          "DateValue('2000-09-06') Or tkon.data < Date() And tkon.symbol Is Null )"));
    EXPECT_EQ(built.queryHaving, QStringLiteral(" And ( sum(tkon.kwota) > 12.5 Or sum(tkon.kwota) Is Not Null )"));
    // The description lists every condition in stored order with display texts; a condition with
    // no value leaves a blank before its ";".
    EXPECT_EQ(built.opisFiltr, QStringLiteral("Nazwa podobna do '*O''Brien*'; Aktywny = Tak; Data >= DateValue('06.09.2000'); "
                                              "Data < dzisiaj ; Symbol pusta ; Suma > 12.5; Suma niepusta ; "));
    // HAVING gathers one group of two conditions; the second's "Or" becomes orWithPrevious.
    ASSERT_EQ(built.having.size(), 1u);
    EXPECT_FALSE(built.having[0][0].orWithPrevious); // the first condition's join is not used
    EXPECT_TRUE(built.having[0][1].orWithPrevious);

    // One condition; only HAVING conditions; a missing filter.
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Jeden"), {stored[3]}));
    ASSERT_TRUE(UtworzFiltr(Section, QStringLiteral("Jeden"), built));
    EXPECT_EQ(built.query, QStringLiteral(" And ( tkon.data >= DateValue('2000-09-06') )"));
    EXPECT_TRUE(built.queryHaving.isEmpty());
    // With only a HAVING condition, the WHERE text is empty but the description is still filled.
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Sumy"), {stored[1]}));
    ASSERT_TRUE(UtworzFiltr(Section, QStringLiteral("Sumy"), built));
    EXPECT_TRUE(built.query.isEmpty());
    EXPECT_EQ(built.opisFiltr, QStringLiteral("Suma > 12.5; "));
    // A missing filter returns false and clears the description left by the previous call.
    EXPECT_FALSE(UtworzFiltr(Section, QStringLiteral("Brak"), built));
    EXPECT_TRUE(built.opisFiltr.isEmpty());
    // " True" inside a caption is replaced too; "True" without a blank in front stays.
    ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Opis"),
                                 {w(QStringLiteral("Is True"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("'True'"))}));
    ASSERT_TRUE(UtworzFiltr(Section, QStringLiteral("Opis"), built));
    EXPECT_EQ(built.opisFiltr, QStringLiteral("Is Tak = 'True'; "));
}

// Each bad condition is stored after a good one: building must throw VbError and leave the query
// empty, so the whole filter is refused, not just the bad condition.
TEST_F(SavedFilterTest, EditedRegistryValuesAreRefusedWhole)
{
    const WarunekFiltra good = w(QStringLiteral("Nazwa"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("'a'"));
    struct Row {
        const char* why;
        WarunekFiltra bad;
    };
    const Row rows[] = {
        {"injected text", w(QStringLiteral("N"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("'a' Or 1=1 Or 'b'"))},
        {"unquoted text", w(QStringLiteral("N"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("a"))},
        {"injected field", w(QStringLiteral("N"), QStringLiteral("1=1) Or (1"), QStringLiteral("="), QStringLiteral("'a'"))},
        {"unknown field", w(QStringLiteral("N"), QStringLiteral("tkon.haslo"), QStringLiteral("="), QStringLiteral("'a'"))},
        {"injected operator", w(QStringLiteral("N"), QStringLiteral("tkon.nazwa"), QStringLiteral("= 'a' Or 1 ="), QStringLiteral("'a'"))},
        {"injected number", w(QStringLiteral("K"), QStringLiteral("tkon.kwota"), QStringLiteral("="), QStringLiteral("1 Or 1=1"))},
        {"number with a comma", w(QStringLiteral("K"), QStringLiteral("tkon.kwota"), QStringLiteral("="), QStringLiteral("1,5"))},
        {"injected date", w(QStringLiteral("D"), QStringLiteral("tkon.data"), QStringLiteral("="), QStringLiteral("DateValue('1.1.2000') Or 1=1 Or Date('')"))},
        {"not a date", w(QStringLiteral("D"), QStringLiteral("tkon.data"), QStringLiteral("="), QStringLiteral("DateValue('31.02.2000')"))},
        {"text for a number", w(QStringLiteral("K"), QStringLiteral("tkon.kwota"), QStringLiteral("="), QStringLiteral("'5'"))},
        {"yes/no word", w(QStringLiteral("A"), QStringLiteral("tkon.aktywny"), QStringLiteral("="), QStringLiteral("-1 Or 1=1"))},
        {"value after Is Null", w(QStringLiteral("N"), QStringLiteral("tkon.nazwa"), QStringLiteral("Is Null"), QStringLiteral("Or 1=1"))},
        {"injected join", w(QStringLiteral("N"), QStringLiteral("tkon.nazwa"), QStringLiteral("="), QStringLiteral("'a'"), QStringLiteral("Or 1=1 Or"))},
    };
    for (const Row& r : rows) {
        // Writing does not check the values, so the bad condition reaches the registry and only
        // building refuses it.
        ASSERT_TRUE(writeSavedFilter(Section, QString(), QStringLiteral("Zły"), {good, r.bad}));
        BuiltFilter built;
        EXPECT_THROW(UtworzFiltr(Section, QStringLiteral("Zły"), built), vb::VbError) << r.why;
        EXPECT_TRUE(built.query.isEmpty()) << r.why;
    }
    // The first condition's join is not used, whatever it holds.
    WarunekFiltra first = good;
    first.OperatorLogiczny = QStringLiteral("xyz");
    // buildFilter is called directly with the section's registered field types.
    EXPECT_NO_THROW(buildFilter({first}, sectionFields(Section)));
}

TEST_F(SavedFilterTest, ColumnsRegisteredWithTheMakersServeFiltersBeforeAnyWindowIsBuilt)
{
    // Registering a list window records its column types; the maker returns null, so no window is
    // ever built here.
    registerListWindow(QStringLiteral("dajSWKON"), {{QStringLiteral("swkon.nazwa"), KarFieldType::Text}},
                       [] { return nullptr; });
    EXPECT_TRUE(hasWindowMaker(QStringLiteral("dajSWKON")));
    ASSERT_TRUE(writeSavedFilter(QStringLiteral("Kontrahenci"), QString(), QStringLiteral("Firmy"),
                                 {w(QStringLiteral("Nazwa"), QStringLiteral("swkon.nazwa"), QStringLiteral("LIKE"), QStringLiteral("'*sp*'"))}));
    BuiltFilter built;
    // The filter builds for section "Kontrahenci" from the columns registered above.
    ASSERT_TRUE(UtworzFiltr(QStringLiteral("Kontrahenci"), QStringLiteral("Firmy"), built));
    EXPECT_EQ(built.query, QStringLiteral(" And ( swkon.nazwa LIKE '*sp*' )"));
    // Leaves an empty maker for this name once the test is done.
    registerWindowMaker(QStringLiteral("dajSWKON"), {});
}

} // namespace
} // namespace zz
