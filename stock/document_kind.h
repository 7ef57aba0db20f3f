// The direction of a warehouse document kind: receipts put goods into stock lots, issues
// take them out. Everything that writes stock decides by this one routine.
#pragma once
#include <QString>

namespace stock {

// +1 for exactly "PZ", "BO", "PW", "ZW", "MP" and "P+" (case-sensitive: "pz" is no
// receipt); -1 for every other text.
int KierunekDok(const QString& kind);

} // namespace stock
