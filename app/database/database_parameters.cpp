// dbpar is shared by every copy of the program that has the database open, so a missing
// row may be added by two copies at once: the second insert meets the key of the first and
// simply reads (or overwrites) that row instead of failing.
#include "app/database/database_parameters.h"

#include <optional>

#include "app/database/recordset_closer.h"
#include "app/shell/error_show.h"
#include "platform/dao/dao_error.h"
#include "platform/dao/database.h"

namespace zz {

namespace {

// The stored value of `key`, nullopt when there is no row. A Null value raises 94.
std::optional<QString> storedValue(dao::Database& db, const QString& key)
{
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Wartosc FROM dbpar WHERE Indpar = ?"),
                                         dao::RecordsetType::Snapshot, 0, {key});
    RecordsetCloser closer(rs);
    if (rs.Eof())
        return std::nullopt;
    return rs.Fields(0).Value().toString();
}

// Adds the row; false when another copy added the key first.
bool insertValue(dao::Database& db, const QString& key, const QString& value)
{
    try {
        db.Execute(QStringLiteral("INSERT INTO dbpar (Indpar, Wartosc) VALUES (?, ?)"), dao::dbFailOnError,
                   {key, value});
        return true;
    } catch (const dao::DaoError& e) {
        if (e.number() == dao::err::DuplicateKey)
            return false;
        throw;
    }
}

long updateValue(dao::Database& db, const QString& key, const QString& value)
{
    return db.Execute(QStringLiteral("UPDATE dbpar SET Wartosc = ? WHERE Indpar = ?"), dao::dbFailOnError,
                      {value, key});
}

} // namespace

QString BaseParRead(dao::Database& db, const QString& key, const QString& defaultValue)
{
    const QString k = key.left(ParKeyWidth);
    try {
        if (std::optional<QString> stored = storedValue(db, k))
            return *stored;
        if (!db.Updatable())
            return defaultValue; // an archive opened read-only: nothing may be written
        insertValue(db, k, defaultValue.left(ParValueWidth));
        if (std::optional<QString> stored = storedValue(db, k))
            return *stored;
        dao::raise(dao::err::NoCurrentRecord, QStringLiteral("DAO.Recordset"));
    } catch (...) {
        ErrorShow(QStringLiteral("BaseParRead"));
    }
    return {};
}

QString lookupBasePar(dao::Database& db, const QString& key, const QString& defaultValue)
{
    return storedValue(db, key.left(ParKeyWidth)).value_or(defaultValue);
}

void storeBasePar(dao::Database& db, const QString& key, const QString& value)
{
    const QString k = key.left(ParKeyWidth);
    const QString v = value.left(ParValueWidth);
    if (updateValue(db, k, v) == 0 && !insertValue(db, k, v))
        updateValue(db, k, v);
}

bool BaseParSave(dao::Database& db, const QString& key, const QString& value)
{
    try {
        storeBasePar(db, key, value);
        return true;
    } catch (...) {
        ErrorShow(QStringLiteral("BaseParSave"));
    }
    return false;
}

bool BasePrgExists(dao::Database& db, const QString& code)
{
    try {
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indprg FROM dbprg WHERE Indprg = ?"),
                                             dao::RecordsetType::Snapshot, 0, {code});
        RecordsetCloser closer(rs);
        return !rs.Eof();
    } catch (...) {
        return false;
    }
}

} // namespace zz
