// The printer set-up of the main window's "&Drukarkę...", kept beside the printer it sets.
#include "platform/report/printer_setup.h"

#include "platform/report/application_printer.h"
#include "platform/ui/prompt_service.h"

namespace report {

void chooseApplicationPrinter()
{
    try {
        ui::PrintDialogRequest request;
        request.title = printerSetupTitle;
        request.setupOnly = true;
        if (const std::optional<PrinterInfo> current = currentPrinter())
            request.printerName = current->deviceName;
        const std::optional<ui::PrintDialogAnswer> answer = ui::ShowPrinter(request);
        if (answer)
            setCurrentPrinter(answer->printerName);
    } catch (...) {
    }
}

} // namespace report
