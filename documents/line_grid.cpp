// The line grid's columns, rows, deletion and renumbering, and its passage to the model.
#include "documents/line_grid.h"

#include <QTableWidgetSelectionRange>

#include "app/shell/program_settings.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/flex_table.h"
#include "platform/vb/format.h"
#include "platform/vb/numbers.h"
#include "stock/stock_quantity.h"

namespace documents {

namespace {

constexpr int RightCentre = 7;
constexpr int LeftCentre = 1;

// Searches the caption row from left to right and returns the first match, or -1 when no column
// carries the caption. The callers below then read empty text for that caption.
int columnOf(ui::FlexGrid* grid, const QString& caption)
{
    for (int c = 0; c < grid->Cols(); ++c)
        if (grid->TextMatrix(0, c) == caption)
            return c;
    return -1;
}

QString cell(ui::FlexGrid* grid, int row, const QString& caption)
{
    const int col = columnOf(grid, caption);
    return col < 0 ? QString() : grid->TextMatrix(row, col);
}

// Empty or blank text gives nullopt, and so does text that vb::parseNumber rejects. This lets a
// caller tell an empty cell from a cell holding 0.
std::optional<double> number(const QString& text)
{
    double v = 0;
    if (text.trimmed().isEmpty() || !vb::parseNumber(text, &v))
        return std::nullopt;
    return v;
}

// Text that is empty or unparseable becomes a default-constructed Currency.
vb::Currency money(const QString& text)
{
    const std::optional<double> v = number(text);
    return v ? vb::Currency::fromDouble(*v) : vb::Currency();
}

// A quantity at its three places, as it is stored (123456,78).
QString quantityText(double q)
{
    return stock::Quantity::ofDecimal(q).text();
}

// The widest quantity a line commonly holds, as the grid writes it.
QString widestQuantityText()
{
    // 888888888 thousandths is 888888,888: six whole digits and three places.
    return stock::Quantity::fromThousandths(888888888).text();
}

} // namespace

bool kolumnyKlienta()
{
    return zz::settings().InstallCompany == QLatin1String("KELMORIN");
}

QString kolumnaCeny()
{
    return kolumnyKlienta() ? QStringLiteral("Cena") : QStringLiteral("Cena netto");
}

QString kolumnaWartosci()
{
    return kolumnyKlienta() ? QStringLiteral("Wartość") : QStringLiteral("Wartość netto");
}

// Width 0 hides the Indpro column. The price and value captions are computed on each call. A grid
// built before the customer switch changes keeps its old captions, and a later lookup by
// kolumnaCeny() or kolumnaWartosci() then finds no column.
std::vector<KolumnaPozycji> kolumnyPozycji()
{
    return {{KolLp, 400, RightCentre},          {KolIndpro, 0, RightCentre},       {KolSymbol, 0, LeftCentre},
            {KolNazwa, 3400, LeftCentre},       {KolIlosc, 900, RightCentre},      {KolJm, 500, LeftCentre},
            {kolumnaCeny(), 1000, RightCentre}, {kolumnaWartosci(), 1200, RightCentre}, {KolStan, 800, RightCentre},
            {KolUwagi, 2000, LeftCentre},       {KolWyroznik, 800, LeftCentre},    {KolZrodlo, 1600, LeftCentre},
            {KolKorekta, 800, LeftCentre}};
}

// Each column is appended in the order of kolumnyPozycji(). The widening runs only after every
// column exists.
void UstawKolumnyPozycji(ui::FlexGrid* grid)
{
    for (const KolumnaPozycji& k : kolumnyPozycji())
        zz::FlexRowSet(grid, k.caption, k.width, std::int16_t(k.alignment));
    // The widths fit the figures; "Cena netto" and "Wartość netto" need more in most fonts,
    // and a quantity of litres or kilograms of six whole digits and three places more than
    // the quantity and stock columns have.
    zz::FlexWidenToCaptions(grid);
    zz::FlexWidenToText(grid, KolIlosc, widestQuantityText());
    zz::FlexWidenToText(grid, KolStan, widestQuantityText());
}

// Returns 0 for a null grid, the caption row, a row out of range, or an "L.p." that is blank, not
// a number, or not above 0. A fraction is truncated, so 2,7 gives 2.
int numerPozycji(ui::FlexGrid* grid, int row)
{
    if (!grid || row < 1 || row >= grid->Rows())
        return 0;
    const std::optional<double> lp = number(cell(grid, row, KolLp));
    return lp && *lp > 0 ? int(*lp) : 0;
}

// Worked case: on a grid with Rows() == 4, lpText "3" selects row 3 and sets `row` to 4. lpText
// "4", "0" or "x" returns false and leaves `row` untouched.
bool WstawWiersz(ui::FlexGrid* grid, const QString& lpText, int& row)
{
    if (!grid)
        return false;
    int target = 0;
    if (!lpText.isEmpty()) {
        const std::optional<double> lp = number(lpText);
        // Row indices equal line numbers, so a line number at or above Rows() has no row.
        if (!lp || *lp < 1 || int(*lp) >= grid->Rows())
            return false;
        target = int(*lp);
    } else if (grid->Rows() == 2 && numerPozycji(grid, 1) == 0 && cell(grid, 1, KolLp).isEmpty()) {
        target = 1;
    } else {
        grid->setRows(grid->Rows() + 1);
        target = grid->Rows() - 1;
    }
    // The row is made current because wpiszWiersz and zz::FlexRowUpdate write into the current
    // row.
    grid->setRow(target);
    grid->clearSelection();
    grid->setRangeSelected(QTableWidgetSelectionRange(target, 0, target, grid->Cols() - 1), true);
    // Callers take row - 1 as the row index. The test helper writes it as the new line's "L.p.".
    row = target + 1;
    // Only an appended or reused row is scrolled to. With target 6, `row` is 7 and the top row
    // becomes 3.
    if (lpText.isEmpty() && row > 5) {
        try {
            grid->setTopRow(row - 4);
        } catch (const std::exception&) {
            // Only the view: the row is made either way.
        }
    }
    return true;
}

// Numbers every row by its position, so after a removal the lines run 1..n without gaps. Does
// nothing when the grid has no "L.p." column.
void NumerujPozycje(ui::FlexGrid* grid)
{
    const int col = columnOf(grid, KolLp);
    if (col < 0)
        return;
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, col, QString::number(r));
}

void UsunPozycje(ui::FlexGrid* grid, bool correction)
{
    if (!grid || grid->Row() < 1)
        return;
    // The correction branch returns before the scrolling below, so a zeroed row leaves the view
    // where it was.
    if (correction) {
        zz::FlexRowUpdate(grid, KolIlosc, QStringLiteral("0"));
        zz::FlexRowUpdate(grid, kolumnaWartosci(), QStringLiteral("0"));
        return;
    }
    // Three or more rows means at least two data rows, so a data row remains after the removal.
    if (grid->Rows() >= 3) {
        grid->removeRow(grid->Row());
        NumerujPozycje(grid);
    } else {
        // The last data row is blanked, not removed. Its empty "L.p." lets WstawWiersz reuse it
        // for the next new line.
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(1, c, QString());
    }
    if (grid->Rows() >= 6)
        grid->setTopRow(grid->Rows() - 4);
}

// Rows without a positive "L.p." are skipped, such as the emptied last row. Numeric cells that are
// empty or unparseable become 0.
std::vector<LiniaDokumentu> pozycjeZSiatki(ui::FlexGrid* grid)
{
    std::vector<LiniaDokumentu> lines;
    if (!grid)
        return lines;
    for (int r = 1; r < grid->Rows(); ++r) {
        const int lp = numerPozycji(grid, r);
        if (lp == 0)
            continue;
        LiniaDokumentu l;
        l.lp = lp;
        l.productId = int(number(cell(grid, r, KolIndpro)).value_or(0));
        l.symbol = cell(grid, r, KolSymbol);
        l.productName = cell(grid, r, KolNazwa);
        l.quantity = number(cell(grid, r, KolIlosc)).value_or(0);
        l.unit = cell(grid, r, KolJm);
        l.price = money(cell(grid, r, kolumnaCeny()));
        l.value = money(cell(grid, r, kolumnaWartosci()));
        l.stan = number(cell(grid, r, KolStan)).value_or(0);
        l.remarks = cell(grid, r, KolUwagi);
        l.marker = cell(grid, r, KolWyroznik);
        l.source = cell(grid, r, KolZrodlo);
        // An empty "Korekta" cell leaves korekta as nullopt. Text that does not parse gives 0.
        const QString korekta = cell(grid, r, KolKorekta);
        if (!korekta.isEmpty())
            l.korekta = number(korekta).value_or(0);
        lines.push_back(l);
    }
    return lines;
}

// The caller must first select the row, normally through WstawWiersz, because every write goes to
// the current row.
void wpiszWiersz(ui::FlexGrid* grid, const LiniaDokumentu& line)
{
    zz::FlexRowUpdate(grid, KolLp, QString::number(line.lp));
    zz::FlexRowUpdate(grid, KolIndpro, QString::number(line.productId));
    zz::FlexRowUpdate(grid, KolSymbol, line.symbol);
    zz::FlexRowUpdate(grid, KolNazwa, line.productName);
    zz::FlexRowUpdate(grid, KolIlosc, quantityText(line.quantity));
    zz::FlexRowUpdate(grid, KolJm, line.unit);
    // Two places as usual, but a stored price of three or four places keeps them: the row is
    // what the save reads back, so a shorter text would re-price the line.
    zz::FlexRowUpdate(grid, kolumnaCeny(), vb::formatNumber(line.price.toDouble(), QStringLiteral("#,##0.00##")));
    // The value is always written at exactly two places.
    zz::FlexRowUpdate(grid, kolumnaWartosci(), vb::formatNumber(line.value.toDouble(), QStringLiteral("#,##0.00")));
    zz::FlexRowUpdate(grid, KolStan, quantityText(line.stan));
    zz::FlexRowUpdate(grid, KolUwagi, line.remarks);
    zz::FlexRowUpdate(grid, KolWyroznik, line.marker);
    zz::FlexRowUpdate(grid, KolZrodlo, line.source);
    zz::FlexRowUpdate(grid, KolKorekta, line.korekta ? quantityText(*line.korekta) : QString());
}

} // namespace documents
