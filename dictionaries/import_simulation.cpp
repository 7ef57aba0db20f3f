// The simulation loop, its cell store and its test of external numbers.
#include "dictionaries/import_simulation.h"

#include "app/shell/error_show.h"
#include "dictionaries/import_definitions.h"
#include "dictionaries/import_file.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace zz {

// Column 0 holds the row numbers and the field columns follow, so caption index = file field index
// + 1. An unknown dictionary gets only the row-number column.
ImportGrid ImportGrid::forDictionary(const QString& dictionary)
{
    ImportGrid grid;
    grid.captions << ImportRowNumberCaption;
    for (const ImportColumn& column : importColumns(dictionary))
        grid.captions << column.caption;
    return grid;
}

// Row 0 is the captions, and rows 1..n map to rows[row-1]. Through value(), an out-of-range row or
// column gives an empty string.
QString ImportGrid::text(int row, int column) const
{
    if (row == 0)
        return captions.value(column);
    if (row < 0 || row > int(rows.size()))
        return QString();
    return rows[size_t(row - 1)].value(column);
}

// Every new row gets one cell per caption, all empty except its number in column 0. The returned
// grid row is rows.size(), so the first row added is row 1.
int ImportGrid::addRow(int rowNumber)
{
    QStringList row;
    row.resize(captions.size());
    if (!row.isEmpty())
        row[0] = QString::number(rowNumber);
    rows.push_back(std::move(row));
    return int(rows.size());
}

void ImportGrid::setCell(int row, int column, const QString& text)
{
    if (row == 0) {
        captions[column] = text;
        return;
    }
    // rows.at throws std::out_of_range for a row not yet added.
    QStringList& cells = rows.at(size_t(row - 1));
    cells[column] = text;
}

// The field is cut to the width in its column's caption. Any exception is shown through ErrorShow
// and becomes false, which simulateImport returns as CellFailed.
bool ImportKomorki(ImportCells& grid, int row, int column, const QString& field)
{
    try {
        grid.setCell(row, column, importCellText(field, importColumnWidth(grid.caption(column))));
        return true;
    } catch (...) {
        ErrorShow(QStringLiteral("Import komorki"));
    }
    return false;
}

// Keeps the line (true) in every case except one: only-differences mode is on, for contractors,
// with a non-empty external number that swkon already holds.
bool SprawdzRoznice(dao::Database& db, bool onlyDifferences, const QString& dictionary, const QString& numZew)
{
    if (!onlyDifferences || numZew.isEmpty() || dictionary != ImportContractors)
        return true;
    // Compared with what a written row would hold: the number as its cell keeps it, in the
    // width of the column.
    const QString stored = importCellText(numZew, importColumnWidth(importColumns(ImportContractors).back().caption));
    // The number is passed as a parameter, not joined into the SQL.
    dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT Indkon FROM swkon WHERE NumZew = ?"),
                                         dao::RecordsetType::ForwardOnly, 0, {stored});
    const bool none = rs.Eof();
    rs.Close();
    return none;
}

SimulationEnd simulateImport(ImportFileReader& reader, const QString& separator, ImportCells& grid,
                             bool contractors, const SimulationHooks& hooks)
{
    // Field 16 is the 17th field. A contractor line with 16 or fewer fields, and any product line,
    // hands an empty number to takeLine.
    constexpr int ExternalNumberField = 16; // column Q
    grid.setNotText(reader.notText());
    int rowNumber = 1;
    while (std::optional<QString> line = reader.nextLine()) {
        const QStringList fields = splitImportLine(*line, separator);
        // Lines with fewer than two fields, such as empty lines or lines cut with the wrong
        // separator, are skipped without using up a row number.
        if (fields.size() >= 2) {
            // The cap uses columnCount() - 2 because column 0 holds row numbers and field i goes
            // to column i+1. With the row-number column plus 17 field columns (18 in all), last is
            // at most 16. Extra fields are ignored, and missing ones leave their cells empty.
            const int last = std::min(int(fields.size()) - 1, grid.columnCount() - 2);
            const QString numZew =
                contractors && fields.size() > ExternalNumberField ? fields.at(ExternalNumberField) : QString();
            // Without a takeLine hook, every line is taken.
            if (!hooks.takeLine || hooks.takeLine(numZew)) {
                const int row = grid.addRow(rowNumber);
                for (int i = 0; i <= last; ++i) {
                    if (!ImportKomorki(grid, row, i + 1, fields.at(i)))
                        return SimulationEnd::CellFailed;
                    if (hooks.progress)
                        hooks.progress(rowNumber, i);
                }
                if (hooks.rowDone)
                    hooks.rowDone(row);
                // Only taken lines are numbered, so a refused line leaves no gap.
                ++rowNumber;
            }
        }
        // Checked after every line, taken or not. A stop keeps the rows already added.
        if (hooks.stopRequested && hooks.stopRequested())
            return SimulationEnd::Stopped;
    }
    // nextLine gives nullopt both at the end and on an error; failed() tells which.
    return reader.failed() ? SimulationEnd::ReadFailed : SimulationEnd::EndOfFile;
}

} // namespace zz
