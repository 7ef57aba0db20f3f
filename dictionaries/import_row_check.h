// Which simulated rows of an import may be written: they come from a text file, every
// column marked "*" in its caption holds data, and no cell holds a control character (a
// NUL, an escape: bytes of a file that is no text or was read in another encoding; a tab
// inside a field is text). The refused rows are named to the user, with the rows the
// table's own rules refuse, in one message.
#pragma once
#include <optional>
#include <QString>
#include <QStringList>

namespace zz {

struct ImportGrid;

// Why grid row `row` (1 and below the captions) may not be written, as it follows "Wiersz
// <n>: " ("kolumna A.Nazwa kontrahenta* musi zawierać dane."); nullopt when it may.
std::optional<QString> importRowRefusal(const ImportGrid& grid, int row);

// True when at least one row of `grid` may be written.
bool importHasRowToWrite(const ImportGrid& grid);

// The refused rows of one import, named one by one up to a limit and counted beyond it.
class ImportRefusals {
public:
    void add(int row, const QString& reason);
    // Rows `first` to `last` refused for one reason, named on one line.
    void addRange(int first, int last, const QString& reason);
    int count() const { return m_count; }
    // "Pominięto wierszy: <n>." followed by a line per named row, and "... i <k> dalszych."
    // for those past the limit.
    QString text() const;

private:
    QStringList m_named;
    int m_namedRows = 0; // the rows the named lines cover
    int m_count = 0;
};

// The refusals of every row of `grid` that importRowRefusal refuses (the rows of a file
// that is no text on one line).
ImportRefusals importRowRefusals(const ImportGrid& grid);

// Said when the grid holds no row at all (an empty file, a wrong separator).
QString importNoDataText();

} // namespace zz
