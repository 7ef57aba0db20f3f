// The report parameter table: the rows of the parameter sheet of the group the print dialog
// lists now, in the order the catalogue added them. The record sources and the report texts
// read a row by its position, so element 0 is always present and carries nothing.
#pragma once
#include <vector>
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

// One row of the parameter sheet.
struct RapPar {
    bool Zapamietaj = false;     // the value is remembered per dialog caption
    QString nazwa;               // caption; also the remembered value's name
    QString Symbol;              // "WHERE", "ORDER", "SORT", "PARAM" or empty
    QString ControlType;         // "COMBO", "TEXT", "NUMBER", "DATE", "CLICK"
    QString ValueText;           // the value as the sheet shows it (filled by reading back)
    vb::Variant Value = vb::Variant::missing(); // Null or Missing: no value
    QString ValueType;           // "TEXT", "NUMBER", "DATE", "NUMDOK"; others give no condition
    qint16 TextLength = 0;
    QString FieldName;           // SQL expression of a "WHERE" row
    QString Operator;            // "=" when empty
    QString ComboSQL;            // the list of a "COMBO" row
    QString ComboNullValue;      // text of the list's empty entry
    float MinValue = 0;
    float MaxValue = 0;
    vb::Variant NumDokKlucz = vb::Variant::missing(); // "NUMDOK" only
    QString NumDokTabela;
    QString NumDokKluczTabela;
};

// The table: element 0 and then rows 1 ... n.
std::vector<RapPar>& RapParList();
// Empties the table back to element 0 alone.
void RapParClear();
// True when the table has at least one row.
bool RapParExists();
// Number of rows (element 0 not counted).
int RapParCount();
// Appends `row` (its ValueText emptied) as the last row.
void RapParAdd(RapPar row);

} // namespace zz
