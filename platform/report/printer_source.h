// Where the list of installed printers comes from: the system's print queues in the program,
// a fixed list in tests (a test machine has no print queue).
#pragma once
#include <vector>
#include <QString>

#include "platform/report/printer_info.h"

namespace report {

class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    // Installed printers in the system's order.
    virtual std::vector<PrinterInfo> printers() const = 0;
    // The system's default printer's device name; empty when there is none.
    virtual QString defaultPrinterName() const = 0;
};

// A fixed list; the default is the entry named `defaultName`.
class ListPrinterSource : public PrinterSource {
public:
    ListPrinterSource(std::vector<PrinterInfo> printers, QString defaultName)
        : m_printers(std::move(printers)), m_default(std::move(defaultName)) {}
    std::vector<PrinterInfo> printers() const override { return m_printers; }
    QString defaultPrinterName() const override { return m_default; }

private:
    std::vector<PrinterInfo> m_printers;
    QString m_default;
};

// The print queues Qt finds (CUPS on Linux).
class SystemPrinterSource : public PrinterSource {
public:
    std::vector<PrinterInfo> printers() const override;
    QString defaultPrinterName() const override;
};

} // namespace report
