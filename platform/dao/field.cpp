// Reading and writing one field of a recordset's current record.
#include "platform/dao/field.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_state.h"
#include "platform/dao/value_codec.h"

namespace dao {

using namespace detail;

namespace detail {
const std::vector<vb::Variant>& currentRow(RecordsetState& rs);
}

namespace {

// Every accessor calls this first. A Field with no recordset state (a default-constructed one)
// raises VB error 91. A closed recordset, or a missing or closed database, raises ObjectInvalid,
// so later lines never index into a dead recordset.
RecordsetState& checked(const std::shared_ptr<RecordsetState>& rs)
{
    if (!rs)
        throw vb::VbError(91, FieldSource, QStringLiteral("Object variable or With block variable not set"));
    if (!rs->open || !rs->database || !rs->database->open)
        raise(err::ObjectInvalid, FieldSource);
    return *rs;
}

// Null and Empty give zero bytes, and a binary value gives its own bytes. Any other value is
// turned to text and encoded as UTF-8, so the text "zł" counts 3 bytes.
QByteArray bytesOf(const vb::Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return {};
    if (v.holds<QByteArray>())
        return v.get<QByteArray>();
    return v.toString().toUtf8();
}

} // namespace

vb::Variant Field::Value() const
{
    RecordsetState& rs = checked(m_rs);
    // During AddNew or Edit the edit buffer is read instead of the stored row, so a value set
    // earlier is seen here before Update.
    if (rs.editMode != EditMode::None)
        return rs.buffer[size_t(m_index)];
    return currentRow(rs)[size_t(m_index)];
}

void Field::setValue(const vb::Variant& value)
{
    RecordsetState& rs = checked(m_rs);
    // Outside AddNew or Edit there is no buffer to write into.
    if (rs.editMode == EditMode::None)
        raise(err::UpdateWithoutEdit, FieldSource);
    const ColumnInfo& c = rs.columns[size_t(m_index)];
    // The value is converted to the column's type before it is stored.
    rs.buffer[size_t(m_index)] = convertForField(value, c.type, FieldSource);
    // The dirty flag also tells AppendChunk whether this field was already written since AddNew or
    // Edit.
    rs.dirty[size_t(m_index)] = true;
}

QString Field::Name() const { return checked(m_rs).columns[size_t(m_index)].name; }
DataType Field::Type() const { return checked(m_rs).columns[size_t(m_index)].type; }
long Field::Size() const { return checked(m_rs).columns[size_t(m_index)].size; }
QString Field::SourceTable() const { return checked(m_rs).columns[size_t(m_index)].table; }
QString Field::SourceField() const { return checked(m_rs).columns[size_t(m_index)].origin; }
bool Field::Required() const { return checked(m_rs).columns[size_t(m_index)].required; }
bool Field::AllowZeroLength() const { return checked(m_rs).columns[size_t(m_index)].allowZeroLength; }
QString Field::ValidationText() const { return checked(m_rs).columns[size_t(m_index)].validationText; }

QByteArray Field::GetChunk(long offset, long bytes) const
{
    // An offset past the end is not refused: mid then yields an empty array.
    if (offset < 0 || bytes < 0)
        raise(err::InvalidOperation, FieldSource);
    return bytesOf(Value()).mid(offset, bytes);
}

void Field::AppendChunk(const QByteArray& data)
{
    RecordsetState& rs = checked(m_rs);
    if (rs.editMode == EditMode::None)
        raise(err::UpdateWithoutEdit, FieldSource);
    const ColumnInfo& c = rs.columns[size_t(m_index)];
    // The first chunk after AddNew or Edit replaces the value, later ones add to it.
    QByteArray bytes = rs.dirty[size_t(m_index)] ? bytesOf(rs.buffer[size_t(m_index)]) : QByteArray();
    bytes += data;
    // Text and memo columns keep the gathered bytes decoded from UTF-8 as text; other columns keep
    // the raw bytes.
    rs.buffer[size_t(m_index)] = c.type == DataType::Memo || c.type == DataType::Text
                                     ? vb::Variant(QString::fromUtf8(bytes))
                                     : vb::Variant(bytes);
    rs.dirty[size_t(m_index)] = true;
}

long Field::FieldSize() const
{
    // The length is counted on bytesOf's result, so text is measured in UTF-8 bytes, not
    // characters.
    return long(bytesOf(Value()).size());
}

} // namespace dao
