// Test support for printouts run as the user runs them: the program's windows and report
// catalogue registered, print jobs written as PDF files into a folder of the test's own, a
// stand-in main window to own the print dialog, and every report error collected. Made after
// the working context is set; its end closes the print dialog and unregisters it all.
// Included by the *_test.cpp files only.
#pragma once
#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/shell/window_factory.h"
#include "documents/windows/documents_windows.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/report/report_errors.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/catalogue/report_factory.h"
#include "reports/engine/rap_par.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/report_run_test_support.h"
#include "reports/engine/windows/rap_print.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace zz::testing {

class PrintingProgram {
public:
    explicit PrintingProgram(const QString& folder) : printers(folder)
    {
        resetWindowMakers();
        registerStocktakingWindows();
        registerDocumentWindows();
        registerMasterdataWindows();
        registerReportCatalogue();
        mainWindow.setObjectName(QStringLiteral("mdiMenu"));
        m_previousHook = report::setReportErrorHook([this](const QString& label) { failures << label; });
    }
    ~PrintingProgram()
    {
        report::setReportErrorHook(m_previousHook);
        if (rapPrint* d = rapPrint::instance())
            d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setReportCatalogueHooks({});
        resetReportFactory();
        RapParClear();
        resetWindowMakers();
    }
    PrintingProgram(const PrintingProgram&) = delete;
    PrintingProgram& operator=(const PrintingProgram&) = delete;

    PdfPrinters printers;
    QWidget mainWindow;
    // The labels of the report errors raised, in order.
    QStringList failures;

private:
    report::ReportErrorHook m_previousHook;
};

} // namespace zz::testing
