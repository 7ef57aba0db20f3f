// The register and month commands of the main window. The windows join the window registry
// so that the register and database broadcasts reach them.
#include "stock/windows/register_commands.h"

#include <QPointer>

#include "app/shell/window_registry.h"
#include "stock/working_context.h"
#include "stock/windows/dlg_par_rej_mg.h"
#include "stock/windows/dlg_zam_mies.h"
#include "stock/windows/kre_rejmg.h"

namespace stock {

// The wizard lives in this inner block, so it is destroyed before the parameters window for the
// chosen register is opened; only the register id is carried out of the block.
void mnuNarzKreRejestr(QWidget* mainWindow)
{
    qint32 modify = 0;
    {
        kreRejmg wizard(mainWindow);
        zz::registerWindow(&wizard);
        wizard.exec();
        modify = wizard.rejestrDoModyfikacji();
    }
    if (modify > 0)
        pokazParametryRejestru(mainWindow, modify, true);
}

void mnuNarzParRejestr(QWidget* mainWindow)
{
    if (!zz::SprawdzRejestrIstnieje())
        return;
    pokazParametryRejestru(mainWindow, zz::RejestrId(), false);
}

void mnuNarzZamMies(QWidget* mainWindow)
{
    dlgZamMies window(mainWindow);
    zz::registerWindow(&window);
    window.exec();
}

dlgParRejMg* pokazParametryRejestru(QWidget* owner, qint32 id, bool modal)
{
    // A loaded window is closed for a modal request, so that a new instance is built and run with
    // exec; a modeless request reuses the loaded window and only moves it to `id`.
    QWidget* loaded = zz::findLoadedWindow(QStringLiteral("dlgParRejMg"));
    if (loaded && modal) {
        zz::unloadWindow(loaded);
        loaded = nullptr;
    }
    auto* window = qobject_cast<dlgParRejMg*>(loaded);
    if (!window) {
        window = new dlgParRejMg(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        zz::registerWindow(window);
    }
    // The number must be set before RejestrChange, which loads that register's fields into the
    // window.
    window->setNumRejestr(id);
    window->RejestrChange();
    if (modal) {
        window->exec();
        // With WA_DeleteOnClose, closing the window schedules its deletion, so no pointer is
        // handed out after exec returns.
        return nullptr;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void installRegisterWizard(QWidget* mainWindow)
{
    // The QPointer becomes null if the main window is destroyed, so the stored callback then
    // passes nullptr as the owner instead of a dangling pointer.
    QPointer<QWidget> owner(mainWindow);
    zz::setRegisterWizard([owner] { mnuNarzKreRejestr(owner); });
}

} // namespace stock
