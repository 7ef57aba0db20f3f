// Per-user access to single registers, kept in dbpar as two lists per user and register
// table: "UPR" + user + table lists the registers the user may edit ("3e,") or only view
// ("7p,"), "WYK" + user + table the registers hidden from him ("9,"). Every item ends with
// a comma, so an item is always found whole: register 1 never matches the item of 11.
#pragma once
#include <optional>
#include <utility>
#include <vector>
#include <QList>
#include <QString>

namespace dao {
class Database;
class Workspace;
}

namespace zz {

// The access a user has to one register.
enum class RegisterAccess {
    ByRights, // no item: the rights level decides
    Edit,     // "e" in the UPR list
    View,     // "p" in the UPR list
    Hidden,   // an item of the WYK list
};

// The dbpar keys of the two lists of `user` for register table `table` ("swrmg").
QString uprKey(const QString& user, const QString& table);
QString wykKey(const QString& user, const QString& table);

// True when `list` (items ending with ",") holds exactly `item` (written without its comma).
bool accessListHasItem(const QString& list, const QString& item);

// The access the lists give register `id` (its key written in decimal): an UPR item first,
// then a WYK item, else ByRights.
RegisterAccess registerAccess(const QString& upr, const QString& wyk, const QString& id);

// The UPR and WYK lists for registers in the order given (the order of their names).
struct AccessLists {
    QString upr;
    QString wyk;
};
AccessLists accessLists(const std::vector<std::pair<QString, RegisterAccess>>& registers);

// Stores the two lists of one user and register table in BaseDb. A list longer than the
// 255 characters a dbpar value holds would be cut, hiding or opening registers nobody
// chose, so then nothing is stored, the user is told, and false is returned. Both lists are
// written in one transaction: a register is never left editable by the one list while the
// other still lacks its change. False too when storing fails (rolled back, then reported
// with ErrorShow("BaseParSave")).
bool ZapiszDostepRejestru(const QString& user, const QString& table, const QString& upr, const QString& wyk);
// Same, on a given database, in a transaction of its workspace `ws`.
bool saveRegisterAccess(dao::Workspace ws, dao::Database& db, const QString& user, const QString& table,
                        const QString& upr, const QString& wyk);
// The message shown when the lists do not fit.
QString accessListTooLongMessage();

// The register keys of a WYK list; nullopt when an item is not a whole number followed by
// a comma (a list nobody of this program wrote).
std::optional<QList<qint64>> parseHiddenList(const QString& wyk);

// The register picker's query `query` (a query of the register table ending in ORDER BY)
// without the condition an earlier call inserted, and with "WHERE <keyColumn> NOT IN (...)"
// before ORDER (at the end when there is no ORDER) for the registers of `wyk`. The keys enter the text as parsed numbers; a
// list that cannot be parsed hides every register rather than none.
QString sqlExcludeQuery(const QString& query, const QString& keyColumn, const QString& wyk);

// sqlExcludeQuery with the current user's WYK list for `table`, read from BaseDb; without
// a database only the earlier condition is removed.
QString sqlExcludeForCurrentUser(const QString& query, const QString& table, const QString& keyColumn);

// Applies the current user's hidden registers of `table` to a list control (ZanCombo) whose
// SQL queries that table, and refreshes the control. `keyColumn` names the table's key.
template <class ListControl>
void SqlExclude(ListControl& control, const QString& table, const QString& keyColumn)
{
    control.setSQL(sqlExcludeForCurrentUser(control.SQL(), table, keyColumn));
    control.Refresh();
}

} // namespace zz
