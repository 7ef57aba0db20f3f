// The structure of a table as the database layer stores and reports it: Jet column types
// and their rules (width, Required, AllowZeroLength, ValidationText), indexes and
// relations. The schema of the program is written in these terms once; the creator makes
// and upgrades files from it, and TableDefs read it back from the file's own metadata.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace dao {

// DAO DataTypeEnum codes, as Field.Type reports them.
enum class DataType : int {
    Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5, Single = 6, Double = 7,
    Date = 8, Binary = 9, Text = 10, LongBinary = 11, Memo = 12, Guid = 15, BigInt = 16,
};

struct FieldDef {
    QString name;
    DataType type = DataType::Text;
    int size = 0;                 // Text: the width in characters; 0 for the other types
    bool autoIncrement = false;   // AutoNumber (Long)
    bool required = false;
    bool allowZeroLength = false;
    QString validationText{};      // tables may leave the last two out
    QString defaultValue{};        // a Jet default expression, empty for none
};

struct IndexDef {
    QString name;
    QStringList fields;           // in key order; a leading '-' sorts that field descending
    bool primary = false;
    bool unique = false;
    // A condition that limits the index to the rows it holds for (an SQL condition on the
    // table's columns, "Ilosc = 0"): only a statement with the same condition uses it, so it
    // changes no other statement's plan. Empty: every row.
    QString where{};
};

// Rows of `foreignTable` refer to `table`; deleting a referenced row fails (3200) unless
// cascadeDelete, adding a row without its referenced row fails (3201).
struct RelationDef {
    QString name;
    QString table;
    QStringList fields;
    QString foreignTable;
    QStringList foreignFields;
    bool cascadeDelete = false;
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;

    // The field or index of that name compared without case; nullptr when there is none.
    const FieldDef* field(const QString& fieldName) const;
    const IndexDef* index(const QString& indexName) const;
    // The fields of the primary index, empty when the table has none.
    QStringList primaryKey() const;
};

} // namespace dao
