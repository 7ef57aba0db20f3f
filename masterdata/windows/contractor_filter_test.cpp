// A saved filter chosen in "Wybierz filtr" over the contractor card file: the rows, the
// status bar and the description follow it, and "Wybierz" drops it. The section's columns
// are known from the makers' registration, before any contractor window was built.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/cardfile/kar_data_source.h"
#include "app/cardfile/kar_sections.h"
#include "app/cardtools/saved_filter.h"
#include "app/cardtools/windows/dlg_filtr_ustaw.h"
#include "app/shell/status_text.h"
#include "controls/zan_list.h"
#include "masterdata/contractor_test_fixture.h"
#include "masterdata/windows/kar_swkon.h"
#include "masterdata/windows/masterdata_windows.h"
#include "platform/registry/registry_store.h"

namespace zz::testing {
namespace {

TEST_F(ContractorTest, ASavedFilterChosenForTheCardFileAndDroppedByWybierz)
{
    // Points the registry store at a file in the fixture's directory so the saved filter and the
    // card file's settings stay inside this test; the last step sets it back to an empty path.
    registry::RegistryStore::setInstanceFile(dir.filePath(QStringLiteral("registry.ini")));
    QString status;
    // Every status text goes into `status`. The previous target is kept so it can be put back at
    // the end.
    const StatusTarget previous = setStatusTarget({[&](const QString& text) { status = text; }, [](bool) {}, {}});
    // regSectionOf looks up the section by the window name "karSWKON", so the windows must be
    // registered before it is called.
    registerMasterdataWindows();
    addContractor(QStringLiteral("AB1"), QStringLiteral("O'Brien Polska"), 1);
    addContractor(QStringLiteral("AC2"), QStringLiteral("Kowalski"), 2);
    addContractor(QStringLiteral("XY3"), QStringLiteral("Kowal i syn"), 1);
    const QString section = regSectionOf(QStringLiteral("karSWKON"));
    // The stored value keeps the SQL quoting with a doubled apostrophe. Of the three contractors,
    // only "O'Brien Polska" matches, so the count falls from 3 to 1.
    ASSERT_TRUE(writeSavedFilter(section, QString(), QStringLiteral("Irlandczycy"),
                                 {{QStringLiteral("Nazwa"), QStringLiteral("swkon.Nazwa"), QStringLiteral("="),
                                   OperatorOpisowy(QStringLiteral("=")), QStringLiteral("'O''Brien Polska'"),
                                   QStringLiteral("And")}}));
    {
        // Made with new and deleted explicitly before the registry and status target are restored.
        auto* card = new karSWKON;
        card->KarLoad();
        card->show();
        // The card is shown and made the active window before the dialog is built. The assertions
        // expect the dialog's choice to land on this card.
        QApplication::setActiveWindow(card);
        ASSERT_EQ(card->DataSource()->RecordCount(), 3);
        dlgFiltrUstaw dlg;
        dlg.lstFiltr->setValue(vb::Variant(QStringLiteral("Irlandczycy")));
        dlg.cmdOK->click();
        EXPECT_EQ(card->DataSource()->RecordCount(), 1);
        EXPECT_EQ(card->FilterName(), QStringLiteral("Irlandczycy"));
        EXPECT_EQ(card->FiltrOpis(), QStringLiteral("Nazwa = 'O''Brien Polska'; ")); // the value as stored
        EXPECT_EQ(status, QStringLiteral("Filtr: Irlandczycy"));
        // "Wybierz" reloads without the saved filter: all 3 rows come back and the filter name is
        // empty.
        card->button(QStringLiteral("cmdWybierz"))->click();
        EXPECT_EQ(card->DataSource()->RecordCount(), 3);
        EXPECT_TRUE(card->FilterName().isEmpty());
        delete card;
    }
    // Restoring both globals keeps later tests from writing to this test's file or status capture.
    setStatusTarget(previous);
    registry::RegistryStore::setInstanceFile(QString());
}

} // namespace
} // namespace zz::testing
