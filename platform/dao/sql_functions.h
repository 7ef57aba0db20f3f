// The functions and the collation Jet SQL offers that SQLite lacks, registered on every
// connection: VB's conversion, text and date functions with VB's semantics, Jet's LIKE,
// the "&" concatenation, and the Polish collation "PL" that every text column uses.
#pragma once
#include <QStringView>

struct sqlite3;

namespace dao {

// Prepares a connection for the SQL that toSqlite() writes. Call once per connection,
// right after opening it. Registers:
//  - the collation "PL" (comparePl below);
//  - VB's built-in functions (vb::builtinFunctions(): CStr, Val, Round, IIf, Switch, Nz,
//    DateValue, Date, Format, Left, ...), overriding SQLite's functions of the same name and
//    argument count (round, trim, iif, date(), ...); dates come back as the stored ISO text;
//  - jet_concat(a, ...) for "&", jet_intdiv(a, b) for "\" and jet_mod(a, b) for Mod;
//  - jet_add(a, b) for "+" where an operand may be text: texts join (Null stays Null), a
//    numeric text adds to a number, an ISO date plus a number gives the date that many
//    days later;
//  - jet_cadd, jet_csub, jet_cmul (a, b) and the aggregates jet_cur_sum, jet_cur_avg (x):
//    Currency arithmetic, exact to four decimal places (vb::Currency), the result a real;
//  - jet_datetext(d): a date stored as ISO text printed as the regional short date (with
//    its time of day when it has one), as "&" and CStr print dates;
//  - like(pattern, text) with Jet's wildcards, so LIKE and NOT LIKE follow Jet on this
//    connection ("%" and "_" are ordinary characters); LIKE ... ESCAPE and GLOB keep
//    SQLite's meaning.
// A VB run-time error inside a function fails the statement with VB's description.
// Double-quoted strings are turned off for DML (SQLITE_DBCONFIG_DQS_DML), so that an unknown
// "name" fails instead of reading as text.
void registerJetExtensions(sqlite3* db);

// Polish alphabetical order without case (a ą b c ć d e ę ... z ź ż): negative, zero or
// positive as a sorts before, equal to or after b. The same order as COLLATE PL.
int comparePl(QStringView a, QStringView b);

} // namespace dao
