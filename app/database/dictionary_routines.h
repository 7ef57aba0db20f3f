// Dictionaries and the lists bound to them: after a dictionary changed, every list control
// that shows it is refreshed; an editor opens a dictionary modally over itself.
#pragma once
#include <QString>

class QWidget;

namespace zz {

// Refreshes, in every loaded window (hidden ones too) in load order, each list control whose
// `Slownik` equals `code` without regard to letter case: ZanCombo, ZanList and ZanListCheck
// with Refresh, ZanParam and ZanGrid with CmbRefresh; then gives the focus back to the window
// that had it. An error stops the walk and is reported as "ComboRefreshBySlownik".
void ComboRefreshBySlownik(const QString& code);

// Opens dictionary window `name` afresh, modally over `owner`, and returns when it closes.
// A loaded copy is closed first; when it refuses, nothing opens. "sloSWWKS" is set to
// `programCode` with the title "Wyróżniki księgowe", "sloSWGPR" to the goods groups.
void SlownikShow(const QString& name, QWidget* owner, const QString& programCode);

} // namespace zz
