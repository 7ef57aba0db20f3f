/*
 * Registers makers under the names the main window's commands use, so that each request builds a
 * fresh filter chooser or grid search dialog.
 */
#include "app/cardtools/windows/card_tools_windows.h"

#include "app/cardtools/windows/dlg_filtr_ustaw.h"
#include "app/cardtools/windows/dlg_znajdz.h"
#include "app/shell/window_factory.h"

namespace zz {

void registerCardToolsWindows()
{
    registerWindowMaker(QStringLiteral("dlgFiltrUstaw"), [] { return new dlgFiltrUstaw; });
    registerWindowMaker(QStringLiteral("dlgZnajdz"), [] { return new dlgZnajdz; });
}

} // namespace zz
