// Test helper: checks that a database file holds exactly the structure of the schema for
// some programs of the suite, as the database layer reads it back (TableDefs, Relations).
#pragma once
#include <QString>
#include <QStringList>

namespace zz::testing {

// Fails the running test (non-fatally) for every table, column, column rule, index or
// relation of the file that differs from the schema of `programs`, and for every table the
// file has beyond it.
void expectSchemaStructure(const QString& path, const QStringList& programs,
                           const QString& password = QString());

} // namespace zz::testing
