// The record from which the export dialog proposes the mail recipient: a table and a key.
// Every print starts with no source; a group that knows the recipient sets it for that
// print only, so nothing of an earlier print is carried over.
#pragma once
#include <QString>

namespace zz {

// Sets the table and the key.
void RapEmailSourceSet(const QString& table, qint32 key);
// Forgets the source (empty table, key 0).
void RapEmailSourceClear();
QString RapMailTabela();
qint32 RapMailKlucz();

} // namespace zz
