// Layouts the user arranged, kept in the registry under the program key per window and per
// primary-screen width: the band widths of a window's band bar, and a list's column widths,
// hidden columns and row height. Widths are stored in twips as decimal text.
#pragma once
#include <QString>

class QTableView;

namespace zz {

class BandBar;

// The primary screen's width in pixels as decimal text ("1024"), the last part of the keys.
QString screenWidthText();
// ProgKey + "\Bar " + window + "\" + screen width, and the column key likewise with "Kol ".
QString bandKey(const QString& windowName);
QString columnKey(const QString& windowName);

// Restores the band widths remembered for `windowName`; when they would need more band rows
// than `rowsAllowed`, every band gets its minimum width; when nothing was restored the last
// band is widened to 5000 twips. Errors are ignored.
void CoolBarLoad(BandBar& bar, const QString& windowName, qint16 rowsAllowed);
// Stores the current band widths. Errors are ignored band by band.
void CoolBarSave(BandBar& bar, const QString& windowName);

// Restores column widths ("0": hidden), and a row height above 226 twips, when the window's
// switch "Kol " + name is "1" (a missing switch is written "0"). An error is reported as
// "ColumnsSetWidth:" + name + ":" + column index and switches the restoring off.
void ColumnsSetWidth(QTableView& grid, const QString& windowName);
// Stores the switch and, with "1", every column's width ("0" for a hidden one) and the row
// height.
void ColumnsSaveWidth(QTableView& grid, const QString& windowName, const QString& switchText);

} // namespace zz
