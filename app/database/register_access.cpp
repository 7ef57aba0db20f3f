// The two access lists are plain texts shared with the other programs of the suite; here
// they are read item by item, and only whole numbers ever reach SQL text.
#include "app/database/register_access.h"

#include <algorithm>
#include <QStringList>

#include "app/database/base_connection.h"
#include "app/database/current_user.h"
#include "app/database/database_parameters.h"
#include "app/shell/error_show.h"
#include "platform/dao/transaction.h"
#include "platform/ui/prompt_service.h"

namespace zz {

// The key is "UPR", the user and the table run together with no separator: user "KW" and table
// "swrmg" give "UPRKWswrmg", as the tests check.
QString uprKey(const QString& user, const QString& table)
{
    return QStringLiteral("UPR") + user + table;
}

// Built like uprKey with the prefix "WYK": "KW" and "swrmg" give "WYKKWswrmg".
QString wykKey(const QString& user, const QString& table)
{
    return QStringLiteral("WYK") + user + table;
}

// Wrapping the item in commas makes only a whole item match: in list "3e,7p," the item "3e" is
// looked for as ",3e," in " ,3e,7p,", which holds it, while "e" would need ",e," and is not found.
bool accessListHasItem(const QString& list, const QString& item)
{
    // The leading " ," gives the first item a comma before it, as every later one has.
    const QString padded = QStringLiteral(" ,") + list;
    return padded.contains(QString(QLatin1Char(',') + item + QLatin1Char(',')));
}

// The order of the checks decides overlaps: an edit item wins over a view item for the same id,
// and any UPR item wins over a WYK item. For example, UPR "11e,1p," with id "1" gives View,
// because ",1e," is not in the padded list but ",1p," is.
RegisterAccess registerAccess(const QString& upr, const QString& wyk, const QString& id)
{
    if (accessListHasItem(upr, id + QLatin1Char('e')))
        return RegisterAccess::Edit;
    if (accessListHasItem(upr, id + QLatin1Char('p')))
        return RegisterAccess::View;
    if (accessListHasItem(wyk, id))
        return RegisterAccess::Hidden;
    return RegisterAccess::ByRights;
}

// Each register adds at most one item, in the order given: Edit adds "<id>e," and View adds
// "<id>p," to the UPR list, Hidden adds "<id>," to the WYK list, and ByRights adds nothing.
AccessLists accessLists(const std::vector<std::pair<QString, RegisterAccess>>& registers)
{
    AccessLists lists;
    for (const auto& [id, access] : registers) {
        switch (access) {
        case RegisterAccess::Edit: lists.upr += id + QStringLiteral("e,"); break;
        case RegisterAccess::View: lists.upr += id + QStringLiteral("p,"); break;
        case RegisterAccess::Hidden: lists.wyk += id + QLatin1Char(','); break;
        case RegisterAccess::ByRights: break;
        }
    }
    return lists;
}

// %1 is filled with ParValueWidth, so the message states the same limit the save checks against.
QString accessListTooLongMessage()
{
    return QStringLiteral("Ustawienia dostępu do rejestrów są zbyt długie, aby je zapisać (najwyżej %1 znaków). "
                          "Nic nie zostało zapisane.")
        .arg(ParValueWidth);
}

bool saveRegisterAccess(dao::Workspace ws, dao::Database& db, const QString& user, const QString& table,
                        const QString& upr, const QString& wyk)
{
    // The lengths are checked before any transaction is opened, so a refused save touches neither
    // stored list; the size is counted in QChar units.
    if (upr.size() > ParValueWidth || wyk.size() > ParValueWidth) {
        ui::MsgBox(accessListTooLongMessage(), ui::vbExclamation);
        return false;
    }
    try {
        dao::Transaction transaction(ws);
        storeBasePar(db, uprKey(user, table), upr);
        storeBasePar(db, wykKey(user, table), wyk);
        // The commit comes only after both values are stored, so a failure in the second store
        // leaves the first one uncommitted too.
        transaction.commit();
        return true;
    } catch (...) {
        // Rolled back by now: neither list changed.
        ErrorShow(QStringLiteral("BaseParSave"));
    }
    return false;
}

bool ZapiszDostepRejestru(const QString& user, const QString& table, const QString& upr, const QString& wyk)
{
    return saveRegisterAccess(BaseWs(), BaseDb(), user, table, upr, wyk);
}

// An empty list gives an empty key list, not nullopt, so "hide nothing" stays distinct from
// "unreadable".
std::optional<QList<qint64>> parseHiddenList(const QString& wyk)
{
    QList<qint64> keys;
    if (wyk.isEmpty())
        return keys;
    if (!wyk.endsWith(QLatin1Char(',')))
        return std::nullopt;
    // The final comma is dropped before splitting: "2,5," becomes "2,5" and then the items "2" and
    // "5". "2,,5," and "," each yield an empty item and are refused.
    const QStringList items = wyk.left(wyk.size() - 1).split(QLatin1Char(','));
    for (const QString& item : items) {
        bool ok = false;
        // Digits only, as the access window writes them: no blanks, signs or other forms.
        const bool digits = !item.isEmpty() && std::all_of(item.begin(), item.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
        // The ok flag also refuses a string of digits too long for a qint64.
        const qint64 key = item.toLongLong(&ok);
        if (!digits || !ok)
            return std::nullopt;
        keys << key;
    }
    return keys;
}

QString sqlExcludeQuery(const QString& query, const QString& keyColumn, const QString& wyk)
{
    QString q = query;
    // This finds the first "WHERE" with letter case counting. The text from it up to "ORDER", or
    // to the end when no ORDER follows, is cut out. For example, "... FROM swrmg WHERE indrmg NOT
    // IN (2,5) ORDER BY nazwa" becomes "... FROM swrmg ORDER BY nazwa", keeping the space before
    // WHERE.
    const int where = q.indexOf(QLatin1String("WHERE"));
    if (where >= 0) {
        const int order = q.indexOf(QLatin1String("ORDER"));
        q = q.left(where) + (order >= where ? q.mid(order) : QString());
    }
    const std::optional<QList<qint64>> keys = parseHiddenList(wyk);
    // An empty list returns the stripped query, which is how an empty list removes an earlier
    // condition.
    if (keys && keys->isEmpty())
        return q;
    QString condition;
    if (keys) {
        QStringList numbers;
        for (qint64 key : *keys)
            numbers << QString::number(key);
        condition = QStringLiteral("WHERE ") + keyColumn + QStringLiteral(" NOT IN (") + numbers.join(QLatin1Char(','))
                    + QLatin1Char(')');
    } else {
        // A condition that matches no row, so an unreadable list hides every register.
        condition = QStringLiteral("WHERE 0 = 1");
    }
    // A query without ORDER BY still gets the condition, at its end.
    if (!q.contains(QLatin1String("ORDER")))
        return q + QLatin1Char(' ') + condition;
    q.replace(QLatin1String("ORDER"), condition + QStringLiteral(" ORDER"));
    return q;
}

// Without a connection the WYK text is empty, which parses to no keys and leaves only the stripped
// query.
QString sqlExcludeForCurrentUser(const QString& query, const QString& table, const QString& keyColumn)
{
    const QString wyk = BaseConnected() ? BaseParRead(BaseDb(), wykKey(UserId(), table), QString()) : QString();
    return sqlExcludeQuery(query, keyColumn, wyk);
}

} // namespace zz
