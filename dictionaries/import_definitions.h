// What the import of contractors ("swkon") and products ("swpro") reads from a file: the
// columns of its simulation grid, in file order, with the column each is written to, and the
// three parameters that apply to every imported row. Shared by the dialog and the writers.
#pragma once
#include <vector>
#include <QString>

#include "platform/vb/variant.h"

namespace zz {

// One field column of the simulation grid.
struct ImportColumn {
    QString caption; // "A.Nazwa kontrahenta* [255]": letter, name, width between brackets
    int width = 0;   // twips
    QString target;  // the column of the table the field is written to
};

// One row of the parameter sheet, as the sheet's AddParam takes it (a list editor, "COMBO").
struct ImportParameter {
    QString name;
    QString symbol;
    QString valueType;  // "NUMBER" or "TEXT"
    QString fieldName;
    QString listSource; // the list's SQL, or "LIST key;text|..."
    QString nullEntry;  // "" when the list has none
    vb::Variant startValue; // Missing when the parameter starts without a value
};

// The keys of the two dictionaries the import fills.
inline const QString ImportContractors = QStringLiteral("swkon");
inline const QString ImportProducts = QStringLiteral("swpro");

// The caption and width (twips) of column 0, the row numbers.
inline const QString ImportRowNumberCaption = QStringLiteral("  ");
inline constexpr int ImportRowNumberWidth = 450;

// The field columns A to Q of contractors, A to F of products; empty for any other key.
const std::vector<ImportColumn>& importColumns(const QString& dictionary);
// The three parameters of the dictionary, in the order of the sheet's rows 1 to 3.
const std::vector<ImportParameter>& importParameters(const QString& dictionary);

} // namespace zz
