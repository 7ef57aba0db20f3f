// A database whose list of tables (its schema b-tree) has a damaged page cannot be opened
// at all: SQLite reads the whole list first. For a repair, a working copy of such a file
// is made readable again by leaving the damaged pages out of the list's root page, so that
// the tables whose definitions sit on sound pages can still be read.
#pragma once
#include <QString>

namespace dao {

// True when the list of tables of the file at `path` can be read (opened with the schema
// checks relaxed, so a definition that lost its table does not count as damage).
bool schemaReadable(const QString& path);

// Drops from the root page of the schema of the working copy `path` each child page whose
// definitions cannot be read. Answers how many pages were dropped; -1 when the root page
// itself is damaged or is not an interior page (nothing was changed then).
int dropUnreadableSchemaPages(const QString& path);

} // namespace dao
