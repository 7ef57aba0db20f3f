// Printing the active list: the print request of every card file read from the real list
// window over a database made by the creator, with Null in each field the request reads
// (a document without a footer or a value); the print dialog opens with Null there.
#include <gtest/gtest.h>
#include <QApplication>

#include "app/cardfile/kar_contract.h"
#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_grid.h"
#include "app/shell/report_print.h"
#include "app/shell/window_factory.h"
#include "documents/stock_card_test_fixture.h"
#include "documents/windows/documents_windows.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/report/application_printer.h"
#include "program/print_commands.h"
#include "reports/catalogue/report_catalogue_install.h"
#include "reports/engine/report_catalogue_hooks.h"
#include "reports/engine/windows/rap_print.h"
#include "stocktaking/windows/stocktaking_windows.h"

namespace documents::testing {
namespace {

// Builds on the stock-card fixture by adding a classification row, the window makers of
// stocktaking, documents and master data, a single printer "Biuro" that is also the default, no
// report printer, and the installed report catalogue and print. TearDown restores each replaced
// global in reverse order.
class CardFilePrintTest : public StockCardViewTest {
protected:
    void SetUp() override
    {
        StockCardViewTest::SetUp();
        // Gives the classification tables a row, so their list window has a first row to make
        // current.
        exec(QStringLiteral("INSERT INTO swksp (Indksp, Nazwa) VALUES ('PKWiU', 'Klasyfikacja')"));
        exec(QStringLiteral("INSERT INTO swkla (Indksp, Symksp, Nazwa) VALUES ('PKWiU', '25.1', 'Wyroby')"));
        zz::resetWindowMakers();
        zz::registerStocktakingWindows();
        zz::registerDocumentWindows();
        zz::registerMasterdataWindows();
        report::PrinterInfo p;
        p.deviceName = QStringLiteral("Biuro");
        // The source is installed by address before it is filled; the assignment on the next line
        // changes the same object, so this order is harmless.
        previousSource = report::setPrinterSource(&printers);
        printers = report::ListPrinterSource({p}, p.deviceName);
        // With no report printer set, the test then expects printCardFile to show the rapPrint
        // dialog it inspects.
        previousPrinter = zz::setReportPrinter(nullptr);
        zz::registerReportCatalogue();
        zz::installReportPrint();
    }
    void TearDown() override
    {
        // The dialog is closed before the printer, hooks and source it may use are restored.
        closeDialog();
        zz::setReportPrinter(previousPrinter);
        zz::setReportCatalogueHooks({});
        report::setPrinterSource(previousSource);
        zz::resetWindowMakers();
        StockCardViewTest::TearDown();
    }
    static void closeDialog()
    {
        if (zz::rapPrint* d = zz::rapPrint::instance())
            d->close();
        // Flushes pending deferred deletes, so a dialog closed here is destroyed before the next
        // list is printed and compared.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The list window `name`, shown and read again with its first row current.
    static QWidget* openList(const char* name)
    {
        QWidget* w = zz::loadWindow(QString::fromLatin1(name));
        if (!w)
            return nullptr;
        w->show();
        auto* list = dynamic_cast<zz::KarListContract*>(w);
        // Returns null when the window is not a list or its refresh fails, which the caller's
        // ASSERT then reports under the window's name.
        if (!list || !list->KarRefresh(false, {}, {}, QString(), QString()))
            return nullptr;
        // The print request reads the current row, so the first row is made current before it is
        // built.
        list->grid()->setCurrentRow(0);
        return w;
    }

    // Starts empty; SetUp fills it with the single printer after installing its address.
    report::ListPrinterSource printers{{}, QString()};
    report::PrinterSource* previousSource = nullptr;
    zz::ReportPrinter* previousPrinter = nullptr;
};

TEST_F(CardFilePrintTest, EveryListPrintsWithNullInTheFieldsItsRequestReads)
{
    // Every new document has no footer; here it has no value either.
    exec(QStringLiteral("UPDATE mgdok SET Indsdm = NULL, WartNetto = NULL"));
    for (const char* name : {"karSWKON", "karSWPRO", "karSWKLA", "karMGKAR", "karMGREM", "karMGDOK", "karMGPOZ"}) {
        SCOPED_TRACE(name);
        QWidget* w = openList(name);
        ASSERT_NE(w, nullptr);
        // The request is built separately from the print, so the dialog's caption and parameters
        // can be compared with it.
        const std::optional<zz::PrintRequest> request = zz::cardFilePrintRequest(w);
        ASSERT_TRUE(request) << w->windowTitle().toStdString();
        zz::printCardFile(w, w);
        zz::rapPrint* d = zz::rapPrint::instance();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), request->caption);
        // ParRap counts from 1 while the request's parameters count from 0, so ParRap(1) is
        // checked against parameters[0], up to ParRap(8) and parameters[7].
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(d->ParRap(i + 1), request->parameters[std::size_t(i)]) << i + 1;
        closeDialog();
        // For the document list, the first parameter is Main as a 32-bit integer, the second and
        // third are set, and the fourth and fifth are Null after the UPDATE above.
        if (QLatin1String(name) == QLatin1String("karMGDOK")) {
            EXPECT_EQ(request->parameters[0], vb::Variant(qint32(Main)));
            EXPECT_FALSE(request->parameters[1].isNull());
            EXPECT_FALSE(request->parameters[2].isNull());
            EXPECT_TRUE(request->parameters[3].isNull()) << "the footer";
            EXPECT_TRUE(request->parameters[4].isNull()) << "the value";
        }
    }
    // No list may have reported an error while its request was built or printed.
    EXPECT_TRUE(errors.reports().empty());
}

} // namespace
} // namespace documents::testing
