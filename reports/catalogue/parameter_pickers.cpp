// Opening the contractor and product pickers for the print dialog.
#include "reports/catalogue/parameter_pickers.h"

#include <QApplication>
#include <QWidget>

#include "app/cardfile/kar_contract.h"
#include "app/shell/window_factory.h"
#include "app/shell/window_registry.h"

namespace zz {

void WybierzParSlownik(const QString&, const QString& caption, QWidget* dialog)
{
    QString name;
    if (caption == QLatin1String("Kontrahent"))
        name = QStringLiteral("dajSWKON");
    else if (caption == QLatin1String("Produkt"))
        name = QStringLiteral("dajSWPRO");
    else
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto step = [](const auto& body) {
        try {
            body();
        } catch (...) {
        }
    };
    QWidget* picker = nullptr;
    step([&] {
        picker = findLoadedWindow(name);
        if (!picker)
            picker = loadWindow(name);
    });
    if (picker) {
        step([&] {
            if (auto* contract = dynamic_cast<KarPickerContract*>(picker))
                contract->setOknoParent(dialog);
        });
        // The picker stays a window of its own: it outlives the dialog, loaded for the next use.
        step([&] {
            picker->show();
            picker->raise();
        });
        step([&] { picker->setWindowState(picker->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); });
    }
    QApplication::restoreOverrideCursor();
}

} // namespace zz
