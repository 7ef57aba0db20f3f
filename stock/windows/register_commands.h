// The main window's register and month commands: "&Daroduv magazynów...",
// "Parametry &magazynu..." and "&Zamknięcie miesiąca...", and the register wizard that the
// working context's register test offers.
#pragma once
#include <QtGlobal>

class QWidget;

namespace stock {

class dlgParRejMg;

// "&Daroduv magazynów...": the register wizard, modal, owned by `mainWindow`; when the user
// chose "Modyfikuj" the parameters window of that register follows, modal.
void mnuNarzKreRejestr(QWidget* mainWindow);
// "Parametry &magazynu...": only when a register exists (SprawdzRejestrIstnieje); the
// parameters window of the current register, modeless (the loaded one is brought forward).
void mnuNarzParRejestr(QWidget* mainWindow);
// "&Zamknięcie miesiąca...": the month closing window, modal, a fresh instance.
void mnuNarzZamMies(QWidget* mainWindow);

// The parameters window of register `id`, owned by `owner`: a loaded one is closed first
// when `modal`, else reused; given NumRejestr and RejestrChange; shown modal (returns after
// it closed, nullptr) or modeless (the window).
dlgParRejMg* pokazParametryRejestru(QWidget* owner, qint32 id, bool modal);

// Makes the register test (SprawdzRejestrIstnieje) start the register wizard on Yes.
void installRegisterWizard(QWidget* mainWindow);

} // namespace stock
