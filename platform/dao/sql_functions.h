// The functions and the collation Jet SQL offers that SQLite lacks, registered on every
// connection: VB's conversion, text and date functions with VB's semantics, Jet's LIKE,
// the "&" concatenation, and the Polish collation "PL" that every text column uses.
#pragma once
#include <QStringView>

struct sqlite3;

namespace dao {

// Registers the collation "PL" and the Jet functions on a connection. Call once per
// connection, right after opening it.
void registerJetExtensions(sqlite3* db);

// Polish alphabetical order without case (a ą b c ć d e ę ... z ź ż): negative, zero or
// positive as a sorts before, equal to or after b. The same order as COLLATE PL.
int comparePl(QStringView a, QStringView b);

} // namespace dao
