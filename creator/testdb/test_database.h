// Test fixture: a fresh database of the suite, made from the schema by the creator itself,
// in a folder of its own under the test process's private temporary root.
//
//   const QString path = zz::testing::makeTestDatabase();          // the tables of "MG"
//   const QString both = zz::testing::makeTestDatabase({"MG", "FA"});
#pragma once
#include <QString>
#include <QStringList>

namespace zz::testing {

// Creates the database (not registered in the user's list) and returns its absolute path.
// Every call makes a new file; they all go when the test process ends. Throws
// dao::DaoError when the file cannot be made.
QString makeTestDatabase(const QStringList& programs = {QStringLiteral("MG")},
                         const QString& fileName = QStringLiteral("test.mdb"));

} // namespace zz::testing
