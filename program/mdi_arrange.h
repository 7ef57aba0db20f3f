// The arrangements of "&Okno" that QMdiArea lacks: the child windows one above another
// (across) or side by side (down), and the minimised ones lined up along the bottom.
#pragma once

class QMdiArea;

namespace zz {

// The windows that are neither minimised nor hidden share the area in full-width strips,
// one above another, in the area's order.
void tileAcross(QMdiArea& area);
// The same in full-height columns side by side.
void tileDown(QMdiArea& area);
// The minimised windows are lined up from the bottom-left corner, row over row.
void arrangeIcons(QMdiArea& area);

} // namespace zz
