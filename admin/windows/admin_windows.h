// The administration windows' makers, registered once at start-up so that the main window's
// commands "&Właściwości", "Podręczna &lista baz", "&Parametry programu..." and
// "Dane &firmy" can open them by name.
#pragma once

namespace zz {

// Registers the makers of dlgBazaWlas, dlgBazaRejestr, dlgParPakiet and dlgBazaFirma with the
// window factory.
void registerAdminWindows();

} // namespace zz
