// The main window's status bar as the rest of the program writes it: messages in panel 1
// and the filter state of the active list (panel 1's "Filtr: " text and the indicator in
// panel 4). The main window installs the target; without one the routines do nothing.
#pragma once
#include <functional>
#include <QString>

class QWidget;

namespace zz {

struct StatusTarget {
    std::function<void(const QString&)> message;     // panel 1's text
    std::function<void(bool)> filterIndicator;       // panel 4 enabled or not
    std::function<void()> sumMenuSync;               // "Sumuj" in step with the active window
};

// Installs `target`, returning the previous one.
StatusTarget setStatusTarget(StatusTarget target);

// Panel 1 shows `text` (empty clears it).
void StatusMessage(const QString& text);

// Shows the filter state of a list: an empty `filterName` clears panel 1 and disables panel
// 4; otherwise, with `window` frozen against repainting meanwhile, panel 4 is enabled and
// panel 1 shows "Filtr: " + the name. `condition` is not used. Then "Sumuj" is synchronised.
void FilterStatusShow(const QString& condition, const QString& filterName, QWidget* window);

} // namespace zz
