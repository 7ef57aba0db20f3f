// The simulation of an import: the file read line by line into a grid of cells cut to their
// columns' widths, contractor lines already in `swkon` left out when only differences are
// imported. The grid is reached through ImportCells, so the dialog's flex grid and a plain
// table (tests, benchmarks, the writers' input) are filled by the same code.
#pragma once
#include <functional>
#include <vector>
#include <QString>
#include <QStringList>

namespace dao {
class Database;
}

namespace zz {

class ImportFileReader;

// A simulation grid: row 0 the captions, column 0 the row numbers, column k the field of
// letter k (A = 1).
class ImportCells {
public:
    virtual ~ImportCells() = default;
    virtual int columnCount() const = 0;
    virtual QString caption(int column) const = 0;
    // Adds a row at the end showing `rowNumber` in column 0; returns its index.
    virtual int addRow(int rowNumber) = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
    // The rows come from a file that is no text (ImportFileReader::notText): none of them
    // may be written.
    virtual void setNotText(bool notText) = 0;
};

// The plain grid: what the writers read, and what the simulation fills without a window.
struct ImportGrid : ImportCells {
    QStringList captions;          // row 0
    std::vector<QStringList> rows; // rows 1 and below, each as wide as `captions`
    bool notText = false;          // read from a file that is no text

    // The grid of a dictionary: column 0 and the dictionary's field columns, no rows.
    static ImportGrid forDictionary(const QString& dictionary);
    int rowCount() const { return int(rows.size()) + 1; }
    // The text of (row, column), row 0 the captions; "" outside the grid.
    QString text(int row, int column) const;

    int columnCount() const override { return int(captions.size()); }
    QString caption(int column) const override { return captions.value(column); }
    int addRow(int rowNumber) override;
    void setCell(int row, int column, const QString& text) override;
    void setNotText(bool fileNotText) override { notText = fileNotText; }
};

// Stores `field` into (row, column), cut as the column's caption says (importCellText).
// True when stored; an error is reported with ErrorShow("Import komorki") and gives false.
bool ImportKomorki(ImportCells& grid, int row, int column, const QString& field);

// True when the contractor line with external number `numZew` is to be taken: always when
// `onlyDifferences` is false, the number is empty or `dictionary` is not "swkon"; otherwise
// when no row of `swkon` has that `NumZew` (compared in its stored form, bound). Errors are
// raised for the caller.
bool SprawdzRoznice(dao::Database& db, bool onlyDifferences, const QString& dictionary, const QString& numZew);

// How a simulation ended.
enum class SimulationEnd {
    EndOfFile,  // every line was read: the grid may be imported
    Stopped,    // the user stopped it
    CellFailed, // a cell could not be stored (already reported)
    ReadFailed, // the file could not be read on (the reader's error says why)
};

// What the simulation asks of its caller while it runs.
struct SimulationHooks {
    // SprawdzRoznice for the line's external number; null: every line is taken.
    std::function<bool(const QString& numZew)> takeLine;
    // After field `field` (counted from 0) of row `rowNumber` was stored.
    std::function<void(int rowNumber, int field)> progress;
    // After each taken line (the dialog scrolls and lets window events run).
    std::function<void(int gridRow)> rowDone;
    // Asked after each line, taken or skipped: true ends the simulation.
    std::function<bool()> stopRequested;
};

// Reads every line of `reader` into `grid` (which holds only its captions, or rows to be
// kept), telling it whether the file is text at all: a line with fewer than two fields is
// left out; fields past the grid's last column
// are ignored; for contractors the 17th field, as the line holds it, is the external number
// handed to takeLine. Rows are numbered from 1, counting taken lines only.
SimulationEnd simulateImport(ImportFileReader& reader, const QString& separator, ImportCells& grid,
                             bool contractors, const SimulationHooks& hooks);

} // namespace zz
