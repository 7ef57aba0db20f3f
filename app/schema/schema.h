// The structure of a database of the suite, defined once: every table with its columns,
// types, widths, keys, indexes and relations, grouped by the program of the suite that owns
// it. The creator makes and upgrades files from it; tests compare files against it.
#pragma once
#include "platform/dao/table_def.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace zz {

struct StructureVersion {
    int major = 0;
    int minor = 0;
};

// The structure version this program needs and the creator writes: the program's own
// major and minor version.
extern const StructureVersion SchemaVersion;

// A program of the suite whose tables a database may hold; its row in dbprg.
struct SchemaProgram {
    QString code;             // "MG", "FA", "SP", "ZM"
    QString name;             // dbprg.Nazwa
    StructureVersion version; // dbprg.VerMajor, VerMinor as the creator writes them
};

// "MG" (this program), "FA", "SP", "ZM", in this order.
const std::vector<SchemaProgram>& schemaPrograms();
// The program of that code (compared without case), or nullptr.
const SchemaProgram* schemaProgram(const QString& code);

// The tables of a database that serves the programs named: the tables every database holds
// followed by those of each program named (codes without case; unknown codes add nothing,
// and "FA" with "SP" adds the sales tables once). Referenced tables come before the tables
// that refer to them.
std::vector<dao::TableDef> schemaTables(const QStringList& programs);
// Every table the schema knows, of all programs.
const std::vector<dao::TableDef>& allSchemaTables();
// The definition of one table (name without case), or nullptr.
const dao::TableDef* schemaTable(const QString& name);

// The relations between the tables of schemaTables(programs): only those whose two tables
// are both present.
std::vector<dao::RelationDef> schemaRelations(const QStringList& programs);

// What an upgrade writes into a column it adds to a table that already holds rows, so that
// those rows read as they did before the column existed. `statement` fills the column of
// every row; it may read any column the file had before the upgrade. A column added without
// a fill stays Null in the rows already there.
struct ColumnFill {
    QString table;
    QString field;
    QString statement;
};
// The fills of every table, in the order an upgrade runs them.
const std::vector<ColumnFill>& schemaColumnFills();

// A column of a table.
struct SchemaColumn {
    QString table;
    QString field;
};
// The columns of this program's tables that hold quantities (decimals of three places):
// the lines' and lots' quantities and the stocktaking sheets' counts.
const std::vector<SchemaColumn>& schemaQuantityColumns();
// The structure version from which this program stores a quantity as its decimal. Earlier
// versions stored the Single of its 7-digit decimal (50000.69921875 for 50 000,7): an upgrade
// of such a file rewrites the quantity columns as the decimals they stand for.
extern const StructureVersion DecimalQuantitiesVersion;

} // namespace zz
