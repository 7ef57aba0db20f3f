// The document editor's line grid: its thirteen columns addressed by caption, the making of
// the row a line is written into, the deletion and renumbering of lines, and the passage of
// the rows to and from the document model. Row 0 holds the captions; line n stands in row
// n with "L.p." n; an emptied grid keeps one empty data row.
#pragma once
#include <vector>
#include <QString>

#include "documents/document_model.h"

namespace ui {
class FlexGrid;
}

namespace documents {

// The column captions. The price and value captions follow the customer switch.
inline const QString KolLp = QStringLiteral("L.p.");
inline const QString KolIndpro = QStringLiteral("Indpro");
inline const QString KolSymbol = QStringLiteral("Symbol");
inline const QString KolNazwa = QStringLiteral("Nazwa towaru");
inline const QString KolIlosc = QStringLiteral("Ilość");
inline const QString KolJm = QStringLiteral("J.m.");
inline const QString KolStan = QStringLiteral("Stan");
inline const QString KolUwagi = QStringLiteral("Uwagi");
inline const QString KolWyroznik = QStringLiteral("Wyróżnik");
inline const QString KolZrodlo = QStringLiteral("Źródło");
inline const QString KolKorekta = QStringLiteral("Korekta");

// True when the installation's company is the customer with its own captions ("KELMORIN").
bool kolumnyKlienta();
// "Cena netto" / "Wartość netto", or "Cena" / "Wartość" under the customer switch.
QString kolumnaCeny();
QString kolumnaWartosci();

struct KolumnaPozycji {
    QString caption;
    int width = 0;     // twips; 0 hides the column
    int alignment = 0; // the grid's codes: 7 right-centred, 1 left-centred
};
// The thirteen columns in their order.
std::vector<KolumnaPozycji> kolumnyPozycji();
// Adds the thirteen columns to an empty grid (UstawKolumnyPozycji), each widened where its
// caption needs more room than its width gives.
void UstawKolumnyPozycji(ui::FlexGrid* grid);

// The line number of `row` ("L.p." as a number above 0), or 0 for the empty row.
int numerPozycji(ui::FlexGrid* grid, int row);

// Prepares the row one line is written into and makes it the current, selected row. An
// empty `lpText` asks for a new line: the empty row 1 is reused, otherwise a row is
// appended (and scrolled into view); a line number selects that line's row. `row` receives
// the row index + 1. False, with the grid unchanged, when `lpText` names no existing row.
bool WstawWiersz(ui::FlexGrid* grid, const QString& lpText, int& row);

// "L.p." of every data row := its row number.
void NumerujPozycje(ui::FlexGrid* grid);

// Deletes the current line. In a correction the row stays with "Ilość" and the value "0"
// (the save then clears the stored line); in a new document the row is removed and the rest
// renumbered, the last row only emptied. Nothing happens on the caption row.
void UsunPozycje(ui::FlexGrid* grid, bool correction);

// The lines of the grid (rows whose "L.p." is a number above 0) as the model holds them.
std::vector<LiniaDokumentu> pozycjeZSiatki(ui::FlexGrid* grid);

// Writes `line` into the current row, every cell by caption (price and value "#,##0.00",
// quantities at their three places, "Korekta" empty for nullopt).
void wpiszWiersz(ui::FlexGrid* grid, const LiniaDokumentu& line);

} // namespace documents
