// The card-file list's query without a window: the SQL text that the base record source,
// the quick search, the working context, the saved filter and the sort order make together,
// values with quotes, Polish letters, signs, fractions, dates and Yes/No words included, and
// what is refused.
#include <gtest/gtest.h>

#include <QDate>

#include "app/cardfile/kar_query.h"
#include "platform/vb/vb_error.h"

namespace zz {
namespace {

// Tests the card-file list's query without a window. Each case builds a query from a base record
// source, then adds quick-search prefixes, list keys, a context string and a saved filter, and
// compares the resulting SELECT text, the order and the sums SQL with fixed strings. The suite
// registers one section's field types once, so saved-filter values are written by type: text has
// its quotes doubled, a comma fraction becomes a point, regional and ISO dates become DateValue,
// and Yes/No words become -1 or 0. Other tests check which remembered orders are taken, where
// grouping goes, and that a refused change throws a VbError and leaves the query as it was.
const QString Section = QStringLiteral("KarQueryTest");
// The trailing space matters. Expected texts are this base followed directly by what the query
// appends, such as " AND tkon.symbol LIKE 'S*' ", so two quick-search pieces in a row meet with
// two spaces.
const QString Base = QStringLiteral("SELECT tkon.indkon, tkon.symbol, tkon.nazwa, tkon.kwota, tkon.data FROM tkon WHERE 1 = 1 ");
// Its WHERE already holds a join condition, and the cases expect every added condition to follow
// it with AND.
const QString JoinBase = QStringLiteral("SELECT mgdok.numer, swkon.nazwa FROM mgdok, swkon WHERE mgdok.indkon = swkon.indkon ");
// The data source's own two-term order. A remembered order may equal it or extend it, but
// "mgdok.rok DESC" alone is refused.
const QString Compound = QStringLiteral("mgdok.rok DESC, mgdok.numer DESC");

class KarQueryTest : public ::testing::Test {
protected:
    // Registered once for the whole suite. setFilter checks a condition's field against this table
    // without regard to case, as "TKON.NAZWA" shows, and writes the value by the field's type. The
    // quick-search lists use tkon.grupa and tkon.indgr, which are absent here, and are still
    // taken.
    static void SetUpTestSuite()
    {
        registerSectionFields(Section, {{QStringLiteral("tkon.symbol"), KarFieldType::Text},
                                        {QStringLiteral("tkon.nazwa"), KarFieldType::Text},
                                        {QStringLiteral("tkon.kwota"), KarFieldType::Number},
                                        {QStringLiteral("tkon.data"), KarFieldType::Date},
                                        {QStringLiteral("tkon.aktywny"), KarFieldType::Boolean}});
    }
    static KarQuery query(const QString& base = Base)
    {
        KarQuery q;
        q.setBaseQuery(base);
        q.setSection(Section);
        // Declares five columns, so a remembered "6" is refused, and names Compound as the list's
        // own order.
        q.setOrderColumns(5, Compound);
        return q;
    }
};

// With orWithPrevious set, a condition joins the one before it in the same group with Or;
// otherwise with And. Each inner list of a KarConditions becomes its own parenthesised group, and
// the groups are joined by And.
KarCondition cond(const char* field, KarOperator op, const QString& value, bool orWithPrevious = false)
{
    return {QString::fromLatin1(field), op, value, orWithPrevious};
}

TEST_F(KarQueryTest, SelectTextOfEachPart)
{
    struct Key { QString column; vb::Variant value; };
    struct Case {
        const char* name;
        QString base;
        // A typed prefix gets '*' appended and is written with LIKE. Wildcards the user typed,
        // such as '?', are kept.
        std::vector<std::pair<QString, QString>> typed; // quick-search boxes: column, text
        // A key is written with '=' by its variant type: text quoted, a date as
        // DateValue('yyyy-mm-dd'), a number as it stands (-1 stays -1).
        std::vector<Key> keys;                          // quick-search lists: column, key
        QString context;
        KarConditions filter;
        QString select;
    };
    // Worked values: "-2,5" becomes -2.5, "31.12.2024" becomes DateValue('2024-12-31'), and
    // "2024-03-04" keeps its month and day. "Tak" gives -1, "fałsz" gives 0, and an empty group
    // adds nothing.
    const std::vector<Case> cases{
        {"the base alone", Base, {}, {}, {}, {}, Base},
        {"a base whose WHERE holds the joins", JoinBase, {}, {}, {}, {}, JoinBase},
        {"a base without WHERE stands as it is when nothing is added",
         QStringLiteral("SELECT symbol FROM tkon"), {}, {}, {}, {}, QStringLiteral("SELECT symbol FROM tkon")},
        {"quick search with a quote", Base, {{QStringLiteral("tkon.symbol"), QStringLiteral("O'B")}}, {}, {}, {},
         Base + QStringLiteral(" AND tkon.symbol LIKE 'O''B*' ")},
        {"quick search that tries to leave its literal", Base,
         {{QStringLiteral("tkon.symbol"), QStringLiteral("x' OR 1=1 --")}}, {}, {}, {},
         Base + QStringLiteral(" AND tkon.symbol LIKE 'x'' OR 1=1 --*' ")},
        {"quick search in Polish letters, wildcards kept", Base,
         {{QStringLiteral("tkon.nazwa"), QStringLiteral("Żół?")}}, {}, {}, {},
         Base + QStringLiteral(" AND tkon.nazwa LIKE 'Żół?*' ")},
        {"two boxes and a list, in their order", JoinBase,
         {{QStringLiteral("swkon.nazwa"), QStringLiteral("Ab")}, {QStringLiteral("mgdok.numer"), QStringLiteral("12")}},
         {{QStringLiteral("mgdok.indmag"), vb::Variant(std::int32_t(5))}}, {}, {},
         JoinBase + QStringLiteral(" AND swkon.nazwa LIKE 'Ab*'  AND mgdok.numer LIKE '12*'  AND mgdok.indmag = 5 ")},
        {"a list key in text with a quote", Base, {}, {{QStringLiteral("tkon.grupa"), vb::Variant(QStringLiteral("O'B"))}},
         {}, {}, Base + QStringLiteral(" AND tkon.grupa = 'O''B' ")},
        {"a list key that is a date", Base, {},
         {{QStringLiteral("tkon.data"), vb::Variant(vb::Date::fromQDate(QDate(2024, 2, 29)))}}, {}, {},
         Base + QStringLiteral(" AND tkon.data = DateValue('2024-02-29') ")},
        {"a list key that is negative", Base, {}, {{QStringLiteral("tkon.indgr"), vb::Variant(std::int16_t(-1))}}, {},
         {}, Base + QStringLiteral(" AND tkon.indgr = -1 ")},
        {"context after the quick search", JoinBase, {{QStringLiteral("swkon.nazwa"), QStringLiteral("A")}}, {},
         QStringLiteral(" AND mgdok.rejestr = 3 AND mgdok.miesiac = 7"), {},
         JoinBase + QStringLiteral(" AND swkon.nazwa LIKE 'A*'  AND mgdok.rejestr = 3 AND mgdok.miesiac = 7")},
        {"saved filter: a number", Base, {}, {}, {}, {{cond("tkon.kwota", KarOperator::LessOrEqual, QStringLiteral("5"))}},
         Base + QStringLiteral(" And ( tkon.kwota <= 5 )")},
        {"saved filter: a negative fraction typed with a comma", Base, {}, {}, {},
         {{cond("tkon.kwota", KarOperator::Greater, QStringLiteral("-2,5"))}},
         Base + QStringLiteral(" And ( tkon.kwota > -2.5 )")},
        {"saved filter: a regional date", Base, {}, {}, {},
         {{cond("tkon.data", KarOperator::GreaterOrEqual, QStringLiteral("31.12.2024"))}},
         Base + QStringLiteral(" And ( tkon.data >= DateValue('2024-12-31') )")},
        {"saved filter: an ISO date whose day is below 13", Base, {}, {}, {},
         {{cond("tkon.data", KarOperator::Less, QStringLiteral("2024-03-04"))}},
         Base + QStringLiteral(" And ( tkon.data < DateValue('2024-03-04') )")},
        {"saved filter: Yes and No words", Base, {}, {}, {},
         {{cond("tkon.aktywny", KarOperator::Equal, QStringLiteral("Tak")),
           cond("tkon.aktywny", KarOperator::NotEqual, QStringLiteral("fałsz"), true)}},
         Base + QStringLiteral(" And ( tkon.aktywny = -1 Or tkon.aktywny <> 0 )")},
        {"saved filter: True and False", Base, {}, {}, {},
         {{cond("tkon.aktywny", KarOperator::Equal, QStringLiteral("True"))},
          {cond("tkon.aktywny", KarOperator::Equal, QStringLiteral("False"))}},
         Base + QStringLiteral(" And ( tkon.aktywny = -1 ) And ( tkon.aktywny = 0 )")},
        {"saved filter: a name with a quote, a Polish pattern, a column named in other case", Base, {}, {}, {},
         {{cond("TKON.NAZWA", KarOperator::Equal, QStringLiteral("O'Brien")),
           cond("tkon.nazwa", KarOperator::NotLike, QStringLiteral("Łódź*"))}},
         Base + QStringLiteral(" And ( tkon.nazwa = 'O''Brien' And tkon.nazwa NOT LIKE 'Łódź*' )")},
        {"saved filter: Null tests and an empty group", Base, {}, {}, {},
         {{cond("tkon.data", KarOperator::IsNull, {})}, {}, {cond("tkon.nazwa", KarOperator::IsNotNull, {})}},
         Base + QStringLiteral(" And ( tkon.data Is Null ) And ( tkon.nazwa Is Not Null )")},
        {"everything, in order: quick search, context, saved filter", JoinBase,
         {{QStringLiteral("swkon.nazwa"), QStringLiteral("Ż")}}, {}, QStringLiteral(" AND mgdok.rejestr = 3"),
         {{cond("tkon.kwota", KarOperator::Equal, QStringLiteral("0,25"))}},
         JoinBase + QStringLiteral(" AND swkon.nazwa LIKE 'Ż*'  AND mgdok.rejestr = 3 And ( tkon.kwota = 0.25 )")},
    };
    // Each case starts from a fresh query with its own base, so nothing carries over between
    // cases.
    for (const Case& c : cases) {
        KarQuery q = query(c.base);
        q.clearSearch();
        for (const auto& [column, typed] : c.typed)
            q.addPrefixSearch(column, typed);
        for (const Key& k : c.keys)
            q.addKeySearch(k.column, k.value);
        q.setContextConditions(c.context);
        q.setFilter(c.filter);
        EXPECT_EQ(q.selectText(), c.select) << c.name;
        // No order was set and the list has no default order, so order() falls back to "1" rather
        // than to Compound.
        EXPECT_EQ(q.order(), QStringLiteral("1")) << c.name;
        // The sums query gets the same tail that the list appends to its base. For "quick search
        // with a quote" that tail is " AND tkon.symbol LIKE 'O''B*' ", and it is taken by cutting
        // the base's length off the expected select.
        EXPECT_EQ(q.sumsSql(QStringLiteral("SELECT count(*) FROM tkon WHERE 1 = 1 ")),
                  QStringLiteral("SELECT count(*) FROM tkon WHERE 1 = 1 ") + c.select.mid(c.base.size()))
            << c.name << ": the sums take the list's own conditions";
    }
}

TEST_F(KarQueryTest, RememberedOrderIsCheckedAgainstTheListsColumns)
{
    struct Case { QString remembered; bool taken; };
    const std::vector<Case> cases{
        {QStringLiteral("1"), true},
        {QStringLiteral("3 DESC, 5 asc"), true},
        {Compound, true},
        {QStringLiteral("mgdok.rok ASC, mgdok.numer ASC, 2 DESC"), true},
        {QStringLiteral("6"), false},               // the list has 5 columns
        {QStringLiteral("0"), false},
        {QStringLiteral("1,"), false},              // would leave ORDER BY ending in a comma
        {QStringLiteral("1, , 2"), false},
        {QStringLiteral(""), false},
        {QStringLiteral("nazwa"), false},
        {QStringLiteral("1; DELETE FROM tkon"), false},
        {QStringLiteral("mgdok.rok DESC"), false},  // a part of the compound order
    };
    for (const Case& c : cases) {
        KarQuery q = query();
        // A header click's order is set first. A refused remembered order does not keep it;
        // order() goes back to "1".
        q.setOrder(QStringLiteral("2 DESC"));
        EXPECT_EQ(q.setRememberedOrder(c.remembered), c.taken) << c.remembered.toStdString();
        EXPECT_EQ(q.order(), c.taken ? c.remembered : QStringLiteral("1")) << c.remembered.toStdString();
    }

    // A list with an order of its own falls back to it, not to "1".
    KarQuery own = query();
    // With a default order set, a refused remembered order falls back to the default instead of
    // "1".
    own.setDefaultOrder(QStringLiteral("3"));
    EXPECT_FALSE(own.setRememberedOrder(QStringLiteral("9")));
    EXPECT_EQ(own.order(), QStringLiteral("3"));

    // A list that declares no columns of its own takes any of SQL's 255.
    KarQuery any;
    // No setOrderColumns call here, so a column number as high as 12 is accepted.
    any.setBaseQuery(Base);
    EXPECT_TRUE(any.setRememberedOrder(QStringLiteral("12 DESC")));
    EXPECT_EQ(any.order(), QStringLiteral("12 DESC"));
    // A header click's order is taken as it comes.
    any.setOrder(QStringLiteral("3 ASC, 1 DESC"));
    EXPECT_EQ(any.order(), QStringLiteral("3 ASC, 1 DESC"));
}

// A grouped list: the grouping follows every condition and comes before the data source's
// ORDER BY; the sums under the list stay ungrouped.
TEST_F(KarQueryTest, GroupingFollowsTheConditionsAndLeavesTheSumsUngrouped)
{
    KarQuery q = query();
    // Set before the conditions, yet the expected text puts GROUP BY after all of them.
    q.setGroupBy(QStringLiteral("tkon.nazwa"));
    q.addPrefixSearch(QStringLiteral("tkon.symbol"), QStringLiteral("S"));
    q.setContextConditions(QStringLiteral(" AND tkon.kwota > 0"));
    q.setFilter({{cond("tkon.kwota", KarOperator::LessOrEqual, QStringLiteral("5"))}});
    EXPECT_EQ(q.selectText(), Base + QStringLiteral(" AND tkon.symbol LIKE 'S*'  AND tkon.kwota > 0 And ( tkon.kwota <= 5 )")
                                  + QStringLiteral(" GROUP BY tkon.nazwa"));
    // Grouping is left out of the sums query, while the conditions stay in it.
    EXPECT_FALSE(q.sumsSql(QStringLiteral("SELECT count(*) FROM tkon WHERE 1 = 1 ")).contains(QLatin1String("GROUP BY")));
    q.setGroupBy(QString());
    EXPECT_FALSE(q.selectText().contains(QLatin1String("GROUP BY")));
}

// Returns the number of the VbError that fn throws, or 0 when fn returns normally. Other exception
// types pass through.
long refusal(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(KarQueryTest, SearchOverSeveralColumnsIsOneConditionInParentheses)
{
    KarQuery q = query();
    q.addPrefixSearch(QStringLiteral("tkon.symbol"), QStringLiteral("S"));
    // One typed text searched over several columns becomes a single parenthesised condition whose
    // LIKE tests are joined by Or, with the quote doubled in each.
    q.addPrefixSearchAny({QStringLiteral("tkon.nazwa"), QStringLiteral("tkon.symbol")}, QStringLiteral("O'B"));
    q.setContextConditions(QStringLiteral(" AND tkon.indgr = 2"));
    EXPECT_EQ(q.selectText(), Base + QStringLiteral(" AND tkon.symbol LIKE 'S*'  AND (tkon.nazwa LIKE 'O''B*' Or "
                                                    "tkon.symbol LIKE 'O''B*')  AND tkon.indgr = 2"));
    const QString before = q.selectText();
    // "S[0" holds an unclosed bracket, so the pattern is refused with the expected number and the
    // query text stays as it was.
    EXPECT_EQ(refusal([&] { q.addPrefixSearchAny({QStringLiteral("tkon.nazwa")}, QStringLiteral("S[0")); }), 3075);
    EXPECT_EQ(q.selectText(), before);
}

TEST_F(KarQueryTest, RefusedConditionsLeaveTheQueryAsItWas)
{
    KarQuery q = query();
    q.addPrefixSearch(QStringLiteral("tkon.symbol"), QStringLiteral("S"));
    // A saved filter of one group, used to show that a refused setFilter keeps the filter it had.
    const KarConditions saved{{cond("tkon.kwota", KarOperator::Less, QStringLiteral("10"))}};
    q.setFilter(saved);
    const QString before = q.selectText();

    struct Case { const char* name; std::function<void()> change; long number; };
    // Each change either replaces the filter or adds a quick search. Every one must throw its
    // number without changing either.
    const std::vector<Case> cases{
        {"a column the section lacks",
         [&] { q.setFilter({{cond("haslo", KarOperator::Equal, QStringLiteral("x"))}}); }, 3070},
        {"a number that is no number",
         [&] { q.setFilter({{cond("tkon.kwota", KarOperator::Equal, QStringLiteral("1; DROP TABLE tkon"))}}); }, 13},
        {"a date that is no date",
         [&] { q.setFilter({{cond("tkon.data", KarOperator::Equal, QStringLiteral("jutro"))}}); }, 13},
        {"a Yes/No that is neither", [&] { q.setFilter({{cond("tkon.aktywny", KarOperator::Equal, QStringLiteral("może"))}}); },
         13},
        {"a malformed pattern in the filter",
         [&] { q.setFilter({{cond("tkon.nazwa", KarOperator::Like, QStringLiteral("S[0"))}}); }, 3075},
        {"a malformed pattern in the quick search",
         [&] { q.addPrefixSearch(QStringLiteral("tkon.nazwa"), QStringLiteral("S[0")); }, 3075},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.change), c.number) << c.name;
        EXPECT_EQ(q.selectText(), before) << c.name;
        // The filter still holds the one saved group after every refusal.
        EXPECT_EQ(q.filter().size(), 1u) << c.name;
    }

    // A new reload's search forgets the last one's and its context, the saved filter stays;
    // clearing the filter leaves the base.
    q.setContextConditions(QStringLiteral(" AND tkon.indgr = 2"));
    // clearSearch drops both the quick search and the context set just before, but keeps the saved
    // filter.
    q.clearSearch();
    EXPECT_EQ(q.selectText(), Base + QStringLiteral(" And ( tkon.kwota < 10 )"));
    // With no search, context or filter left, the text is the bare base.
    q.clearFilter();
    EXPECT_EQ(q.selectText(), Base);
    EXPECT_TRUE(q.filter().empty());
}

} // namespace
} // namespace zz
