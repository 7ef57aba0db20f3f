// Finding a row (by one count, or by the rows read on either side when it stands near an end)
// gives the place that reading the list page by page gives, and the page it reads holds the
// rows the pages hold: ascending and descending orders, Null sort values, several sort
// columns, Polish letters and texts equal but for their case, computed columns written in the
// Jet dialect, a filtered list, a grouped list and a row of two fields.
#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_row_finder.h"
#include "app/cardfile/kar_test_support.h"

namespace zz::testing {
namespace {

class KarRowFinderTest : public KarTest {
protected:
    // 600 rows: names with Polish letters, some equal but for their case, some Null; amounts
    // 0..4 with Nulls; a few Null symbols.
    void SetUp() override
    {
        KarTest::SetUp();
        static const char* const names[] = {"Łódź", "łódź", "Lodz", "Ćma", "ćma", "Zebra", "Żaba", "Źródło", "ab",
                                            "AB", "Ab", "Ala", "ala ma", "Ą", "a"};
        BaseWs().BeginTrans();
        for (int i = 1; i <= 600; ++i) {
            const vb::Variant nazwa = i % 7 == 0 ? vb::Variant::null() : vb::Variant(QString::fromUtf8(names[i % 15]));
            const vb::Variant kwota = i % 11 == 0 ? vb::Variant::null() : vb::Variant(double(i % 5));
            const vb::Variant symbol =
                i % 13 == 0 ? vb::Variant::null() : vb::Variant(QStringLiteral("S%1").arg(i % 40, 2, 10, QLatin1Char('0')));
            BaseDb().Execute(QStringLiteral("INSERT INTO tkon (symbol, nazwa, kwota) VALUES (?, ?, ?)"),
                             dao::dbFailOnError, {symbol, nazwa, kwota});
        }
        BaseWs().CommitTrans();
    }
};

struct FinderCase {
    const char* name;
    QString select;
    QString groupBy;
    QString order;
    QStringList identity;
    QString lookup = {}; // a field other than the identity the row is looked for by
    bool unique = true;  // whether the identity is one row's (else rows equal in all stand in no set order)
};

TEST_F(KarRowFinderTest, TheCountGivesThePlaceAndThePageThatPagingGives)
{
    const QString opis = QStringLiteral("SELECT tkon.indkon, tkon.symbol & '-' & tkon.nazwa As [Opis], tkon.kwota "
                                        "FROM tkon WHERE 1 = 1 ");
    const QString grouped = QStringLiteral("SELECT tkon.kwota, count(*) As [Ile], max(tkon.nazwa) As [Ostatnia] FROM "
                                           "tkon WHERE 1 = 1 ");
    const FinderCase cases[] = {
        {"name ascending", TkonSelect, {}, QStringLiteral("3"), {QStringLiteral("indkon")}},
        {"name descending", TkonSelect, {}, QStringLiteral("3 DESC"), {QStringLiteral("indkon")}},
        {"amount, then name descending", TkonSelect, {}, QStringLiteral("4, 3 DESC"), {QStringLiteral("indkon")}},
        {"amount descending, then symbol", TkonSelect, {}, QStringLiteral("4 DESC, 2 ASC"), {QStringLiteral("indkon")}},
        {"key descending", TkonSelect, {}, QStringLiteral("1 DESC"), {QStringLiteral("indkon")}},
        {"joined texts", opis, {}, QStringLiteral("2 DESC"), {QStringLiteral("indkon")}},
        {"expressions", TkonSelect, {}, QStringLiteral("Len(tkon.nazwa) DESC, tkon.nazwa "), {QStringLiteral("indkon")}},
        {"filtered", TkonSelect + QStringLiteral(" AND tkon.kwota > 1 And ( tkon.nazwa LIKE 'ł*' Or tkon.nazwa Is Null )"),
         {}, QStringLiteral("3"), {QStringLiteral("indkon")}},
        {"grouped", grouped, QStringLiteral("tkon.kwota"), QStringLiteral("2 DESC"), {QStringLiteral("kwota")}},
        {"two fields", TkonSelect, {}, QStringLiteral("3"), {QStringLiteral("kwota"), QStringLiteral("indkon")}},
        {"by a field many rows share", TkonSelect, {}, QStringLiteral("3 DESC"), {QStringLiteral("indkon")},
         QStringLiteral("symbol")},
        {"an identity many rows share", TkonSelect, {}, QStringLiteral("3 DESC"), {QStringLiteral("symbol")}, {}, false},
    };
    for (const FinderCase& c : cases) {
        SCOPED_TRACE(c.name);
        KarDataSource found;
        found.setRecordSource(c.select, c.order, c.groupBy);
        found.setRowIdentity(c.identity);
        ASSERT_TRUE(KarRowFinder(c.select, c.groupBy, c.order, c.identity).usable());
        KarDataSource paged; // the reference: every row read page by page
        paged.setRecordSource(c.select, c.order, c.groupBy);
        paged.setRowIdentity(c.identity);
        paged.Refresh();
        const long count = paged.RecordCount();
        ASSERT_GT(count, 0);
        QList<int> columns;
        for (const QString& field : c.lookup.isEmpty() ? c.identity : QStringList{c.lookup})
            columns << paged.fieldIndex(field);
        const auto identityAt = [&](long row) {
            QList<vb::Variant> values;
            for (int column : columns)
                values << paged.value(row, column);
            return values;
        };
        const auto text = [](const QList<vb::Variant>& values) {
            QStringList out;
            for (const vb::Variant& v : values)
                out << cellText(v);
            return out;
        };
        // The first row of each identity, as the pages show it.
        QList<long> rows;
        for (long r = 0; r < count; r += std::max(1L, count / 12))
            rows << r;
        for (long r : {1L, 254L, 255L, 256L, 257L, 511L, 512L, count - 2, count - 1})
            if (r >= 0 && r < count)
                rows << r;
        QHash<QStringList, long> firstOf;
        for (long r = 0; r < count; ++r)
            if (!firstOf.contains(text(identityAt(r))))
                firstOf.insert(text(identityAt(r)), r);
        for (long row : rows) {
            const QList<vb::Variant> values = identityAt(row);
            if (text(values).contains(QStringLiteral("<Null>")))
                continue; // no list is keyed by Null
            const long first = firstOf.value(text(values));
            found.Refresh();
            ASSERT_EQ(c.lookup.isEmpty() ? found.findRow(values) : found.findRow(columns.front(), values.front()), first)
                << "row " << row;
            // The counts alone, which find a row far from both ends of a longer list: the rows
            // before the row's place and those from it on.
            const KarRowFinder counter(c.select, c.groupBy, c.order, c.identity,
                                       c.lookup.isEmpty() ? QStringList() : QStringList{c.lookup});
            dao::Recordset placed = BaseDb().OpenRecordset(counter.placeSql(), dao::RecordsetType::Snapshot,
                                                           dao::dbReadOnly, dao::Parameters(values.begin(), values.end()));
            ASSERT_FALSE(placed.Eof());
            std::vector<vb::Variant> place;
            for (int f = 0; f < placed.FieldsCount(); ++f)
                place.push_back(placed.Fields(f).Value());
            placed.Close();
            const auto countOf = [&](const std::vector<KarRowFinder::Read>& counts, long bound) {
                long sum = 0;
                for (const KarRowFinder::Read& one : counts) {
                    dao::Parameters parameters = one.parameters;
                    parameters.push_back(vb::Variant(std::int32_t(bound)));
                    dao::Recordset counted =
                        BaseDb().OpenRecordset(one.sql, dao::RecordsetType::Snapshot, dao::dbReadOnly, parameters);
                    sum += long(counted.Fields(0).Value().toDouble());
                    counted.Close();
                }
                return sum;
            };
            EXPECT_EQ(countOf(counter.countBefore(place), count), first) << "row " << row;
            EXPECT_EQ(countOf(counter.countFrom(place), count), count - first) << "row " << row;
            if (!c.unique)
                continue;
            // The page read with it holds the rows of the pages, every field.
            const long pageStart = first / KarDataSource::PageSize * KarDataSource::PageSize;
            const long pageEnd = std::min(count, pageStart + KarDataSource::PageSize);
            for (long r = pageStart; r < pageEnd; ++r)
                for (int f = 0; f < paged.FieldsCount(); ++f)
                    ASSERT_EQ(cellText(found.value(r, f)), cellText(paged.value(r, f))) << "row " << r << " field " << f;
        }
        // A row the list does not hold.
        QList<vb::Variant> missing;
        for (int i = 0; i < columns.size(); ++i)
            missing << vb::Variant(std::int32_t(99999));
        EXPECT_EQ(c.lookup.isEmpty() ? found.findRow(missing) : found.findRow(columns.front(), missing.front()), -1);
    }
}

TEST_F(KarRowFinderTest, TiesStandInTheOrderOfTheKeyAndOnlyTheFoundRowsPagesAreRead)
{
    KarDataSource source;
    source.setRecordSource(TkonSelect, QStringLiteral("4"));
    source.setRowIdentity({QStringLiteral("indkon")});
    source.Refresh();
    // Equal amounts stand by their key.
    const int key = source.fieldIndex(QStringLiteral("indkon"));
    const int kwota = source.fieldIndex(QStringLiteral("kwota"));
    for (long r = 1; r < source.RecordCount(); ++r) {
        if (cellText(source.value(r, kwota)) == cellText(source.value(r - 1, kwota))) {
            ASSERT_LT(source.value(r - 1, key).toLong(), source.value(r, key).toLong()) << r;
        }
    }
    // The last row, 87 rows below its page's top: the first page, the last one and the page
    // above it (which the screen around the row reaches into) are all that was read.
    KarDataSource fresh;
    fresh.setRecordSource(TkonSelect, QStringLiteral("4"));
    fresh.setRowIdentity({QStringLiteral("indkon")});
    fresh.Refresh();
    const vb::Variant last = source.value(source.RecordCount() - 1, key);
    EXPECT_EQ(fresh.findRow(key, last), source.RecordCount() - 1);
    EXPECT_EQ(fresh.cachedPageCount(), 3);
}

TEST(KarRowFinderSql, ReadsTheFormsOfTheListsAndRefusesTheOthers)
{
    const QStringList id{QStringLiteral("indkon")};
    const KarRowFinder plain(TkonSelect, {}, QStringLiteral("3 DESC"), id);
    ASSERT_TRUE(plain.usable());
    EXPECT_EQ(plain.items(), (QStringList{"tkon.indkon", "tkon.symbol", "tkon.nazwa", "tkon.kwota", "tkon.notatka"}));
    EXPECT_EQ(plain.pageOrder(), QStringLiteral("3 DESC, tkon.indkon DESC"));
    // Aliases, commas inside calls and quotes, the FROM word inside a text.
    const KarRowFinder aliased(QStringLiteral("SELECT Nz(a.x, 'FROM, y') As [Pole], a.indkon AS nr FROM a WHERE 1 = 1"),
                               {}, QStringLiteral("1"), {QStringLiteral("nr")});
    ASSERT_TRUE(aliased.usable());
    EXPECT_EQ(aliased.items(), (QStringList{"Nz(a.x, 'FROM, y')", "a.indkon"}));
    EXPECT_EQ(aliased.pageOrder(), QStringLiteral("1 ASC, a.indkon ASC"));
    struct Refused {
        const char* select;
        const char* order;
        const char* field;
    };
    const Refused refused[] = {
        {"SELECT DISTINCT tkon.indkon FROM tkon WHERE 1 = 1", "1", "indkon"},
        {"SELECT * FROM tkon WHERE 1 = 1", "1", "indkon"},
        {"SELECT tkon.indkon FROM tkon", "1", "indkon"},
        {"SELECT tkon.indkon FROM tkon WHERE 1 = 1 GROUP BY tkon.indkon", "1", "indkon"},
        {"SELECT tkon.indkon FROM tkon WHERE 1 = 1 UNION SELECT 1 FROM tkon WHERE 1 = 1", "1", "indkon"},
        {"SELECT tkon.indkon FROM tkon WHERE 1 = 1", "2", "indkon"},
        {"SELECT tkon.indkon FROM tkon WHERE 1 = 1", "1", "symbol"},
    };
    for (const Refused& r : refused)
        EXPECT_FALSE(KarRowFinder(QString::fromUtf8(r.select), {}, QString::fromUtf8(r.order),
                                  {QString::fromUtf8(r.field)})
                         .usable())
            << r.select;
}

} // namespace
} // namespace zz::testing
