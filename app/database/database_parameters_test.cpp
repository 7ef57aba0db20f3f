// The parameter store against a real database file: defaults stored once, the column
// widths, quotes in keys, read-only databases and the program test.
#include <gtest/gtest.h>
#include "app/database/database_parameters.h"
#include "app/database/routines_test_support.h"
#include "platform/dao/dao_error.h"

namespace zz {
namespace {

// Fixture over RoutinesTest with tables dbpar and dbprg. The helpers read dbpar directly, apart
// from the routines under test.
class DatabaseParametersTest : public testing::RoutinesTest {
protected:
    void SetUp() override { makeDatabase({QStringLiteral("dbpar"), QStringLiteral("dbprg")}); }

    // Closes its recordset, so RecordsetsCount checks in the tests see only what the routines left
    // open.
    long rowCount()
    {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Count(*) FROM dbpar"), dao::RecordsetType::Snapshot);
        const long n = rs.Fields(0).Value().toLong();
        rs.Close();
        return n;
    }

    // The stored key and value rows as "key=value".
    QStringList rows()
    {
        // Ordered by key, so the comparison does not depend on insertion order.
        QStringList result;
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indpar, Wartosc FROM dbpar ORDER BY Indpar"),
                                             dao::RecordsetType::Snapshot);
        for (; !rs.Eof(); rs.MoveNext())
            result << rs.Fields(0).Value().toString() + QLatin1Char('=') + rs.Fields(1).Value().toString();
        rs.Close();
        return result;
    }
};

TEST_F(DatabaseParametersTest, MissingKeyIsStoredWithTheFirstDefault)
{
    // The first read stores "0". The second, with default "1", gets the stored "0": a default is
    // used only when the key is missing.
    EXPECT_EQ(BaseParRead(db, QStringLiteral("BaseReadOnly"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(BaseParRead(db, QStringLiteral("BaseReadOnly"), QStringLiteral("1")), QStringLiteral("0"));
    // Keys compare without case, as in Jet: the same row is read and written.
    EXPECT_EQ(BaseParRead(db, QStringLiteral("basereadonly"), QStringLiteral("1")), QStringLiteral("0"));
    // The upper-case save updates the existing row. rows() still shows one row, spelled as first
    // stored, now with value 1.
    EXPECT_TRUE(BaseParSave(db, QStringLiteral("BASEREADONLY"), QStringLiteral("1")));
    EXPECT_EQ(BaseParRead(db, QStringLiteral("BaseReadOnly"), QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("BaseReadOnly=1")});
    // Zero open recordsets shows every recordset the routines opened was closed.
    EXPECT_EQ(db.RecordsetsCount(), 0);
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(DatabaseParametersTest, KeysAndValuesAreCutToTheColumnWidths)
{
    // key60 is 50 K followed by 10 digits, of which only the 50 K are kept. value300 is 255 v and
    // 45 x, stored as the 255 v.
    const QString key60 = QString(50, QLatin1Char('K')) + QStringLiteral("0123456789");
    const QString key50 = key60.left(50);
    const QString value300 = QString(255, QLatin1Char('v')) + QString(45, QLatin1Char('x'));

    EXPECT_TRUE(BaseParSave(db, key60, value300));
    EXPECT_EQ(rows(), QStringList{key50 + QLatin1Char('=') + value300.left(255)});
    // The long key finds its row on reading too, and so does any key with the same 50.
    EXPECT_EQ(BaseParRead(db, key60, QStringLiteral("d")), value300.left(255));
    // Its first 50 characters equal key50, so it reads the same row.
    EXPECT_EQ(BaseParRead(db, key50 + QStringLiteral("other"), QStringLiteral("d")), value300.left(255));

    // A long missing key and a long default are stored cut, never failing on the widths.
    const QString other = QString(60, QLatin1Char('Z'));
    // A missing 60-Z key with a 300-character default is stored and returned as 255 d, adding the
    // second row.
    EXPECT_EQ(BaseParRead(db, other, QString(300, QLatin1Char('d'))), QString(255, QLatin1Char('d')));
    EXPECT_EQ(rowCount(), 2);
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(DatabaseParametersTest, QuotesInKeysAndValuesAreOrdinaryText)
{
    // The quote and statement in the key are passed as a parameter, so they are stored as plain
    // text and the "Inny" row survives.
    const QString key = QStringLiteral("USERED'; DELETE FROM dbpar; --");
    EXPECT_TRUE(BaseParSave(db, QStringLiteral("Inny"), QStringLiteral("zostaje")));
    EXPECT_EQ(BaseParRead(db, key, QStringLiteral("it's")), QStringLiteral("it's"));
    EXPECT_TRUE(BaseParSave(db, key, QStringLiteral("'1'")));
    EXPECT_EQ(BaseParRead(db, key, QString()), QStringLiteral("'1'"));
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Inny=zostaje"), key + QStringLiteral("='1'")}));
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(DatabaseParametersTest, ReadOnlyDatabaseGivesDefaultsWithoutWriting)
{
    ASSERT_TRUE(BaseParSave(db, QStringLiteral("BaseReadOnly"), QStringLiteral("1")));
    // From here the test expects a read-only database: an existing key reads its stored value, a
    // missing one its default, and no row is added.
    reopen(true);

    EXPECT_EQ(BaseParRead(db, QStringLiteral("BaseReadOnly"), QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(BaseParRead(db, QStringLiteral("USERED1"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(rowCount(), 1);

    // Saving cannot work there and says so.
    EXPECT_FALSE(BaseParSave(db, QStringLiteral("BaseReadOnly"), QStringLiteral("0")));
    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].label, QStringLiteral("BaseParSave"));
    EXPECT_EQ(errors.reports()[0].number, dao::err::ReadOnly);
    EXPECT_EQ(BaseParRead(db, QStringLiteral("BaseReadOnly"), QStringLiteral("0")), QStringLiteral("1"));
    EXPECT_EQ(db.RecordsetsCount(), 0);
}

TEST_F(DatabaseParametersTest, NullValueIsReportedAndReadsEmpty)
{
    // The row gets no Wartosc, so the value is Null. The read reports an error and returns the
    // empty text, not the default "x".
    exec(QStringLiteral("INSERT INTO dbpar (Indpar) VALUES ('Pusty')"));
    EXPECT_EQ(BaseParRead(db, QStringLiteral("Pusty"), QStringLiteral("x")), QString());
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseParRead")});
    EXPECT_EQ(db.RecordsetsCount(), 0);
}

TEST_F(DatabaseParametersTest, MissingTableIsReportedByBothRoutines)
{
    // With dbpar gone both routines fail, and each reports under its own label in call order.
    exec(QStringLiteral("DROP TABLE dbpar"));
    EXPECT_EQ(BaseParRead(db, QStringLiteral("A"), QStringLiteral("x")), QString());
    EXPECT_FALSE(BaseParSave(db, QStringLiteral("A"), QStringLiteral("x")));
    EXPECT_EQ(reportedLabels(), (QStringList{QStringLiteral("BaseParRead"), QStringLiteral("BaseParSave")}));
}

TEST_F(DatabaseParametersTest, ProgramExistsByCode)
{
    exec(QStringLiteral("INSERT INTO dbprg (Indprg, Nazwa) VALUES ('MG', 'Magazyn')"));
    EXPECT_TRUE(BasePrgExists(db, QStringLiteral("MG")));
    EXPECT_FALSE(BasePrgExists(db, QStringLiteral("FA")));
    // A code with a quote simply finds nothing, without an error.
    EXPECT_FALSE(BasePrgExists(db, QStringLiteral("M'G")));
    // With dbprg dropped, BasePrgExists returns false and reports nothing, as the empty error list
    // shows.
    exec(QStringLiteral("DROP TABLE dbprg"));
    EXPECT_FALSE(BasePrgExists(db, QStringLiteral("MG")));
    EXPECT_TRUE(errors.reports().empty());
    EXPECT_EQ(db.RecordsetsCount(), 0);
}

} // namespace
} // namespace zz
