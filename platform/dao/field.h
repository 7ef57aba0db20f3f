// One column of a recordset's current record (DAO Field): its value as a VB Variant, its
// Jet type and the rules of the table column it comes from.
#pragma once
#include <memory>
#include <QByteArray>
#include <QString>

#include "platform/dao/table_def.h"
#include "platform/vb/variant.h"

namespace dao {

namespace detail { struct RecordsetState; }

class Field {
public:
    Field() = default;

    // The value in the current record (the edit buffer during AddNew or Edit). Raises 3021
    // without a current record, 3167 on a deleted one, 3420 once the recordset is closed.
    vb::Variant Value() const;
    // Sets the value in the edit buffer, converted to the field's type (3421 when it cannot
    // be). Raises 3020 outside AddNew and Edit.
    void setValue(const vb::Variant& value);
    Field& operator=(const vb::Variant& value) { setValue(value); return *this; }

    QString Name() const;
    // The field's place in its recordset's Fields, from 0.
    int OrdinalPosition() const { return m_index; }
    DataType Type() const;
    long Size() const;
    QString SourceTable() const;
    QString SourceField() const;
    bool Required() const;
    bool AllowZeroLength() const;
    QString ValidationText() const;

    // Long binary and memo data in pieces: GetChunk reads `bytes` bytes from `offset`;
    // AppendChunk adds to the edit buffer (the first call after AddNew/Edit replaces).
    QByteArray GetChunk(long offset, long bytes) const;
    void AppendChunk(const QByteArray& data);
    long FieldSize() const; // the length of the current long value in bytes

private:
    friend class Recordset;
    Field(std::shared_ptr<detail::RecordsetState> rs, int index) : m_rs(std::move(rs)), m_index(index) {}
    std::shared_ptr<detail::RecordsetState> m_rs;
    int m_index = -1;
};

} // namespace dao
