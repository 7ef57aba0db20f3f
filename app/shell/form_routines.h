// Routines that find, open, show, hide, minimise and close the program's windows by their
// window name, over the window registry's load order. The main window ("mdiMenu") is never
// touched by them. Card files open as children of the main window's MDI area.
#pragma once
#include <QString>

class QMdiArea;
class QWidget;

namespace zz {

// The MDI area card files open in (not owned; nullptr: they open as top-level windows).
void setMdiHost(QMdiArea* area);
QMdiArea* mdiHost();

// True, with `window` set, when a window named `name` (exactly) is loaded; otherwise false
// and `window` untouched.
bool FormFind(const QString& name, QWidget*& window);

// Opens card file `name` maximised (loading it through its registered maker), or brings the
// loaded one to the front (a minimised one stays minimised); then FormsMinimize. False when
// the window could not be loaded.
bool FormShow(const QString& name);

// Shows or hides every loaded window but the main window whose name contains `part`.
void FormsVisible(const QString& part, bool visible);

// Gets the floating windows out of the way: closes the search window "dlgZnajdz" and every
// window whose name begins "dlgPar", minimises the other framed windows that are not MDI
// children. Errors are ignored window by window.
void FormsMinimize();

// Closes every loaded window but the main window (and but `keep` when given), in load order.
// True when all of them closed; a window that refused (its closing question answered
// Cancel) stays open and makes the answer false. Errors are reported as "FormCloseAll".
bool FormCloseAll(QWidget* keep = nullptr);

// Refreshes the stock-card list "karMGKAR", when it is loaded, keeping its saved filter
// (its KarRefresh(True)); nothing otherwise. Called after documents changed stock.
void OdswiezKarMGKAR();
// The name of the main window.
inline const QString MainWindowName = QStringLiteral("mdiMenu");
// The main window among the top-level windows; null before it is made.
QWidget* mainWindow();

} // namespace zz
