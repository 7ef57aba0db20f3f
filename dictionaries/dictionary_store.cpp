// The one-row work of the dictionary windows. No transaction: each save or delete is one
// row written by one statement, and RstCheck's message is shown before anything is written.
#include "dictionaries/dictionary_store.h"

#include "app/database/record_check.h"
#include "app/database/record_values.h"
#include "app/database/recordset_closer.h"
#include "app/database/user_rights.h"
#include "platform/dao/database.h"
#include "platform/vb/functions.h"

#include <QStringList>

namespace zz {

namespace {

// The row of the dictionary whose key equals `key`, every part bound as a parameter.
dao::Recordset openRow(dao::Database& db, const DictionaryDefinition& def, const DictionaryKey& key,
                       dao::RecordsetType type)
{
    // There is one "column = ?" term per key column, in keyColumns() order, so the parameters line
    // up with key.parts by position.
    QStringList terms;
    for (const QString& column : def.keyColumns())
        terms << column + QStringLiteral(" = ?");
    dao::Parameters parameters(key.parts.begin(), key.parts.end());
    // The parameter list is resized to the number of terms. Missing key parts are padded with
    // Null, and parts beyond the key columns are dropped.
    parameters.resize(terms.size(), vb::Variant::null());
    // Only values are bound; the table and column names come from the definition and are
    // concatenated into the SQL.
    return db.OpenRecordset(QStringLiteral("SELECT * FROM ") + def.table + QStringLiteral(" WHERE ")
                                + terms.join(QStringLiteral(" AND ")),
                            type, 0, parameters);
}

// A key part as a new row stores it.
vb::Variant storedKeyPart(const DictionaryDefinition& def, const vb::Variant& part)
{
    // For a typed text key, empty text goes through EmptyToNull. Any other key kind turns an Empty
    // part into Null and passes every other value through.
    if (def.keyKind == DictionaryKeyKind::TypedText)
        return EmptyToNull(part);
    return part.isEmpty() ? vb::Variant::null() : part;
}

vb::Variant storedValue(DictionaryFieldKind kind, const vb::Variant& value)
{
    switch (kind) {
    case DictionaryFieldKind::Text: return EmptyToNull(value);
    case DictionaryFieldKind::Number: return value.isEmpty() ? vb::Variant::null() : value;
    // A flag becomes a Boolean. Both Null and Empty give False; for example, a missing value in
    // `values` stores False.
    case DictionaryFieldKind::Flag: return vb::Variant(!value.isNull() && !value.isEmpty() && value.toBool());
    case DictionaryFieldKind::Choice: return value.isEmpty() ? vb::Variant::null() : value;
    case DictionaryFieldKind::RichText: return EmptyToNull(value);
    }
    // This is reached only for a kind outside the enum, which is stored unchanged.
    return value;
}

} // namespace

vb::Variant listLookupKey(const DictionaryDefinition& def, const vb::Variant& listValue, bool listHasValues)
{
    // A text key never returns Null: a Null or Empty list value becomes the empty text.
    if (def.keyKind == DictionaryKeyKind::TypedText)
        return vb::Variant(listValue.isNull() || listValue.isEmpty() ? QString() : listValue.toString());
    // A list without rows, or with no value, gives the 32-bit 0 instead of its own value.
    if (!listHasValues || listValue.isNull())
        return vb::Variant(std::int32_t(0));
    return listValue;
}

vb::Variant keyBoxKey(const DictionaryDefinition& def, const QString& keyText)
{
    switch (def.keyKind) {
    case DictionaryKeyKind::TypedText: return vb::Variant(keyText);
    // CDbl raises vb error 13 for empty or non-numeric text. Val does not raise; for an assigned
    // key it gives 0 for the empty box of a new entry.
    case DictionaryKeyKind::TypedNumber: return vb::CDbl(vb::Variant(keyText));
    case DictionaryKeyKind::Assigned: return vb::Val(vb::Variant(keyText));
    }
    return vb::Variant(keyText);
}

std::optional<DictionaryEntry> readDictionaryEntry(dao::Database& db, const DictionaryDefinition& def,
                                                   const DictionaryKey& lookupKey)
{
    // A snapshot is enough for reading. The closer closes the recordset on both returns.
    dao::Recordset rs = openRow(db, def, lookupKey, dao::RecordsetType::Snapshot);
    RecordsetCloser closer(rs);
    if (rs.Eof())
        return std::nullopt;
    DictionaryEntry entry;
    // The key is read from def.keyColumn on its own, besides every key column in keyParts.
    entry.key = RstToText(rs.Fields(def.keyColumn));
    for (const QString& column : def.keyColumns())
        entry.keyParts.push_back(RstToText(rs.Fields(column)));
    for (const DictionaryField& field : def.fields)
        entry.values.push_back(RstToText(rs.Fields(field.column)));
    return entry;
}

DictionarySaveResult saveDictionaryEntry(dao::Database& db, const DictionaryDefinition& def, bool isNew,
                                         const QString& keyText, const std::vector<vb::Variant>& values)
{
    // Rights are checked before keyBoxKey runs. A reader who submits a typed-number key that is no
    // number therefore gets NotAllowed, not vb error 13.
    if (RightsReadOnly(QString(), 0))
        return {};
    return saveDictionaryEntry(db, def, isNew, DictionaryKey(keyBoxKey(def, keyText)), values);
}

DictionarySaveResult saveDictionaryEntry(dao::Database& db, const DictionaryDefinition& def, bool isNew,
                                         const DictionaryKey& key, const std::vector<vb::Variant>& values)
{
    DictionarySaveResult result;
    if (RightsReadOnly(QString(), 0))
        return result;
    // The row is opened by its key even for a new entry; AddNew adds to that dynaset. For an edit,
    // the row found is the one Edit changes.
    dao::Recordset rs = openRow(db, def, key, dao::RecordsetType::Dynaset);
    RecordsetCloser closer(rs);
    if (isNew) {
        rs.AddNew();
        // Only typed keys are written; an assigned key is left for the database. A key column
        // without a matching part gets an Empty Variant, which storedKeyPart turns into Null.
        if (def.typedKey()) {
            const std::vector<QString> columns = def.keyColumns();
            for (std::size_t i = 0; i < columns.size(); ++i)
                rs.Fields(columns[i]).setValue(
                    storedKeyPart(def, i < key.parts.size() ? key.parts[i] : vb::Variant()));
        }
    } else {
        rs.Edit();
    }
    for (std::size_t i = 0; i < def.fields.size(); ++i)
        rs.Fields(def.fields[i].column).setValue(storedValue(def.fields[i].kind, i < values.size() ? values[i] : vb::Variant()));
    if (!RstCheck(db, rs, def.code())) {
        // RstCheck runs before Update. On refusal, CancelUpdate drops the pending AddNew or Edit,
        // so nothing is written.
        rs.CancelUpdate();
        result.status = DictionarySaveStatus::Refused;
        return result;
    }
    rs.Update();
    // The recordset is moved to the row just stored, so the key is read as the database holds it,
    // including a key the database assigned.
    rs.setBookmark(rs.LastModified());
    result.key = rs.Fields(def.keyColumn).Value();
    result.status = DictionarySaveStatus::Stored;
    return result;
}

bool deleteDictionaryEntry(dao::Database& db, const DictionaryDefinition& def, const DictionaryKey& lookupKey)
{
    if (RightsReadOnly(QString(), 0))
        return false;
    dao::Recordset rs = openRow(db, def, lookupKey, dao::RecordsetType::Dynaset);
    RecordsetCloser closer(rs);
    // Delete acts on the row openRow positioned on. True means only that the user had rights;
    // errors from Delete are raised, not returned.
    rs.Delete();
    return true;
}

} // namespace zz
