/*
 * Shared helpers for reading and writing master-data rows. writeStampedRecord opens a recordset on
 * the row with the given key, starts an add or an edit, and lets the caller's `fill` set the
 * columns. It then writes the user and time stamps and runs rstCheckMessage before Update, so a
 * refused row never reaches the table.
 */
#include "masterdata/stored_fields.h"

#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "platform/vb/functions.h"

namespace zz {

QString fieldText(const dao::Recordset& rs, const QString& name)
{
    return RstToText(rs.Fields(name)).toString();
}

vb::Variant storedText(const QString& text)
{
    return EmptyToNull(vb::Variant(text));
}

vb::Variant storedValue(const vb::Variant& value)
{
    // Missing becomes Null here instead of being passed on to EmptyToNull.
    if (value.isMissing())
        return vb::Variant::null();
    return EmptyToNull(value);
}

std::optional<QString> writeStampedRecord(dao::Database& db, const QString& table, const QString& keyColumn,
                                          const QString& checkCode, bool isNew, qint32& key, const QString& userId,
                                          const std::function<void(dao::Recordset&)>& fill)
{
    // Table and column come from the record's own code, never from input.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ")
                                             + keyColumn + QStringLiteral(" = ?"),
                                         dao::RecordsetType::Dynaset, 0, {vb::Variant(isNew ? 0 : key)});
    // A new row opens the query with key 0 and is only added to. An edit needs the row `key` to
    // exist, or the error propagates.
    if (isNew)
        rs.AddNew();
    else
        rs.Edit();
    // `fill` runs first, so the stamps below override any Indoso or Datazap it sets.
    fill(rs);
    rs[QStringLiteral("Indoso")] = storedText(userId);
    rs[QStringLiteral("Datazap")] = vb::Now();
    if (std::optional<QString> refusal = rstCheckMessage(db, rs, checkCode)) {
        // CancelUpdate drops the pending AddNew or Edit, so a refused row leaves the table
        // unchanged.
        rs.CancelUpdate();
        rs.Close();
        return refusal;
    }
    rs.Update();
    if (isNew) {
        // After Update a DAO recordset does not stand on the added row. Moving to LastModified
        // lets its AutoNumber key be read.
        rs.setBookmark(rs.LastModified());
        key = rs.value(keyColumn).toLong();
    }
    rs.Close();
    return std::nullopt;
}

} // namespace zz
