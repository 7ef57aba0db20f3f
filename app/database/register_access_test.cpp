// The per-user register lists: reading an item whole, building the lists from the access
// window's choices, storing them without ever cutting one, and the register picker's query.
#include "app/database/register_access.h"

#include <gtest/gtest.h>

#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/login_test_support.h"
#include "app/schema/schema.h"
#include "platform/dao/db_engine.h"
#include "testing/scripted_prompts.h"

namespace {

using zz::RegisterAccess;

// Each case pairs the two lists with one id. The cases with 1 and 11 show that one id is never
// taken for part of the other, in either list and in either direction.
TEST(RegisterAccessList, ItemsAreFoundWhole)
{
    struct Case {
        const char* upr;
        const char* wyk;
        const char* id;
        RegisterAccess expected;
    } cases[] = {
        {"3e,7p,", "9,", "3", RegisterAccess::Edit},
        {"3e,7p,", "9,", "7", RegisterAccess::View},
        {"3e,7p,", "9,", "9", RegisterAccess::Hidden},
        {"3e,7p,", "9,", "5", RegisterAccess::ByRights},
        {"11e,", "", "1", RegisterAccess::ByRights},
        {"", "11,", "1", RegisterAccess::ByRights},
        {"1p,", "", "11", RegisterAccess::ByRights},
        {"", "1,", "11", RegisterAccess::ByRights},
        {"11e,1p,", "", "1", RegisterAccess::View},
        {"", "", "3", RegisterAccess::ByRights},
    };
    // The streamed text names the failing case's lists and id.
    for (const Case& c : cases)
        EXPECT_EQ(zz::registerAccess(QString::fromLatin1(c.upr), QString::fromLatin1(c.wyk), QString::fromLatin1(c.id)),
                  c.expected)
            << c.upr << " / " << c.wyk << " / " << c.id;
}

// The ByRights register "5" leaves no item in either list, and the keys join user and table
// directly.
TEST(RegisterAccessList, ListsFollowTheRegistersInOrder)
{
    const zz::AccessLists lists = zz::accessLists({{QStringLiteral("3"), RegisterAccess::Edit},
                                                   {QStringLiteral("5"), RegisterAccess::ByRights},
                                                   {QStringLiteral("7"), RegisterAccess::View},
                                                   {QStringLiteral("9"), RegisterAccess::Hidden}});
    EXPECT_EQ(lists.upr, QStringLiteral("3e,7p,"));
    EXPECT_EQ(lists.wyk, QStringLiteral("9,"));
    EXPECT_EQ(zz::uprKey(QStringLiteral("KW"), QStringLiteral("swrmg")), QStringLiteral("UPRKWswrmg"));
    EXPECT_EQ(zz::wykKey(QStringLiteral("KW"), QStringLiteral("swrmg")), QStringLiteral("WYKKWswrmg"));
}

TEST(RegisterAccessList, HiddenListParsesOnlyWholeNumbers)
{
    // Empty input gives an empty list, not nullopt.
    EXPECT_EQ(zz::parseHiddenList(QString()), QList<qint64>{});
    EXPECT_EQ(zz::parseHiddenList(QStringLiteral("2,5,")), (QList<qint64>{2, 5}));
    // Each bad list fails one rule: a missing final comma, an empty item, SQL text, a leading
    // blank, a sign, a letter suffix, or a lone comma.
    for (const char* bad : {"2,5", "2,,5,", "2) OR 1=1 --,", " 2,", "-2,", "2e,", ","})
        EXPECT_EQ(zz::parseHiddenList(QString::fromLatin1(bad)), std::nullopt) << bad;
}

// The design query has no WHERE, so the first call only inserts the condition before ORDER. Later
// calls start from that result, to show that the old condition is always removed before a new one
// goes in.
TEST(SqlExcludeQuery, InsertsReplacesAndRemovesTheCondition)
{
    const QString design = QStringLiteral("SELECT indrmg, nazwa FROM swrmg ORDER BY nazwa");
    const QString key = QStringLiteral("indrmg");
    const QString once = zz::sqlExcludeQuery(design, key, QStringLiteral("2,5,"));
    EXPECT_EQ(once, QStringLiteral("SELECT indrmg, nazwa FROM swrmg WHERE indrmg NOT IN (2,5) ORDER BY nazwa"));
    // Twice with the same list is the same as once; another list replaces the condition;
    // an empty list removes it.
    EXPECT_EQ(zz::sqlExcludeQuery(once, key, QStringLiteral("2,5,")), once);
    EXPECT_EQ(zz::sqlExcludeQuery(once, key, QStringLiteral("11,")),
              QStringLiteral("SELECT indrmg, nazwa FROM swrmg WHERE indrmg NOT IN (11) ORDER BY nazwa"));
    EXPECT_EQ(zz::sqlExcludeQuery(once, key, QString()), QStringLiteral("SELECT indrmg, nazwa FROM swrmg ORDER BY nazwa"));
    // With no ORDER in the query, the condition is appended after a single space.
    EXPECT_EQ(zz::sqlExcludeQuery(QStringLiteral("SELECT indrmg FROM swrmg"), key, QStringLiteral("2,")),
              QStringLiteral("SELECT indrmg FROM swrmg WHERE indrmg NOT IN (2)"));
    // A list that is not ours never reaches the text: every register is hidden instead.
    EXPECT_EQ(zz::sqlExcludeQuery(design, key, QStringLiteral("2) OR (1=1,")),
              QStringLiteral("SELECT indrmg, nazwa FROM swrmg WHERE 0 = 1 ORDER BY nazwa"));
}

class RegisterAccessStore : public zz::testing::UsersTest {};

// A list control as SqlExclude sees it.
struct FakeCombo {
    QString sql;
    int refreshes = 0;
    QString SQL() const { return sql; }
    void setSQL(const QString& q) { sql = q; }
    void Refresh() { ++refreshes; }
};

TEST_F(RegisterAccessStore, SqlExcludeUsesTheCurrentUsersList)
{
    db.createTable(*zz::schemaTable(QStringLiteral("swrmg")));
    // The names are zero-padded ("Magazyn 01" ... "Magazyn 11"), so ORDER BY nazwa follows key
    // order and the expected keys come back ascending.
    for (int i = 1; i <= 11; ++i)
        exec(QStringLiteral("INSERT INTO swrmg (indrmg, nazwa) VALUES (?, ?)"),
             {qint32(i), QStringLiteral("Magazyn %1").arg(i, 2, 10, QLatin1Char('0'))});
    // The stored list for user KW hides 1 and 5; key 11 staying visible shows the SQL condition
    // works on whole numbers.
    setParameter(QStringLiteral("WYKKWswrmg"), QStringLiteral("1,5,"));
    connectAsCurrent();
    zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);

    FakeCombo combo{QStringLiteral("SELECT indrmg, nazwa FROM swrmg ORDER BY nazwa")};
    zz::SqlExclude(combo, QStringLiteral("swrmg"), QStringLiteral("indrmg"));
    EXPECT_EQ(combo.refreshes, 1);
    // The rewritten SQL is run on the real database, so the check covers the text Jet accepts and
    // not just string equality.
    dao::Recordset rs = zz::BaseDb().OpenRecordset(combo.sql, dao::RecordsetType::Snapshot);
    QList<int> keys;
    for (; !rs.Eof(); rs.MoveNext())
        keys << rs.Fields(0).Value().toLong();
    rs.Close();
    EXPECT_EQ(keys, (QList<int>{2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

TEST_F(RegisterAccessStore, ListsThatDoNotFitAreRefusedWhole)
{
    zz::testing::ScriptedPrompts prompts;
    setParameter(QStringLiteral("UPRKWswrmg"), QStringLiteral("3e,"));
    setParameter(QStringLiteral("WYKKWswrmg"), QStringLiteral("9,"));

    QString longList;
    // Each item "1000,", "1001," ... adds five characters, and the loop stops once the text is
    // longer than ParValueWidth, so the list is just over the limit.
    for (int i = 1000; longList.size() <= zz::ParValueWidth; ++i)
        longList += QString::number(i) + QLatin1Char(',');
    // The scripted prompt expects exactly this exclamation message, answered with OK.
    prompts.expectMessage(zz::accessListTooLongMessage(), ui::vbOK, ui::vbExclamation);
    // The UPR list here is short; the WYK list alone being too long must stop both from being
    // stored.
    EXPECT_FALSE(zz::saveRegisterAccess(dao::dbEngine().defaultWorkspace(), db, QStringLiteral("KW"), QStringLiteral("swrmg"),
                                        QStringLiteral("7p,"), longList));
    // Neither list changed.
    EXPECT_EQ(zz::BaseParRead(db, QStringLiteral("UPRKWswrmg"), QString()), QStringLiteral("3e,"));
    EXPECT_EQ(zz::BaseParRead(db, QStringLiteral("WYKKWswrmg"), QString()), QStringLiteral("9,"));

    EXPECT_TRUE(zz::saveRegisterAccess(dao::dbEngine().defaultWorkspace(), db, QStringLiteral("KW"), QStringLiteral("swrmg"),
                                       QStringLiteral("7p,"), QString()));
    EXPECT_EQ(zz::BaseParRead(db, QStringLiteral("UPRKWswrmg"), QString()), QStringLiteral("7p,"));
    // The default "x" is not what comes back, so the read sees the stored empty list rather than a
    // fallback.
    EXPECT_EQ(zz::BaseParRead(db, QStringLiteral("WYKKWswrmg"), QStringLiteral("x")), QString());
}

} // namespace
