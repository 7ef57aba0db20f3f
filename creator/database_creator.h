// Making a database of the suite and bringing an older one up to the structure of the
// schema. Both work only through the database layer, so a file is touched only after it has
// opened with its password under the exclusive lock, and an upgrade is all or nothing:
// whatever fails, the file stays as it was.
#pragma once
#include <QString>
#include <QStringList>

namespace creator {

// The path with ".mdb" appended unless it already ends so (any case).
QString withMdbExtension(const QString& path);
// The name under which a file is registered: its file name without ".mdb".
QString registeredName(const QString& path);

struct CreateOptions {
    QStringList programs{QStringLiteral("MG")}; // program codes of the suite
    bool registerFile = true;                   // add to the user's list of databases
};

// Creates a new database at withMdbExtension(path): the tables of the programs named, one
// dbprg row per program with the structure version of the schema, and one empty dbfir row;
// then, when asked, registers it (RegBaseKeySave). Never replaces an existing file.
// Returns the absolute path of the file. Throws dao::DaoError (3204 when the file exists).
QString createDatabase(const QString& path, const CreateOptions& options = {});

// What an upgrade changed, for the window and the console.
struct UpgradeReport {
    QStringList programs;   // the programs whose tables the file holds now
    QStringList changes;    // one line per added table, column, index, relation, rewritten
                            // quantity column or version row
    QStringList differences; // existing columns that differ from the schema, left as they are
};

// Brings the database at `path` up to the schema of the programs its dbprg names plus "MG":
// adds missing tables, columns, indexes and relations, rewrites the quantities a file older
// than zz::DecimalQuantitiesVersion holds as Singles as their decimals (decimal_quantities.h)
// and writes the version rows; every row is kept. A version row newer than the schema is left
// as it is. The file is held under the exclusive lock from start to end; the changes are made
// on a copy that replaces the file in one rename only when all of them succeeded, and a file
// with nothing to add is not touched at all. A file without dbprg is no database of the
// suite and is refused (3078). Throws dao::DaoError: 3031 wrong or missing password, 3045
// file in use, 3343 not a database, ...
UpgradeReport upgradeDatabase(const QString& path, const QString& password);

} // namespace creator
