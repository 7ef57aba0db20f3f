/*
 * Registers the four administration windows with the window factory under their class names. Each
 * maker creates a new window, so the shell can build any of them by name.
 */
#include "admin/windows/admin_windows.h"

#include "admin/windows/dlg_baza_firma.h"
#include "admin/windows/dlg_baza_rejestr.h"
#include "admin/windows/dlg_baza_wlas.h"
#include "admin/windows/dlg_par_pakiet.h"
#include "app/shell/window_factory.h"

namespace zz {

void registerAdminWindows()
{
    registerWindowMaker(QStringLiteral("dlgBazaFirma"), [] { return new dlgBazaFirma; });
    registerWindowMaker(QStringLiteral("dlgBazaWlas"), [] { return new dlgBazaWlas; });
    registerWindowMaker(QStringLiteral("dlgBazaRejestr"), [] { return new dlgBazaRejestr; });
    registerWindowMaker(QStringLiteral("dlgParPakiet"), [] { return new dlgParPakiet; });
}

} // namespace zz
