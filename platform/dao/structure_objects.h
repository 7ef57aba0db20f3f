// The indexes and triggers the structure description of a file (its metadata tables) says
// it has. A repair that lost definitions with a damaged schema page makes the missing ones
// again from that description, so that the file keeps the keys and rules it was made with.
#pragma once
#include <QStringList>

namespace dao {

class Connection;

// The CREATE statements of the indexes and triggers described for the file's tables but
// missing from it. Throws DaoError when the description cannot be read.
QStringList missingStructureObjects(Connection& connection);

} // namespace dao
