// The start-up's database steps: the chosen registered database opened and the user who
// logged in to it loaded.
#include <gtest/gtest.h>
#include "program/base_list_startup.h"

#include "app/database/current_user.h"
#include "app/login/base_list_test_support.h"
#include "app/login/base_picker_rows.h"
#include "program/instance_check.h"
#include "program/startup.h"

namespace {

const QString One = QStringLiteral("1");

using BaseListOpenTest = zz::testing::BaseListTest;

TEST_F(BaseListOpenTest, StartUpOpensTheChosenDatabaseAndLoadsItsUser)
{
    const QString path = makeDatabase(QStringLiteral("firma.mdb"));
    registerBase(QStringLiteral("Firma"), {QStringLiteral("Folder"), path, QStringLiteral("Aktywna"), One});
    bool withoutDatabase = false;
    zz::BasePickerRows picker;
    zz::StartupSteps steps;
    zz::addDatabaseSteps(steps, picker);
    // This step runs only on the start-up path without a database, which must not be taken when a
    // usable file is registered.
    steps.withoutDatabase.append([&] { withoutDatabase = true; });
    modal.login();
    EXPECT_TRUE(zz::Main(steps));
    zz::instanceStopListening();
    EXPECT_FALSE(withoutDatabase);
    ASSERT_TRUE(zz::BaseConnected());
    // The open database's name is the file's path, the value that the picker handed to
    // BaseConnect.
    EXPECT_EQ(zz::BaseDb().Name(), path);
    // UserId is set by the last withDatabase step, BaseSetUser, from the entry's last user, so a
    // wrong value here points at that step rather than at the connection.
    EXPECT_EQ(zz::UserId(), QStringLiteral("AD"));
}

} // namespace
