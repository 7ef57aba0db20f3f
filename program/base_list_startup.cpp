/*
 * Fills StartupSteps with lambdas that capture the picker by reference. The first step tests the
 * registered databases and records the answer with setBaseConnected. The two withDatabase steps,
 * appended in this order, connect the picked entry and then load its last user.
 */
#include "program/base_list_startup.h"

#include "app/database/base_connection.h"
#include "app/login/base_list.h"
#include "app/login/base_set_user.h"

namespace zz {

void addDatabaseSteps(StartupSteps& steps, BasePicker& picker)
{
    steps.openRegisteredDatabases = [&picker] {
        const bool usable = BaseListOpen(picker);
        setBaseConnected(usable);
        return usable;
    };
    steps.withDatabase.append([&picker] {
        const BaseListEntry entry = BaseList().value(picker.ListIndex());
        BaseConnect(picker.Value(), entry.BasePwd, entry.IsReadOnly, false);
    });
    steps.withDatabase.append([&picker] {
        // Without an open database there is nobody to load; BaseConnect has said why.
        if (BaseConnected())
            BaseSetUser(BaseDb(), BaseList().value(picker.ListIndex()).LastUser);
    });
}

} // namespace zz
