// The list controls read their rows through this small interface instead of the database
// layer itself, so that the control library carries no dependency on the program's
// database code. The program hands a list control an implementation over its open
// database; tests hand it a fake.
#pragma once
#include <memory>
#include <QString>

#include "platform/vb/variant.h"

namespace zan {

// One open, forward-only statement. Field values keep their type (a date stays a date,
// Null stays Null). Any failure is reported by throwing (typically a vb::VbError).
class RowCursor {
public:
    virtual ~RowCursor() = default;
    // True when the statement returned at least one row.
    virtual bool hasRows() const = 0;
    // True once the cursor stands past the last row.
    virtual bool atEnd() const = 0;
    // Moves to the next row.
    virtual void next() = 0;
    // Number of columns of the statement.
    virtual int fieldCount() const = 0;
    // The value of column `field` (0-based) in the current row.
    virtual vb::Variant value(int field) const = 0;
    // The DAO type code of column `field` (dao::DataType numbering).
    virtual int fieldType(int field) const = 0;
};

// A database a list control may query. open() runs exactly one read-only statement and
// refuses (throws) anything else; the cursor releases the statement when destroyed.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual std::unique_ptr<RowCursor> open(const QString& sql) = 0;
};

} // namespace zan
