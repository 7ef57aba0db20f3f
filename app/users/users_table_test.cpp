// The users routines without a window: the administrator rule, what deleting a user takes
// with him (and what it leaves to others), and that nobody but an administrator writes.
#include "app/users/users_table.h"

#include <gtest/gtest.h>

#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/login_test_support.h"
#include "app/users/program_users.h"
#include "app/users/register_access_rows.h"
#include "app/schema/schema.h"
#include "platform/dao/dao_error.h"
#include "testing/scripted_prompts.h"

namespace {

using zz::DatabaseUser;

// SetUp loads "AD" as an administrator, so the admin-only checks pass unless a test loads someone
// else.
class UsersTable : public zz::testing::UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Programu Administrator"), true, zz::RightsEdit);
    }

    // This reads the first column of the first row, so it expects a query such as Count(*) that
    // always returns exactly one row.
    long count(const QString& sql, const dao::Parameters& parameters = {})
    {
        dao::Recordset rs = db.OpenRecordset(sql, dao::RecordsetType::Snapshot, 0, parameters);
        const long n = rs.Fields(0).Value().toLong();
        rs.Close();
        return n;
    }
    // The default workspace is stored in m_ws on each call, because deleteDatabaseUser and
    // saveAccessRows are handed this reference.
    dao::Workspace& ws()
    {
        m_ws = dao::dbEngine().defaultWorkspace();
        return m_ws;
    }
    // This is a direct count rather than BaseParRead, which would create a missing key and spoil
    // the check.
    bool hasParameter(const QString& key)
    {
        return count(QStringLiteral("SELECT Count(*) FROM dbpar WHERE Indpar = ?"), {key}) > 0;
    }

    // Each refusal message a test expects is queued here first, and verifyPromptScript then checks
    // the queue.
    zz::testing::ScriptedPrompts prompts;
    dao::Workspace m_ws;
};

// "B" is always an administrator; only his active flag varies. When he is inactive, "AD" is the
// only active administrator. That is why "AD" cannot be deactivated, demoted or deleted then,
// while the non-administrator "KW" can still be deleted because "AD" remains.
TEST_F(UsersTable, TheLastActiveAdministratorCannotBeDemotedDeactivatedOrDeleted)
{
    struct Case {
        const char* name;
        bool secondAdminActive; // "B" is an administrator; is he active?
        const char* target;
        enum { Deactivate, Demote, Delete } action;
        bool allowed;
    } cases[] = {
        {"only admin made inactive", false, "AD", Case::Deactivate, false},
        {"only admin demoted", false, "AD", Case::Demote, false},
        {"only admin deleted", false, "AD", Case::Delete, false},
        {"a non-admin deleted", false, "KW", Case::Delete, true},
        {"one of two admins demoted", true, "AD", Case::Demote, true},
        {"one of two admins deleted", true, "B", Case::Delete, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // dboso is rebuilt for every case so that a deletion or change in one case does not carry
        // into the next.
        exec(QStringLiteral("DELETE FROM dboso"));
        addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
        addUser(QStringLiteral("B"), QStringLiteral("Bury"), QStringLiteral("Jan"), c.secondAdminActive, true);
        addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, false);
        const QString target = QString::fromLatin1(c.target);
        // A refused case expects exactly one LastAdminDeleteMessage prompt before the call.
        if (c.action == Case::Delete) {
            if (!c.allowed)
                prompts.expectMessage(zz::LastAdminDeleteMessage, 1, ui::vbOKOnly);
            EXPECT_EQ(zz::deleteDatabaseUser(ws(), db, target),
                      c.allowed ? zz::UserDeleteResult::Deleted : zz::UserDeleteResult::LastAdministrator);
            // The user should still exist exactly when the deletion was refused.
            EXPECT_EQ(zz::readDatabaseUser(db, target).has_value(), !c.allowed);
        } else {
            DatabaseUser user = *zz::readDatabaseUser(db, target);
            (c.action == Case::Deactivate ? user.active : user.admin) = false;
            if (!c.allowed)
                prompts.expectMessage(zz::LastAdminChangeMessage, 1, ui::vbOKOnly);
            EXPECT_EQ(zz::saveDatabaseUser(db, user, false),
                      c.allowed ? zz::UserSaveResult::Saved : zz::UserSaveResult::LastAdministrator);
            const DatabaseUser stored = *zz::readDatabaseUser(db, target);
            // An allowed change leaves the target missing one of the two flags; a refused one
            // leaves both set.
            EXPECT_EQ(stored.active && stored.admin, !c.allowed);
        }
        // This checks each case's script on its own, so a missing or extra prompt is reported
        // under that case's trace.
        zz::testing::verifyPromptScript();
    }
}

// Only code, surname and first name are filled in, so phone and email are empty, department stays
// Null and active keeps its default true.
TEST_F(UsersTable, AddingAndChangingAUserStoresEmptyTextsAsNull)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
    DatabaseUser user;
    user.code = QStringLiteral("ZK");
    user.surname = QStringLiteral("Żak");
    user.firstName = QStringLiteral("Łucja");
    ASSERT_EQ(zz::saveDatabaseUser(db, user, true), zz::UserSaveResult::Saved);
    // The empty phone was stored as Null, not as an empty text.
    EXPECT_TRUE(userColumn(QStringLiteral("ZK"), QStringLiteral("Telefon")).isNull());
    EXPECT_TRUE(userColumn(QStringLiteral("ZK"), QStringLiteral("Indkom")).isNull());
    EXPECT_EQ(userColumn(QStringLiteral("ZK"), QStringLiteral("Aktywny")).toBool(), true);

    // This saves with isNew false, so it goes through the Edit path, including the administrator
    // rule, which "ZK" passes because "AD" stays active.
    user.phone = QStringLiteral("123");
    user.active = false;
    ASSERT_EQ(zz::saveDatabaseUser(db, user, false), zz::UserSaveResult::Saved);
    EXPECT_EQ(userColumn(QStringLiteral("ZK"), QStringLiteral("Telefon")), vb::Variant(QStringLiteral("123")));
    EXPECT_EQ(userColumn(QStringLiteral("ZK"), QStringLiteral("Aktywny")).toBool(), false);

    // A second new user with the same code is refused by the table.
    EXPECT_THROW(zz::saveDatabaseUser(db, user, true), dao::DaoError);
}

// Databases of older versions of the suite have no department column.
class OldUsersTable : public zz::testing::RoutinesTest {
protected:
    // This builds dboso from the schema without the Indkom field and without any index that uses
    // it, so usersHaveDepartment sees the smaller column count.
    void SetUp() override
    {
        dao::TableDef users = *zz::schemaTable(QStringLiteral("dboso"));
        std::erase_if(users.fields, [](const dao::FieldDef& f) { return f.name == QLatin1String("Indkom"); });
        std::erase_if(users.indexes, [](const dao::IndexDef& i) { return i.fields.contains(QStringLiteral("Indkom")); });
        makeDatabase({}, {users});
        // The administrator is inserted directly, so setting up the table does not depend on
        // saveDatabaseUser.
        exec(QStringLiteral("INSERT INTO dboso (Indoso, Nazwisko, Aktywny, Admin) VALUES ('AD', 'Administrator', True, True)"));
        zz::setCurrentUser(QStringLiteral("AD"), QStringLiteral("Programu Administrator"), true, zz::RightsEdit);
    }
    // The current user is reset because SetUp set it, so the next test starts without one.
    void TearDown() override
    {
        zz::resetCurrentUser();
        RoutinesTest::TearDown();
    }
};

// A department given for a table that lacks the column is dropped without an error, and reading
// the user back gives Null.
TEST_F(OldUsersTable, UsersAreKeptWithoutADepartment)
{
    EXPECT_FALSE(zz::usersHaveDepartment(db));
    DatabaseUser user;
    user.code = QStringLiteral("KW");
    user.surname = QStringLiteral("Kowal");
    user.department = 5;
    ASSERT_EQ(zz::saveDatabaseUser(db, user, true), zz::UserSaveResult::Saved);
    const std::optional<DatabaseUser> stored = zz::readDatabaseUser(db, QStringLiteral("KW"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->surname, QStringLiteral("Kowal"));
    EXPECT_TRUE(stored->department.isNull());
}

// "AB" is chosen so that every one of its keys begins with "A", so deleting "A" must match keys
// exactly and not by prefix.
TEST_F(UsersTable, DeletingAUserTakesExactlyHisRowsAndKeys)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
    for (const QString& code : {QStringLiteral("A"), QStringLiteral("AB")}) {
        addUser(code, QStringLiteral("Nowak"), code, true, false);
        addLevel(code, zz::RightsView);
        // The 'FA' row belongs to another program. Deleting "A" removes it too, while "AB" keeps
        // both of his rows, which is where the count of 2 below comes from.
        exec(QStringLiteral("INSERT INTO dbupr (Indoso, Indprg, Poziom) VALUES (?, 'FA', 'P')"), {code});
        for (const QString& key : zz::userParameterKeys(code))
            setParameter(key, QStringLiteral("1,"));
    }
    // This key begins with "USEREDA" but is not one of A's keys, so it must survive the deletion.
    setParameter(QStringLiteral("USEREDA-kopia"), QStringLiteral("1"));

    ASSERT_EQ(zz::deleteDatabaseUser(ws(), db, QStringLiteral("A")),
              zz::UserDeleteResult::Deleted);

    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbupr WHERE Indoso = 'A'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbupr WHERE Indoso = 'AB'")), 2);
    for (const QString& key : zz::userParameterKeys(QStringLiteral("A")))
        EXPECT_FALSE(hasParameter(key)) << key.toStdString();
    for (const QString& key : zz::userParameterKeys(QStringLiteral("AB")))
        EXPECT_TRUE(hasParameter(key)) << key.toStdString();
    EXPECT_TRUE(hasParameter(QStringLiteral("USEREDA-kopia")));
    EXPECT_TRUE(zz::userParameterKeys(QStringLiteral("A")).contains(QStringLiteral("UPRAswrmg")));
    EXPECT_TRUE(zz::userParameterKeys(QStringLiteral("A")).contains(QStringLiteral("WYKAswrmg")));

    // A new "A" inherits nothing: no program row, no flag, no register lists.
    DatabaseUser again;
    again.code = QStringLiteral("A");
    again.surname = QStringLiteral("Inny");
    ASSERT_EQ(zz::saveDatabaseUser(db, again, true), zz::UserSaveResult::Saved);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbupr WHERE Indoso = 'A'")), 0);
    EXPECT_FALSE(zz::ownDocumentsFlag(db, QStringLiteral("A")));
    EXPECT_EQ(zz::BaseParRead(db, QStringLiteral("UPRAswrmg"), QString()), QString());
    EXPECT_EQ(zz::BaseParRead(db, QStringLiteral("WYKAswrmg"), QString()), QString());
}

// The second addProgramUser must not add a row, and the level saved in between must be read back
// unchanged.
TEST_F(UsersTable, ProgramUsersGetOneRowAndTheirLevel)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
    addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, false);
    ASSERT_TRUE(zz::addProgramUser(db, QStringLiteral("KW")));
    ASSERT_TRUE(zz::addProgramUser(db, QStringLiteral("KW")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbupr WHERE Indoso = 'KW'")), 1);
    EXPECT_EQ(zz::programUserLevel(db, QStringLiteral("KW")), zz::RightsEdit);
    ASSERT_TRUE(zz::saveProgramUserLevel(db, QStringLiteral("KW"), zz::RightsViewPrint));
    EXPECT_EQ(zz::programUserLevel(db, QStringLiteral("KW")), zz::RightsViewPrint);
    ASSERT_TRUE(zz::removeProgramUser(db, QStringLiteral("KW")));
    // Without a row a level is not stored, and he counts as "E+W" again.
    ASSERT_TRUE(zz::saveProgramUserLevel(db, QStringLiteral("KW"), zz::RightsView));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbupr WHERE Indoso = 'KW'")), 0);
    EXPECT_EQ(zz::programUserLevel(db, QStringLiteral("KW")), zz::RightsEdit);
}

// "KW" is an administrator in dboso, but the loaded user's admin flag is what usersAdminAllowed
// checks, so loading him with false is refused all the same.
TEST_F(UsersTable, NobodyButAnAdministratorWrites)
{
    addUser(QStringLiteral("AD"), QStringLiteral("Administrator"), QStringLiteral("Programu"), true, true);
    addUser(QStringLiteral("KW"), QStringLiteral("Kowal"), QStringLiteral("Jan"), true, true);
    // The count is taken before the attempts, so any new or changed dbpar key, including one that
    // a read creates, would show up below.
    const long before = count(QStringLiteral("SELECT Count(*) FROM dbpar"));
    auto attempts = [&] {
        DatabaseUser user = *zz::readDatabaseUser(db, QStringLiteral("KW"));
        user.surname = QStringLiteral("Zmieniony");
        EXPECT_EQ(zz::saveDatabaseUser(db, user, false), zz::UserSaveResult::NotAllowed);
        EXPECT_EQ(zz::deleteDatabaseUser(ws(), db, QStringLiteral("KW")),
                  zz::UserDeleteResult::NotAllowed);
        EXPECT_FALSE(zz::addProgramUser(db, QStringLiteral("KW")));
        EXPECT_FALSE(zz::saveOwnDocumentsFlag(db, QStringLiteral("KW"), true));
        EXPECT_FALSE(zz::saveAccessRows(ws(), db, QStringLiteral("KW"),
                                        {{QStringLiteral("Magazyny / A"), QStringLiteral("1"), QStringLiteral("x"),
                                          QStringLiteral("swrmg")}}));
    };
    // An ordinary user, and a run with no user loaded at all.
    for (int round = 0; round < 2; ++round) {
        if (round == 0)
            zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, zz::RightsEdit);
        else
            zz::resetCurrentUser();
        // There is one AdminOnlyMessage for each of the five calls in attempts, each refused on
        // its own.
        for (int i = 0; i < 5; ++i)
            prompts.expectMessage(zz::AdminOnlyMessage, 1);
        attempts();
        zz::testing::verifyPromptScript();
    }
    // After both rounds the surname is unchanged, there are no dbupr rows and dbpar holds the same
    // number of keys, so no write path ran.
    EXPECT_EQ(userColumn(QStringLiteral("KW"), QStringLiteral("Nazwisko")), vb::Variant(QStringLiteral("Kowal")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbupr")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM dbpar")), before);
}

} // namespace
