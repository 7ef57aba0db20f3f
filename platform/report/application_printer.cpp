// The application printer is process-wide state: the set-up command writes it, every
// report that selects no printer of its own reads it.
#include "platform/report/application_printer.h"

#include <QPrinter>

namespace report {

namespace {

struct PrinterState {
    PrinterSource* source = nullptr;
    QString chosen; // empty: the default
    PrinterMaker maker;
};

PrinterState& state()
{
    static PrinterState s;
    return s;
}

const PrinterSource& source()
{
    static SystemPrinterSource system;
    return state().source ? *state().source : system;
}

} // namespace

std::vector<PrinterInfo> installedPrinters()
{
    return source().printers();
}

std::optional<PrinterInfo> printerInfo(const QString& deviceName)
{
    for (const PrinterInfo& p : installedPrinters())
        if (p.deviceName == deviceName)
            return p;
    return std::nullopt;
}

std::optional<PrinterInfo> currentPrinter()
{
    const std::vector<PrinterInfo> all = installedPrinters();
    if (all.empty())
        return std::nullopt;
    for (const QString& name : {state().chosen, source().defaultPrinterName()})
        if (!name.isEmpty())
            for (const PrinterInfo& p : all)
                if (p.deviceName == name)
                    return p;
    return all.front();
}

bool setCurrentPrinter(const QString& deviceName)
{
    if (!printerInfo(deviceName))
        return false;
    state().chosen = deviceName;
    return true;
}

void putBackPrinter()
{
    state().chosen.clear();
}

PrinterSource* setPrinterSource(PrinterSource* newSource)
{
    PrinterSource* previous = state().source;
    state().source = newSource;
    state().chosen.clear();
    return previous;
}

std::unique_ptr<QPrinter> makePrinter(const PrinterInfo& printer)
{
    if (state().maker)
        return state().maker(printer);
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setPrinterName(printer.deviceName);
    return p;
}

void setPrinterMaker(PrinterMaker maker)
{
    state().maker = std::move(maker);
}

} // namespace report
