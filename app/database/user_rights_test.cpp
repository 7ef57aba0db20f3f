// RightsReadOnly and RightsPrint against a current database: the level, the database's
// read-only opening and list entry, and the per-register UPR list.
#include "app/database/user_rights.h"

#include <gtest/gtest.h>

#include "app/database/login_test_support.h"

namespace {

class UserRights : public zz::testing::UsersTest {
protected:
    void loadUser(const QString& rights)
    {
        zz::setCurrentUser(QStringLiteral("KW"), QStringLiteral("Jan Kowal"), false, rights);
    }
    void setEntryReadOnly(bool readOnly)
    {
        zz::UserShellHooks hooks;
        hooks.listEntryReadOnly = [readOnly] { return readOnly; };
        zz::setUserShellHooks(hooks);
    }
};

TEST_F(UserRights, RegisterItemsLevelAndListEntry)
{
    setParameter(QStringLiteral("UPRKWswrmg"), QStringLiteral("5e,7p,11e,"));
    connectAsCurrent();
    struct Case {
        const char* rights;
        bool entryReadOnly;
        const char* table;
        long key;
        bool expected;
    } cases[] = {
        // "P": the item e opens a register, p and no item leave it read-only.
        {"P", false, "swrmg", 5, false},
        {"P", false, "swrmg", 7, true},
        {"P", false, "swrmg", 6, true},
        // "E+W": no item follows the level, p closes the register.
        {"E+W", false, "swrmg", 6, false},
        {"E+W", false, "swrmg", 7, true},
        // The item of register 11 never matches register 1.
        {"P", false, "swrmg", 1, true},
        {"P", false, "swrmg", 11, false},
        // No current register is read-only for everybody.
        {"E+W", false, "swrmg", 0, true},
        // The general question.
        {"E+W", false, "", 0, false},
        {"EDW", false, "", 0, false},
        {"P+W", false, "", 0, true},
        {"P", false, "", 0, true},
        // A read-only list entry closes everything, even a register whose item is e.
        {"E+W", true, "", 0, true},
        {"E+W", true, "swrmg", 6, true},
        {"E+W", true, "swrmg", 5, true},
    };
    for (const Case& c : cases) {
        loadUser(QString::fromLatin1(c.rights));
        setEntryReadOnly(c.entryReadOnly);
        EXPECT_EQ(zz::RightsReadOnly(QString::fromLatin1(c.table), c.key), c.expected)
            << c.rights << " entry " << c.entryReadOnly << " " << c.table << " " << c.key;
    }
    EXPECT_TRUE(reportedLabels().isEmpty());
}

TEST_F(UserRights, ReadOnlyOpeningWinsOverAnEditItem)
{
    setParameter(QStringLiteral("UPRKWswrmg"), QStringLiteral("5e,"));
    connectAsCurrent(true);
    loadUser(zz::RightsEdit);
    EXPECT_TRUE(zz::RightsReadOnly());
    EXPECT_TRUE(zz::RightsReadOnly(QStringLiteral("swrmg"), 5));
}

TEST_F(UserRights, WhatCannotBeReadIsReadOnly)
{
    setParameter(QStringLiteral("UPRKWswrmg"), QStringLiteral("5e,"));
    connectAsCurrent();
    loadUser(zz::RightsEdit);
    // A list entry that cannot be read.
    zz::UserShellHooks hooks;
    hooks.listEntryReadOnly = []() -> bool { throw std::runtime_error("no entry"); };
    zz::setUserShellHooks(hooks);
    EXPECT_TRUE(zz::RightsReadOnly());
    zz::setUserShellHooks({});
    EXPECT_FALSE(zz::RightsReadOnly(QStringLiteral("swrmg"), 6));

    // The parameter store failing (its table gone): reported by it, answered read-only.
    zz::BaseDb().Execute(QStringLiteral("DROP TABLE dbpar"));
    EXPECT_TRUE(zz::RightsReadOnly(QStringLiteral("swrmg"), 6));
    EXPECT_EQ(reportedLabels(), QStringList{QStringLiteral("BaseParRead")});

    // No user loaded: no rights at all.
    zz::resetCurrentUser();
    EXPECT_TRUE(zz::RightsReadOnly());
    EXPECT_FALSE(zz::RightsPrint());
}

TEST_F(UserRights, PrintFollowsTheLetterW)
{
    for (const QString& level : {zz::RightsEdit, zz::RightsEditDocuments, zz::RightsViewPrint}) {
        loadUser(level);
        EXPECT_TRUE(zz::RightsPrint()) << level.toStdString();
    }
    loadUser(zz::RightsView);
    EXPECT_FALSE(zz::RightsPrint());
    // A level that is not one of the four gives no rights.
    loadUser(QStringLiteral("E+W+X"));
    EXPECT_FALSE(zz::UserLoaded());
    EXPECT_FALSE(zz::RightsPrint());
    EXPECT_TRUE(zz::RightsReadOnly());
}

} // namespace
