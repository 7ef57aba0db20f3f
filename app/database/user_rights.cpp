// Rights are asked again at every call: a level, a list entry or an access list changed by
// another window or another copy of the program takes effect at once. Whatever cannot be
// read makes the answer read-only, never the reverse.
#include "app/database/user_rights.h"

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/database/register_access.h"
#include "app/database/user_shell_hooks.h"
#include "app/shell/error_show.h"

namespace zz {

namespace {

// Passes every report on to the reporter it replaces and notes that there was one: the
// parameter store reports its own errors and answers an empty text, which must not be
// taken for an empty list.
class ErrorWatch : public ErrorReporter {
public:
    ErrorWatch() : m_next(errorReporter()), m_scope(this) {}
    void report(const ErrorReport& error) override
    {
        m_seen = true;
        m_next.report(error);
    }
    bool seen() const { return m_seen; }

private:
    ErrorReporter& m_next;
    ScopedErrorReporter m_scope;
    bool m_seen = false;
};

bool databaseReadOnly()
{
    if (BaseConnected() && BaseIsReadOnly())
        return true;
    const UserShellHooks& hooks = userShellHooks();
    return hooks.listEntryReadOnly && hooks.listEntryReadOnly();
}

} // namespace

bool RightsReadOnly(const QString& table, long key)
{
    try {
        if (!UserLoaded())
            return true;
        const bool dbReadOnly = databaseReadOnly();
        bool readOnly = dbReadOnly || UserRights().contains(QLatin1Char('P'));
        if (table.isEmpty())
            return readOnly;
        if (key == 0 || !BaseConnected())
            return true;
        QString list;
        {
            ErrorWatch watch;
            list = BaseParRead(BaseDb(), uprKey(UserId(), table), QString());
            if (watch.seen())
                return true;
        }
        switch (registerAccess(list, QString(), QString::number(key))) {
        case RegisterAccess::Edit: readOnly = dbReadOnly; break;
        case RegisterAccess::View: readOnly = true; break;
        default: break;
        }
        return readOnly;
    } catch (...) {
        return true;
    }
}

bool RightsPrint()
{
    return UserLoaded() && UserRights().contains(QLatin1Char('W'));
}

} // namespace zz
