// The pickers of the parameter sheet's "CLICK" rows: the contractor picker for a
// "Kontrahent" row, the product picker for a "Produkt" row. The picker delivers its pick to
// the print dialog through the dialog's WpiszSWKON / WpiszSWPRO.
#pragma once
#include <QString>

class QWidget;

namespace zz {

// Opens (or shows again, when it is still loaded) the picker for the row captioned
// `caption`, with `dialog` as the window that receives the pick, shown modeless (a window of its own,
// so that it stays loaded after the dialog closes), in normal window state. The group is not used. Any other caption does nothing.
// Each step stands alone; a failing one is skipped silently.
void WybierzParSlownik(const QString& group, const QString& caption, QWidget* dialog);

} // namespace zz
