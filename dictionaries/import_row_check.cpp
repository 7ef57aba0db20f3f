// The row checks of an import and the naming of the rows refused.
#include "dictionaries/import_row_check.h"

#include <algorithm>

#include "dictionaries/import_simulation.h"

namespace zz {
namespace {

// Refused rows named one by one in a message; the rest are counted.
constexpr int RefusedRowsNamed = 20;

// The caption without the width in brackets: "A.Nazwa kontrahenta* [255]" -> "A.Nazwa
// kontrahenta*".
QString captionWithoutWidth(const QString& caption)
{
    const qsizetype bracket = caption.indexOf(QLatin1Char('['));
    return (bracket < 0 ? caption : caption.left(bracket)).trimmed();
}

bool requiredColumn(const QString& caption)
{
    return captionWithoutWidth(caption).endsWith(QLatin1Char('*'));
}

// A tab is part of a field when it does not separate the fields; every other control
// character (C0, DEL, and the C1 range that bytes undefined in Windows-1250 decode to) is no
// text.
bool holdsControlCharacter(const QString& cell)
{
    return std::any_of(cell.begin(), cell.end(), [](QChar c) {
        return c.category() == QChar::Other_Control && c != QLatin1Char('\t');
    });
}

QString notTextReason()
{
    return QStringLiteral("plik nie jest plikiem tekstowym (zawiera bajty zerowe).");
}

} // namespace

std::optional<QString> importRowRefusal(const ImportGrid& grid, int row)
{
    if (grid.notText)
        return notTextReason();
    for (int column = 1; column < grid.columnCount(); ++column)
        if (holdsControlCharacter(grid.text(row, column)))
            return QStringLiteral("kolumna ") + captionWithoutWidth(grid.caption(column))
                   + QStringLiteral(" zawiera znaki sterujące (plik nie jest tekstem lub ma inne kodowanie).");
    for (int column = 1; column < grid.columnCount(); ++column)
        if (requiredColumn(grid.caption(column)) && grid.text(row, column).trimmed().isEmpty())
            return QStringLiteral("kolumna ") + captionWithoutWidth(grid.caption(column)) + QStringLiteral(" musi zawierać dane.");
    return std::nullopt;
}

bool importHasRowToWrite(const ImportGrid& grid)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (!importRowRefusal(grid, row))
            return true;
    return false;
}

void ImportRefusals::add(int row, const QString& reason)
{
    if (m_named.size() < RefusedRowsNamed) {
        m_named << QStringLiteral("Wiersz %1: %2").arg(row).arg(reason);
        ++m_namedRows;
    }
    ++m_count;
}

void ImportRefusals::addRange(int first, int last, const QString& reason)
{
    if (first == last) {
        add(first, reason);
        return;
    }
    if (m_named.size() < RefusedRowsNamed) {
        m_named << QStringLiteral("Wiersze %1-%2: %3").arg(first).arg(last).arg(reason);
        m_namedRows += last - first + 1;
    }
    m_count += last - first + 1;
}

QString ImportRefusals::text() const
{
    QString text = QStringLiteral("Pominięto wierszy: %1.").arg(m_count);
    for (const QString& line : m_named)
        text += QLatin1Char('\n') + line;
    if (m_count > m_namedRows)
        text += QStringLiteral("\n... i %1 dalszych.").arg(m_count - m_namedRows);
    return text;
}

ImportRefusals importRowRefusals(const ImportGrid& grid)
{
    ImportRefusals refusals;
    if (grid.notText) {
        if (grid.rowCount() > 1)
            refusals.addRange(1, grid.rowCount() - 1, notTextReason());
        return refusals;
    }
    for (int row = 1; row < grid.rowCount(); ++row)
        if (const std::optional<QString> reason = importRowRefusal(grid, row))
            refusals.add(row, *reason);
    return refusals;
}

QString importNoDataText()
{
    return QStringLiteral("Tablica symulacji nie zawiera danych. Sprawdź plik i separator danych.");
}

} // namespace zz
